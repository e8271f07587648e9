# Comments before Java keyword calls: which ones reach the message, how
# their lines are cut, and -c with a tag.

=== a comment on the line before the call is kept; a line of code between drops it; blank lines do not
file A.java <<EOF
// right before
s = voxlate ("one");

// dropped by code
int x = 1;
s = voxlate ("two");

/* across a blank line */

s = voxlate ("three");
s = voxlate ("four"); // after the call, so for the next one
s = voxlate ("five");
EOF
$ xvoxlate --omit-header -c -o - A.java
> #. right before
> #: A.java:2
> msgid "one"
> msgstr ""
>
> #: A.java:6
> msgid "two"
> msgstr ""
>
> #. across a blank line
> #: A.java:10
> msgid "three"
> msgstr ""
>
> #: A.java:11
> msgid "four"
> msgstr ""
>
> #. after the call, so for the next one
> #: A.java:12
> msgid "five"
> msgstr ""

=== block comments: leading blanks go, continuation stars stay, an empty one is one empty line
file B.java <<EOF
/**
 * Javadoc style
 *   indented
 */
s = voxlate ("javadoc");
/**/
s = voxlate ("empty");
/*   one line   */ s = voxlate ("same line");
EOF
$ xvoxlate --omit-header -c -o - B.java
> #. *
> #. * Javadoc style
> #. *   indented
> #.
> #: B.java:5
> msgid "javadoc"
> msgstr ""
>
> #.
> #: B.java:7
> msgid "empty"
> msgstr ""
>
> #. one line
> #: B.java:8
> msgid "same line"
> msgstr ""

=== -c with a tag takes the comment from the tag on
file C.java <<EOF
// not this line
// TRANSLATORS: this one
// and this one
s = voxlate ("tagged");
// no tag here
s = voxlate ("untagged");
EOF
$ xvoxlate --omit-header -cTRANSLATORS: -o - C.java
> #. TRANSLATORS: this one
> #. and this one
> #: C.java:4
> msgid "tagged"
> msgstr ""
>
> #: C.java:6
> msgid "untagged"
> msgstr ""

=== Unicode escapes work in comments: an escaped star and slash end a block comment
file D.java <<EOF
/* escaped end \u002a\u002f s = voxlate ("after the comment");
// escaped \u00e9 letter
s = voxlate ("after the line comment");
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -c -o - D.java
> #. escaped end
> #: D.java:1
> msgid "after the comment"
> msgstr ""
>
> #. escaped é letter
> #: D.java:3
> msgid "after the line comment"
> msgstr ""

=== a comment at the end of one file does not reach the first string of the next
file E.java <<EOF
s = voxlate ("first file");
// trailing comment
EOF
file F.java <<EOF
s = voxlate ("second file");
EOF
$ xvoxlate --omit-header -c -o - E.java F.java
> #: E.java:1
> msgid "first file"
> msgstr ""
>
> #: F.java:1
> msgid "second file"
> msgstr ""

=== "xvoxlate:" comments set flags
file G.java <<EOF
// xvoxlate: no-java-format
s = MessageFormat.format (voxlate ("{0} not a format"));
EOF
$ xvoxlate --omit-header -c -o - G.java
> #: G.java:2
> #, no-java-format
> msgid "{0} not a format"
> msgstr ""
