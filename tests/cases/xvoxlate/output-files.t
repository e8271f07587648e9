# Where the template goes: -d, -o, -p, "-" for standard output; an
# empty catalog is written only with --force-po.

=== the default output is messages.po in the current directory
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate --omit-header a.c && cat messages.po
> #: a.c:1
> msgid "a"
> msgstr ""

=== -p with -d, -o relative and -o absolute
file a.c <<EOF
voxlate("a");
EOF
$ mkdir out && xvoxlate --omit-header -p out -d dom a.c && cat out/dom.po
> #: a.c:1
> msgid "a"
> msgstr ""
$ xvoxlate --omit-header -p out/ -o rel.pot a.c && cat out/rel.pot | head -1
> #: a.c:1
$ xvoxlate --omit-header -p out -o "$PWD/abs.pot" a.c && cat abs.pot | head -1 && ls out
> #: a.c:1
> dom.po
> rel.pot

=== -d - and -o - write to standard output
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate --omit-header -d - a.c
> #: a.c:1
> msgid "a"
> msgstr ""
$ xvoxlate --omit-header -p nowhere -o - a.c
> #: a.c:1
> msgid "a"
> msgstr ""

=== nothing is written for an empty template unless --force-po
file a.c <<EOF
int x;
EOF
$ xvoxlate a.c && ls
> a.c
$ xvoxlate --force-po --omit-header a.c && wc -c < messages.po
> 0

=== an output directory that does not exist
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate -p nowhere a.c
2> xvoxlate: cannot create output file "nowhere/messages.po": No such file or directory
? 1

=== a failing run leaves an existing template as it was
file messages.po <<EOF
old contents
EOF
file a.c <<EOF
voxlate("a");
EOF
file -e b.c <<EOF
voxlate("n\xe4");
EOF
$ xvoxlate a.c b.c
2> Non-ASCII string at b.c:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate a.c missing.c
2> xvoxlate: error while opening "missing.c" for reading: No such file or directory
? 1
$ xvoxlate --flag=printf:x:c-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: printf:x:c-format
? 1
$ cat messages.po; ls
> old contents
> a.c
> b.c
> messages.po

=== a successful run replaces the template and keeps its permissions
file messages.po <<EOF
old contents
EOF
file a.c <<EOF
voxlate("a");
EOF
$ chmod 640 messages.po && xvoxlate --omit-header a.c && cat messages.po && ls && stat -c %a messages.po
> #: a.c:1
> msgid "a"
> msgstr ""
> a.c
> messages.po
> 640

=== the other output syntaxes
file a.c <<EOF
voxlate("hello world");
EOF
$ xvoxlate --omit-header --properties-output -o - a.c
> #: a.c:1
> hello\ world=
$ xvoxlate --omit-header --stringtable-output -o - a.c
> /*: a.c:1 */
> "hello world" = "";

=== page width, wrapping and location options reach the writer
file a.c <<EOF
voxlate("one two three four five six seven eight nine ten");
EOF
$ xvoxlate --omit-header -w 30 -o - a.c
> #: a.c:1
> msgid ""
> "one two three four five six "
> "seven eight nine ten"
> msgstr ""
$ xvoxlate --omit-header -w x30 --no-location -o - a.c
> msgid "one two three four five six seven eight nine ten"
> msgstr ""
$ xvoxlate --omit-header -w 30 --no-wrap --add-location=file -o - a.c
> #: a.c
> msgid "one two three four five six seven eight nine ten"
> msgstr ""
$ xvoxlate --omit-header --string-limit=3 -n -o - a.c
> #: a.c:1
> msgid "one two three four five six seven eight nine ten"
> msgstr ""
