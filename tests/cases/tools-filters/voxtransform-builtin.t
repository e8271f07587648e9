# voxtransform with the built-in filters voxtranslit, quot and boldquot:
# no program is started, and the catalog is written in UTF-8.

=== voxtranslit transliterates every form, the header too unless kept
file a.po <<EOF
msgid ""
msgstr ""
"Project-Id-Version: Пројекат\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Love"
msgstr "Љубав ЉУБАВ"

msgid "glass"
msgid_plural "glasses"
msgstr[0] "чаша"
msgstr[1] "ЏИН, Й и ы"
EOF
$ PATH=/nonexistent "$BINDIR/voxtransform" -i a.po voxtranslit
> msgid ""
> msgstr ""
> "Project-Id-Version: Projekat\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Love"
> msgstr "Ljubav LJUBAV"
>
> msgid "glass"
> msgid_plural "glasses"
> msgstr[0] "čaša"
> msgstr[1] "DŽIN, Й i ы"
$ voxtransform -i a.po --keep-header voxtranslit | sed -n 3p
> "Project-Id-Version: Пројекат\n"

=== a catalog in another encoding is converted to UTF-8 first
file -e a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-5\\n"

msgid "Love"
msgstr "\xA9\xE3\xD1\xD0\xD2"
EOF
$ voxtransform -i a.po voxtranslit
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Love"
> msgstr "Ljubav"
$ voxtransform -i a.po --keep-header quot
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Love"
> msgstr "Љубав"

=== quot and boldquot
file a.po <<EOF
msgid "a"
msgstr "Say \"hello\" to `file' and 'x', don't \"\"."
EOF
$ voxtransform -i a.po quot
> msgid "a"
> msgstr "Say “hello” to ‘file’ and 'x', don't \"\"."
$ voxtransform -i a.po boldquot
> msgid "a"
> msgstr "Say “\033[1mhello\033[0m” to ‘\033[1mfile\033[0m’ and 'x', don't \"\"."
$ voxtransform -i a.po -o out.properties -p boldquot
= out.properties <<EOF
a=Say \u201C\u001B[1mhello\u001B[0m\u201D to \u2018\u001B[1mfile\u001B[0m\u2019 and 'x', don't "".
EOF
# The markers are the four bytes ESC [ 1 m and ESC [ 0 m.
file b.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "a"
msgstr "Say \"hello\" to `file'."
EOF
$ voxtransform -i b.po boldquot | voxeach 0 | tr '\033\000' '^@'
> Content-Type: text/plain; charset=UTF-8
> @Say “^[1mhello^[0m” to ‘^[1mfile^[0m’.@
>noeol
