# voxverify: every template message needs a translated, non-fuzzy
# definition; diagnostics at catalog positions and the fatal-error count.

=== a complete translation: no output, status 0
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgid "Open the file"
msgstr ""

msgctxt "menu"
msgid "Open the file"
msgstr ""

msgid "one file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""
EOF
file de.po <<EOF
# A translator comment.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgctxt "menu"
msgid "Open the file"
msgstr "Datei oeffnen"

msgid "Open the file"
msgstr "Die Datei oeffnen"

msgid "one file"
msgid_plural "%d files"
msgstr[0] "eine Datei"
msgstr[1] "%d Dateien"
EOF
$ voxverify de.po ref.pot

=== a missing message with a similar definition: a two-line diagnostic counted once
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgid "Cannot open the input file"
msgstr ""

msgid "Done"
msgstr ""
EOF
file de.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgid "Cannot open the output file"
msgstr "Die Ausgabedatei kann nicht geoeffnet werden"

msgid "Done"
msgstr "Fertig"
EOF
$ voxverify de.po ref.pot
2> ref.pot:5: this message is used but not defined...
2> de.po:5: ...but this definition is similar
2> voxverify: found 1 fatal error
? 1
# Without fuzzy matching the definition is not used by anyone.
$ voxverify -N de.po ref.pot
2> ref.pot:5: this message is used but not defined in de.po
2> de.po:5: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
$ voxverify --no-fuzzy-matching de.po ref.pot 2>&1 | sed 1q
> ref.pot:5: this message is used but not defined in de.po

=== a missing message with nothing similar names the catalog; the count is plural
file ref.pot <<EOF
msgid "Segmentation fault in the parser"
msgstr ""

msgid "xyz"
msgstr ""
EOF
file de.po <<EOF
msgid "Completely unrelated words here"
msgstr "Ganz andere Woerter"
EOF
$ voxverify de.po ref.pot
2> ref.pot:1: this message is used but not defined in de.po
2> ref.pot:4: this message is used but not defined in de.po
2> de.po:1: warning: this message is not used
2> voxverify: found 2 fatal errors
? 1

=== fuzzy and untranslated definitions are errors unless accepted; the header may be fuzzy
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgid "Save"
msgstr ""

msgid "Quit"
msgstr ""
EOF
file de.po <<EOF
#, fuzzy
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

#, fuzzy
msgid "Save"
msgstr "Speichern"

msgid "Quit"
msgstr ""
EOF
$ voxverify de.po ref.pot
2> de.po:7: this message needs to be reviewed by the translator
2> de.po:10: this message is untranslated
2> de.po:7: warning: this message is not used
2> de.po:10: warning: this message is not used
2> voxverify: found 2 fatal errors
? 1
$ voxverify --use-fuzzy de.po ref.pot
2> de.po:10: this message is untranslated
2> de.po:10: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
$ voxverify --use-fuzzy --use-untranslated de.po ref.pot

=== an empty header translation is an error; a template header needs one in the catalog
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ASCII\n"

msgid "Save"
msgstr ""
EOF
file empty-header.po <<EOF
msgid ""
msgstr ""

msgid "Save"
msgstr "Speichern"
EOF
file no-header.po <<EOF
msgid "Save"
msgstr "Speichern"
EOF
$ voxverify empty-header.po ref.pot
2> empty-header.po: warning: The header names no charset in its Content-Type field.
2>                           Strings are taken as bytes; converting them will not work.
2> empty-header.po:1: this message is untranslated
2> empty-header.po:1: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
$ voxverify --use-untranslated empty-header.po ref.pot
2> empty-header.po: warning: The header names no charset in its Content-Type field.
2>                           Strings are taken as bytes; converting them will not work.
$ voxverify no-header.po ref.pot
2> ref.pot:1: this message is used but not defined in no-header.po
2> voxverify: found 1 fatal error
? 1
# A catalog header that the template does not have is merely unused.
$ voxverify empty-header.po no-header.po
2> empty-header.po: warning: The header names no charset in its Content-Type field.
2>                           Strings are taken as bytes; converting them will not work.
2> empty-header.po:1: warning: this message is not used

=== obsolete entries of either file are ignored
file ref.pot <<EOF
msgid "Save"
msgstr ""

#~ msgid "Gone from the sources"
#~ msgstr ""
EOF
file de.po <<EOF
msgid "Save"
msgstr "Speichern"

#~ msgid "Once translated"
#~ msgstr "Einst uebersetzt"
EOF
$ voxverify de.po ref.pot

=== a context is part of the identity of a message
file ref.pot <<EOF
msgctxt "verb"
msgid "Open"
msgstr ""
EOF
file de.po <<EOF
msgctxt "adjective"
msgid "Open"
msgstr "Offen"
EOF
$ voxverify -N de.po ref.pot
2> ref.pot:2: this message is used but not defined in de.po
2> de.po:2: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
# The same msgid in another context is the most similar definition.
$ voxverify de.po ref.pot
2> ref.pot:2: this message is used but not defined...
2> de.po:2: ...but this definition is similar
2> voxverify: found 1 fatal error
? 1

=== input files are searched in the -D directories
file po/de.po <<EOF
msgid "Save"
msgstr "Speichern"
EOF
file tmpl/ref.pot <<EOF
msgid "Save"
msgstr ""
EOF
$ voxverify -D po -D tmpl de.po ref.pot
$ voxverify --directory=tmpl --directory=po de.po ref.pot
$ voxverify de.po tmpl/ref.pot
2> voxverify: error while opening "de.po" for reading: No such file or directory
? 1
