# Malformed and hostile C input: warnings where the scan can go on,
# clear fatal errors where it cannot, never a crash or a hang.

=== an unterminated string literal ends at the line end with a warning
file u.c <<EOF
voxlate ("abc
voxlate ("next");
EOF
$ xvoxlate --omit-header -o - u.c
2> u.c:1: warning: unterminated string literal
> #: u.c:2
> msgid "next"
> msgstr ""
>
> #: u.c:1
> msgid "abc"
> msgstr ""

=== an unterminated character constant warns; scanning goes on
file c.c <<EOF
x = 'a;
voxlate ("ok");
EOF
$ xvoxlate --omit-header -o - c.c
2> c.c:1: warning: unterminated character constant
> #: c.c:2
> msgid "ok"
> msgstr ""

=== an unterminated comment ends the scan silently
file k.c <<EOF
voxlate ("before");
/* never closed
voxlate ("inside");
EOF
$ xvoxlate --omit-header -o - -c k.c
> #: k.c:1
> msgid "before"
> msgstr ""

=== a lone backslash at the end of the file, inside and outside a literal
file -n b.c <<EOF
voxlate ("x");
\
EOF
file -n s.c <<EOF
voxlate ("abc\
EOF
$ xvoxlate --omit-header -o - b.c s.c
2> s.c:1: warning: unterminated string literal
> #: b.c:1
> msgid "x"
> msgstr ""
>
> #: s.c:1
> msgid "abc"
> msgstr ""

=== a binary file yields what looks like calls and nothing else
file -e bin.c <<EOF
\x7fELF\x02\x01\x00\x00\xff\xfe\x80voxlate ("bin")\x00\x01"\x02'\x03/*\x04
EOF
$ xvoxlate --omit-header -o - bin.c
2> bin.c:1: warning: unterminated string literal
> #: bin.c:1
> msgid "bin"
> msgstr ""

=== a literal of 1 MB
$ python3 -c 'print("voxlate (\"" + "a" * 1048576 + "\");")' > big.c && xvoxlate --omit-header -o out.po big.c && tr -cd a < out.po | wc -c
> 1048576

=== 100,000 nested parentheses are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 100000 + "voxlate (\"deep\")" + ")" * 100000)' > d.c && xvoxlate --omit-header -o - d.c
> #: d.c:1
> msgid "deep"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ python3 -c 'print("f (" * 250000)' > deeper.c; xvoxlate --omit-header -o out.po deeper.c 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> deeper.c:1: too deeply nested: more than 200000 levels
> no output

=== non-ASCII text without --from-code is fatal, naming the place (comments too, even without -c)
file n.c <<EOF
voxlate ("ok");
voxlate ("café");
EOF
file m.c <<EOF
/* naïve */
voxlate ("plain");
EOF
$ xvoxlate --omit-header -o out.po n.c; test -e out.po || echo no output
2> Non-ASCII string at n.c:2.
2> Please specify the source encoding through --from-code.
> no output
$ xvoxlate --omit-header -o - -c m.c
2> Non-ASCII comment at or before m.c:2.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - m.c
2> Non-ASCII comment at or before m.c:2.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - --from-code=UTF-8 n.c
> #: n.c:1
> msgid "ok"
> msgstr ""
>
> #: n.c:2
> msgid "café"
> msgstr ""

=== Latin-1 sources convert to UTF-8; the header names UTF-8
file -e l.c <<EOF
/* \xe9t\xe9 */
voxlate ("caf\xe9");
EOF
$ xvoxlate -c --from-code=ISO-8859-1 -o - l.c | sed -n -e '/charset/p' -e '/^#\./,$p'
> "Content-Type: text/plain; charset=UTF-8\n"
> #. été
> #: l.c:2
> msgid "café"
> msgstr ""
$ xvoxlate --omit-header --from-code=no-such-code -o - l.c
2> xvoxlate: warning: 'no-such-code' is not a valid encoding name.  Using ASCII as fallback.
2> Non-ASCII string at l.c:2.
2> Please specify the source encoding through --from-code.
? 1

=== a raw NUL byte in a string literal cuts its text there, with one warning at its line
# NUL bytes in a character constant or a comment are not part of any text.
file -e n.c <<EOF
voxlate ("before");\nvoxlate ("ab\0cd\0ef");\nx = '\0'; /* \0 */ voxlate ("after\\\0");\n
EOF
$ xvoxlate --omit-header -o - n.c
2> n.c:2: warning: string holds a NUL byte; its text is cut there
2> n.c:3: warning: string holds a NUL byte; its text is cut there
> #: n.c:1
> msgid "before"
> msgstr ""
>
> #: n.c:2
> msgid "ab"
> msgstr ""
>
> #: n.c:3
> msgid "after"
> msgstr ""

=== a string literal cut by the end of the file warns as one cut by the end of a line
file -n e.c <<EOF
voxlate ("first");
voxlate ("unterminated
EOF
file -n q.c <<EOF
x = 'a
EOF
$ xvoxlate --omit-header -o - e.c q.c
2> e.c:2: warning: unterminated string literal
> #: e.c:1
> msgid "first"
> msgstr ""
>
> #: e.c:2
> msgid "unterminated"
> msgstr ""
