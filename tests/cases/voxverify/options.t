# voxverify: command line, domains, input syntaxes, charsets and bad input.

=== operands: exactly two
$ voxverify
2> voxverify: no input files given
2> Try 'voxverify --help' for more information.
? 1
$ voxverify only.po
2> voxverify: exactly 2 input files required
2> Try 'voxverify --help' for more information.
? 1
$ voxverify a.po b.pot c.pot
2> voxverify: exactly 2 input files required
2> Try 'voxverify --help' for more information.
? 1
$ voxverify -x a.po b.pot
2> voxverify: invalid option -- 'x'
2> Try 'voxverify --help' for more information.
? 1
$ voxverify --use-fuzzier a.po b.pot
2> voxverify: unrecognized option '--use-fuzzier'
2> Try 'voxverify --help' for more information.
? 1

=== version and help, the version first
$ voxverify --version --help
> voxverify (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Ulrich Varga.
$ voxverify -h extra operands are not looked at
> Usage: voxverify [OPTION] def.po ref.pot
>
> Compare two Uniforum style .po files to check that both contain the same
> set of msgid strings.  The def.po file is an existing PO file with the
> translations.  The ref.pot file is the last created PO file, or a PO Template
> file (generally created by xvoxlate).  This is useful for checking that
> you have translated each and every message in your program.  Where an exact
> match cannot be found, fuzzy matching is used to produce better diagnostics.
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Input file location:
>   def.po                      translations
>   ref.pot                     references to the sources
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
>
> Operation modifiers:
>   -m, --multi-domain          apply ref.pot to each of the domains in def.po
>   -N, --no-fuzzy-matching     do not use fuzzy matching
>       --use-fuzzy             consider fuzzy entries
>       --use-untranslated      consider untranslated entries
>
> Input file syntax:
>   -P, --properties-input      input files are in Java .properties syntax
>       --stringtable-input     input files are in NeXTstep/BRENXstep .strings
>                               syntax
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.

=== domains: matched by name, or with -m the template against each catalog domain
file ref.pot <<EOF
msgid "Save"
msgstr ""
EOF
file multi.po <<EOF
domain "app"
msgid "Save"
msgstr "Speichern"

domain "lib"
msgid "Save"
msgstr ""
EOF
file default.po <<EOF
msgid "Save"
msgstr "Sichern"

domain "app"
msgid "Save"
msgstr "Speichern"
EOF
$ voxverify -m multi.po ref.pot
2> multi.po:6: this message is untranslated
2> multi.po:6: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
$ voxverify multi.po ref.pot
2> ref.pot:1: this message is used but not defined in multi.po
2> multi.po:2: warning: this message is not used
2> multi.po:6: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
# Only the default domain is checked without -m; with it, every domain.
$ voxverify default.po ref.pot
2> default.po:5: warning: this message is not used
$ voxverify --multi-domain default.po ref.pot

=== Java properties and NeXTstep strings input
file de.properties <<EOF
Save=Speichern
Quit=
EOF
file ref.properties <<EOF
Save=
Quit=
EOF
file de.strings <<EOF
"Save" = "Speichern";
EOF
file ref.strings <<EOF
"Save" = "";
"Open" = "";
EOF
$ voxverify -P de.properties ref.properties
2> de.properties:2: this message is untranslated
2> de.properties:2: warning: this message is not used
2> voxverify: found 1 fatal error
? 1
$ voxverify --properties-input --use-untranslated de.properties ref.properties
$ voxverify --stringtable-input de.strings ref.strings
2> ref.strings:2: this message is used but not defined in de.strings
2> voxverify: found 1 fatal error
? 1

=== a UTF-8 template is compared with the catalog converted to UTF-8
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=utf-8\n"

msgid "Größe"
msgstr ""
EOF
file -e de.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Gr\xf6\xdfe"
msgstr "Gr\xf6\xdfe der Datei"
EOF
$ voxverify -N de.po ref.pot

=== similar messages are found in a catalog's own charset
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\n"

msgid "Die Größe der Datei ist falsch"
msgstr ""
EOF
file de.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Die Größe der Datei ist richtig"
msgstr "richtig"
EOF
$ voxverify de.po ref.pot
2> ref.pot:5: this message is used but not defined...
2> de.po:5: ...but this definition is similar
2> voxverify: found 1 fatal error
? 1

=== unreadable input ends the check with the reader's diagnostics
file bad.po <<EOF
msgid "unterminated
EOF
file ref.pot <<EOF
msgid "Save"
msgstr ""
EOF
$ voxverify bad.po ref.pot
2> bad.po:1: end-of-line within string
2> bad.po:1: missing 'msgstr' section
2> voxverify: found 2 fatal errors
? 1
$ voxverify ref.pot missing.pot
2> voxverify: error while opening "missing.pot" for reading: No such file or directory
? 1
