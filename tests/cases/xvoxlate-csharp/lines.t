# Line terminators of C#: CR LF, CR, LF, U+0085, U+2028 and U+2029 end
# lines (positions count the newline bytes); a Control-Z that ends the
# file is dropped.

=== CR LF is one line end, a lone CR another; comments end with them
file -e A.cs <<EOF
// crlf comment\r\nGetString ("crlf");\r\n\r// cr comment\rGetString ("cr");\r
EOF
$ xvoxlate --omit-header -c -o - A.cs
> #. crlf comment
> #: A.cs:2
> msgid "crlf"
> msgstr ""
>
> #. cr comment
> #: A.cs:3
> msgid "cr"
> msgstr ""

=== U+2028, U+2029 and U+0085 end a line comment and a string
file -e B.cs <<EOF
// ends at U+2028\xe2\x80\xa8GetString ("same physical line");\nGetString ("broken\xc2\x85);\nGetString ("U+2029\xe2\x80\xa9);\nGetString ("line 4");\n
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -c -o - B.cs
2> B.cs:2: warning: unterminated string constant
2> B.cs:3: warning: unterminated string constant
> #. ends at U+2028
> #: B.cs:1
> msgid "same physical line"
> msgstr ""
>
> #: B.cs:2
> msgid "broken"
> msgstr ""
>
> #: B.cs:3
> msgid "U+2029"
> msgstr ""
>
> #: B.cs:4
> msgid "line 4"
> msgstr ""

=== a comment ended by U+2028 reaches a call on the same physical line; a code line between drops it
file -e C.cs <<EOF
// kept\xe2\x80\xa8\nGetString ("one");\n// dropped\xe2\x80\xa8x = 1;\xe2\x80\xa8GetString ("two");\n
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -c -o - C.cs
> #. kept
> #: C.cs:2
> msgid "one"
> msgstr ""
>
> #: C.cs:3
> msgid "two"
> msgstr ""

=== a Control-Z at the very end is ignored; elsewhere it is a character like others
file -e D.cs <<EOF
GetString ("a\x1ab");\nGetString ("last");\x1a
EOF
$ xvoxlate --omit-header -o - D.cs
> #: D.cs:1
> msgid "a\032b"
> msgstr ""
>
> #: D.cs:2
> msgid "last"
> msgstr ""
