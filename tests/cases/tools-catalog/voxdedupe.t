# voxdedupe: duplicate definitions inside one catalog.

=== duplicates merged by default, kept alone with -d, dropped with -u; the later of -d and -u decides
file d.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

# first comment
#. extracted
#: x.c:1
msgid "a"
msgstr "A1"

#: x.c:2
msgid "b"
msgstr "B"

# second comment
#. extracted
#: y.c:1
msgid "a"
msgstr "A2"

#: y.c:3
msgid "b"
msgstr "B"

#: z.c:9
msgid "c"
msgstr "C"
EOF
$ voxdedupe d.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language: de\n"
>
> # first comment
> # second comment
> #. extracted
> #: x.c:1 y.c:1
> #, fuzzy
> msgid "a"
> msgstr ""
> "#=#=#=#  d.po  #=#=#=#\n"
> "A1\n"
> "#=#=#=#  d.po  #=#=#=#\n"
> "A2"
>
> #: x.c:2 y.c:3
> msgid "b"
> msgstr "B"
>
> #: z.c:9
> msgid "c"
> msgstr "C"
$ voxdedupe -u -d d.po | grep msgid
> msgid ""
> msgid "a"
> msgid "b"
$ voxdedupe --repeated --unique d.po | grep msgid
> msgid ""
> msgid "c"
$ voxdedupe --use-first -F d.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language: de\n"
>
> # first comment
> #. extracted
> #: x.c:1 y.c:1
> msgid "a"
> msgstr "A1"
>
> #: x.c:2 y.c:3
> msgid "b"
> msgstr "B"
>
> #: z.c:9
> msgid "c"
> msgstr "C"

=== standard input by default, -t converts, one input at most
file -e latin.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "x"
msgstr "\xe4"

msgid "x"
msgstr "\xe4"
EOF
$ voxdedupe -t UTF-8 < latin.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "x"
> msgstr "ä"
$ voxdedupe -t KLINGON latin.po
2> voxdedupe: target charset "KLINGON" is not a known encoding name
? 1
$ voxdedupe latin.po latin.po
2> voxdedupe: at most one input file allowed
2> Try 'voxdedupe --help' for more information.
? 1
