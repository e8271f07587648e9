# JavaScript string literals and their escapes; "+" joins literals,
# adjacency does not.

=== joining and escapes
file s.js <<EOF
_("a" + "b" + 'c');
_("a" "b");
_('\x4' + '\q' + "\u00e9" + '\u12' + "\x41\101\0");
_("\b\f\n\r\t\v|\\|\"|\'");
_("\ud83d\ude00" + '\ud83d!');
_("a\
b");
_("c" + x + "d");
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - s.js
> #: s.js:1
> msgid "abc"
> msgstr ""
>
> #: s.js:2
> msgid "a"
> msgstr ""
>
> #: s.js:3
> msgid "x4qéu12AA"
> msgstr ""
>
> #: s.js:4
> msgid ""
> "\b\f\n"
> "\r\t\v|\\|\"|'"
> msgstr ""
>
> #: s.js:5
> msgid "😀�!"
> msgstr ""
>
> #: s.js:6
> msgid "ab"
> msgstr ""
>
> #: s.js:8
> msgid "c"
> msgstr ""

=== unterminated strings end at the line end with a warning (naming the next line), or at the end of the file
file u.js <<EOF
_("abc
_('x');
EOF
file -n e.js <<EOF
_("at the end
EOF
$ xvoxlate --omit-header -o - u.js e.js
2> u.js:2: warning: unterminated string
> #: u.js:2
> msgid "x"
> msgstr ""
>
> #: u.js:1
> msgid "abc"
> msgstr ""
>
> #: e.js:1
> msgid "at the end"
> msgstr ""

=== a backslash before a CR LF line end continues a string as before a newline
$ printf 'var a = _("Line \\\r\ncontinued") + _(`t \\\r\nu`);\r\n_("after");\r\n' > c.js && xvoxlate --omit-header -o - c.js
> #: c.js:1
> msgid "Line continued"
> msgstr ""
>
> #: c.js:2
> msgid "t u"
> msgstr ""
>
> #: c.js:4
> msgid "after"
> msgstr ""

=== a code point escape in braces, in strings and templates; a malformed one keeps its text without the backslash
$ printf '_("\\u{1F600}|\\u{e9}|\\u{0041}|\\u{}|\\u{110000}|\\u{12|\\u{g}");\n_(`\\u{2014}x`);\n' > b.js && xvoxlate --omit-header -o - b.js
> #: b.js:1
> msgid "😀|é|A|u{}|u{110000}|u{12|u{g}"
> msgstr ""
>
> #: b.js:2
> msgid "—x"
> msgstr ""
