# Which similar message a fuzzy match takes, where several score the same
# or nearly so: the one sharing more 4-grams with the new msgid, then the
# earlier one; a message in the wanted context before an equal one without
# it; among near-duplicates told apart by a prefix, the one of the same
# prefix, and the first copy when none is; a compendium message only when
# it scores higher.  The result is the same on one thread and on eight.

=== ties and near-duplicates in fuzzy matches
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "abcdXfgh"
msgstr "one shared 4-gram"

msgid "abcdefgX"
msgstr "four shared 4-grams"

msgid "abcdefgY"
msgstr "four shared 4-grams, later"

msgid "fixed in abcdefgXYZ"
msgstr "equal counts, earlier"

msgid "fixed in abcdefgZYX"
msgstr "equal counts, later"

msgctxt "menu"
msgid "Open the file"
msgstr "in context"

msgid "Open the file"
msgstr "no context"

msgid "1: remove the branch"
msgstr "copy 1"

msgid "2: remove the branch"
msgstr "copy 2"

msgid "3: remove the branch"
msgstr "copy 3"

msgid "1: cannot open the directory"
msgstr "copy 1 dir"

msgid "2: cannot open the directory"
msgstr "copy 2 dir"

msgid "3: cannot open the directory"
msgstr "copy 3 dir"
EOF
file comp.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "remove the branch now"
msgstr "compendium"

msgid "2: remove the branch"
msgstr "compendium, same msgid as copy 2"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: a.c:1
msgid "abcdefgh"
msgstr ""

#: a.c:2
msgid "fixed in abcdefgh"
msgstr ""

#: a.c:3
msgctxt "menu"
msgid "Open the files"
msgstr ""

#: a.c:4
msgid "2: remove the branches"
msgstr ""

#: a.c:5
msgid "remove the branch"
msgstr ""

#: a.c:6
msgid "3: cannot open directory"
msgstr ""

#: a.c:7
msgid "cannot open the directory!"
msgstr ""

#: a.c:8
msgid "remove the branch now!"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q --previous -C comp.po -o one.po def.po ref.pot
= one.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: a.c:1
#, fuzzy
#| msgid "abcdefgX"
msgid "abcdefgh"
msgstr "four shared 4-grams"

#: a.c:2
#, fuzzy
#| msgid "fixed in abcdefgXYZ"
msgid "fixed in abcdefgh"
msgstr "equal counts, earlier"

#: a.c:3
#, fuzzy
#| msgctxt "menu"
#| msgid "Open the file"
msgctxt "menu"
msgid "Open the files"
msgstr "in context"

#: a.c:4
#, fuzzy
#| msgid "2: remove the branch"
msgid "2: remove the branches"
msgstr "copy 2"

#: a.c:5
#, fuzzy
#| msgid "1: remove the branch"
msgid "remove the branch"
msgstr "copy 1"

#: a.c:6
#, fuzzy
#| msgid "3: cannot open the directory"
msgid "3: cannot open directory"
msgstr "copy 3 dir"

#: a.c:7
#, fuzzy
#| msgid "1: cannot open the directory"
msgid "cannot open the directory!"
msgstr "copy 1 dir"

#: a.c:8
#, fuzzy
#| msgid "remove the branch now"
msgid "remove the branch now!"
msgstr "compendium"

#~ msgid "abcdXfgh"
#~ msgstr "one shared 4-gram"

#~ msgid "abcdefgY"
#~ msgstr "four shared 4-grams, later"

#~ msgid "fixed in abcdefgZYX"
#~ msgstr "equal counts, later"

#~ msgid "Open the file"
#~ msgstr "no context"

#~ msgid "3: remove the branch"
#~ msgstr "copy 3"

#~ msgid "2: cannot open the directory"
#~ msgstr "copy 2 dir"
EOF
$ OMP_NUM_THREADS=8 voxupdate -q --previous -C comp.po -o eight.po def.po ref.pot
$ cmp one.po eight.po
