# Malformed and hostile Java input: warnings where the scan can go on,
# silence where the input just ends, clear fatal errors where it cannot
# go on, never a crash or a hang, and no template written on failure.

=== a string or character constant broken by a line end warns; one cut by the end of the file does not
file A.java <<EOF
s = voxlate ("broken
s = voxlate ("next");
c = 'x
EOF
file -n B.java <<EOF
s = voxlate ("cut by the end
EOF
$ xvoxlate --omit-header -o - A.java B.java
2> A.java:1: warning: unterminated string constant
2> A.java:3: warning: unterminated character constant
> #: A.java:2
> msgid "next"
> msgstr ""
>
> #: A.java:1
> msgid "broken"
> msgstr ""
>
> #: B.java:1
> msgid "cut by the end"
> msgstr ""

=== unterminated comments and text blocks end the scan quietly
file C.java <<EOF
s = voxlate ("before");
/* never closed
s = voxlate ("inside");
EOF
file D.java <<EOF
s = voxlate ("""
    never closed
EOF
$ xvoxlate --omit-header -c -o - C.java D.java
> #: C.java:1
> msgid "before"
> msgstr ""
>
> #: D.java:1
> msgid "    never closed\n"
> msgstr ""

=== a Unicode escape at the end of the file, inside and outside a literal
file -n E.java <<EOF
s = voxlate ("x"); \u00
EOF
file -n F.java <<EOF
s = voxlate ("abc\uuu
EOF
file -n G.java <<EOF
s = voxlate ("abc\
EOF
$ xvoxlate --omit-header -o - E.java F.java G.java
> #: E.java:1
> msgid "x"
> msgstr ""
>
> #: F.java:1
> msgid "abc\\uuu"
> msgstr ""
>
> #: G.java:1
> msgid "abc\\"
> msgstr ""

=== a broken Unicode escape with a million letters u stays as written
$ python3 -c 'print("s = voxlate (\"\\" + "u" * 1000000 + "x\");")' > U.java && xvoxlate --omit-header -o out.po U.java && tr -cd u < out.po | wc -c
> 1000000

=== NUL bytes and binary junk yield what looks like calls and nothing else
file -e H.java <<EOF
\x00\xff\xfe\x80voxlate ("bin")\x00\x01"\x02'\x03/*\x04
EOF
file -e I.java <<EOF
s = voxlate ("nul\x00byte");
// comment with a \x00 byte
s = voxlate ("after");
EOF
$ xvoxlate --omit-header -o - H.java
2> H.java:1: warning: unterminated string constant
> #: H.java:1
> msgid "bin"
> msgstr ""
$ xvoxlate --omit-header -c -o - I.java
2> I.java:1: warning: string holds a NUL byte; its text is cut there
> #: I.java:1
> msgid "nul"
> msgstr ""
>
> #. comment with a  byte
> #: I.java:3
> msgid "after"
> msgstr ""

=== mismatched brackets warn; stray ones at the top level are ignored
file J.java <<EOF
) } s = voxlate ("after strays");
f (voxlate ("in braces" }
g { voxlate ("in parens") ) };
EOF
$ xvoxlate --omit-header -o - J.java
2> J.java:2: warning: '}' found where ')' was expected
2> J.java:3: warning: ')' found where '}' was expected
> #: J.java:1
> msgid "after strays"
> msgstr ""
>
> #: J.java:3
> msgid "in parens"
> msgstr ""
>
> #: J.java:2
> msgid "in braces"
> msgstr ""

=== CR LF and lone CR end lines
file -e K.java <<EOF
// crlf comment\r\ns = voxlate ("crlf");\r\n\r// cr comment\rs = voxlate ("cr");\r
EOF
$ xvoxlate --omit-header -c -o - K.java
> #. crlf comment
> #: K.java:2
> msgid "crlf"
> msgstr ""
>
> #. cr comment
> #: K.java:5
> msgid "cr"
> msgstr ""

=== non-ASCII text without --from-code is fatal, naming the place
file L.java <<EOF
s = voxlate ("ok");
s = voxlate ("café");
EOF
file M.java <<EOF
/* naïve */
s = voxlate ("plain");
EOF
file N.java <<EOF
c = 'é';
EOF
$ xvoxlate --omit-header -o out.po L.java; test -e out.po || echo no output
2> Non-ASCII string at L.java:2.
2> Please specify the source encoding through --from-code.
> no output
$ xvoxlate --omit-header -o - M.java
2> Non-ASCII comment at or before M.java:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - N.java
2> Non-ASCII character at N.java:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header --from-code=UTF-8 -o - -c L.java M.java N.java
> #: L.java:1
> msgid "ok"
> msgstr ""
>
> #: L.java:2
> msgid "café"
> msgstr ""
>
> #. naïve
> #: M.java:2
> msgid "plain"
> msgstr ""

=== invalid UTF-8 with --from-code=UTF-8 is fatal; an existing output file is left as it was
file -e O.java <<EOF
s = voxlate ("ok");
s = voxlate ("bad \xc3\x28 byte");
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po O.java; cat old.po
2> Invalid UTF-8 string at O.java:2.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header --from-code=ISO-8859-1 -o - O.java
> #: O.java:1
> msgid "ok"
> msgstr ""
>
> #: O.java:2
> msgid "bad Ã( byte"
> msgstr ""

=== 100,000 nested parentheses or braces are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 100000 + "voxlate (\"deep\")" + ")" * 100000)' > P.java && xvoxlate --omit-header -o - P.java
> #: P.java:1
> msgid "deep"
> msgstr ""
$ python3 -c 'print("{" * 100000 + "voxlate (\"braces\")" + "}" * 100000)' > Q.java && xvoxlate --omit-header -o - Q.java
> #: Q.java:1
> msgid "braces"
> msgstr ""
$ python3 -c 'print("x;"); print("(" * 200001)' > R.java; echo old > old.po; xvoxlate --omit-header -o old.po R.java 2>err; echo "status $?"; head -n 1 err; cat old.po
> status 1
> R.java:2: too deeply nested: more than 200000 levels
> old
