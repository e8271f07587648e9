# Malformed librep ends the scan quietly; escapes giving NUL warn; deep
# nesting stays bounded.

=== unbalanced brackets, an open string or an open block comment end quietly
file a.jl <<EOF
;; note
(_ "first")))]]
(_ "open string
EOF
file b.jl <<EOF
(_ "before") #| never closed
(_ "inside")
EOF
$ xvoxlate --omit-header -c -o - a.jl b.jl
> #. note
> #: a.jl:2
> msgid "first"
> msgstr ""
>
> #: a.jl:3
> msgid "open string\n"
> msgstr ""
>
> #: b.jl:1
> msgid "before"
> msgstr ""

=== escapes that give NUL cut the string with a warning; a raw NUL does too
file -e a.jl <<EOF
(_ "octal\\000rest")
(_ "caret\\^@rest")
(_ "raw\0rest")
EOF
$ xvoxlate --omit-header -o - a.jl
2> a.jl:1: warning: string holds a NUL byte; its text is cut there
2> a.jl:2: warning: string holds a NUL byte; its text is cut there
2> a.jl:3: warning: string holds a NUL byte; its text is cut there
> #: a.jl:1
> msgid "octal"
> msgstr ""
>
> #: a.jl:2
> msgid "caret"
> msgstr ""
>
> #: a.jl:3
> msgid "raw"
> msgstr ""

=== non-ASCII text without --from-code is fatal
file -e a.jl <<EOF
(_ "caf\xc3\xa9")
EOF
$ xvoxlate --omit-header -o out.po a.jl; test -e out.po || echo no output
2> Non-ASCII string at a.jl:1.
2> Please specify the source encoding through --from-code.
> no output
file -e b.jl <<EOF
;; bad \xe2\x82
(_ "x")
EOF
$ echo old > out.po; xvoxlate --omit-header -c --from-code=UTF-8 -o out.po b.jl; echo "status $?"; cat out.po
2> Invalid UTF-8 comment at or before b.jl:2.
2> Please specify the correct source encoding through --from-code.
> status 1
> old

=== 100,000 nested lists and vectors are read; deeper nesting fails and writes nothing
$ python3 -c 'n = 50000; print("([" * n + "(_ \"deep\")" + ")]" * n)' > d.jl && xvoxlate --omit-header -o - d.jl
> #: d.jl:1
> msgid "deep"
> msgstr ""
$ python3 -c 'n = 200001; print("\n" + "(" * n + "]" * n)' > e.jl; xvoxlate --omit-header -o out.po e.jl 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> e.jl:2: too deeply nested: more than 200000 levels
> no output
