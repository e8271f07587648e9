# voxjoin: concatenation, merging of differing translations, charsets,
# bounds, file lists.

=== messages of all files, positions cumulated, differing translations kept for a person to choose
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

# from a
#: a.c:1
msgid "one"
msgstr "eins"

#: a.c:2
msgid "two"
msgstr "zwei"

msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien"
EOF
file b.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: fr\n"

# from b
#: b.c:1
msgid "one"
msgstr "un"

#: b.c:2
msgid "two"
msgstr "zwei"

msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien!"

msgid "three"
msgstr "trois"
EOF
$ voxjoin a.po b.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language: de\n"
>
> # from a
> # from b
> #: a.c:1 b.c:1
> #, fuzzy
> msgid "one"
> msgstr ""
> "#=#=#=#  a.po  #=#=#=#\n"
> "eins\n"
> "#=#=#=#  b.po  #=#=#=#\n"
> "un"
>
> #: a.c:2 b.c:2
> msgid "two"
> msgstr "zwei"
>
> #, fuzzy
> msgid "file"
> msgid_plural "files"
> msgstr[0] "Datei"
> msgstr[1] ""
> "#=#=#=#  a.po  #=#=#=#\n"
> "Dateien\n"
> "#=#=#=#  b.po  #=#=#=#\n"
> "Dateien!"
>
> msgid "three"
> msgstr "trois"
$ voxjoin --use-first -u b.po a.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language: fr\n"
>
> msgid "three"
> msgstr "trois"
$ voxjoin '->' 1 --use-first --lang=it -o out.po b.po a.po
= out.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: it\n"

# from b
#: b.c:1 a.c:1
msgid "one"
msgstr "un"

#: b.c:2 a.c:2
msgid "two"
msgstr "zwei"

msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien!"
EOF

=== inputs in different charsets are merged in UTF-8, the header's charset converted
file -e latin.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "four"
msgstr "vier \xe4"
EOF
file utf.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "five"
msgstr "fünf"
EOF
$ voxjoin latin.po utf.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "four"
> msgstr "vier ä"
>
> msgid "five"
> msgstr "fünf"
$ voxjoin latin.po latin.po | iconv -f ISO-8859-1 -t UTF-8
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=ISO-8859-1\n"
>
> msgid "four"
> msgstr "vier ä"
$ voxjoin -t ISO-8859-1 utf.po latin.po | iconv -f ISO-8859-1 -t UTF-8
> msgid ""
> msgstr "Content-Type: text/plain; charset=ISO-8859-1\n"
>
> msgid "five"
> msgstr "fünf"
>
> msgid "four"
> msgstr "vier ä"

=== a character the target charset cannot hold: its entry's position, status 1, nothing written
file utf.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "euro"
msgstr "€"
EOF
$ voxjoin -t ISO-8859-1 -o out.po utf.po
2> utf.po:5: cannot convert from UTF-8 to ISO-8859-1
? 1
$ test -e out.po
? 1
$ voxjoin -t NOSUCH-CODE -o out.po utf.po
2> voxjoin: target charset "NOSUCH-CODE" is not a known encoding name
? 1
$ test -e out.po
? 1

=== an output syntax written in UTF-8 merges into UTF-8 whatever -t says
file utf.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "euro"
msgstr "€"
EOF
$ voxjoin -t ISO-8859-1 -p utf.po | grep euro
> euro=\u20AC

=== bounds: none gives all, an impossible range is refused before reading
file a.po <<EOF
msgid "x"
msgstr "X"
EOF
$ voxjoin '-<' 1 a.po
2> voxjoin: impossible selection criteria specified (0 < n < 1)
? 1
$ voxjoin '->' 2 '-<' 2 missing.po
2> voxjoin: impossible selection criteria specified (2 < n < 2)
? 1
$ voxjoin --more-than=1 a.po a.po
$ voxjoin --more-than=1 a.po ./a.po
> msgid "x"
> msgstr "X"

=== no input gives an empty catalog; one input is copied; --force-po writes the empty one
file a.po <<EOF
#: a.c:3
msgid "x"
msgstr "X"
EOF
$ voxjoin
$ voxjoin --force-po -o out.po
= out.po <<EOF
EOF
$ voxjoin a.po
> #: a.c:3
> msgid "x"
> msgstr "X"

=== the file list of -f comes first, operands named again are read once
file a.po <<EOF
msgid "a"
msgstr "A"
EOF
file b.po <<EOF
msgid "b"
msgstr "B"
EOF
file list <<EOF
# catalogs
b.po

EOF
$ voxjoin -f list a.po a.po
> msgid "b"
> msgstr "B"
>
> msgid "a"
> msgstr "A"
$ voxjoin -f missing-list
2> voxjoin: error while opening "missing-list" for reading: No such file or directory
? 1

=== standard input and the directory list
file sub/a.po <<EOF
msgid "a"
msgstr "A"
EOF
< msgid "b"
< msgstr "B"
$ voxjoin -D sub a.po -
> msgid "a"
> msgstr "A"
>
> msgid "b"
> msgstr "B"
$ voxjoin a.po
2> voxjoin: error while opening "a.po" for reading: No such file or directory
? 1

=== a malformed input ends the run without output
file a.po <<EOF
msgid "a"
msgstr "A"
EOF
file bad.po <<EOF
msgid "b
msgstr "B"
EOF
$ voxjoin -o out.po a.po bad.po
2>*
? 1
$ test -e out.po
? 1

=== the colour test runs without reading anything
$ voxjoin --color=test missing.po >out && head -1 out
> Colors (foreground/background):
