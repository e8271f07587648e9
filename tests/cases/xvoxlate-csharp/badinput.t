# Malformed and hostile C# input: warnings where the scan can go on,
# silence where the input just ends, clear fatal errors where it cannot
# go on, never a crash or a hang, and no template written on failure.

=== a string or character constant broken by a line end warns; one cut by the end of the file does not
file A.cs <<EOF
GetString ("broken
GetString ("next");
c = 'x
EOF
file -n B.cs <<EOF
GetString ("cut by the end
EOF
$ xvoxlate --omit-header -o - A.cs B.cs
2> A.cs:1: warning: unterminated string constant
2> A.cs:3: warning: unterminated character constant
> #: A.cs:2
> msgid "next"
> msgstr ""
>
> #: A.cs:1
> msgid "broken"
> msgstr ""
>
> #: B.cs:1
> msgid "cut by the end"
> msgstr ""

=== unterminated comments, verbatim and interpolated strings end the scan quietly; an open hole is code to the end
file C.cs <<EOF
GetString ("before");
/* never closed
GetString ("inside");
EOF
file D.cs <<EOF
GetString ("before");
GetString (@"never closed
GetString (inside);
EOF
file E.cs <<EOF
GetString ("before");
x = $@"never {closed
GetString ("inside");
EOF
file E2.cs <<EOF
GetString ("before");
x = $@"never closed {x}
GetString (inside);
EOF
$ xvoxlate --omit-header -c -o - C.cs D.cs E.cs E2.cs
> #: C.cs:1 D.cs:1 E.cs:1 E2.cs:1
> msgid "before"
> msgstr ""
>
> #: D.cs:2
> msgid ""
> "never closed\n"
> "GetString (inside);\n"
> msgstr ""
>
> #: E.cs:3
> msgid "inside"
> msgstr ""

=== an escape at the end of the file, inside and outside a literal
file -n F.cs <<EOF
GetString ("x"); \u00
EOF
file -n G.cs <<EOF
GetString ("abc\U0001
EOF
file -n H.cs <<EOF
GetString ("abc\
EOF
$ xvoxlate --omit-header -o - F.cs G.cs H.cs
> #: F.cs:1
> msgid "x"
> msgstr ""
>
> #: G.cs:1
> msgid "abc\\U0001"
> msgstr ""
>
> #: H.cs:1
> msgid "abc\\"
> msgstr ""

=== NUL bytes and binary junk yield what looks like calls and nothing else
file -e I.cs <<EOF
\x00\x01\x7fGetString ("bin")\x00\x01"\x02'\x03/*\x04
EOF
file -e J.cs <<EOF
GetString ("nul\x00byte");
// comment with a \x00 byte
GetString ("after");
EOF
$ xvoxlate --omit-header -o - I.cs
2> I.cs:1: warning: unterminated string constant
> #: I.cs:1
> msgid "bin"
> msgstr ""
$ xvoxlate --omit-header -c -o - J.cs
2> J.cs:1: warning: string holds a NUL byte; its text is cut there
> #: J.cs:1
> msgid "nul"
> msgstr ""
>
> #. comment with a  byte
> #: J.cs:3
> msgid "after"
> msgstr ""

=== mismatched brackets warn; stray ones at the top level are ignored
file K.cs <<EOF
) } GetString ("after strays");
F (GetString ("in braces" }
G { GetString ("in parens") ) };
EOF
$ xvoxlate --omit-header -o - K.cs
2> K.cs:2: warning: '}' found where ')' was expected
2> K.cs:3: warning: ')' found where '}' was expected
> #: K.cs:1
> msgid "after strays"
> msgstr ""
>
> #: K.cs:3
> msgid "in parens"
> msgstr ""
>
> #: K.cs:2
> msgid "in braces"
> msgstr ""

=== non-ASCII text without --from-code is fatal, naming the place and what it is in
file L.cs <<EOF
GetString ("ok");
GetString ("café");
EOF
file M.cs <<EOF
// ok
/* naïve */
EOF
$ xvoxlate --omit-header -o out.po L.cs; test -e out.po || echo no output
2> Non-ASCII string at ./L.cs:2.
2> Please specify the source encoding through --from-code.
> no output
$ xvoxlate --omit-header -o - M.cs
2> Non-ASCII comment at or before ./M.cs:2.
2> Please specify the source encoding through --from-code.
? 1

=== invalid UTF-8 with --from-code=UTF-8 is fatal at its line; an existing output file is left as it was
file -e N.cs <<EOF
GetString ("ok");
GetString ("bad \xc3\x28 byte");
EOF
file -e O.cs <<EOF
GetString ("cut \xe2\x82
");
EOF
file -e P.cs <<EOF
GetString ("ok");
x = "\xe2\x82
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po N.cs; cat old.po
2> ./N.cs:2: Invalid multibyte sequence.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header --from-code=UTF-8 -o - O.cs
2> ./O.cs:1: Incomplete multibyte sequence at end of line.
2> Please specify the correct source encoding through --from-code.
? 1
$ printf 'x = "\342\202' > Q.cs; xvoxlate --omit-header --from-code=UTF-8 -o - Q.cs
2> ./Q.cs:1: Incomplete multibyte sequence at end of file.
2> Please specify the correct source encoding through --from-code.
? 1

=== other encodings go through the converter; bytes it refuses are fatal
file -e R.cs <<EOF
GetString ("caf\xe9");
EOF
file -e S.cs <<EOF
GetString ("\xa4 \xff");
EOF
$ xvoxlate --omit-header --from-code=ISO-8859-1 -o - R.cs
> #: R.cs:1
> msgid "café"
> msgstr ""
$ xvoxlate --omit-header --from-code=ISO-8859-15 -o - R.cs
> #: R.cs:1
> msgid "café"
> msgstr ""
$ xvoxlate --omit-header --from-code=CP1252 -o - R.cs
> #: R.cs:1
> msgid "café"
> msgstr ""
$ xvoxlate --omit-header --from-code=EUC-JP -o - S.cs
2> ./S.cs:1: Invalid multibyte sequence.
2> Please specify the correct source encoding through --from-code.
? 1

=== 100,000 nested parentheses or braces are scanned; deeper nesting fails cleanly
$ python3 -c 'print("(" * 100000 + "GetString (\"deep\")" + ")" * 100000)' > T.cs && xvoxlate --omit-header -o - T.cs
> #: T.cs:1
> msgid "deep"
> msgstr ""
$ python3 -c 'print("{" * 100000 + "GetString (\"braces\")" + "}" * 100000)' > U.cs && xvoxlate --omit-header -o - U.cs
> #: U.cs:1
> msgid "braces"
> msgstr ""
$ python3 -c 'print("x;"); print("{" * 200001)' > V.cs; echo old > old.po; xvoxlate --omit-header -o old.po V.cs 2>err; echo "status $?"; head -n 1 err; cat old.po
> status 1
> V.cs:2: too deeply nested: more than 200000 levels
> old

=== 100,000 nested interpolated strings are scanned, their holes as code; deeper nesting fails cleanly
$ python3 -c 'print("x = " + "$\"{" * 100000 + "}\"" * 100000 + "; GetString (\"after\");")' > W.cs && xvoxlate --omit-header -o - W.cs
> #: W.cs:1
> msgid "after"
> msgstr ""
$ python3 -c 'print("x = " + "$@\"{" * 100000 + "GetString (\"deep\")" + "}\"" * 100000)' > X.cs && xvoxlate --omit-header -o - X.cs
> #: X.cs:1
> msgid "deep"
> msgstr ""
$ python3 -c 'print("x;"); print("x = " + "$\"{" * 200001)' > Y.cs; echo old > old.po; xvoxlate --omit-header -o old.po Y.cs 2>err; echo "status $?"; head -n 1 err; cat old.po
> status 1
> Y.cs:2: too deeply nested: more than 200000 levels
> old
