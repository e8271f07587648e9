# C# preprocessor lines are skipped wherever a line starts with "#"
# after white space: on the first line, after tabs, and right after
# another preprocessor line too.

=== preprocessor lines and the strings on them are skipped
file A.cs <<EOF
#region Strings
#if DEBUG
#error "an error text"
	#warning "after a tab"
    #pragma warning disable 1591
  #   define SPACED
#endregion
GetString ("code");
x = 1; #notadirective GetString ("after code on the line");
EOF
$ xvoxlate --omit-header -o - A.cs
> #: A.cs:8
> msgid "code"
> msgstr ""
>
> #: A.cs:9
> msgid "after code on the line"
> msgstr ""

=== a "#" at the start of a line inside a verbatim string or a comment is not a directive
file B.cs <<EOF
GetString (@"line one
#not a directive");
/* comment
#not a directive either */ GetString ("after the comment");
EOF
$ xvoxlate --omit-header -o - B.cs
> #: B.cs:1
> msgid ""
> "line one\n"
> "#not a directive"
> msgstr ""
>
> #: B.cs:4
> msgid "after the comment"
> msgstr ""

=== a comment before a preprocessor line still reaches the call after it
file C.cs <<EOF
// Translators: about the call
#if DEBUG
GetString ("with comment");
#endif
EOF
$ xvoxlate --omit-header -c -o - C.cs
> #. Translators: about the call
> #: C.cs:3
> msgid "with comment"
> msgstr ""

=== a preprocessor line after Unicode spaces, and after a byte-order mark on the first line
file -e D.cs <<EOF
\xef\xbb\xbf#region Start\n\xc2\xa0\xe3\x80\x80#if X\nGetString ("after");\n#endregion\n
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - D.cs
> #: D.cs:3
> msgid "after"
> msgstr ""

=== tokens after skipped preprocessor lines carry their own line
file E.cs <<EOF
GetString (
#if X
#else
"after two directives"
#endif
}
EOF
$ xvoxlate --omit-header -o - E.cs
2> E.cs:6: warning: '}' found where ')' was expected
> #: E.cs:4
> msgid "after two directives"
> msgstr ""
