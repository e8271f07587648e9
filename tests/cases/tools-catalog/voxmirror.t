# voxmirror: English catalogs, untranslated messages translated by their msgid.

=== untranslated messages get their msgid, translated ones keep theirs; --lang after sorting
file t.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

#: z.c:1
msgid "zebra"
msgstr ""

#: a.c:1
msgid "file"
msgid_plural "files"
msgstr[0] ""
msgstr[1] ""

#: m.c:1
msgid "colour"
msgstr "color"
EOF
$ voxmirror -s --lang=en_US t.pot
> msgid ""
> msgstr ""
> "Language: en_US\n"
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> #: m.c:1
> msgid "colour"
> msgstr "color"
>
> #: a.c:1
> msgid "file"
> msgid_plural "files"
> msgstr[0] "file"
> msgstr[1] "files"
>
> #: z.c:1
> msgid "zebra"
> msgstr "zebra"
$ voxmirror --no-location -F - < t.pot | grep -A1 '^msgid "[a-z]'
> msgid "file"
> msgid_plural "files"
> --
> msgid "colour"
> msgstr "color"
> --
> msgid "zebra"
> msgstr "zebra"

=== exactly one input file
$ voxmirror
2> voxmirror: no input file given
2> Try 'voxmirror --help' for more information.
? 1
$ voxmirror a.pot b.pot
2> voxmirror: exactly one input file required
2> Try 'voxmirror --help' for more information.
? 1
$ voxmirror missing.pot
2> voxmirror: error while opening "missing.pot" for reading: No such file or directory
? 1
