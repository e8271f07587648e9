# Operation mode: exclusion files, joining an existing template, sorting,
# translation placeholders, special comments.

=== an exclusion file keeps its messages out, whatever comes with them
file ex.po <<EOF
msgid "a"
msgstr "ignored"

msgctxt "menu"
msgid "Open"
msgstr ""
EOF
file a.c <<EOF
/* comment */ voxlate("a"); nvoxlate("a", "as", n);
pvoxlate("menu", "Open"); voxlate("Open"); voxlate("b");
EOF
$ xvoxlate -c -x ex.po --omit-header -o - a.c
> #: a.c:2
> msgid "Open"
> msgstr ""
>
> #: a.c:2
> msgid "b"
> msgstr ""

=== an exclusion file with errors fails the run and writes nothing
file bad.po <<EOF
msgid "a"
msgstr "b
EOF
file dom.po <<EOF
domain "d"
msgid "a"
msgstr ""
EOF
file messages.po <<EOF
old
EOF
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate -x bad.po a.c
2> bad.po:2: end-of-line within string
2> xvoxlate: found 1 fatal error
? 1
$ xvoxlate -x dom.po a.c
2> dom.po:1: this file may not contain domain directives
2> xvoxlate: found 1 fatal error
? 1
$ xvoxlate -x missing.po a.c
2> xvoxlate: error while opening "missing.po" for reading: No such file or directory
? 1
$ cat messages.po
> old

=== joining keeps the existing entries and merges new occurrences into them
file messages.po <<EOF
# translator note
#. extracted
#: old.c:5
#, c-format
msgid "a"
msgstr ""

#: old.c:7
msgid "old"
msgstr ""
EOF
file a.c <<EOF
voxlate("a"); voxlate("b");
EOF
$ xvoxlate -j --omit-header a.c && cat messages.po
> # translator note
> #. extracted
> #: old.c:5 a.c:1
> #, c-format
> msgid "a"
> msgstr ""
>
> #: old.c:7
> msgid "old"
> msgstr ""
>
> #: a.c:1
> msgid "b"
> msgstr ""

=== joining a file that does not exist
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate -j -d new a.c
2> xvoxlate: error while opening "./new.po" for reading: No such file or directory
? 1

=== sorting by msgid and by file position
file b.c <<EOF
voxlate("zebra");
voxlate("apple");
EOF
file a.c <<EOF
voxlate("mango");
EOF
$ xvoxlate --omit-header -o - b.c a.c | grep msgid
> msgid "zebra"
> msgid "apple"
> msgid "mango"
$ xvoxlate -s --omit-header -o - b.c a.c | grep msgid
> msgid "apple"
> msgid "mango"
> msgid "zebra"
$ xvoxlate -F --omit-header -o - b.c a.c | grep msgid
> msgid "mango"
> msgid "zebra"
> msgid "apple"

=== translation placeholders from -m and -M
file a.c <<EOF
voxlate("one"); nvoxlate("file", "files", n);
EOF
$ xvoxlate -m --omit-header -o - a.c | grep msgstr
> msgstr "one"
> msgstr[0] "file"
> msgstr[1] "files"
$ xvoxlate -mPRE -MSUF --omit-header -o - a.c | grep msgstr
> msgstr "PREoneSUF"
> msgstr[0] "PREfileSUF"
> msgstr[1] "PREfilesSUF"
$ xvoxlate --msgstr-suffix=SUF --omit-header -o - a.c | grep msgstr
> msgstr "oneSUF"
> msgstr[0] "fileSUF"
> msgstr[1] "filesSUF"

=== special comments set flags and ranges; others stay comments
file j.c <<EOF
/* xvoxlate: no-c-format */
printf(voxlate("%d one"));
/* xvoxlate: range: 0..5 */
voxlate("r");
/* xvoxlate: range: 3..10 */
voxlate("r");
/* xvoxlate: nothing here */
voxlate("s");
EOF
$ xvoxlate --omit-header -o - j.c
> #: j.c:2
> #, no-c-format
> msgid "%d one"
> msgstr ""
>
> #: j.c:4 j.c:6
> #, range: 0..10
> msgid "r"
> msgstr ""
>
> #: j.c:8
> msgid "s"
> msgstr ""
$ xvoxlate -c --omit-header -o - j.c | grep '^#\.'
> #. xvoxlate: nothing here

=== the same comment before two occurrences is kept once, different ones both
file a.c <<EOF
/* note */
voxlate("r");
/* note */
voxlate("r");
/* other */
voxlate("r");
EOF
$ xvoxlate -c --omit-header -o - a.c
> #. note
> #. other
> #: a.c:2 a.c:4 a.c:6
> msgid "r"
> msgstr ""

=== a comment tag takes the lines from the tagged one on
file a.c <<EOF
/* skipped line
   TRANSLATORS: first
   second */
voxlate("r");
/* no tag here */
voxlate("s");
EOF
$ xvoxlate -cTRANSLATORS: --omit-header -o - a.c | grep '^#\.'
> #. TRANSLATORS: first
> #. second
$ xvoxlate -c --omit-header -o - a.c | grep '^#\.'
> #. skipped line
> #. TRANSLATORS: first
> #. second
> #. no tag here

=== joining a non-ASCII template converts it to UTF-8
file -e messages.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

#: old.c:1
msgid "caf\xe9"
msgstr ""
EOF
file a.c <<EOF
voxlate("b");
EOF
$ xvoxlate -j a.c && sed -n -e '/charset/p' -e '/^msgid "[^"]/p' messages.po
> "Content-Type: text/plain; charset=UTF-8\n"
> msgid "café"
> msgid "b"
