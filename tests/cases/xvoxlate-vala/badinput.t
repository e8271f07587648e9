# Malformed and hostile Vala input: warnings where the scan goes on,
# silence where a construct just runs to the end of the file, fatal
# errors with their position for undecodable text, and deep nesting.

=== unterminated literals end at the line end with a warning; scanning goes on
# (The call that the first literal opens is closed by the end of the file.)
file u.vala <<EOF
_("abc
x = 'q;
_("next");
EOF
$ xvoxlate --omit-header -o - u.vala
2> u.vala:1: warning: unterminated string literal
2> u.vala:2: warning: unterminated character constant
> #: u.vala:3
> msgid "next"
> msgstr ""
>
> #: u.vala:1
> msgid "abc"
> msgstr ""

=== a verbatim literal, a template and a comment may run to the end of the file silently
file v.vala <<EOF
_("before");
_("""never closed
EOF
file t.vala <<EOF
_(@"never closed
EOF
file k.vala <<EOF
_("kept");
/* never closed
_("inside");
EOF
$ xvoxlate --omit-header -o - -c v.vala t.vala k.vala
2> t.vala:1: warning: unterminated string literal
> #: v.vala:1
> msgid "before"
> msgstr ""
>
> #: v.vala:2
> msgid "never closed\n"
> msgstr ""
>
> #: k.vala:1
> msgid "kept"
> msgstr ""

=== a raw NUL byte ends a literal's text, also of literals joined to it, with a warning
file -e n.vala <<EOF
_("a\x00b");
f ("c\x00d");
_("e");
_("g\x00h" + "i" + "j");
_("k" + "l\x00m" + "n");
EOF
$ xvoxlate --omit-header -o - n.vala
2> n.vala:1: warning: string holds a NUL byte; its text is cut there
2> n.vala:4: warning: string holds a NUL byte; its text is cut there
2> n.vala:5: warning: string holds a NUL byte; its text is cut there
> #: n.vala:1
> msgid "a"
> msgstr ""
>
> #: n.vala:3
> msgid "e"
> msgstr ""
>
> #: n.vala:4
> msgid "g"
> msgstr ""
>
> #: n.vala:5
> msgid "kl"
> msgstr ""

=== undecodable text is fatal with its position; no template is written
file -e u.vala <<EOF
_("ok");
_("caf\xe9");
EOF
file -e c.vala <<EOF
// caf\xe9
_("x");
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po u.vala; cat old.po
2> Invalid UTF-8 string at u.vala:2.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header --from-code=UTF-8 -o - c.vala
2> Invalid UTF-8 comment at or before c.vala:2.
2> Please specify the correct source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - u.vala
2> Non-ASCII string at u.vala:2.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header --from-code=ISO-8859-1 -o - u.vala
> #: u.vala:1
> msgid "ok"
> msgstr ""
>
> #: u.vala:2
> msgid "café"
> msgstr ""

=== 100,000 nested parentheses are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 100000 + "_(\"deep\")" + ")" * 100000)' > d.vala && xvoxlate --omit-header -o - d.vala
> #: d.vala:1
> msgid "deep"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ echo old > out.po; python3 -c 'print("f (" * 250000)' > deeper.vala; xvoxlate --omit-header -o out.po deeper.vala 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.vala:1: too deeply nested: more than 200000 levels
> old

=== a long literal and a long name
$ python3 -c 'print("_(\"" + "x" * 10000000 + "\"); " + "b" * 10000000 + " (_(\"after\"));")' > big.vala && xvoxlate --omit-header -o out.po big.vala && tr -cd x < out.po | wc -c && grep -c after out.po
> 10000000
> 1

=== a literal joined from five million pieces
$ python3 -c 'print("_(\"x\"" + "+\"x\"" * 4999999 + ");")' > j.vala && xvoxlate --omit-header -o out.po j.vala && tr -cd x < out.po | wc -c
> 5000000
