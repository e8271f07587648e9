# Comments before keyword calls: -c takes all, -cTAG from the tag on;
# which comments survive to a call; "xvoxlate:" special comments.

=== -c takes every comment that survives to the call
file c.c <<EOF
/* TRANSLATORS: first line
   second line */
puts (voxlate ("tagged"));
// plain comment
puts (voxlate ("plain"));
/* dropped comment */
x = 1;
puts (voxlate ("no comment"));
f (); /* end of line */
puts (voxlate ("after code comment"));
/* one */ /* two */
puts (voxlate ("two comments"));
/*
 * starred
 *   indented
 */
puts (voxlate ("starred"));
EOF
$ xvoxlate --omit-header -o - -c c.c
> #. TRANSLATORS: first line
> #. second line
> #: c.c:3
> msgid "tagged"
> msgstr ""
>
> #. plain comment
> #: c.c:5
> msgid "plain"
> msgstr ""
>
> #: c.c:8
> msgid "no comment"
> msgstr ""
>
> #. end of line
> #: c.c:10
> msgid "after code comment"
> msgstr ""
>
> #. one
> #. two
> #: c.c:12
> msgid "two comments"
> msgstr ""
>
> #.
> #. * starred
> #. *   indented
> #.
> #: c.c:17
> msgid "starred"
> msgstr ""

=== -cTAG and --add-comments=TAG start at the tag; lines before it are dropped
file t.c <<EOF
/* Not this one.
   See TRANSLATORS: take this
   and this */
puts (voxlate ("tagged"));
/* no tag here */
puts (voxlate ("untagged"));
EOF
$ xvoxlate --omit-header -o - -cTRANSLATORS: t.c
> #. TRANSLATORS: take this
> #. and this
> #: t.c:4
> msgid "tagged"
> msgstr ""
>
> #: t.c:6
> msgid "untagged"
> msgstr ""
$ xvoxlate --omit-header -o - '--add-comments= TRANSLATORS:' t.c
> #. TRANSLATORS: take this
> #. and this
> #: t.c:4
> msgid "tagged"
> msgstr ""
>
> #: t.c:6
> msgid "untagged"
> msgstr ""
$ xvoxlate --omit-header -o - t.c
> #: t.c:4
> msgid "tagged"
> msgstr ""
>
> #: t.c:6
> msgid "untagged"
> msgstr ""

=== a comment seen twice is listed once, two different ones both
file d.c <<EOF
/* same */
voxlate ("twice");
/* same */
voxlate ("twice");
/* other */
voxlate ("twice");
EOF
$ xvoxlate --omit-header -o - -c d.c
> #. same
> #. other
> #: d.c:2 d.c:4 d.c:6
> msgid "twice"
> msgstr ""

=== a comment before a directive does not reach the code after it
file p.c <<EOF
/* lost */
#include <stdio.h>
voxlate ("after include");
EOF
$ xvoxlate --omit-header -o - -c p.c
> #: p.c:3
> msgid "after include"
> msgstr ""

=== xvoxlate: special comments set flags and are not copied; others are
file s.c <<EOF
/* xvoxlate: no-c-format */
printf (voxlate ("%d special"), 1);
/* xvoxlate: hello world */
puts (voxlate ("ordinary"));
/* xvoxlate: c-format */
puts (voxlate ("declared %s"));
/* xvoxlate: range: 0..5 */
printf (voxlate ("%d ranged"), 1);
/* xvoxlate: range: 3..10 */
printf (voxlate ("%d ranged"), 1);
EOF
$ xvoxlate --omit-header -o - -c s.c
> #: s.c:2
> #, no-c-format
> msgid "%d special"
> msgstr ""
>
> #. xvoxlate: hello world
> #: s.c:4
> msgid "ordinary"
> msgstr ""
>
> #: s.c:6
> #, c-format
> msgid "declared %s"
> msgstr ""
>
> #: s.c:8 s.c:10
> #, c-format, range: 0..10
> msgid "%d ranged"
> msgstr ""
