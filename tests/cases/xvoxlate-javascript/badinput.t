# Malformed and hostile JavaScript input: warnings where the scan can go
# on, clear fatal errors where it cannot, never a crash, a hang or a
# half-written template.

=== a file that ends inside a literal, an escape, a comment or a regular expression
file -n a.js <<EOF
_("abc\
EOF
file -n b.js <<EOF
_('x') /* never closed
EOF
file -n c.js <<EOF
x = /never closed
EOF
file -n d.js <<EOF
_("\u12
EOF
$ xvoxlate --omit-header -o - a.js b.js c.js d.js
2> c.js:1: warning: RegExp literal terminated too early
> #: a.js:1
> msgid "abc"
> msgstr ""
>
> #: b.js:1
> msgid "x"
> msgstr ""
>
> #: d.js:1
> msgid "u12"
> msgstr ""

=== a raw NUL byte cuts the text of a literal there, with a warning; code and comments around it are read on
file -e nul.js <<EOF
_("a\x00b");
// c\x00d
x\x00 = 1; _("after");
EOF
$ xvoxlate -c --omit-header -o - nul.js
2> nul.js:1: warning: string holds a NUL byte; its text is cut there
> #: nul.js:1
> msgid "a"
> msgstr ""
>
> #. c
> #: nul.js:3
> msgid "after"
> msgstr ""

=== a binary file yields what looks like calls and nothing else
file -e bin.js <<EOF
\x7fELF\x02\x01\x00\x00\x01\x02_("bin")\x00\x01'\x02(\x03[\x04{`\x05
EOF
$ xvoxlate --omit-header -o - bin.js
2> bin.js:2: warning: unterminated string
> #: bin.js:1
> msgid "bin"
> msgstr ""

=== 100,000 nested brackets are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('(' * n + '_(\"deep\")' + ')' * n)" > d.js && xvoxlate --omit-header -o - d.js
> #: d.js:1
> msgid "deep"
> msgstr ""
$ python3 -c "n=100000; print('[' * n + '_(\"in brackets\")' + ']' * n)" > b.js && xvoxlate --omit-header -o - b.js
> #: b.js:1
> msgid "in brackets"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ python3 -c "n=200001; print('x;'); print('_(' * n)" > deeper.js; echo old > out.po; xvoxlate -o out.po deeper.js 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.js:2: too deeply nested: more than 200000 levels
> old

=== large inputs: a 10 MB string, 1,000,000 joined literals, a 10 MB comment and name
$ python3 -c 'print("_(\"" + "a" * 10000000 + "\")")' > big.js && xvoxlate --omit-header -o out.po big.js && tr -cd a < out.po | wc -c
> 10000000
$ python3 -c 'print("_(\"a\"" + " + \"b\"" * 1000000 + ")")' > many.js && xvoxlate --omit-header -o out.po many.js && tr -cd b < out.po | wc -c
> 1000000
$ python3 -c 'print("/* " + "c" * 10000000 + " */"); print("_(\"x\")"); print("y" * 10000000)' > com.js && xvoxlate -c --omit-header -o out.po com.js && sed -n 1p out.po | wc -c
> 10000004
$ python3 -c 'print("x = <!--" + "- " * 1000000 + "-->")' > dash.js && xvoxlate --force-po --omit-header -o - dash.js

=== a read error ends the run, naming the file, and leaves no template
$ mkdir d.js && echo old > out.po && xvoxlate -o out.po d.js; echo "status $?"; cat out.po
2> xvoxlate: error while reading "./d.js": Is a directory
> status 1
> old
