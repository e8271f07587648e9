# E4X XML literals: followed far enough to know where code resumes, so
# that a slash after them is read right and embedded expressions are
# scanned.

=== elements, markup and embedded expressions
file x.js <<EOF
var x = <a>{_("t")}</a>; _("after xml");
var x = <br/>; var y = /"/; _("t2");
x = <!-- a -->; _("comment skipped");
x = <![CDATA[ "not a string" ]]>; _("cdata skipped");
x = <?xml version="1.0"?>; _("pi skipped");
var e = <e a="v" b='w'/>; var z = /'/; _("after attributes");
f(<p>Hello {_("embedded")} world</p>);
if (a < b) _("less than");
EOF
$ xvoxlate --omit-header -o - x.js
> #: x.js:1
> msgid "t"
> msgstr ""
>
> #: x.js:1
> msgid "after xml"
> msgstr ""
>
> #: x.js:2
> msgid "t2"
> msgstr ""
>
> #: x.js:3
> msgid "comment skipped"
> msgstr ""
>
> #: x.js:4
> msgid "cdata skipped"
> msgstr ""
>
> #: x.js:5
> msgid "pi skipped"
> msgstr ""
>
> #: x.js:6
> msgid "after attributes"
> msgstr ""
>
> #: x.js:7
> msgid "embedded"
> msgstr ""
>
> #: x.js:8
> msgid "less than"
> msgstr ""

=== malformed markup warns and reads on
file m.js <<EOF
x = <!-- a -- b -->
EOF
file -n n.js <<EOF
x = <!-- never closed
EOF
$ xvoxlate --force-po --omit-header -o - m.js n.js
2> m.js:1: warning: -- is not allowed
2> n.js:1: warning: unterminated XML markup

=== the state of the tokenizer does not carry from one file to the next
# a.js ends inside an embedded expression, after a name.
file a.js <<EOF
var x = <a>{last
EOF
file b.js <<EOF
/"/.test(s); var y = (<b>z</b>); _("second file");
EOF
$ xvoxlate --omit-header -o - a.js b.js
> #: b.js:1
> msgid "second file"
> msgstr ""

=== non-ASCII text inside XML in ASCII mode gets the ordinary diagnostic
file -e c.js <<EOF
var x = <a>caf\xc3\xa9</a>;
EOF
file -e t.js <<EOF
var x = <a b="\xc3\xa9"/>;
EOF
$ xvoxlate -o - c.js
2> Non-ASCII character at ./c.js:1.
2> Please specify the source encoding through --from-code
2>
? 1
$ xvoxlate -o - t.js
2> Non-ASCII string at ./t.js:1.
2> Please specify the source encoding through --from-code
2>
? 1
$ xvoxlate --from-code=UTF-8 --force-po --omit-header -o - c.js t.js
