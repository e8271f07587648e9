# The PO writer's layout and its options, as catalog tools pass them on.

=== entry layout: comment kinds, flag order, previous ids, obsolete entries last, domains
file w.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"

# translator
#. extracted
#: src/a.c:10 src/a.c:20 src/b.c:5
#, no-wrap, range: 1..5, python-format, c-format, fuzzy
#| msgid "old text"
msgid "one file"
msgid_plural "%d files"
msgstr[0] "eine Datei"
msgstr[1] "%d Dateien über alles"

#, fuzzy
#~| msgid "older"
#~ msgid "obsolete with previous"
#~ msgstr "veraltet"

domain "other"

msgid "tab\there and a long line that will need wrapping at a narrow width for sure"
msgstr "x"
EOF
$ vox-po-roundtrip w.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # translator
> #. extracted
> #: src/a.c:10 src/a.c:20 src/b.c:5
> #, fuzzy, c-format, python-format, range: 1..5, no-wrap
> #| msgid "old text"
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] "eine Datei"
> msgstr[1] "%d Dateien über alles"
>
> #~ msgid "gone"
> #~ msgstr "weg"
>
> #, fuzzy
> #~| msgid "older"
> #~ msgid "obsolete with previous"
> #~ msgstr "veraltet"
>
> domain "other"
>
> msgid ""
> "tab\there and a long line that will need wrapping at a narrow width for sure"
> msgstr "x"
$ vox-po-roundtrip -w 30 w.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; "
> "charset=UTF-8\n"
>
> # translator
> #. extracted
> #: src/a.c:10 src/a.c:20
> #: src/b.c:5
> #, fuzzy, c-format, python-format, range: 1..5, no-wrap
> #| msgid "old text"
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] "eine Datei"
> msgstr[1] "%d Dateien über alles"
>
> #~ msgid "gone"
> #~ msgstr "weg"
>
> #, fuzzy
> #~| msgid "older"
> #~ msgid ""
> #~ "obsolete with previous"
> #~ msgstr "veraltet"
>
> domain "other"
>
> msgid ""
> "tab\there and a long line "
> "that will need wrapping at "
> "a narrow width for sure"
> msgstr "x"

=== --no-wrap, --escape and --add-location=file
file w.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#: src/a.c:10 src/a.c:20 src/b.c:5
msgid "a long line that would need wrapping at a narrow width, with ü\n"
msgstr "x"
EOF
$ vox-po-roundtrip --no-wrap -w 30 -E --add-location=file w.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> #: src/a.c src/b.c
> msgid "a long line that would need wrapping at a narrow width, with \303\274\n"
> msgstr "x"
$ vox-po-roundtrip --add-location=never w.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "a long line that would need wrapping at a narrow width, with ü\n"
> msgstr "x"
$ vox-po-roundtrip --add-location=sometimes w.po
2> Try 'vox-po-roundtrip --help' for more information.
? 1

=== --indent and --strict
file w.po <<EOF
#: src/a.c:10 src/b.c
msgid "tab\there and a long line that will need wrapping at a narrow width"
msgstr "x"
EOF
$ vox-po-roundtrip -i -w 40 --strict w.po
> # File: src/a.c, line: 10
> # File: src/b.c
> msgid   "tab\there and a long line "
>         "that will need wrapping at a "
>         "narrow width"
> msgstr  "x"

=== a catalog with only a header is written only when forced; obsolete entries are content
file h.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"
EOF
file o.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF
$ vox-po-roundtrip -o out.po h.po && test ! -e out.po
$ vox-po-roundtrip --force-po -o out.po h.po && cat out.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
$ vox-po-roundtrip -o out.po o.po && cat out.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> #~ msgid "gone"
> #~ msgstr "weg"

=== display width in the header's charset: wide characters and other encodings
file -e j.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=EUC-JP\\n"

msgid "x"
msgstr "\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2\xa4\xa2"
EOF
$ vox-po-roundtrip -w 40 j.po | iconv -f EUC-JP -t UTF-8
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=EUC-"
> "JP\n"
>
> msgid "x"
> msgstr ""
> "あああああああああああああああああああ"
> "あ"

=== kept lines: only in the style they were written in
file plain.po <<EOF
msgid "one "
"two"
msgstr ""
"eins "
"zwei"
EOF
file indented.po <<EOF
msgid "one "
      "two"
msgstr ""
       "eins"
EOF
file -e escaped.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\\n"

msgid "one "
"\\303\\244"
msgstr ""
EOF
$ vox-po-roundtrip plain.po
> msgid "one "
> "two"
> msgstr ""
> "eins "
> "zwei"
$ vox-po-roundtrip -i plain.po
> msgid   "one two"
> msgstr  "eins zwei"
$ vox-po-roundtrip -i indented.po
> msgid   "one "
>         "two"
> msgstr  ""
>         "eins"
$ vox-po-roundtrip indented.po
> msgid "one two"
> msgstr "eins"
$ vox-po-roundtrip -E escaped.po | tail -n 3
> msgid "one "
> "\303\244"
> msgstr ""
$ vox-po-roundtrip escaped.po | tail -n 2
> msgid "one ä"
> msgstr ""
$ vox-po-roundtrip --no-wrap plain.po
> msgid "one two"
> msgstr "eins zwei"

=== kept lines: not for a message flagged no-wrap, which is written as with --no-wrap
file flagged.po <<EOF
#, no-wrap
msgid "one "
"two"
msgstr "eins\n"
"zwei"
EOF
$ vox-po-roundtrip flagged.po
> #, no-wrap
> msgid "one two"
> msgstr ""
> "eins\n"
> "zwei"

=== the indented style: keywords padded to the next multiple of 8 columns, the first line after the keyword
file p.po <<EOF
msgid ""
msgstr ""
"Project-Id-Version: p 1\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "menu"
msgid "File"
msgstr "Datei"

msgid "one file"
msgid_plural "\nThis receiver has %d pairings remaining, which is more than enough for everyone."
msgstr[0] ""
msgstr[1] ""

#~ msgid "gone but a rather long message that goes beyond the width of the page when written"
#~ msgstr "weg"
EOF
$ vox-po-roundtrip -i p.po
> msgid   ""
> msgstr  "Project-Id-Version: p 1\n"
>         "Content-Type: text/plain; charset=UTF-8\n"
>
> msgctxt "menu"
> msgid   "File"
> msgstr  "Datei"
>
> msgid   "one file"
> msgid_plural    "\n"
>         "This receiver has %d pairings remaining, which is more than enough "
>         "for everyone."
> msgstr[0]       ""
> msgstr[1]       ""
>
> #~ msgid   "gone but a rather long message that goes beyond the width of the "
> #~         "page when written"
> #~ msgstr  "weg"
$ vox-po-roundtrip -i p.po > again.po && vox-po-roundtrip -i again.po | cmp - again.po
