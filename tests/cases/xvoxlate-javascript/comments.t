# Comments: line comments and each line of a block comment become comment
# lines; a comment reaches a call when no code line stands between them.

=== which comments reach a call
file c.js <<EOF
// TRANSLATORS: a line comment
_("one");
/* first line
 * second line */
_("two");
/* dropped */
x = 1;
_("no comment");
f(); // end of line
_("next line");
a/**/b; _("a comment is no character");
/* never closed
_("inside the comment");
EOF
$ xvoxlate -c --omit-header -o - c.js
> #. TRANSLATORS: a line comment
> #: c.js:2
> msgid "one"
> msgstr ""
>
> #. first line
> #. * second line
> #: c.js:5
> msgid "two"
> msgstr ""
>
> #: c.js:8
> msgid "no comment"
> msgstr ""
>
> #. end of line
> #: c.js:10
> msgid "next line"
> msgstr ""
>
> #.
> #: c.js:11
> msgid "a comment is no character"
> msgstr ""
$ xvoxlate -cTRANSLATORS --omit-header -o - c.js | grep '^#\.'
> #. TRANSLATORS: a line comment

=== a CR LF line end is one line end: its carriage return is no part of a line comment
$ printf '// crlf\r\n_("x")\r\n' > r.js && xvoxlate -c --omit-header -o - r.js | od -c | sed -n 1p
> 0000000   #   .       c   r   l   f  \n   #   :       r   .   j   s   :
