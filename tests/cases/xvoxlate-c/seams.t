# Line joining and CR line ends inside names, white space, comments and
# literals, where the scanner reads runs of ordinary bytes at once.

=== backslash-newline and CR inside comments, literals and white space
file -e s.c <<EOF
/* one *\\\n/ /\\\n* two \\\r\nthree */ \\\n\tvoxlate ("a\\\nb\\"c\\\\");\r
// line \\\ncontinued\rvox\\\r\nlate ( "d"\x0c\\\n"e");\r/\\\n/ tail
v\\\n\\\noxlate ("f
EOF
$ xvoxlate --omit-header -c -o - s.c
2> s.c:16: warning: unterminated string literal
> #. one
> #. two three
> #: s.c:5
> msgid "ab\"c\\"
> msgstr ""
>
> #. line continued
> #: s.c:10
> msgid "de"
> msgstr ""
>
> #. tail
> #: s.c:16
> msgid "f"
> msgstr ""

=== a large file scans the same with and without the trigraph layer
# -T takes every byte through all layers; the file has no "?", so both
# runs must agree byte for byte.
file gen.py <<EOF
import random
r = random.Random(7)
pieces = ['voxlate ("m%d");', '/* c%d \\\n * more */', '// l%d\\\nstill\n', 'na\\\nme%d ',
          '"s%d\\\\\\"q" ', '\r\n', '\r', '\n', '\\\r\n', ' \t\f ', 'x%d = y (voxlate ("p%d"));\n',
          "'%d'", '#line %d "f.c"\n', 'dvoxlate ("d", "t%d");\n', '/\\\n* s%d *\\\n/']
out = []
for i in range(40000):
    p = r.choice(pieces)
    out.append(p.replace('%d', str(i)))
open('big.c', 'w', newline='').write(''.join(out))
EOF
$ python3 gen.py && xvoxlate --omit-header -c -o plain.po big.c 2>plain.err && xvoxlate --omit-header -c -T -o tri.po big.c 2>tri.err && cmp plain.po tri.po && cmp plain.err tri.err && grep -c '^msgid' plain.po
> 7868
