# Each domain's header names the charset of the strings after it.  A
# header whose charset is unknown, or the placeholder of a template, makes
# them bytes again: nothing of a double-byte charset named before stays in
# effect, so a 0x5C after a lead byte is a backslash once more.

=== an unknown charset after a double-byte one
file -e t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=SHIFT_JIS\\n"

msgid "a"
msgstr "\x95\x5c"

domain "other"
msgid ""
msgstr "Content-Type: text/plain; charset=NO-SUCH\\n"

msgid "b"
msgstr "\x95\x5c\x5c"
EOF
$ vox-po-roundtrip t.po
>e msgid ""
>e msgstr "Content-Type: text/plain; charset=SHIFT_JIS\\n"
>
>e msgid "a"
>e msgstr "\x95\x5c"
>
> domain "other"
>
>e msgid ""
>e msgstr "Content-Type: text/plain; charset=NO-SUCH\\n"
>
>e msgid "b"
>e msgstr "\x95\\\\"
2> t.po: warning: The charset "NO-SUCH" is not a known encoding name.
2>                Strings are taken as bytes; converting them will not work.

=== the placeholder of a template after a double-byte one
file -e t.pot <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=GB18030\\n"

msgid "a"
msgstr "\x81\x5c"

domain "other"
msgid ""
msgstr "Content-Type: text/plain; charset=CHARSET\\n"

msgid "b"
msgstr "\x81\x5c\x5c"
EOF
$ vox-po-roundtrip t.pot
>e msgid ""
>e msgstr "Content-Type: text/plain; charset=GB18030\\n"
>
>e msgid "a"
>e msgstr "\x81\x5c"
>
> domain "other"
>
>e msgid ""
>e msgstr "Content-Type: text/plain; charset=CHARSET\\n"
>
>e msgid "b"
>e msgstr "\x81\\\\"
2> t.pot:12: warning: The header declares the charset "CHARSET", but the catalog contains non-ASCII bytes.
2>                    They are taken as they are; converting them will not work.
