# Malformed Common Lisp: unbalanced parentheses and unterminated strings,
# comments and symbols end the scan quietly; NUL bytes, bad encodings and
# deep nesting give clear diagnostics; never a crash or a hang.

=== a stray closing parenthesis is skipped; a list left open ends with the file
file a.lisp <<EOF
))) (voxlate "after strays")
(voxlate "open list"
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> msgid "after strays"
> msgstr ""
>
> #: a.lisp:2
> msgid "open list"
> msgstr ""

=== a string left open runs to the end of the file, quietly
file a.lisp <<EOF
(voxlate "first")
(voxlate "never closed
(voxlate inside)
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> msgid "first"
> msgstr ""
>
> #: a.lisp:2
> msgid ""
> "never closed\n"
> "(voxlate inside)\n"
> msgstr ""

=== an open block comment or bar symbol ends the scan quietly
file c.lisp <<EOF
(voxlate "before comment")
#| never closed #| nested |#
(voxlate "in the comment")
EOF
file s.lisp <<EOF
(voxlate "before symbol")
(|open symbol (voxlate "in the symbol")
EOF
$ xvoxlate --omit-header -c -o - c.lisp s.lisp
> #: c.lisp:1
> msgid "before comment"
> msgstr ""
>
> #: s.lisp:1
> msgid "before symbol"
> msgstr ""

=== NUL bytes: one in a string cuts it with a warning; outside strings they stand alone
file -e a.lisp <<EOF
(voxlate "cut\0here")
\0(voxlate "after nul")\0
(voxlate \0 "argument 2")
EOF
$ xvoxlate --omit-header -o - a.lisp
2> a.lisp:1: warning: string holds a NUL byte; its text is cut there
> #: a.lisp:1
> msgid "cut"
> msgstr ""
>
> #: a.lisp:2
> msgid "after nul"
> msgstr ""
# With --extract-all the string goes to the framework at once and through
# its call: still one warning.
$ xvoxlate --omit-header -a -o - a.lisp
2> a.lisp:1: warning: string holds a NUL byte; its text is cut there
> #: a.lisp:1
> msgid "cut"
> msgstr ""
>
> #: a.lisp:2
> msgid "after nul"
> msgstr ""
>
> #: a.lisp:3
> msgid "argument 2"
> msgstr ""

=== invalid UTF-8 and non-ASCII text are fatal, naming the place; no template is written
file -e a.lisp <<EOF
(voxlate "ok")
(voxlate "bad \xff byte")
EOF
file -e n.lisp <<EOF
;; caf\xc3\xa9
(voxlate "x")
EOF
file old.po <<EOF
old
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po a.lisp
2> Invalid UTF-8 string at a.lisp:2.
2> Please specify the correct source encoding through --from-code.
? 1
= old.po <<EOF
old
EOF
$ xvoxlate --omit-header -c -o old.po n.lisp
2> Non-ASCII comment at or before n.lisp:2.
2> Please specify the source encoding through --from-code.
? 1
= old.po <<EOF
old
EOF
$ xvoxlate --omit-header -c --from-code=UTF-8 -o - n.lisp
> #. café
> #: n.lisp:2
> msgid "x"
> msgstr ""

=== a binary file gives what looks like calls and nothing else
file -e bin.lisp <<EOF
\x7fELF\x02\x01\x00\xff\xfe#|\x80|#(voxlate "bin")\x00\x01"\x02#\x03|\x04
EOF
$ xvoxlate --omit-header -o - bin.lisp
> #: bin.lisp:1
> msgid "bin"
> msgstr ""

=== 100,000 nested lists are read; one level more than the limit fails and writes nothing
$ python3 -c 'n = 100000; print("(" * n + "(voxlate \"deep\")" + ")" * n)' > d.lisp && xvoxlate --omit-header -o - d.lisp
> #: d.lisp:1
> msgid "deep"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ python3 -c 'n = 200001; print(";; deep\n" + "(" * n + ")" * n)' > e.lisp; echo old > old.po; xvoxlate --omit-header -o old.po e.lisp 2>err; echo "status $?"; head -n 1 err; cat old.po
> status 1
> e.lisp:2: too deeply nested: more than 200000 levels
> old
$ python3 -c 'print("'"'"'" * 200001 + "x")' > q.lisp; xvoxlate --omit-header -o - q.lisp 2>err; echo "status $?"; head -n 1 err
> status 1
> q.lisp:1: too deeply nested: more than 200000 levels

=== a string of 10 MB
$ python3 -c 'print("(voxlate \"" + "a" * 10000000 + "\")")' > big.lisp && xvoxlate --omit-header -o out.po big.lisp && tr -cd a < out.po | wc -c
> 10000000
