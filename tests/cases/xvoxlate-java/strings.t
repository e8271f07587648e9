# Java string literals: Unicode escapes (read before everything else),
# the escapes of literals, surrogate pairs, joining with "+", a character
# 0, and text blocks.

=== Unicode escapes take any number of letters u; a broken one stays as written; a backslash after an odd run of backslashes starts none
file A.java <<EOF
voxlate ("\u0041 \uuuu0042 \u00e9");
voxlate ("\u41x and \uz");
voxlate ("\uD83u \uuu12u3: a letter u after the digits");
voxlate \u0028"escaped parenthesis");
voxlate ("escaped quote ends\u0022);
voxlate ("\\u0041 is no escape: the backslash is escaped");
voxlate ("\\\u0041 three, \\\\u0041 four");
s.replace ("\"", "\\u0022"); voxlate ("after an escaped quote's text");
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - A.java
> #: A.java:1
> msgid "A B é"
> msgstr ""
>
> #: A.java:2
> msgid "\\u41x and \\uz"
> msgstr ""
>
> #: A.java:3
> msgid "\\uD83u \\uuu12u3: a letter u after the digits"
> msgstr ""
>
> #: A.java:4
> msgid "escaped parenthesis"
> msgstr ""
>
> #: A.java:5
> msgid "escaped quote ends"
> msgstr ""
>
> #: A.java:6
> msgid "\\u0041 is no escape: the backslash is escaped"
> msgstr ""
>
> #: A.java:7
> msgid "\\A three, \\\\u0041 four"
> msgstr ""
>
> #: A.java:8
> msgid "after an escaped quote's text"
> msgstr ""

=== the escapes of literals: octal with the 0-3 rule, \s a space as in text blocks, unknown escapes keep their backslash
file B.java <<EOF
voxlate ("\101\1012 \477 \7x \3z");
voxlate ("\b\t\n\f\r \" \' \\");
voxlate ("\q \s \a");
EOF
$ xvoxlate --omit-header -o - B.java
> #: B.java:1
> msgid "AA2 '7 \ax \003z"
> msgstr ""
>
> #: B.java:2
> msgid ""
> "\b\t\n"
> "\f\r \" ' \\"
> msgstr ""
>
> #: B.java:3
> msgid "\\q   \\a"
> msgstr ""

=== surrogate escapes: a pair is one character, a lone one becomes U+FFFD with a warning
file C.java <<EOF
voxlate ("\uD83D\uDE00");
voxlate ("\uD83Da");
voxlate ("\uDE00 alone");
voxlate ("end \uD83D");
voxlate ("\uD83D\uD83D\uDE00");
EOF
$ xvoxlate --omit-header -o - C.java
2> C.java:2: warning: lone surrogate U+D83D
2> C.java:3: warning: lone surrogate U+DE00
2> C.java:4: warning: lone surrogate U+D83D
2> C.java:5: warning: lone surrogate U+D83D
> #: C.java:1
> msgid "😀"
> msgstr ""
>
> #: C.java:2
> msgid "�a"
> msgstr ""
>
> #: C.java:3
> msgid "� alone"
> msgstr ""
>
> #: C.java:4
> msgid "end �"
> msgstr ""
>
> #: C.java:5
> msgid "�😀"
> msgstr ""

=== strings joined with "+", but not before a method call, nor with += and ++
file D.java <<EOF
voxlate ("one " + "two " + "three");
voxlate ("first" + "second".trim ());
voxlate ("kept" += "not joined");
voxlate ("a" ++ "b");
voxlate ("x" + y + "z");
voxlate ("line one\n" +
         "line two");
z = y. "not joined" + " after a dot";
EOF
$ xvoxlate --omit-header -o - D.java
> #: D.java:1
> msgid "one two three"
> msgstr ""
>
> #: D.java:2
> msgid "first"
> msgstr ""
>
> #: D.java:3
> msgid "kept"
> msgstr ""
>
> #: D.java:4
> msgid "a"
> msgstr ""
>
> #: D.java:5
> msgid "x"
> msgstr ""
>
> #: D.java:6
> msgid ""
> "line one\n"
> "line two"
> msgstr ""
$ xvoxlate --omit-header -o - -a D.java | grep dot
> msgid " after a dot"

=== an escape giving the character 0 ends the message text, with a warning
file E.java <<EOF
voxlate ("before\0after");
voxlate ("x\u0000y");
voxlate ("cut" + "\0 all" + " later parts");
voxlate ("joined" + "\000");
c = '\0';
EOF
$ xvoxlate --omit-header -o - E.java
2> E.java:1: warning: string holds a NUL byte; its text is cut there
2> E.java:2: warning: string holds a NUL byte; its text is cut there
2> E.java:3: warning: string holds a NUL byte; its text is cut there
2> E.java:4: warning: string holds a NUL byte; its text is cut there
> #: E.java:1
> msgid "before"
> msgstr ""
>
> #: E.java:2
> msgid "x"
> msgstr ""
>
> #: E.java:3
> msgid "cut"
> msgstr ""
>
> #: E.java:4
> msgid "joined"
> msgstr ""

=== text blocks: indentation stripped as Java strips it, then escapes translated
file F.java <<EOF
a = voxlate ("""
    Hello,
      indented
    world
    """);
b = voxlate ("""
    closing on the text line""");
c = voxlate ("""
        trailing blanks go   
        \s keeps one\s
        joined \
        line
      """);
d = voxlate ("""
    quotes: "one" ""two"" \""" \t tab
    """);
e = voxlate ("""

    blank lines stay

    """);
f = voxlate ("""
""");
g = voxlate ("""   
  octal \101 \477 unknown \q""");
EOF
$ xvoxlate --omit-header -o - F.java
> #: F.java:1
> msgid ""
> "Hello,\n"
> "  indented\n"
> "world\n"
> msgstr ""
>
> #: F.java:6
> msgid "closing on the text line"
> msgstr ""
>
> #: F.java:8
> msgid ""
> "  trailing blanks go\n"
> "    keeps one \n"
> "  joined   line\n"
> msgstr ""
>
> #: F.java:14
> msgid "quotes: \"one\" \"\"two\"\" \"\"\" \t tab\n"
> msgstr ""
>
> #: F.java:17
> msgid ""
> "\n"
> "blank lines stay\n"
> "\n"
> msgstr ""
>
> #: F.java:22
> msgid ""
> msgstr ""
>
> #: F.java:24
> msgid "octal A '7 unknown \\q"
> msgstr ""

=== a text block joins with "+" and carries the line where it starts
file G.java <<EOF
// Translators: the greeting
s = voxlate ("""
    part one
    """ + "part two");
t = voxlate ("after");
EOF
$ xvoxlate --omit-header -c -o - G.java
> #. Translators: the greeting
> #: G.java:2
> msgid ""
> "part one\n"
> "part two"
> msgstr ""
>
> #: G.java:5
> msgid "after"
> msgstr ""

=== character literals are read and dropped
file H.java <<EOF
c = '"'; voxlate ("after a quote character");
c = '\''; d = '\u0041'; voxlate ("after escaped ones");
EOF
$ xvoxlate --omit-header -o - H.java
> #: H.java:1
> msgid "after a quote character"
> msgstr ""
>
> #: H.java:2
> msgid "after escaped ones"
> msgstr ""
