# Malformed QuillaLisp ends the scan quietly; escapes giving NUL warn;
# huge counts, long escape chains and deep nesting stay bounded.

=== comments reach the next call; unbalanced parentheses and an open string end quietly
file a.ql <<EOF
;; note for the first
(_ "first")) ]
(_ "open string
(_ "x")
EOF
$ xvoxlate --omit-header -c -o - a.ql
> #. note for the first
> #: a.ql:2
> msgid "first"
> msgstr ""
>
> #: a.ql:3
> msgid ""
> "open string\n"
> "(_ "
> msgstr ""

=== escapes that give NUL cut the string with a warning
file a.ql <<EOF
(_ "octal\0rest")
(_ "control
\^@rest")
(_ "hex\x0rest")
(_ "C-@\C-@rest")
EOF
$ xvoxlate --omit-header -o - a.ql
2> a.ql:1: warning: string holds a NUL byte; its text is cut there
2> a.ql:3: warning: string holds a NUL byte; its text is cut there
2> a.ql:4: warning: string holds a NUL byte; its text is cut there
2> a.ql:5: warning: string holds a NUL byte; its text is cut there
> #: a.ql:1
> msgid "octal"
> msgstr ""
>
> #: a.ql:2
> msgid "control\n"
> msgstr ""
>
> #: a.ql:4
> msgid "hex"
> msgstr ""
>
> #: a.ql:5
> msgid "C-@"
> msgstr ""

=== a huge #@ count skips to the end of the file; a long chain of escapes stays flat
file a.ql <<EOF
(_ "before")
#@99999999999999999999999999999 (_ "skipped")
EOF
$ xvoxlate --omit-header -o - a.ql
> #: a.ql:1
> msgid "before"
> msgstr ""
$ python3 -c 'print("(_ \"" + "\\M-" * 300000 + "\\S-a\")")' > m.ql && xvoxlate --omit-header --from-code=ISO-8859-1 -E -o - m.ql
> #: m.ql:1
> msgid "\303\201"
> msgstr ""

=== invalid UTF-8 with --from-code=UTF-8 is fatal at its place
file -e a.ql <<EOF
(_ "ok")

(_ "\xc3(")
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o out.po a.ql; test -e out.po || echo no output
2> Invalid UTF-8 string at a.ql:3.
2> Please specify the correct source encoding through --from-code.
> no output

=== 100,000 nested lists and vectors are read; deeper nesting fails and writes nothing
$ python3 -c 'n = 50000; print("([" * n + "(_ \"deep\")" + "])" * n)' > d.ql && xvoxlate --omit-header -o - d.ql
> #: d.ql:1
> msgid "deep"
> msgstr ""
$ python3 -c 'n = 200001; print("[" * n)' > e.ql; xvoxlate --omit-header -o out.po e.ql 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> e.ql:1: too deeply nested: more than 200000 levels
> no output
