# Matching reference messages with definitions: exact matches, fuzzy
# matches (with --previous), missing and obsolete messages, -N, the
# statistics, the diagnostics of -v -v and the progress dots.

=== exact, fuzzy, missing and obsolete messages
file def.po <<EOF
# Translator comment on the header.
msgid ""
msgstr ""
"Project-Id-Version: brenx-gadget 1.0\n"
"Language: de\n"
"Content-Type: text/plain; charset=UTF-8\n"

# Kept translator comment.
#. Dropped extracted comment.
#: old.c:1
msgid "Hello, world!"
msgstr "Hallo, Welt!"

#: old.c:2
#, c-format
msgid "Open the file %s"
msgstr "Datei %s öffnen"

#: old.c:3
msgid "Gone away forever"
msgstr "Für immer weg"

#, fuzzy
#| msgid "Save the documents"
msgid "Save the document"
msgstr "Dokument speichern"

msgid "Quit the program"
msgstr ""

#~ msgid "Long obsolete"
#~ msgstr "Längst veraltet"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
"Content-Type: text/plain; charset=CHARSET\n"

#. New extracted comment.
#: hello.c:10 hello.c:20
msgid "Hello, world!"
msgstr "ignored"

#: hello.c:11
#, c-format
msgid "Open the files %s"
msgstr ""

#: hello.c:12
msgid "Save the documents"
msgstr ""

#: hello.c:13
msgid "Quit the programs"
msgstr ""

#: hello.c:14
msgid "Something entirely different"
msgstr ""
EOF
$ voxupdate -q def.po ref.pot
> # Translator comment on the header.
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 1.0\n"
> "Language: de\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # Kept translator comment.
> #. New extracted comment.
> #: hello.c:10 hello.c:20
> msgid "Hello, world!"
> msgstr "Hallo, Welt!"
>
> #: hello.c:11
> #, fuzzy, c-format
> msgid "Open the files %s"
> msgstr "Datei %s öffnen"
>
> #: hello.c:12
> #, fuzzy
> msgid "Save the documents"
> msgstr "Dokument speichern"
>
> #: hello.c:13
> msgid "Quit the programs"
> msgstr ""
>
> #: hello.c:14
> msgid "Something entirely different"
> msgstr ""
>
> #~ msgid "Gone away forever"
> #~ msgstr "Für immer weg"
>
> #~ msgid "Long obsolete"
> #~ msgstr "Längst veraltet"
$ voxupdate -q --previous def.po ref.pot
> # Translator comment on the header.
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 1.0\n"
> "Language: de\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # Kept translator comment.
> #. New extracted comment.
> #: hello.c:10 hello.c:20
> msgid "Hello, world!"
> msgstr "Hallo, Welt!"
>
> #: hello.c:11
> #, fuzzy, c-format
> #| msgid "Open the file %s"
> msgid "Open the files %s"
> msgstr "Datei %s öffnen"
>
> #: hello.c:12
> #, fuzzy
> #| msgid "Save the documents"
> msgid "Save the documents"
> msgstr "Dokument speichern"
>
> #: hello.c:13
> msgid "Quit the programs"
> msgstr ""
>
> #: hello.c:14
> msgid "Something entirely different"
> msgstr ""
>
> #~ msgid "Gone away forever"
> #~ msgstr "Für immer weg"
>
> #~ msgid "Long obsolete"
> #~ msgstr "Längst veraltet"
$ voxupdate -q -N def.po ref.pot
> # Translator comment on the header.
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 1.0\n"
> "Language: de\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # Kept translator comment.
> #. New extracted comment.
> #: hello.c:10 hello.c:20
> msgid "Hello, world!"
> msgstr "Hallo, Welt!"
>
> #: hello.c:11
> #, c-format
> msgid "Open the files %s"
> msgstr ""
>
> #: hello.c:12
> msgid "Save the documents"
> msgstr ""
>
> #: hello.c:13
> msgid "Quit the programs"
> msgstr ""
>
> #: hello.c:14
> msgid "Something entirely different"
> msgstr ""
>
> #, c-format
> #~ msgid "Open the file %s"
> #~ msgstr "Datei %s öffnen"
>
> #~ msgid "Gone away forever"
> #~ msgstr "Für immer weg"
>
> #, fuzzy
> #~| msgid "Save the documents"
> #~ msgid "Save the document"
> #~ msgstr "Dokument speichern"
>
> #~ msgid "Long obsolete"
> #~ msgstr "Längst veraltet"

=== statistics and diagnostics by verbosity
file def.po <<EOF
msgid "Open the file"
msgstr "Datei oeffnen"

msgid "Gone"
msgstr "Weg"
EOF
file ref.pot <<EOF
#: a.c:1
msgid "Open the files"
msgstr ""

#: a.c:2
msgid "Brand new message"
msgstr ""
EOF
env OMP_NUM_THREADS=1
$ voxupdate -o out.po def.po ref.pot
2> .. done.
$ voxupdate -v -o out.po def.po ref.pot
2> ..
2> Read 2 old + 2 reference, merged 0, fuzzied 1, missing 1, obsolete 1.
$ voxupdate -q -v -o out.po def.po ref.pot
2> Read 2 old + 2 reference, merged 0, fuzzied 1, missing 1, obsolete 1.
$ voxupdate -v -v -o out.po def.po ref.pot
2> ref.pot:2: this message is used but not defined...
2> def.po:1: ...but this definition is similar
2> ref.pot:6: this message is used but not defined in def.po
2> Read 2 old + 2 reference, merged 0, fuzzied 1, missing 1, obsolete 1.
$ voxupdate -q -o out.po def.po ref.pot

=== a progress dot every ten reference messages and one per fuzzy match
file def.po <<EOF
msgid "message number one"
msgstr "Nachricht Nummer eins"
EOF
env OMP_NUM_THREADS=1
$ for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21; do printf 'msgid "message number %s"\nmsgstr ""\n\n' $i; done > ref.pot
$ voxupdate -o out.po def.po ref.pot
2> ........................ done.
$ voxupdate -N -o out.po def.po ref.pot
2> ... done.
