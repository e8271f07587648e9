# Malformed and hostile Lua input: long strings and comments without
# their end, raw NUL bytes, undecodable text, deep nesting.  Lua reports
# nothing about unterminated constructs: they end at the end of the file.

=== a long string or a long comment without its end runs to the end of the file silently
file s.lua <<EOF
_("before")
_([==[never
closed ]] ]=]
EOF
file c.lua <<EOF
_("kept")
--[==[ never closed ]]
_("inside the comment")
EOF
file q.lua <<EOF
_("unterminated
_("next")
EOF
$ xvoxlate --omit-header -c -o - s.lua c.lua q.lua
> #: s.lua:1
> msgid "before"
> msgstr ""
>
> #: s.lua:2
> msgid ""
> "never\n"
> "closed ]] ]=]\n"
> msgstr ""
>
> #: c.lua:1
> msgid "kept"
> msgstr ""
>
> #: q.lua:2
> msgid "next"
> msgstr ""
>
> #: q.lua:1
> msgid "unterminated"
> msgstr ""

=== a raw NUL byte ends a string's text with a warning; stray bytes are dropped
file -e n.lua <<EOF
_('a\x00b')
\x01\x80\xff { } : ! $ @ & | ? \\ _("after stray bytes")
EOF
$ xvoxlate --omit-header -o - n.lua
2> n.lua:1: warning: string holds a NUL byte; its text is cut there
> #: n.lua:1
> msgid "a"
> msgstr ""
>
> #: n.lua:2
> msgid "after stray bytes"
> msgstr ""

=== undecodable text is fatal with its position; no template is written
file -e u.lua <<EOF
_("ok")
_("caf\xe9")
EOF
file -e c.lua <<EOF
--[[ caf\xe9 ]]
_("x")
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po u.lua; cat old.po
2> Invalid UTF-8 string at u.lua:2.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header --from-code=UTF-8 -o - c.lua
2> Invalid UTF-8 comment at or before c.lua:2.
2> Please specify the correct source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - u.lua
2> Non-ASCII string at u.lua:2.
2> Please specify the source encoding through --from-code.
? 1

=== 100,000 nested parentheses and brackets are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 50000 + "x[" * 50000 + "_\"deep\"" + "]" * 50000 + ")" * 50000)' > d.lua && xvoxlate --omit-header -o - d.lua
> #: d.lua:1
> msgid "deep"
> msgstr ""
$ echo old > out.po; python3 -c 'print("f(" * 250000)' > deeper.lua; xvoxlate --omit-header -o out.po deeper.lua 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.lua:1: too deeply nested: more than 200000 levels
> old

=== a 10 MB long string and a comment with 10 MB of "=" signs
$ python3 -c 'print("_([[" + "x" * 10000000 + "]])")' > big.lua && xvoxlate --omit-header -o out.po big.lua && tr -cd x < out.po | wc -c
> 10000000
$ python3 -c 'print("--[" + "=" * 10000000 + "[ c ]]\n_(\"lost\")")' > eq.lua && xvoxlate --omit-header -o - eq.lua

=== a dotted name of a million parts and a literal joined from five million pieces
$ python3 -c 'print("x = " + "a." * 999999 + "a _(\"after\")")' > n.lua && xvoxlate --omit-header -o - n.lua
> #: n.lua:1
> msgid "after"
> msgstr ""
$ python3 -c 'print("_(\"x\"" + "..\"x\"" * 4999999 + ")")' > j.lua && xvoxlate --omit-header -o out.po j.lua && tr -cd x < out.po | wc -c
> 5000000
