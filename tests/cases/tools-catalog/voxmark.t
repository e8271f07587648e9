# voxmark: removal by attributes, then the edits in their fixed order,
# limited by --only-file / --ignore-file.

=== selection by translation, fuzziness and obsoleteness; the header stays
file m.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "done"
msgstr "fertig"

#, fuzzy
#| msgid "old"
msgid "open"
msgstr "offen"

msgid "empty"
msgstr ""

msgid "file"
msgid_plural "files"
msgstr[0] ""
msgstr[1] "Dateien"

#, fuzzy
msgid "apple"
msgid_plural "apples"
msgstr[0] "Apfel"
msgstr[1] "Äpfel"

#~ msgid "gone"
#~ msgstr "weg"
EOF
# A first form that is empty makes the message untranslated.
$ voxmark --untranslated --omit-nothing m.po
2> voxmark: unrecognized option '--omit-nothing'
2> Try 'voxmark --help' for more information.
? 1
$ voxmark --untranslated m.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> msgid "empty"
> msgstr ""
>
> msgid "file"
> msgid_plural "files"
> msgstr[0] ""
> msgstr[1] "Dateien"
$ voxmark --translated --no-fuzzy --no-obsolete m.po | grep msgid
> msgid ""
> msgid "done"
$ voxmark --only-obsolete --force-po m.po | grep msgid
> msgid ""
> #~ msgid "gone"
$ voxmark --only-fuzzy --no-fuzzy --force-po m.po | grep -c msgid
> 1
$ voxmark --translated --untranslated --force-po m.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
$ voxmark --fuzzy m.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> #| msgid "old"
> msgid "open"
> msgstr "offen"
>
> msgid "apple"
> msgid_plural "apples"
> msgstr[0] "Apfel"
> msgstr[1] "Äpfel"

=== setting fuzzy, with previous ids of translated non-fuzzy messages only
file m.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "menu"
msgid "done"
msgstr "fertig"

#, fuzzy
#| msgid "old"
msgid "open"
msgstr "offen"

msgid "empty"
msgstr ""

msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien"
EOF
$ voxmark --set-fuzzy --previous m.po
> #, fuzzy
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> #, fuzzy
> #| msgctxt "menu"
> #| msgid "done"
> msgctxt "menu"
> msgid "done"
> msgstr "fertig"
>
> #, fuzzy
> #| msgid "old"
> msgid "open"
> msgstr "offen"
>
> #, fuzzy
> msgid "empty"
> msgstr ""
>
> #, fuzzy
> #| msgid "file"
> #| msgid_plural "files"
> msgid "file"
> msgid_plural "files"
> msgstr[0] "Datei"
> msgstr[1] "Dateien"
$ voxmark --set-fuzzy --clear-fuzzy --clear-previous m.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgctxt "menu"
> msgid "done"
> msgstr "fertig"
>
> msgid "open"
> msgstr "offen"
>
> msgid "empty"
> msgstr ""
>
> msgid "file"
> msgid_plural "files"
> msgstr[0] "Datei"
> msgstr[1] "Dateien"

=== clearing fuzzy with --empty empties fuzzy live translations, keeping the number of forms
file m.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#, fuzzy
msgid "apple"
msgid_plural "apples"
msgstr[0] "Apfel"
msgstr[1] "Äpfel"
msgstr[2] "Äpfeln"

msgid "done"
msgstr "fertig"

#, fuzzy
#~ msgid "gone"
#~ msgstr "weg"
EOF
$ voxmark --clear-fuzzy --empty m.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "apple"
> msgid_plural "apples"
> msgstr[0] ""
> msgstr[1] ""
> msgstr[2] ""
>
> msgid "done"
> msgstr "fertig"
>
> #~ msgid "gone"
> #~ msgstr "weg"
$ voxmark --set-fuzzy --empty m.po | grep -c fuzzy
> 4

=== obsolete flags: never on the header; --obsolete revives only the obsolete ones
file m.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "done"
msgstr "fertig"

#~ msgid "gone"
#~ msgstr "weg"
EOF
$ voxmark --set-obsolete --force-po m.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> #~ msgid "done"
> #~ msgstr "fertig"
>
> #~ msgid "gone"
> #~ msgstr "weg"
$ voxmark --obsolete m.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "gone"
> msgstr "weg"
$ voxmark --clear-obsolete m.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "done"
> msgstr "fertig"
>
> msgid "gone"
> msgstr "weg"

=== --only-file and --ignore-file limit the edits, never the selection
file m.po <<EOF
msgid "a"
msgstr "A"

msgctxt "c"
msgid "b"
msgstr "B"

msgid "b"
msgstr "B"

msgid "u"
msgstr ""
EOF
file list.po <<EOF
msgctxt "c"
msgid "b"
msgstr "whatever"

msgid "u"
msgstr ""
EOF
file other.po <<EOF
domain "other"

msgid "a"
msgstr ""
EOF
$ voxmark --translated --set-fuzzy --only-file=list.po m.po
> msgid "a"
> msgstr "A"
>
> #, fuzzy
> msgctxt "c"
> msgid "b"
> msgstr "B"
>
> msgid "b"
> msgstr "B"
$ voxmark --set-fuzzy --ignore-file=list.po m.po
> #, fuzzy
> msgid "a"
> msgstr "A"
>
> msgctxt "c"
> msgid "b"
> msgstr "B"
>
> #, fuzzy
> msgid "b"
> msgstr "B"
>
> msgid "u"
> msgstr ""
$ voxmark --translated --set-fuzzy --only-file=other.po m.po
> msgid "a"
> msgstr "A"
>
> msgctxt "c"
> msgid "b"
> msgstr "B"
>
> msgid "b"
> msgstr "B"
$ voxmark --set-fuzzy --ignore-file=other.po m.po | grep -c fuzzy
> 4
$ voxmark --set-fuzzy --only-file=missing.po m.po
2> voxmark: error while opening "missing.po" for reading: No such file or directory
? 1

=== operands: standard input by default, at most one
< msgid "a"
< msgstr ""
$ voxmark --set-fuzzy
> #, fuzzy
> msgid "a"
> msgstr ""
$ voxmark a.po b.po
2> voxmark: at most one input file allowed
2> Try 'voxmark --help' for more information.
? 1
