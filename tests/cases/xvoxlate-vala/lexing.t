# How the Vala lexer reads "/": a regular-expression literal after "=",
# "(", "," and the other operators that start an operand, a division after
# a name, a number or ")".  The kind of the last token is reset at the
# start of every file.

=== a regular expression may hold "/" (escaped), "(" and "," without disturbing the call
file r.vala <<EOF
var r = /a\/(b,c/i;
f (/(,/, _("after regex"));
g (_("one"), /x(/);
var d = total / 2; _("after division");
var e = (a) / (b) / 3; _("after parentheses");
EOF
$ xvoxlate --omit-header -o - r.vala
> #: r.vala:2
> msgid "after regex"
> msgstr ""
>
> #: r.vala:3
> msgid "one"
> msgstr ""
>
> #: r.vala:4
> msgid "after division"
> msgstr ""
>
> #: r.vala:5
> msgid "after parentheses"
> msgstr ""

=== a regular expression that reaches the end of the file warns
file u.vala <<EOF
_("before");
var r = /never closed (
EOF
$ xvoxlate --omit-header -o - u.vala
2> u.vala:3: warning: regular expression literal terminated too early
> #: u.vala:1
> msgid "before"
> msgstr ""

=== how one file ends does not change how the next one is read
file a.vala <<EOF
var x =
EOF
file b.vala <<EOF
/ 2; _("found"); y = a / b;
EOF
$ xvoxlate --omit-header -o - a.vala b.vala
> #: b.vala:1
> msgid "found"
> msgstr ""

=== comments: a comment directly before a call reaches it; one followed by other code does not
file c.vala <<EOF
// TRANSLATORS: greeting
print (_("Hello"));
/* block
   comment */
print (_("Block"));
// dropped
x = 1;
print (_("No comment"));
f (); /* end of line */
print (_("End of line"));
EOF
$ xvoxlate --omit-header -o - -c c.vala
> #. TRANSLATORS: greeting
> #: c.vala:2
> msgid "Hello"
> msgstr ""
>
> #. block
> #. comment
> #: c.vala:5
> msgid "Block"
> msgstr ""
>
> #: c.vala:8
> msgid "No comment"
> msgstr ""
>
> #. end of line
> #: c.vala:10
> msgid "End of line"
> msgstr ""
$ xvoxlate --omit-header -o - -cTRANSLATORS: c.vala | head -n 8
> #. TRANSLATORS: greeting
> #: c.vala:2
> msgid "Hello"
> msgstr ""
>
> #: c.vala:5
> msgid "Block"
> msgstr ""

=== CR LF line ends read like LF ones: joined literals, a regular expression after "=", comments
file -e w.vala <<EOF
// TRANSLATORS: joined\r
print (_("one " +\r
         "two"));\r
var r =\r
  /a"b/;\r
/* block\r
   two */\r
print (_("after"));\r
EOF
$ xvoxlate --omit-header -c -o - w.vala
> #. TRANSLATORS: joined
> #: w.vala:2
> msgid "one two"
> msgstr ""
>
> #. block
> #. two
> #: w.vala:8
> msgid "after"
> msgstr ""
