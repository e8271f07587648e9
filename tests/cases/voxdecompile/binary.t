# Binary catalogs read back: both byte orders, both revisions, contexts,
# plurals and system-dependent strings, in files made word by word.

=== a context and a plural entry read the same in both byte orders
$ for order in le be; do python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" $order.mo $order 0x950412de 0 2 28 44 0 60  3 60 3 64  1 68 5 70 's:c\x04k\0' 's:s\0p\0' 's:X\0' 's:S0\0S1\0'; done; od -An -tx1 -N4 be.mo; voxdecompile le.mo > le.po && voxdecompile be.mo | cmp - le.po && cat le.po
>  95 04 12 de
> msgctxt "c"
> msgid "k"
> msgstr "X"
>
> msgid "s"
> msgid_plural "p"
> msgstr[0] "S0"
> msgstr[1] "S1"

=== revision 1.1: segments put back, I bare and PRIu64 between angle brackets
# Key "n %" PRIu64 "\0"; translation "m %" I "d %" PRIu64 "\0".
$ for order in le be; do python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" $order.mo $order 0x950412de 0x10001 0 48 48 0 48 2 48 1 64 68  2 120 7 122  72 92  129 3 1 1 0xffffffff  133 3 0 3 1 1 0xffffffff 's:I\0PRIu64\0' 's:n %\0' 's:m %d %\0'; done; voxdecompile le.mo > le.po && voxdecompile be.mo | cmp - le.po && cat le.po
> #, c-format
> msgid "n %<PRIu64>"
> msgstr "m %Id %<PRIu64>"
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" major2.mo le 0x950412de 0x20001 0 48 48 0 48 2 48 1 64 68  2 120 7 122  72 92  129 3 1 1 0xffffffff  133 3 0 3 1 1 0xffffffff 's:I\0PRIu64\0' 's:n %\0' 's:m %d %\0'; voxdecompile major2.mo
2> voxdecompile: file "major2.mo" is not in BRENX .mo format
? 1

=== compiled system-dependent strings: c-format, objc-format, plurals, contexts
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "plain"
msgstr "schlicht"

#, c-format
msgid "count %d"
msgstr "Anzahl %Id"

#, objc-format
msgid "%@ has %<PRIu64>"
msgstr "%@ hat %<PRIu64>"

#, c-format
msgctxt "disk"
msgid "one block of %<PRIx32>"
msgid_plural "%<PRIuMAX> blocks of %<PRIx32>"
msgstr[0] "ein Block von %<PRIx32>"
msgstr[1] "%<PRIuMAX> Blöcke von %<PRIx32>"
EOF
$ voxcompile -o a.mo a.po && od -An -tx4 -j4 -N4 a.mo && voxdecompile a.mo
>  00010001
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> msgid "plain"
> msgstr "schlicht"
>
> #, c-format
> msgid "count %d"
> msgstr "Anzahl %Id"
>
> #, objc-format
> msgid "%@ has %<PRIu64>"
> msgstr "%@ hat %<PRIu64>"
>
> #, c-format
> msgctxt "disk"
> msgid "one block of %<PRIx32>"
> msgid_plural "%<PRIuMAX> blocks of %<PRIx32>"
> msgstr[0] "ein Block von %<PRIx32>"
> msgstr[1] "%<PRIuMAX> Blöcke von %<PRIx32>"
$ voxcompile -a 8 --endianness=big -o b.mo a.po && voxdecompile b.mo | cmp - a.po && voxcompile --no-hash -o c.mo a.po && voxdecompile c.mo | voxcompile -o d.mo - && cmp c.mo d.mo

=== a hash table is not needed, whatever its size
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" h.mo le 0x950412de 0 1 28 36 0xffffffff 0xfffffff0  1 44 1 46 's:a\0b\0'; voxdecompile h.mo
> msgid "a"
> msgstr "b"
