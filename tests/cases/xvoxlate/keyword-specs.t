# Keyword specifications and how a call is matched to one of a keyword's
# shapes.

=== shapes: msgid, context, plural, total count, glib context, comments
file k.c <<EOF
f("a");
f("c", "m");
t("x", "y", "z");
t("x2", "y2");
h("menu|Open");
cm("with comment");
p("s", "pl");
EOF
$ xvoxlate -k -kf -kf:1c,2,2t -kt:1,2t -kh:1g '-kcm:1,"keyword note"' -kp:0,2 --omit-header -o - k.c
> #: k.c:1
> msgid "a"
> msgstr ""
>
> #: k.c:2
> msgctxt "c"
> msgid "m"
> msgstr ""
>
> #: k.c:4
> msgid "x2"
> msgstr ""
>
> #: k.c:5
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #. keyword note
> #: k.c:6
> msgid "with comment"
> msgstr ""
>
> #: k.c:7
> msgid "s"
> msgid_plural "pl"
> msgstr[0] ""
> msgstr[1] ""

=== two shapes completed by one call: reported, the first one taken
file k.c <<EOF
g("a", "b", "c");
EOF
$ xvoxlate -k -kg:1,2 -kg:2,3 --omit-header -o - k.c
2> k.c:1: ambiguous argument specification for keyword 'g'
> #: k.c:1
> msgid "a"
> msgid_plural "b"
> msgstr[0] ""
> msgstr[1] ""

=== glib contexts that are missing or do not agree
file k.c <<EOF
h("Open");
n("a|one", "b|many", 2);
n("one", "many", 2);
EOF
$ xvoxlate -k -kh:1g -kn:1g,2g --omit-header -o - k.c
2> k.c:1: warning: missing context for keyword 'h'
2> k.c:2: context mismatch between singular and plural form
2> k.c:3: warning: missing context for keyword 'n'
2> k.c:3: warning: missing context for plural argument of keyword 'n'
> #: k.c:1
> msgid "Open"
> msgstr ""
>
> #: k.c:2
> msgctxt "a"
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.c:3
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""

=== repeating a shape replaces its comments; keyword comments come last, once
file k.c <<EOF
/* source note */
f("x");
f("x");
EOF
$ xvoxlate -c -k '-kf:1,"old"' '-kf:1,"new"' --omit-header -o - k.c
> #. source note
> #. new
> #: k.c:2 k.c:3
> msgid "x"
> msgstr ""

=== invalid specifications become names; names with a colon are dropped
file k.c <<EOF
f("a", "b");
f:2c("c");
EOF
$ xvoxlate -k -kf:x -kf:2c -kf:1,2,3 -kzz --omit-header --force-po -o - k.c
