# Malformed and hostile YCP input: unterminated strings and comments end
# at the end of the file silently; raw NUL bytes, undecodable text, deep
# nesting.

=== an unterminated string or comment runs to the end of the file silently
file s.ycp <<EOF
_("before");
_("never closed
EOF
file c.ycp <<EOF
_("kept");
/* never closed
_("inside");
EOF
$ xvoxlate --omit-header -c -o - s.ycp c.ycp
> #: s.ycp:1
> msgid "before"
> msgstr ""
>
> #: s.ycp:2
> msgid "never closed\n"
> msgstr ""
>
> #: c.ycp:1
> msgid "kept"
> msgstr ""

=== a raw NUL byte ends a string's text, also of literals joined to it, with a warning
file -e n.ycp <<EOF
_("a\x00b");
x = "c\x00d";
_("e");
_("f\x00g" "h");
EOF
$ xvoxlate --omit-header -o - n.ycp
2> n.ycp:1: warning: string holds a NUL byte; its text is cut there
2> n.ycp:4: warning: string holds a NUL byte; its text is cut there
> #: n.ycp:1
> msgid "a"
> msgstr ""
>
> #: n.ycp:3
> msgid "e"
> msgstr ""
>
> #: n.ycp:4
> msgid "f"
> msgstr ""

=== undecodable text is fatal with its position; no template is written
file -e u.ycp <<EOF
_("ok");
_("caf\xe9");
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po u.ycp; cat old.po
2> Invalid UTF-8 string at u.ycp:2.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header -o - u.ycp
2> Non-ASCII string at u.ycp:2.
2> Please specify the source encoding through --from-code.
? 1

=== 100,000 nested parentheses are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 50000 + "_(" * 50000 + "\"deep\"" + ")" * 100000)' > d.ycp && xvoxlate --omit-header -o - d.ycp
> #: d.ycp:1
> msgid "deep"
> msgstr ""
$ echo old > out.po; python3 -c 'print("_(" * 250000)' > deeper.ycp; xvoxlate --omit-header -o out.po deeper.ycp 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.ycp:1: too deeply nested: more than 200000 levels
> old

=== a 10 MB string
$ python3 -c 'print("_(\"" + "x" * 10000000 + "\");")' > big.ycp && xvoxlate --omit-header -o out.po big.ycp && tr -cd x < out.po | wc -c
> 10000000
