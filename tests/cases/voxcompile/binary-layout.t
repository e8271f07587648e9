# Binary catalogs byte by byte, against words derived by hand from the
# format: header, key and translation tables, hash table, strings.

=== two messages without hash table
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "yz"
EOF
$ voxcompile --no-hash -o out.mo a.po && od -An -tx4 -N60 out.mo && od -An -tx1 -j60 out.mo
>  950412de 00000000 00000002 0000001c
>  0000002c 00000000 0000003c 00000001
>  0000003c 00000001 0000003e 00000001
>  00000040 00000002 00000042
>  61 00 62 00 78 00 79 7a 00

=== the hash table: size 3 at least, keys at h mod S
file a.po <<EOF
msgid "b"
msgstr "yz"

msgid "a"
msgstr "x"
EOF
$ voxcompile -o out.mo a.po && od -An -tx4 -N72 out.mo && od -An -tx1 -j72 out.mo
>  950412de 00000000 00000002 0000001c
>  0000002c 00000003 0000003c 00000001
>  00000048 00000001 0000004a 00000001
>  0000004c 00000002 0000004e 00000000
>  00000001 00000002
>  61 00 62 00 78 00 79 7a 00

=== alignment 8: every string at a multiple of 8, zero gaps
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "yz"
EOF
$ voxcompile -a 8 --no-hash -o out.mo a.po && od -An -tx4 -N60 out.mo && od -An -tx1 -j60 out.mo
>  950412de 00000000 00000002 0000001c
>  0000002c 00000000 0000003c 00000001
>  00000040 00000001 00000048 00000001
>  00000050 00000002 00000058
>  00 00 00 00 61 00 00 00 00 00 00 00 62 00 00 00
>  00 00 00 00 78 00 00 00 00 00 00 00 79 7a 00
$ voxcompile -a 0x10 --no-hash -o out16.mo a.po && od -An -tx4 -j32 -N16 out16.mo
>  00000040 00000001 00000050 00000001
$ voxcompile -a 0 a.po
2> voxcompile: invalid alignment: 0
? 1

=== big-endian words, string bytes unchanged
file a.po <<EOF
msgid "a"
msgstr "x"
EOF
$ voxcompile --endianness=big -o out.mo a.po && od -An -tx1 out.mo
>  95 04 12 de 00 00 00 00 00 00 00 01 00 00 00 1c
>  00 00 00 24 00 00 00 03 00 00 00 2c 00 00 00 01
>  00 00 00 38 00 00 00 01 00 00 00 3a 00 00 00 00
>  00 00 00 01 00 00 00 00 61 00 78 00
$ voxcompile --endianness=middle a.po
2> voxcompile: invalid endianness: middle
? 1

=== contexts sort first by context; plural keys and forms
file a.po <<EOF
msgid "s"
msgid_plural "p"
msgstr[0] "S0"
msgstr[1] "S1"

msgctxt "c"
msgid "k"
msgstr "X"
EOF
$ voxcompile --no-hash -o out.mo a.po && od -An -tx4 -j8 -N52 out.mo && od -An -tx1 -j60 out.mo
>  00000002 0000001c 0000002c 00000000
>  0000003c 00000003 0000003c 00000003
>  00000040 00000001 00000044 00000005
>  00000046
>  63 04 6b 00 73 00 70 00 58 00 53 30 00 53 31 00

=== a PRIu64 directive makes a system-dependent string
file a.po <<EOF
#, c-format
msgid "%<PRIu64> x"
msgstr "%<PRIu64> y"
EOF
$ voxcompile --no-hash -o out.mo a.po && od -An -tx4 -N116 out.mo && od -An -tx1 -j116 out.mo
>  950412de 00000001 00000000 00000030
>  00000030 00000003 00000030 00000001
>  0000003c 00000001 00000044 00000048
>  00000000 00000000 00000000 00000007
>  00000074 0000004c 00000060 0000007b
>  00000001 00000000 00000003 ffffffff
>  0000007f 00000001 00000000 00000003
>  ffffffff
>  50 52 49 75 36 34 00 25 20 78 00 25 20 79 00

=== nothing to write: no file; standard output for -
file a.po <<EOF
msgid "a"
msgstr ""
EOF
$ voxcompile -o out.mo a.po; ls
> a.po
file b.po <<EOF
msgid "a"
msgstr "x"
EOF
$ voxcompile -o - b.po | od -An -tx1 -j8 -N4
>  01 00 00 00
