# C++ literal forms: encoding prefixes, raw strings and digit separators.
# A prefix does not stop adjacent literals from joining; a raw string's
# characters are taken as written; a "'" between digits does not open a
# character constant.

=== encoding prefixes L, u8, u and U join with their neighbours
file p.cpp <<EOF
voxlate (L"wide " L"joined");
voxlate (u8"utf-8 " "and plain " u"utf-16 " U"utf-32");
voxlate (L"first line\n"
         L"second line");
voxlate (L'x' == c ? "after a prefixed character" : "no");
voxlate ("kept" S"not a prefix");
EOF
$ xvoxlate --omit-header -o - p.cpp
> #: p.cpp:1
> msgid "wide joined"
> msgstr ""
>
> #: p.cpp:2
> msgid "utf-8 and plain utf-16 utf-32"
> msgstr ""
>
> #: p.cpp:3
> msgid ""
> "first line\n"
> "second line"
> msgstr ""
>
> #: p.cpp:5
> msgid "after a prefixed character"
> msgstr ""
>
> #: p.cpp:6
> msgid "kept"
> msgstr ""

=== raw strings keep backslashes, quotes, comments and newlines as written
file r.cpp <<EOF
voxlate (R"(C:\path\n \u00e9 /* not a comment */)");
voxlate (R"sep(a "quoted" word, and )" inside)sep");
voxlate (R"(two
lines)" " joined");
voxlate (u8R"x(prefixed)x" LR"(wide)");
voxlate ("after");
EOF
$ xvoxlate --omit-header -o - r.cpp
> #: r.cpp:1
> msgid "C:\\path\\n \\u00e9 /* not a comment */"
> msgstr ""
>
> #: r.cpp:2
> msgid "a \"quoted\" word, and )\" inside"
> msgstr ""
>
> #: r.cpp:3
> msgid ""
> "two\n"
> "lines joined"
> msgstr ""
>
> #: r.cpp:5
> msgid "prefixedwide"
> msgstr ""
>
> #: r.cpp:6
> msgid "after"
> msgstr ""

=== a raw-string delimiter with a blank is an ordinary literal; an unclosed raw string runs to the end
file bad.cpp <<EOF
voxlate (R"has space(x)has space");
voxlate ("next");
voxlate (R"(never closed)
voxlate ("swallowed");
EOF
$ xvoxlate --omit-header -o - bad.cpp
> #: bad.cpp:1
> msgid "has space(x)has space"
> msgstr ""
>
> #: bad.cpp:2
> msgid "next"
> msgstr ""
>
> #: bad.cpp:3
> msgid ""
> "never closed)\n"
> "voxlate (\"swallowed\");\n"
> msgstr ""
2> bad.cpp:3: warning: unterminated string literal

=== digit separators stay inside numbers, also in a #line directive
file d.cpp <<EOF
int n = 1'000'000; voxlate ("same line");
long m = 0xFF'FF'FF'FFull; voxlate ("hex");
double x = 3.141'592e+1'0; voxlate ("float");
c = 1'/'; voxlate ("after a character constant");
#line 1'000 "moved.cpp"
voxlate ("moved");
EOF
$ xvoxlate --omit-header -o - d.cpp
> #: d.cpp:1
> msgid "same line"
> msgstr ""
>
> #: d.cpp:2
> msgid "hex"
> msgstr ""
>
> #: d.cpp:3
> msgid "float"
> msgstr ""
>
> #: d.cpp:4
> msgid "after a character constant"
> msgstr ""
>
> #: moved.cpp:1000
> msgid "moved"
> msgstr ""
