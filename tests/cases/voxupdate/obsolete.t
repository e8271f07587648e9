# The definitions that no reference message uses: carried over as
# obsolete entries when they hold a translation or translator comments,
# dropped when they hold neither; the statistics count what is carried.

=== unused untranslated entries without comments are dropped, the others kept obsolete
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "kept"
msgstr "Behalten"

# Still to do.
msgid "commented"
msgstr ""

msgid "dropped"
msgstr ""

msgid "one"
msgid_plural "many"
msgstr[0] ""
msgstr[1] ""

msgid "half"
msgid_plural "halves"
msgstr[0] ""
msgstr[1] "Hälften"

#~ msgid "old and empty"
#~ msgstr ""

#~ msgid "old"
#~ msgstr "alt"
EOF
file ref.pot <<EOF
msgid "new"
msgstr ""
EOF
$ voxupdate -q -v def.po ref.pot
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "new"
> msgstr ""
>
> #~ msgid "kept"
> #~ msgstr "Behalten"
>
> # Still to do.
> #~ msgid "commented"
> #~ msgstr ""
>
> #~ msgid "half"
> #~ msgid_plural "halves"
> #~ msgstr[0] ""
> #~ msgstr[1] "Hälften"
>
> #~ msgid "old"
> #~ msgstr "alt"
2> Read 8 old + 1 reference, merged 1, fuzzied 0, missing 1, obsolete 4.

=== a result of only obsolete entries is written without --force-po
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "gone"
msgstr "weg"
EOF
file ref.pot <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=CHARSET\n"
EOF
$ echo stale > out.po; voxupdate -q def.po ref.pot -o out.po
= out.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#~ msgid "gone"
#~ msgstr "weg"
EOF
