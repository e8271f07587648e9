# Output options, sorting, and several domains (-m).

=== output syntaxes and styles
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "zebra crossing"
msgstr "Zebrastreifen"

msgid "apple tree in the garden behind the old house near the river bank"
msgstr "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer"

msgid "Über"
msgstr "Über"
EOF
file ref.pot <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#: z.c:9 a.c:1
msgid "zebra crossing"
msgstr ""

#: b.c:2
msgid "apple tree in the garden behind the old house near the river bank"
msgstr ""

#: a.c:5
msgid "Über"
msgstr ""
EOF
$ voxupdate -q -s --no-location def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "apple tree in the garden behind the old house near the river bank"
> msgstr "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer"
>
> msgid "zebra crossing"
> msgstr "Zebrastreifen"
>
> msgid "Über"
> msgstr "Über"
$ voxupdate -q -F def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
>
> #: a.c:1 z.c:9
> msgid "zebra crossing"
> msgstr "Zebrastreifen"
>
> #: a.c:5
> msgid "Über"
> msgstr "Über"
>
> #: b.c:2
> msgid "apple tree in the garden behind the old house near the river bank"
> msgstr "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer"
$ voxupdate -q -n file -w 30 -E def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; "
> "charset=UTF-8\n"
>
> #: z.c a.c
> msgid "zebra crossing"
> msgstr "Zebrastreifen"
>
> #: b.c
> msgid ""
> "apple tree in the garden "
> "behind the old house near "
> "the river bank"
> msgstr ""
> "Apfelbaum im Garten hinter "
> "dem alten Haus nahe dem "
> "Flussufer"
>
> #: a.c
> msgid "\303\234ber"
> msgstr "\303\234ber"
$ voxupdate -q --add-location=never --no-wrap -w 30 def.po ref.pot
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "zebra crossing"
> msgstr "Zebrastreifen"
>
> msgid "apple tree in the garden behind the old house near the river bank"
> msgstr "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer"
>
> msgid "Über"
> msgstr "Über"
$ voxupdate -q -w abc --indent --strict def.po ref.pot
> msgid   ""
> msgstr  "Content-Type: text/plain; charset=UTF-8\n"
>
> # File: z.c, line: 9
> # File: a.c, line: 1
> msgid   "zebra crossing"
> msgstr  "Zebrastreifen"
>
> # File: b.c, line: 2
> msgid   "apple tree in the garden behind the old house near the river bank"
> msgstr  "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer"
>
> # File: a.c, line: 5
> msgid   "Über"
> msgstr  "Über"
$ voxupdate -q -p def.po ref.pot
> =Content-Type: text/plain; charset=UTF-8\n
>
> #: z.c:9 a.c:1
> zebra\ crossing=Zebrastreifen
>
> #: b.c:2
> apple\ tree\ in\ the\ garden\ behind\ the\ old\ house\ near\ the\ river\ bank=Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer
>
> #: a.c:5
> \u00DCber=\u00DCber
$ voxupdate -q --stringtable-output -o out.strings def.po ref.pot; cat out.strings
> "" = "Content-Type: text/plain; charset=UTF-8\n";
>
> /*: z.c:9 a.c:1 */
> "zebra crossing" = "Zebrastreifen";
>
> /*: b.c:2 */
> "apple tree in the garden behind the old house near the river bank" = "Apfelbaum im Garten hinter dem alten Haus nahe dem Flussufer";
>
> /*: a.c:5 */
> "Über" = "Über";
$ voxupdate -q -o - def.po ref.pot | head -1
> msgid ""

=== an empty result is written only with --force-po
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
EOF
file ref.pot <<EOF
EOF
$ voxupdate -q -o out.po def.po ref.pot; ls
> def.po
> ref.pot
$ voxupdate -q --force-po def.po ref.pot
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"

=== -m applies ref.pot to every domain of def.po
file def.po <<EOF
domain "first"
msgid "Open"
msgstr "Oeffnen"

domain "second"
msgid "Open"
msgstr "Auf"

msgid "Close"
msgstr "Zu"
EOF
file ref.pot <<EOF
msgid "Open"
msgstr ""

msgid "Save"
msgstr ""
EOF
$ voxupdate -q -m def.po ref.pot
> domain "first"
>
> msgid "Open"
> msgstr "Oeffnen"
>
> msgid "Save"
> msgstr ""
>
> domain "second"
>
> msgid "Open"
> msgstr "Auf"
>
> msgid "Save"
> msgstr ""
>
> #~ msgid "Close"
> #~ msgstr "Zu"
$ voxupdate -q def.po ref.pot
> msgid "Open"
> msgstr ""
>
> msgid "Save"
> msgstr ""
>
> domain "first"
>
> #~ msgid "Open"
> #~ msgstr "Oeffnen"
>
> domain "second"
>
> #~ msgid "Open"
> #~ msgstr "Auf"
>
> #~ msgid "Close"
> #~ msgstr "Zu"
