# voxtransform with an outside program as the filter: one run per form,
# the message described in VOXTRANSFORM_ variables, the output taken as
# the new form.

=== sed with -e changes every form, the header included
file a.po <<EOF
msgid ""
msgstr ""
"Project-Id-Version: demo\n"
"Content-Type: text/plain; charset=UTF-8\n"

#: src/a.c:3
msgid "cat"
msgstr "mačka"

msgid "one cat"
msgid_plural "%d cats"
msgstr[0] "jedna mačka"
msgstr[1] "%d mačke"
EOF
$ voxtransform -i a.po sed -e s/a/A/
> msgid ""
> msgstr ""
> "Project-Id-Version: demo\n"
> "Content-Type: text/plAin; charset=UTF-8\n"
>
> #: src/a.c:3
> msgid "cat"
> msgstr "mAčka"
>
> msgid "one cat"
> msgid_plural "%d cats"
> msgstr[0] "jednA mačka"
> msgstr[1] "%d mAčke"
$ voxtransform -i a.po --keep-header -o out.po sed --expression s/a/A/g
= out.po <<EOF
msgid ""
msgstr ""
"Project-Id-Version: demo\n"
"Content-Type: text/plain; charset=UTF-8\n"

#: src/a.c:3
msgid "cat"
msgstr "mAčkA"

msgid "one cat"
msgid_plural "%d cats"
msgstr[0] "jednA mAčkA"
msgstr[1] "%d mAčke"
EOF

=== sed's long options reach it as short ones; other arguments stay
file a.po <<EOF
msgid "x"
msgstr "y"
EOF
file bin/sed <<EOF
#!/bin/sh
for a in "$@"; do printf '[%s]' "$a"; done
EOF
$ chmod +x bin/sed && PATH="$PWD/bin:$PATH" voxtransform -i a.po sed --expression --quiet --silent -n --file --expression --expression=s/a/b/ --file=f --quiet
> msgid "x"
> msgstr ""
> "[-e][--quiet][-n][-n][-f][--expression][--expression=s/a/b/][--file=f][-n]"

=== sed without a script
$ voxtransform -i a.po sed
2> voxtransform: at least one sed script must be specified
? 1
$ voxtransform sed </dev/null
2> voxtransform: at least one sed script must be specified
? 1

=== the VOXTRANSFORM_ variables describe each message and form
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#, fuzzy
#| msgctxt "old"
#| msgid "Old text"
msgctxt "ctx"
msgid "text"
msgstr "tekst"

#| msgid "apple"
#| msgid_plural "apples"
msgid "one"
msgid_plural "many"
msgstr[0] "jedan"
msgstr[1] "mnogo"
EOF
file show.sh <<EOF
printf '%s|%s|%s|%s|%s|%s|%s|%s:' "$VOXTRANSFORM_MSGID" "${VOXTRANSFORM_MSGCTXT-none}" \
  "${VOXTRANSFORM_MSGID_PLURAL-none}" "${VOXTRANSFORM_PLURAL_FORM-none}" \
  "$VOXTRANSFORM_LOCATION" "${VOXTRANSFORM_PREV_MSGCTXT-none}" \
  "${VOXTRANSFORM_PREV_MSGID-none}" "${VOXTRANSFORM_PREV_MSGID_PLURAL-none}"
cat
EOF
$ voxtransform -i a.po --keep-header sh show.sh
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> #, fuzzy
> #| msgctxt "old"
> #| msgid "Old text"
> msgctxt "ctx"
> msgid "text"
> msgstr "text|ctx|none|none|a.po:9|old|Old text|none:tekst"
>
> #| msgid "apple"
> #| msgid_plural "apples"
> msgid "one"
> msgid_plural "many"
> msgstr[0] "one|none|many|0|a.po:14|none|apple|apples:jedan"
> msgstr[1] "one|none|many|1|a.po:14|none|apple|apples:mnogo"
$ voxtransform < a.po sh -c 'echo "$VOXTRANSFORM_LOCATION"' | grep msgstr
> msgstr "<stdin>:1\n"
> msgstr "<stdin>:9\n"
> msgstr[0] "<stdin>:14\n"
> msgstr[1] "<stdin>:14\n"

=== options after the filter name belong to the filter
file a.po <<EOF
msgid "x"
msgstr "abc"
EOF
$ voxtransform -i a.po tr -d b
> msgid "x"
> msgstr "ac"
$ voxtransform -i a.po printf %s --help
> msgid "x"
> msgstr "--help"

=== an untranslated message runs the filter once with empty input
file a.po <<EOF
msgid "x"
msgstr ""
EOF
$ voxtransform -i a.po sh -c 'printf "<%s>" "$(cat)"'
> msgid "x"
> msgstr "<>"

=== a filter appending a newline, one writing nothing, one writing NUL bytes
file a.po <<EOF
msgid "a"
msgstr "A"

msgid "b"
msgid_plural "bs"
msgstr[0] "B"
msgstr[1] "Bs"
EOF
$ voxtransform -i a.po awk 1
> msgid "a"
> msgstr "A\n"
>
> msgid "b"
> msgid_plural "bs"
> msgstr[0] "B\n"
> msgstr[1] "Bs\n"
$ voxtransform -i a.po true
> msgid "a"
> msgstr ""
>
> msgid "b"
> msgid_plural "bs"
> msgstr[0] ""
> msgstr[1] ""
$ voxtransform -i a.po sh -c 'printf "\0x\0\0y\0"; cat; printf "\0"'
> msgid "a"
> msgstr "xyA"
>
> msgid "b"
> msgid_plural "bs"
> msgstr[0] "xyB"
> msgstr[1] "xyBs"

=== quot or boldquot with an argument is an outside program of that name
file a.po <<EOF
msgid "x"
msgstr "say \"hi\""
EOF
file bin/quot <<EOF
#!/bin/sh
printf 'outside quot %s: ' "$1"; cat
EOF
$ chmod +x bin/quot && PATH="$PWD/bin:$PATH" voxtransform -i a.po quot -v
> msgid "x"
> msgstr "outside quot -v: say \"hi\""
$ voxtransform -i a.po boldquot -v
2> voxtransform: boldquot subprocess failed: No such file or directory
? 1

=== a filter that cannot be run, fails or dies: reported, no output written
file a.po <<EOF
msgid "x"
msgstr "y"
EOF
$ voxtransform -i a.po -o out.po no-such-filter-program; echo "status $?"; test ! -e out.po
> status 1
2> voxtransform: no-such-filter-program subprocess failed: No such file or directory
$ voxtransform -i a.po -o out.po ./a.po; echo "status $?"; test ! -e out.po
> status 1
2> voxtransform: ./a.po subprocess failed: Permission denied
$ voxtransform -i a.po -o out.po false; echo "status $?"; test ! -e out.po
> status 1
2> voxtransform: false subprocess failed with exit code 1
$ voxtransform -i a.po -o out.po sh -c 'cat >/dev/null; exit 7'; echo "status $?"; test ! -e out.po
> status 1
2> voxtransform: sh subprocess failed with exit code 7
$ voxtransform -i a.po -o out.po sh -c 'kill -9 $$'; echo "status $?"; test ! -e out.po
> status 1
2> voxtransform: sh subprocess got fatal signal 9
$ voxtransform -i a.po sh -c 'kill -TERM $$'
2> voxtransform: sh subprocess got fatal signal 15
? 1

=== a filter that reads nothing still gives its output
file a.po <<EOF
msgid "x"
msgstr "y"
EOF
$ voxtransform -i a.po echo replaced
> msgid "x"
> msgstr "replaced\n"
