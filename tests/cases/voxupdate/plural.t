# Plural forms fitted to the header, and the other disagreements that make
# a matched message fuzzy: plural msgids, format strings and ranges.

=== plural forms added, dropped and created empty
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);\n"

msgid "%d file"
msgstr "%d plik"

msgid "one apple"
msgid_plural "%d apples"
msgstr[0] "jedno jablko"
msgstr[1] "%d jablka"
msgstr[2] "%d jablek"

msgid "a pear"
msgid_plural "pears"
msgstr[0] "gruszka"
msgstr[1] "gruszki"
msgstr[2] "gruszek"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=CHARSET\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"

msgid "%d file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""

msgid "one apple"
msgstr ""

msgid "a pear"
msgid_plural "some pears"
msgstr[0] ""
msgstr[1] ""

msgid "one plum"
msgid_plural "%d plums"
msgstr[0] ""
msgstr[1] ""

msgid "Quux"
msgid_plural "Quuxes"
msgstr[0] ""
msgstr[1] ""
EOF
$ voxupdate -q -v -v def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);\n"
>
> #, fuzzy
> msgid "%d file"
> msgid_plural "%d files"
> msgstr[0] "%d plik"
> msgstr[1] "%d plik"
> msgstr[2] "%d plik"
>
> #, fuzzy
> msgid "one apple"
> msgstr "jedno jablko"
>
> #, fuzzy
> msgid "a pear"
> msgid_plural "some pears"
> msgstr[0] "gruszka"
> msgstr[1] "gruszki"
> msgstr[2] "gruszek"
>
> #, fuzzy
> msgid "one plum"
> msgid_plural "%d plums"
> msgstr[0] "jedno jablko"
> msgstr[1] "%d jablka"
> msgstr[2] "%d jablek"
>
> msgid "Quux"
> msgid_plural "Quuxes"
> msgstr[0] ""
> msgstr[1] ""
> msgstr[2] ""
2> ref.pot:19: this message is used but not defined...
2> def.po:9: ...but this definition is similar
2> ref.pot:24: this message is used but not defined in def.po
2> def.po:6: this message should define plural forms
2> def.po:9: this message should not define plural forms
2> Read 4 old + 6 reference, merged 4, fuzzied 1, missing 1, obsolete 0.

=== a header without Plural-Forms and forms beyond nplurals
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "tree"
msgstr "Baum"

msgid "house"
msgid_plural "houses"
msgstr[0] "Haus"
msgstr[1] "Haeuser"
msgstr[2] "Haeuserchen"
msgstr[3] "Haeuserlein"
EOF
file ref.pot <<EOF
msgid "tree"
msgid_plural "trees"
msgstr[0] ""
msgstr[1] ""

msgid "house"
msgid_plural "houses"
msgstr[0] ""
msgstr[1] ""

msgid "bush"
msgid_plural "bushes"
msgstr[0] ""
msgstr[1] ""
EOF
$ voxupdate -q def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> #, fuzzy
> msgid "tree"
> msgid_plural "trees"
> msgstr[0] "Baum"
> msgstr[1] "Baum"
>
> msgid "house"
> msgid_plural "houses"
> msgstr[0] "Haus"
> msgstr[1] "Haeuser"
> msgstr[2] "Haeuserchen"
> msgstr[3] "Haeuserlein"
>
> msgid "bush"
> msgid_plural "bushes"
> msgstr[0] ""
> msgstr[1] ""

=== a msgid that became a format string, and ranges
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "100% done"
msgstr "100% fertig"

msgid "Copied %s"
msgstr "Kopiert: %s"

#, range: 1..5
msgid "%d items"
msgid_plural "%d items"
msgstr[0] "%d Stueck"
msgstr[1] "%d Stuecke"

#, range: 0..20
msgid "%d lines"
msgid_plural "%d lines"
msgstr[0] "%d Zeile"
msgstr[1] "%d Zeilen"

msgid "%d pages"
msgid_plural "%d pages"
msgstr[0] "%d Seite"
msgstr[1] "%d Seiten"
EOF
file ref.pot <<EOF
#, c-format
msgid "100% done"
msgstr ""

#, c-format
msgid "Copied %s"
msgstr ""

#, c-format, range: 1..10
msgid "%d items"
msgid_plural "%d items"
msgstr[0] ""
msgstr[1] ""

#, c-format, range: 1..10
msgid "%d lines"
msgid_plural "%d lines"
msgstr[0] ""
msgstr[1] ""

#, c-format, range: 1..10
msgid "%d pages"
msgid_plural "%d pages"
msgstr[0] ""
msgstr[1] ""
EOF
$ voxupdate -q def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> #, fuzzy, c-format
> msgid "100% done"
> msgstr "100% fertig"
>
> #, c-format
> msgid "Copied %s"
> msgstr "Kopiert: %s"
>
> #, fuzzy, c-format, range: 1..10
> msgid "%d items"
> msgid_plural "%d items"
> msgstr[0] "%d Stueck"
> msgstr[1] "%d Stuecke"
>
> #, c-format, range: 1..10
> msgid "%d lines"
> msgid_plural "%d lines"
> msgstr[0] "%d Zeile"
> msgstr[1] "%d Zeilen"
>
> #, c-format, range: 1..10
> msgid "%d pages"
> msgid_plural "%d pages"
> msgstr[0] "%d Seite"
> msgstr[1] "%d Seiten"
