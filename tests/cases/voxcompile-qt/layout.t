# Qt message files byte by byte, against bytes derived by hand from the
# format: the magic, the hashes section (tag 42: hash, record offset),
# the messages section (tag 69: one record per message with translation
# 03, comment 08, source text 06, context 07, hash 05, end 01) and the
# contexts section (tag 2f).  Each od line below is one section.  The
# hashes are the PJW hash of the msgid in ISO-8859-1: "a" 0x61, "b" 0x62,
# "menu" 0x73c55, "x" 0x78, "y" 0x79, "c" 0x63, "\xe9" 0xe9.

=== a catalog with only a header: the magic and no section
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"
EOF
$ voxcompile --qt -o out.qm a.po && od -An -tx1 -v out.qm
>  3c b8 64 18 ca ef 9c 95 cd 21 1c bf 60 a1 bd dd

=== one message without context: the header left out, no contexts section
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "a"
msgstr "b"
EOF
$ voxcompile --qt -o out.qm a.po && wc -c < out.qm && od -An -tx1 -v -w200 -j16 -N13 out.qm && od -An -tx1 -v -w200 -j29 out.qm
> 66
>  42 00 00 00 08 00 00 00 61 00 00 00 00
>  69 00 00 00 20 03 00 00 00 02 00 62 08 00 00 00 01 00 06 00 00 00 02 61 00 07 00 00 00 01 00 05 00 00 00 61 01

=== every message with the context menu: T = next_prime(1) = 2; 0x73c55 mod 2 puts menu in bucket 1
file a.po <<EOF
msgctxt "menu"
msgid "a"
msgstr "b"
EOF
$ voxcompile --qt -o out.qm a.po && wc -c < out.qm && od -An -tx1 -v -w200 -j29 -N41 out.qm && od -An -tx1 -v -w200 -j70 out.qm
> 89
>  69 00 00 00 24 03 00 00 00 02 00 62 08 00 00 00 01 00 06 00 00 00 02 61 00 07 00 00 00 05 6d 65 6e 75 00 05 00 00 00 61 01
>  2f 00 00 00 0e 00 02 00 00 00 01 00 00 04 6d 65 6e 75 00

=== equal hashes ordered by record offset; two contexts in three buckets, each bucket padded to even length
# y/b at 0, x/a at 0x21, y/a at 0x42.  Contexts y, x: T = next_prime(3) = 3,
# x in bucket 120 mod 3 = 0 (pool offset 2), y in bucket 121 mod 3 = 1 (offset 6).
file a.po <<EOF
msgctxt "y"
msgid "b"
msgstr "1"

msgctxt "x"
msgid "a"
msgstr "2"

msgctxt "y"
msgid "a"
msgstr "3"
EOF
$ voxcompile --qt -o out.qm a.po && wc -c < out.qm && od -An -tx1 -v -w200 -j16 -N29 out.qm && od -An -tx1 -v -w200 -j45 -N104 out.qm && od -An -tx1 -v -w200 -j149 out.qm
> 172
>  42 00 00 00 18 00 00 00 61 00 00 00 21 00 00 00 61 00 00 00 42 00 00 00 62 00 00 00 00
>  69 00 00 00 63 03 00 00 00 02 00 31 08 00 00 00 01 00 06 00 00 00 02 62 00 07 00 00 00 02 79 00 05 00 00 00 62 01 03 00 00 00 02 00 32 08 00 00 00 01 00 06 00 00 00 02 61 00 07 00 00 00 02 78 00 05 00 00 00 61 01 03 00 00 00 02 00 33 08 00 00 00 01 00 06 00 00 00 02 61 00 07 00 00 00 02 79 00 05 00 00 00 61 01
>  2f 00 00 00 12 00 03 00 01 00 03 00 00 00 00 01 78 00 00 01 79 00 00

=== a hash of 0 is stored as 1
file a.po <<EOF
msgctxt "c"
msgid ""
msgstr "z"
EOF
$ voxcompile --qt -o out.qm a.po && od -An -tx1 -v -w200 -j16 out.qm
>  42 00 00 00 08 00 00 00 01 00 00 00 00 69 00 00 00 20 03 00 00 00 02 00 7a 08 00 00 00 01 00 06 00 00 00 01 00 07 00 00 00 02 63 00 05 00 00 00 01 01 2f 00 00 00 0c 00 02 00 00 00 01 00 00 01 63 00 00

=== U+00E9 in a msgid is the byte e9; a character above U+FFFF is a surrogate pair
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "é"
msgstr "😀"
EOF
$ voxcompile --qt -o out.qm a.po && od -An -tx1 -v -w200 -j16 out.qm
>  42 00 00 00 08 00 00 00 e9 00 00 00 00 69 00 00 00 22 03 00 00 00 04 d8 3d de 00 08 00 00 00 01 00 06 00 00 00 02 e9 00 07 00 00 00 01 00 05 00 00 00 e9 01

=== a catalog in ISO-8859-1 is converted: msgid byte e9, translation U+00FC
file -e a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "\xe9"
msgstr "\xfc"
EOF
$ voxcompile --qt -o out.qm a.po && od -An -tx1 -v -w200 -j29 out.qm
>  69 00 00 00 20 03 00 00 00 02 00 fc 08 00 00 00 01 00 06 00 00 00 02 e9 00 07 00 00 00 01 00 05 00 00 00 e9 01

=== standard output for -o -
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile --qt -o - a.po | od -An -tx1 -v -w200 -j16 -N13
>  42 00 00 00 08 00 00 00 61 00 00 00 00

=== --strict adds no suffix in Qt mode
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile --qt --strict -o out a.po && ls
> a.po
> out
