# Compendia (-C): further catalogs whose translations serve as definitions,
# searched exactly and fuzzily, and the common encoding they are brought to.

=== exact and fuzzy matches from a compendium; a tie keeps def.po's
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Print the whole document"
msgstr "Ganzes Dokument drucken (def)"
EOF
file comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

# from the compendium
msgid "Close the window"
msgstr "Fenster schliessen"

msgid "Print the whole document"
msgstr "Ganzes Dokument drucken (comp)"

msgid "Remove all temporary files now"
msgstr "Alle temporaeren Dateien jetzt entfernen"

msgid "Unused compendium message"
msgstr "Unbenutzt"
EOF
file ref.pot <<EOF
#: w.c:1
msgid "Close the window"
msgstr ""

#: w.c:2
msgid "Print the whole document."
msgstr ""

#: w.c:3
msgid "Remove all temporary files"
msgstr ""
EOF
$ voxupdate -q -v -C comp.po def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # from the compendium
> #: w.c:1
> msgid "Close the window"
> msgstr "Fenster schliessen"
>
> #: w.c:2
> #, fuzzy
> msgid "Print the whole document."
> msgstr "Ganzes Dokument drucken (def)"
>
> #: w.c:3
> #, fuzzy
> msgid "Remove all temporary files"
> msgstr "Alle temporaeren Dateien jetzt entfernen"
2> Read 2 old + 3 reference, merged 2, fuzzied 2, missing 0, obsolete 0.
$ voxupdate -q --compendium=comp.po -N def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> # from the compendium
> #: w.c:1
> msgid "Close the window"
> msgstr "Fenster schliessen"
>
> #: w.c:2
> msgid "Print the whole document."
> msgstr ""
>
> #: w.c:3
> msgid "Remove all temporary files"
> msgstr ""
>
> #~ msgid "Print the whole document"
> #~ msgstr "Ganzes Dokument drucken (def)"

=== a compendium is read when its option is met, as a PO file
file d/comp.po <<EOF
msgid "Close the window"
msgstr "Fenster schliessen"
EOF
file def.properties <<EOF
EOF
file ref.properties <<EOF
Close\ the\ window=
EOF
$ voxupdate -q -C comp.po -D d -D . def.properties ref.properties
2> voxupdate: error while opening "comp.po" for reading: No such file or directory
? 1
$ voxupdate -q -D d -C comp.po -D . -P def.properties ref.properties
> msgid "Close the window"
> msgstr "Fenster schliessen"
$ printf 'msgid "x\n' > bad.po; voxupdate -q -C bad.po def.po ref.pot
2> bad.po:1: end-of-line within string
2> bad.po:1: missing 'msgstr' section
2> voxupdate: found 2 fatal errors
? 1

=== compendia are converted to def.po's charset
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
EOF
file -e comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Open"
msgstr "\xd6ffnen"
EOF
file ref.pot <<EOF
msgid "Open"
msgstr ""
EOF
$ voxupdate -q -C comp.po def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Open"
> msgstr "Öffnen"

=== a UTF-8 reference converts def.po and the compendia to UTF-8
file -e def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Close"
msgstr "Schlie\xdfen"
EOF
file -e comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-15\\n"

msgid "Price"
msgstr "Preis in \xa4"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Close"
msgstr ""

msgid "Price"
msgstr ""
EOF
$ voxupdate -q -C comp.po def.po ref.pot
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Close"
> msgstr "Schließen"
>
> msgid "Price"
> msgstr "Preis in €"

=== an empty def.po with compendia of one charset converts nothing
file def.po <<EOF
EOF
file -e comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Open"
msgstr "\xd6ffnen"
EOF
file ref.pot <<EOF
msgid "Open"
msgstr ""
EOF
$ voxupdate -q -C comp.po def.po ref.pot | od -c | sed -n '$d;/326/p'
> 0000120   "  \n   m   s   g   s   t   r       " 326   f   f   n   e   n

=== compendia that def.po's charset cannot hold bring everything to UTF-8
file -e def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=KOI8-R\\n"

msgid "Yes"
msgstr "\xe4\xc1"
EOF
file -e comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Open"
msgstr "\xd6ffnen"
EOF
file ref.pot <<EOF
msgid "Yes"
msgstr ""

msgid "Open"
msgstr ""
EOF
$ voxupdate -q -C comp.po def.po ref.pot
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Yes"
> msgstr "Да"
>
> msgid "Open"
> msgstr "Öffnen"

=== an untranslated message of def.po, plural or not, takes the compendium's translation
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "%d file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""

msgid "%d line"
msgid_plural "%d lines"
msgstr[0] "%d Zeile (def)"
msgstr[1] "%d Zeilen (def)"

msgid "Close"
msgstr ""
EOF
file comp.po <<EOF
msgid "%d file"
msgid_plural "%d files"
msgstr[0] "%d Datei"
msgstr[1] "%d Dateien"

msgid "%d line"
msgid_plural "%d lines"
msgstr[0] "%d Zeile"
msgstr[1] "%d Zeilen"

msgid "Close"
msgstr "Schliessen"
EOF
$ voxupdate -q -C comp.po def.po def.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> msgid "%d file"
> msgid_plural "%d files"
> msgstr[0] "%d Datei"
> msgstr[1] "%d Dateien"
>
> msgid "%d line"
> msgid_plural "%d lines"
> msgstr[0] "%d Zeile (def)"
> msgstr[1] "%d Zeilen (def)"
>
> msgid "Close"
> msgstr "Schliessen"
