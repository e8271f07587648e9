# Malformed and hostile shell scripts: unbalanced constructs end quietly
# at the end of the file, never in a hang; NUL bytes are warned about;
# deep nesting works up to the limit and fails cleanly beyond it.

=== every unbalanced quote, backquote, parenthesis and here-document ends (under a time limit)
file sq.sh <<EOF
voxlate 'kept'
voxlate 'open
EOF
file dq.sh <<EOF
voxlate "open
EOF
file bq.sh <<EOF
x=`voxlate 'inside'
EOF
file dp.sh <<EOF
x=$(voxlate 'inside' ; y=$((1 + (2
EOF
file an.sh <<EOF
voxlate $'open\
EOF
file lo.sh <<EOF
echo $"open
EOF
file hd.sh <<EOF
cat <<END
voxlate 'body'
EOF
file ps.sh <<EOF
diff <(voxlate 'inside' >(
EOF
file mix.sh <<EOF
x=`a "$(b '$((c `
EOF
$ for f in sq dq bq dp an lo hd ps mix; do timeout 10 xvoxlate --omit-header --no-location -o - $f.sh; echo "$f: $?"; done
2> lo.sh:1: warning: the syntax $"..." is deprecated due to security reasons; use eval_voxlate instead
> msgid "kept"
> msgstr ""
>
> msgid "open\n"
> msgstr ""
> sq: 0
> msgid "open\n"
> msgstr ""
> dq: 0
> msgid "inside"
> msgstr ""
> bq: 0
> msgid "inside"
> msgstr ""
> dp: 0
> msgid "open"
> msgstr ""
> an: 0
> msgid "open\n"
> msgstr ""
> lo: 0
> hd: 0
> msgid "inside"
> msgstr ""
> ps: 0
> mix: 0

=== a backquote that closes while a $(...) inside it is open ends that $(...) and closes the backquote
file m.sh <<EOF
x=`a $(b` ; voxlate 'after one'
y=`a $(b $(c "$(d`; voxlate 'after three'
z=`a $((1 + 2` ; voxlate 'after arithmetic'
EOF
$ timeout 10 xvoxlate --omit-header -o - m.sh
> #: m.sh:1
> msgid "after one"
> msgstr ""
>
> #: m.sh:2
> msgid "after three"
> msgstr ""
>
> #: m.sh:3
> msgid "after arithmetic"
> msgstr ""

=== a substitution in a here-document body that a backquote of an outer level ends leaves no quote open
# The body's next backquote opens a substitution of its own.
file b.sh <<EOF
`<<F
\\\s`<<F
$('''\`
EOF
$ timeout 10 xvoxlate --omit-header -o - b.sh; echo "status $?"
> status 0

=== random unbalanced scripts end
file gen.py <<EOF
import random
r = random.Random(7)
parts = ["'", '"', '`', '\\`', '\\\\`', '$(', '$((', '(', ')', "$'", '$"', '<<E\n', 'E\n',
         '\\', ' ', '\n', 'voxlate ', 'x', '#', '<(', ';', '((', '{', '}']
for i in range(300):
    with open('r%d.sh' % i, 'w') as f:
        f.write(''.join(r.choice(parts) for _ in range(r.randrange(1, 80))))
EOF
$ python3 gen.py && timeout 60 sh -c 'for f in r*.sh; do xvoxlate --omit-header -o /dev/null $f 2>/dev/null || echo "$f: $?"; done'; echo "status $?"
> status 0

=== NUL bytes, raw or from an escape, end the text with a warning at their line
file -e n.sh <<EOF
voxlate 'ab\0cd'
voxlate $'x\\0y'
voxlate \\
  $'z\\x00'
voxlate 'ignored' $'\\0 not an argument'
EOF
$ xvoxlate --omit-header -o - n.sh
2> n.sh:1: warning: string holds a NUL byte; its text is cut there
2> n.sh:2: warning: string holds a NUL byte; its text is cut there
2> n.sh:4: warning: string holds a NUL byte; its text is cut there
> #: n.sh:1
> msgid "ab"
> msgstr ""
>
> #: n.sh:2
> msgid "x"
> msgstr ""
>
> #: n.sh:4
> msgid "z"
> msgstr ""
>
> #: n.sh:5
> msgid "ignored"
> msgstr ""

=== a word of 10 MB
$ python3 -c "print('voxlate \'' + 'a' * 10485760 + '\'')" > big.sh && xvoxlate --omit-header -o out.po big.sh && tr -cd a < out.po | wc -c
> 10485760

=== 100,000 nested command substitutions are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('echo ' + '\$(' * n + 'voxlate deep' + ')' * n)" > d.sh && xvoxlate --omit-header -o - d.sh
> #: d.sh:1
> msgid "deep"
> msgstr ""
$ python3 -c "n=50000; print('echo \"' + '\$(echo \"' * n + '\$(voxlate quoted)' + '\")' * n + '\"')" > q.sh && xvoxlate --omit-header -o - q.sh
> #: q.sh:1
> msgid "quoted"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ echo old > out.po; python3 -c "n=200001; print('x=1'); print('\$(' * n + ')' * n)" > deeper.sh; xvoxlate -o out.po deeper.sh 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.sh:2: too deeply nested: more than 200000 levels
> old

=== non-ASCII text needs --from-code; invalid UTF-8 is fatal at its place and writes nothing
file -e i.sh <<EOF
voxlate 'ok'
voxlate 'caf\xc3\xa9'
voxlate 'caf\xe9'
EOF
file -e c.sh <<EOF
# na\xefve
voxlate 'plain'
EOF
$ xvoxlate --omit-header -o - i.sh
2> Non-ASCII string at i.sh:2.
2> Please specify the source encoding through --from-code.
? 1
$ echo old > out.po; xvoxlate --omit-header --from-code=UTF-8 -o out.po i.sh; echo "status $?"; cat out.po
2> Invalid UTF-8 string at i.sh:3.
2> Please specify the correct source encoding through --from-code.
> status 1
> old
$ xvoxlate --omit-header -c --from-code=UTF-8 -o - c.sh
2> Invalid UTF-8 comment at or before c.sh:2.
2> Please specify the correct source encoding through --from-code.
? 1
$ xvoxlate --omit-header -c --from-code=ISO-8859-1 --no-location -o - c.sh i.sh
> #. naïve
> msgid "plain"
> msgstr ""
>
> msgid "ok"
> msgstr ""
>
> msgid "cafÃ©"
> msgstr ""
>
> msgid "café"
> msgstr ""

=== a read error is fatal
$ mkdir dir.sh && xvoxlate -o - dir.sh
2> xvoxlate: error while reading "./dir.sh": Is a directory
? 1
