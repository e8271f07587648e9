# Input files: operands, -f lists, the -D search path, standard input.

=== a -f list skips blank and comment lines; operands follow, each once
file list <<EOF
# the sources
b.c

a.c   
EOF
file a.c <<EOF
voxlate("a");
EOF
file b.c <<EOF
voxlate("b");
EOF
file c.c <<EOF
voxlate("c");
EOF
$ xvoxlate --omit-header -f list c.c a.c c.c -o - | grep '^#:'
> #: b.c:1
> #: a.c:1
> #: c.c:1

=== a -f list that cannot be read
$ xvoxlate -f nolist
2>*
? 1

=== the -D directories are searched in order; positions keep the name as given
file one/s.c <<EOF
voxlate("from one");
EOF
file two/s.c <<EOF
voxlate("from two");
EOF
file two/t.c <<EOF
voxlate("t from two");
EOF
$ xvoxlate -D nowhere -D one -D two --omit-header -o - s.c t.c
> #: s.c:1
> msgid "from one"
> msgstr ""
>
> #: t.c:1
> msgid "t from two"
> msgstr ""
$ xvoxlate -D one --omit-header -o - t.c
2> xvoxlate: error while opening "t.c" for reading: No such file or directory
? 1

=== without -D the current directory is searched
file sub/s.c <<EOF
voxlate("s");
EOF
$ xvoxlate --omit-header -o - sub/s.c "$PWD/sub/s.c" | sed 's| /[^ ]*/sub| ABS/sub|'
> #: sub/s.c:1 ABS/sub/s.c:1
> msgid "s"
> msgstr ""

=== a missing file and a directory
$ mkdir d.c && xvoxlate missing.c d.c
2> xvoxlate: error while opening "missing.c" for reading: No such file or directory
? 1
$ xvoxlate d.c
2> xvoxlate: error while reading "./d.c": Is a directory
? 1

=== standard input
< voxlate("from stdin");
$ xvoxlate -L C --omit-header -o - -
>e #: \xe2\x81\xa8standard input\xe2\x81\xa9:1
> msgid "from stdin"
> msgstr ""
