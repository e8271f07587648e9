# voxshared: the messages that several catalogs define, by occurrence bounds.

# Three catalogs: "all" is in each, "ab" in the first two, "a", "b" and
# "c" in one each.
=== the bounds select by the number of catalogs defining a message
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

# first
#: a.c:1
msgid "all"
msgstr "A-all"

msgid "ab"
msgstr "A-ab"

msgid "a"
msgstr "A-a"
EOF
file b.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: fr\n"

# second
#: b.c:1
msgid "all"
msgstr "B-all"

msgid "ab"
msgstr ""

msgid "b"
msgstr "B-b"
EOF
file c.po <<EOF
#: c.c:1
msgid "all"
msgstr ""

msgid "c"
msgstr "C-c"
EOF
$ voxshared --omit-header a.po b.po c.po
> # first
> #: a.c:1 b.c:1 c.c:1
> msgid "all"
> msgstr "A-all"
>
> msgid "ab"
> msgstr "A-ab"
$ voxshared --omit-header '->' 2 a.po b.po c.po
> # first
> #: a.c:1 b.c:1 c.c:1
> msgid "all"
> msgstr "A-all"
$ voxshared --omit-header -u c.po b.po a.po
> msgid "c"
> msgstr "C-c"
>
> msgid "b"
> msgstr "B-b"
>
> msgid "a"
> msgstr "A-a"
$ voxshared --omit-header --less-than=3 a.po b.po c.po
> msgid "ab"
> msgstr "A-ab"
>
> msgid "a"
> msgstr "A-a"
>
> msgid "b"
> msgstr "B-b"
>
> msgid "c"
> msgstr "C-c"
$ voxshared --omit-header --more-than=-5 b.po a.po
> # second
> #: b.c:1 a.c:1
> msgid "all"
> msgstr "B-all"
>
> msgid "ab"
> msgstr ""
$ voxshared '->' 2 '-<' 3 a.po b.po c.po
$ voxshared -s '->' 1 -o out.po b.po a.po
= out.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: fr\n"

msgid "ab"
msgstr ""

# second
#: b.c:1 a.c:1
msgid "all"
msgstr "B-all"
EOF

=== impossible bounds and too few files are refused
file a.po <<EOF
msgid "x"
msgstr "X"
EOF
file b.po <<EOF
msgid "x"
msgstr "Y"
EOF
$ voxshared '->' 3 '-<' 3 a.po b.po
2> voxshared: impossible selection criteria specified (3 < n < 3)
? 1
$ voxshared '-<' 1 a.po b.po
2> voxshared: impossible selection criteria specified (0 < n < 1)
? 1
$ voxshared a.po
2> voxshared: at least two files must be specified
2> Try 'voxshared --help' for more information.
? 1
$ voxshared a.po a.po
2> voxshared: at least two files must be specified
2> Try 'voxshared --help' for more information.
? 1
$ voxshared a.po missing.po
2> voxshared: error while opening "missing.po" for reading: No such file or directory
? 1
$ voxshared --color=test a.po b.po
2> Try 'voxshared --help' for more information.
? 1
$ voxshared --output=out.po a.po b.po && cat out.po
> msgid "x"
> msgstr "X"
