# A catalog whose only entries besides the header are obsolete is content:
# every tool writes it without --force-po, replacing what the output file
# held.  A lone header is still written only when forced.

=== the catalog tools write a catalog of obsolete entries without --force-po
file m.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "live"
msgstr "lebt"

#~ msgid "gone"
#~ msgstr "weg"
EOF
file o.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF
file expected.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF
$ echo stale > out.po; voxmark --only-obsolete m.po -o out.po && cmp out.po expected.po
$ echo stale > out.po; voxjoin o.po -o out.po && cmp out.po expected.po
$ echo stale > out.po; voxdedupe o.po -o out.po && cmp out.po expected.po
$ echo stale > out.po; voxsift -K -e gone o.po -o out.po && cmp out.po expected.po
$ echo stale > out.po; voxmark --set-obsolete m.po -o out.po
= out.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "live"
#~ msgstr "lebt"

#~ msgid "gone"
#~ msgstr "weg"
EOF
$ echo stale > out.po; voxcharset -t ISO-8859-1 o.po -o out.po
= out.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF

=== a lone header is still no content
file h.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "live"
msgstr "lebt"
EOF
$ voxmark --only-obsolete h.po -o out.po; test -e out.po
? 1
$ voxmark --only-obsolete --force-po h.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"

=== an output syntax that cannot hold obsolete entries has nothing to write
file o.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF
$ voxdedupe --properties-output o.po -o out.properties; test -e out.properties
? 1
