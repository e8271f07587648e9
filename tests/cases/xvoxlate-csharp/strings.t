# C# string literals: escapes, surrogates, verbatim strings, joining
# with "+", a character 0, interpolated strings, and identifiers with
# escapes.

=== the escapes of regular strings
file A.cs <<EOF
GetString ("\a\b\f\n\r\t\v \" \' \\");
GetString ("\x41 \x0041 \x00411 \xg \q");
GetString ("\u00e9 \U0001F600 \u12z");
EOF
$ xvoxlate --omit-header -o - A.cs
> #: A.cs:1
> msgid ""
> "\a\b\f\n"
> "\r\t\v \" ' \\"
> msgstr ""
>
> #: A.cs:2
> msgid "A A A1 \\xg \\q"
> msgstr ""
>
> #: A.cs:3
> msgid "é 😀 \\u12z"
> msgstr ""

=== an eight-digit escape above U+10FFFF warns and stays as written
file B.cs <<EOF
GetString ("x\U00110000y");
EOF
$ xvoxlate --omit-header -o - B.cs
2> B.cs:1: warning: invalid Unicode character
> #: B.cs:1
> msgid "x\\U00110000y"
> msgstr ""

=== surrogate escapes: a pair is one character, a lone one becomes U+FFFD with a warning
file C.cs <<EOF
GetString ("\uD83D\uDE00 \xD83D\xDE00 \U0000D83D\U0000DE00");
GetString ("\uD83Da");
GetString ("\uDE00 alone");
GetString ("end \uD83D");
EOF
$ xvoxlate --omit-header -o - C.cs
2> C.cs:2: warning: lone surrogate U+D83D
2> C.cs:3: warning: lone surrogate U+DE00
2> C.cs:4: warning: lone surrogate U+D83D
> #: C.cs:1
> msgid "😀 😀 😀"
> msgstr ""
>
> #: C.cs:2
> msgid "�a"
> msgstr ""
>
> #: C.cs:3
> msgid "� alone"
> msgstr ""
>
> #: C.cs:4
> msgid "end �"
> msgstr ""

=== verbatim strings: doubled quotes, line breaks kept as written, later lines still right
file -e D.cs <<EOF
GetString (@"say ""hi"" \\n");\nGetString (@"two\r\nlines\nand three");\nGetString ("after");\n
EOF
$ xvoxlate --omit-header -o - D.cs
> #: D.cs:1
> msgid "say \"hi\" \\n"
> msgstr ""
>
> #: D.cs:2
> msgid ""
> "two\r\n"
> "lines\n"
> "and three"
> msgstr ""
>
> #: D.cs:5
> msgid "after"
> msgstr ""

=== strings joined with "+", even after a ".", but not before one
file E.cs <<EOF
GetString ("one " + "two " + @"three");
z = y. "joined" + " after a dot";
GetString ("first" + "second".Trim ());
GetString ("kept" += "not joined");
EOF
$ xvoxlate --omit-header -o - E.cs
> #: E.cs:1
> msgid "one two three"
> msgstr ""
>
> #: E.cs:3
> msgid "first"
> msgstr ""
>
> #: E.cs:4
> msgid "kept"
> msgstr ""
$ xvoxlate --omit-header -o - -a E.cs | grep after
> msgid "joined after a dot"

=== an escape giving the character 0 ends the message text, with a warning
file F.cs <<EOF
GetString ("before\0after");
GetString ("x\x0000y" + "z");
GetString (@"verbatim" + "\u0000");
c = '\0';
EOF
$ xvoxlate --omit-header -o - F.cs
2> F.cs:1: warning: string holds a NUL byte; its text is cut there
2> F.cs:2: warning: string holds a NUL byte; its text is cut there
2> F.cs:3: warning: string holds a NUL byte; its text is cut there
> #: F.cs:1
> msgid "before"
> msgstr ""
>
> #: F.cs:2
> msgid "x"
> msgstr ""
>
> #: F.cs:3
> msgid "verbatim"
> msgstr ""

=== interpolated strings are never msgids: a keyword argument warns and files nothing
file G.cs <<EOF
GetString ($"Hello {name}");
GetString ($@"Hello
{name}");
GetString (@$"C:\{dir}");
GetString ($"{GetString ("inner")} and {(a ? "x" : "y")} and {{braces}}") + GetString ("next");
GetString ($"{n,5:N2} {$"nested {x}"} {d:yyyy'-'MM}");
GetParticularString ($"{c}", "no context");
GetPluralString ("one", $"{n} many", n);
GetString ("after all");
Log ($"not an argument of a keyword");
EOF
$ xvoxlate --omit-header -o - G.cs
2> G.cs:1: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:2: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:4: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:5: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:6: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:7: warning: interpolated string not extracted: its text is formatted at run time
2> G.cs:8: warning: interpolated string not extracted: its text is formatted at run time
> #: G.cs:5
> msgid "inner"
> msgstr ""
>
> #: G.cs:5
> msgid "next"
> msgstr ""
>
> #: G.cs:9
> msgid "after all"
> msgstr ""

=== an unterminated interpolated string ends at the line end with a warning
file H.cs <<EOF
GetString ($"broken {x}
GetString ("next");
EOF
$ xvoxlate --omit-header -o - H.cs
2> H.cs:1: warning: interpolated string not extracted: its text is formatted at run time
2> H.cs:1: warning: unterminated string constant
> #: H.cs:2
> msgid "next"
> msgstr ""

=== the holes of interpolated strings are code: the keyword calls in them are extracted
file K.cs <<EOF
s = $"{GetString("Open")}";
s = $"{x} and {GetString ("second hole")} and {$"nested {GetString ("deep")}"}";
s = $@"verbatim {GetString (@"with ""quotes""")}
and {GetString ("a later line")}";
s = @$"{F (a, GetString ("in a call"))}{global::Brenx.GetString ("qualified")}";
s = $"{{GetString ("escaped braces are text")}}";
s = $"{GetString ("formatted"):N2} {d:dd'} {(a ? GetString ("cond") : b)}";
s = $"{GetString ("aligned"),-5} {n,5:dd'} {GetString ("after the alignment")}";
s = $"{GetString ("format"):
GetString ("next line");
s = $@"{GetString (
#"a hole line is no directive")}";
EOF
$ xvoxlate --omit-header -o - K.cs
2> K.cs:9: warning: unterminated string constant
> #: K.cs:1
> msgid "Open"
> msgstr ""
>
> #: K.cs:2
> msgid "second hole"
> msgstr ""
>
> #: K.cs:2
> msgid "deep"
> msgstr ""
>
> #: K.cs:3
> msgid "with \"quotes\""
> msgstr ""
>
> #: K.cs:4
> msgid "a later line"
> msgstr ""
>
> #: K.cs:5
> msgid "in a call"
> msgstr ""
>
> #: K.cs:5
> msgid "qualified"
> msgstr ""
>
> #: K.cs:7
> msgid "formatted"
> msgstr ""
>
> #: K.cs:7
> msgid "cond"
> msgstr ""
>
> #: K.cs:8
> msgid "aligned"
> msgstr ""
>
> #: K.cs:8
> msgid "after the alignment"
> msgstr ""
>
> #: K.cs:9
> msgid "format"
> msgstr ""
>
> #: K.cs:10
> msgid "next line"
> msgstr ""
>
> #: K.cs:12
> msgid "a hole line is no directive"
> msgstr ""

=== a keyword argument that holds an interpolated string files nothing, not even the literals in its holes or joined to it; -a takes those literals, without the warning
file L.cs <<EOF
GetString ($"{"in the hole"}");
GetString ($"{x}" + "joined");
GetParticularString ("ctx", $"{"msgid hole"}");
GetString ("before" + $"{x}");
EOF
$ xvoxlate --omit-header -o - L.cs
2> L.cs:1: warning: interpolated string not extracted: its text is formatted at run time
2> L.cs:2: warning: interpolated string not extracted: its text is formatted at run time
2> L.cs:3: warning: interpolated string not extracted: its text is formatted at run time
> #: L.cs:4
> msgid "before"
> msgstr ""
$ xvoxlate --omit-header -a -o - L.cs
> #: L.cs:1
> msgid "in the hole"
> msgstr ""
>
> #: L.cs:2
> msgid "joined"
> msgstr ""
>
> #: L.cs:3
> msgid "ctx"
> msgstr ""
>
> #: L.cs:3
> msgid "msgid hole"
> msgstr ""
>
> #: L.cs:4
> msgid "before"
> msgstr ""

=== a hole left open at the end of one file does not reach the next
file M.cs <<EOF
x = $"{F
EOF
file N.cs <<EOF
#if X "a directive on the first line"
GetString ("one"), GetString ("two");
EOF
$ xvoxlate --omit-header -o - M.cs N.cs
> #: N.cs:2
> msgid "one"
> msgstr ""
>
> #: N.cs:2
> msgid "two"
> msgstr ""

=== identifiers: escapes of identifier characters join them, verbatim identifiers drop the @
file I.cs <<EOF
Get\u0053tring ("escaped letter");
\u0047etString ("escaped first letter");
GetString\u0028"not an identifier character");
@GetString ("verbatim identifier");
GetString2 ("longer name");
EOF
$ xvoxlate --omit-header -o - I.cs
> #: I.cs:1
> msgid "escaped letter"
> msgstr ""
>
> #: I.cs:2
> msgid "escaped first letter"
> msgstr ""
>
> #: I.cs:4
> msgid "verbatim identifier"
> msgstr ""

=== non-ASCII identifiers and strings with --from-code=UTF-8
file J.cs <<EOF
Überschrift = GetString ("Überschrift");
ΣGetString ("not the keyword");
GetString ("ĉapelo");
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - J.cs
> #: J.cs:1
> msgid "Überschrift"
> msgstr ""
>
> #: J.cs:3
> msgid "ĉapelo"
> msgstr ""
$ xvoxlate --omit-header -o - J.cs
2> Non-ASCII character at ./J.cs:1.
2> Please specify the source encoding through --from-code.
? 1

=== raw strings: quotes inside are text; a multi-line one loses its first and last lines and the closing quotes' indentation; an interpolated one files nothing
file -e r.cs <<EOF
GetString("""Raw "quoted" text""");
GetString(""""Four """ quotes"""");
GetString("""
    First line
      indented "q"

    Last line
    """);
GetString("""\r\n  crlf one\r\n  crlf two\r\n  """);
GetString($$"""{{x}} "raw" GetString("in text")""");
var json = """{"k": GetString("no call"), "v": 1}""";
GetString("after");
GetString("");
EOF
$ xvoxlate --omit-header -o - r.cs
2> r.cs:13: warning: interpolated string not extracted: its text is formatted at run time
> #: r.cs:1
> msgid "Raw \"quoted\" text"
> msgstr ""
>
> #: r.cs:2
> msgid "Four \"\"\" quotes"
> msgstr ""
>
> #: r.cs:3
> msgid ""
> "First line\n"
> "  indented \"q\"\n"
> "\n"
> "Last line"
> msgstr ""
>
> #: r.cs:9
> msgid ""
> "crlf one\r\n"
> "crlf two"
> msgstr ""
>
> #: r.cs:15
> msgid "after"
> msgstr ""
>
> #: r.cs:16
> msgid ""
> msgstr ""
