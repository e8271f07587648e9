# voxcharset: conversion of a catalog and its header to another charset.

=== the default target is the locale's charset
file utf.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

#: a.c:1
msgid "x"
msgstr "y"
EOF
file -e latin.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "four"
msgstr "vier \xe4"
EOF
$ voxcharset utf.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=ASCII\n"
> "Language: de\n"
>
> #: a.c:1
> msgid "x"
> msgstr "y"
$ voxcharset latin.po
2> latin.po:4: cannot convert from ISO-8859-1 to ASCII
? 1
$ LC_ALL=C.UTF-8 voxcharset < latin.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "four"
> msgstr "vier ä"

=== -t names the target; an unknown one or an unconvertible character fails without output
file utf.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "five"
msgstr "fünf"

#: e.c:7
msgid "euro"
msgstr "€"
EOF
$ voxcharset -t ISO-8859-15 utf.po | iconv -f ISO-8859-15 -t UTF-8
> msgid ""
> msgstr "Content-Type: text/plain; charset=ISO-8859-15\n"
>
> msgid "five"
> msgstr "fünf"
>
> #: e.c:7
> msgid "euro"
> msgstr "€"
$ voxcharset --to-code=latin1 -o out.po utf.po
2> utf.po:8: cannot convert from UTF-8 to ISO-8859-1
? 1
$ test -e out.po
? 1
$ voxcharset -t NO-SUCH -o out.po utf.po
2> voxcharset: target charset "NO-SUCH" is not a known encoding name
? 1
$ test -e out.po
? 1

=== an output syntax in UTF-8 is not converted by the tool, whatever -t says
file utf.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "euro"
msgstr "€"
EOF
$ voxcharset -t ASCII --stringtable-output utf.po
> "" = "Content-Type: text/plain; charset=UTF-8\n";
>
> "euro" = "€";

=== -n takes an argument here
file utf.po <<EOF
#: a.c:1 a.c:2
msgid "x"
msgstr "y"
EOF
$ voxcharset -n file utf.po
> #: a.c
> msgid "x"
> msgstr "y"
$ voxcharset -n
2> voxcharset: option requires an argument -- 'n'
2> Try 'voxcharset --help' for more information.
? 1
