# Malformed and hostile Tcl sources: unbalanced braces, brackets and
# quotes end quietly at the end of the file; NUL bytes and invalid UTF-8
# are reported at their place; deep nesting works up to the limit.

=== every unbalanced brace, bracket, quote and substitution ends (under a time limit)
file br.tcl <<EOF
mc "kept"
proc p {} {
    mc "in open body"
EOF
file bk.tcl <<EOF
puts [mc "in open bracket"
EOF
file qu.tcl <<EOF
mc "open
EOF
file va.tcl <<EOF
mc "x" ${open
EOF
file ix.tcl <<EOF
set a($b([mc "in index"]
EOF
file mix.tcl <<EOF
{ [ " } ] $a( { "
EOF
$ for f in br bk qu va ix mix; do timeout 10 xvoxlate --omit-header --no-location -kmc -o - $f.tcl; echo "$f: $?"; done
> msgid "kept"
> msgstr ""
>
> msgid "in open body"
> msgstr ""
> br: 0
> msgid "in open bracket"
> msgstr ""
> bk: 0
> msgid "open\n"
> msgstr ""
> qu: 0
> msgid "x"
> msgstr ""
> va: 0
> msgid "in index"
> msgstr ""
> ix: 0
> mix: 0

=== a closing brace ends an unterminated bracket or quote inside the braced word
file c.tcl <<EOF
proc p {} { puts [mc "one" }
mc "after p"
proc q {} { mc "two }
mc "after q"
EOF
$ xvoxlate --omit-header --no-location -kmc -o - c.tcl
> msgid "one"
> msgstr ""
>
> msgid "after p"
> msgstr ""
>
> msgid "two "
> msgstr ""
>
> msgid "after q"
> msgstr ""

=== stray closing braces at top level end nothing
$ python3 -c "print('}' * 1000001); print('::msgcat::mc \"after braces\"')" > s.tcl && xvoxlate --omit-header -o - s.tcl
> #: s.tcl:2
> msgid "after braces"
> msgstr ""

=== random unbalanced sources end
file gen.py <<EOF
import random
r = random.Random(11)
parts = ['{', '}', '[', ']', '"', '$', '${', '$a(', ')', '\\\\', '\\\\\\n', '\\\\u', '\\\\x',
         ' ', '\\n', ';', 'mc ', 'x', '#', ':', '::']
for i in range(300):
    with open('r%d.tcl' % i, 'w') as f:
        f.write(''.join(r.choice(parts) for _ in range(r.randrange(1, 80))))
EOF
$ python3 gen.py && timeout 60 sh -c 'for f in r*.tcl; do xvoxlate --omit-header -kmc -o /dev/null $f 2>/dev/null || echo "$f: $?"; done'; echo "status $?"
> status 0

=== NUL bytes, raw or from an escape, end the text with a warning at their line
file -e n.tcl <<EOF
mc "ab\0cd"
mc "x\\0y"
mc "z\\x00" "\\0 not an argument"
mc "w\\u0000"
mc \\
   "v\\x100"
EOF
$ xvoxlate --omit-header -k -kmc -o - n.tcl
2> n.tcl:1: warning: string holds a NUL byte; its text is cut there
2> n.tcl:2: warning: string holds a NUL byte; its text is cut there
2> n.tcl:3: warning: string holds a NUL byte; its text is cut there
2> n.tcl:4: warning: string holds a NUL byte; its text is cut there
2> n.tcl:6: warning: string holds a NUL byte; its text is cut there
> #: n.tcl:1
> msgid "ab"
> msgstr ""
>
> #: n.tcl:2
> msgid "x"
> msgstr ""
>
> #: n.tcl:3
> msgid "z"
> msgstr ""
>
> #: n.tcl:4
> msgid "w"
> msgstr ""
>
> #: n.tcl:6
> msgid "v"
> msgstr ""

=== invalid UTF-8 is fatal at its place and writes nothing (no --from-code hint: it does not apply)
file -e i.tcl <<EOF
::msgcat::mc "ok"
::msgcat::mc "caf\xe9"
EOF
file -e c.tcl <<EOF
# na\xefve
::msgcat::mc "plain"
EOF
file -e x.tcl <<EOF
puts "caf\xe9"
::msgcat::mc "not the word with the bad byte"
EOF
$ echo old > out.po; xvoxlate --omit-header -o out.po i.tcl; echo "status $?"; cat out.po
2> Invalid UTF-8 string at i.tcl:2.
> status 1
> old
$ xvoxlate --omit-header -c -o - c.tcl
2> Invalid UTF-8 comment at or before c.tcl:2.
? 1
$ xvoxlate --omit-header --from-code=UTF-8 -o - i.tcl
2> Invalid UTF-8 string at i.tcl:2.
? 1
$ xvoxlate --omit-header --no-location -o - x.tcl
> msgid "not the word with the bad byte"
> msgstr ""

=== a word of 10 MB
$ python3 -c "print('::msgcat::mc \"' + 'a' * 10485760 + '\"')" > big.tcl && xvoxlate --omit-header -o out.po big.tcl && tr -cd a < out.po | wc -c
> 10485760

=== 100,000 nested braces, brackets and array indexes are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('{' * n + '::msgcat::mc braces' + '}' * n)" > b.tcl && xvoxlate --omit-header -o - b.tcl
> #: b.tcl:1
> msgid "braces"
> msgstr ""
$ python3 -c "n=100000; print('puts ' + '[' * n + '::msgcat::mc brackets' + ']' * n)" > k.tcl && xvoxlate --omit-header -o - k.tcl
> #: k.tcl:1
> msgid "brackets"
> msgstr ""
$ python3 -c "n=100000; print('set x ' + '\$a(' * n + '[::msgcat::mc index]' + ')' * n)" > a.tcl && xvoxlate --omit-header -o - a.tcl
> #: a.tcl:1
> msgid "index"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ echo old > out.po; python3 -c "n=200001; print('set x 1'); print('{' * n + '}' * n)" > deeper.tcl; xvoxlate -o out.po deeper.tcl 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.tcl:2: too deeply nested: more than 200000 levels
> old

=== a read error is fatal
$ mkdir dir.tcl && xvoxlate -o - dir.tcl
2> xvoxlate: error while reading "./dir.tcl": Is a directory
? 1
