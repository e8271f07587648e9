# Comments belong to the file they stand in: one at the end of a file
# does not reach the first string of the next file, whatever the
# languages of the two.

=== a trailing comment stays in its file
file a.c <<EOF
voxlate ("a");
// trailing
EOF
file b.c <<EOF
voxlate ("b");
EOF
file c.lua <<EOF
-- trailing
EOF
file d.vala <<EOF
_("d");
EOF
$ xvoxlate --omit-header -c -o - a.c b.c c.lua d.vala
> #: a.c:1
> msgid "a"
> msgstr ""
>
> #: b.c:1
> msgid "b"
> msgstr ""
>
> #: d.vala:1
> msgid "d"
> msgstr ""
