# Comments before C# keyword calls: which ones reach the message, how
# their lines are cut, and -c with a tag.

=== the comment rule: the line before the call; code between drops it; blank lines do not
file A.cs <<EOF
/// <summary>
/// XML documentation
/// </summary>
s = GetString ("documented");

// dropped by code
int x = 1;
s = GetString ("two");

/* across a blank line */

s = GetString ("three");
/**/
s = GetString ("empty comment");
/*
 * starred
 */
s = GetString ("starred");
EOF
$ xvoxlate --omit-header -c -o - A.cs
> #. / <summary>
> #. / XML documentation
> #. / </summary>
> #: A.cs:4
> msgid "documented"
> msgstr ""
>
> #: A.cs:8
> msgid "two"
> msgstr ""
>
> #. across a blank line
> #: A.cs:12
> msgid "three"
> msgstr ""
>
> #.
> #: A.cs:14
> msgid "empty comment"
> msgstr ""
>
> #.
> #. * starred
> #.
> #: A.cs:18
> msgid "starred"
> msgstr ""

=== -c with a tag takes the comment from the tag on
file B.cs <<EOF
// not this line
// TRANSLATORS: this one
// and this one
s = GetString ("tagged");
EOF
$ xvoxlate --omit-header -cTRANSLATORS: -o - B.cs
> #. TRANSLATORS: this one
> #. and this one
> #: B.cs:4
> msgid "tagged"
> msgstr ""

=== a comment at the end of one file does not reach the first string of the next
file C.cs <<EOF
s = GetString ("first file");
// trailing comment
EOF
file D.cs <<EOF
s = GetString ("second file");
EOF
$ xvoxlate --omit-header -c -o - C.cs D.cs
> #: C.cs:1
> msgid "first file"
> msgstr ""
>
> #: D.cs:1
> msgid "second file"
> msgstr ""
