# Shell comments: the lines directly above a message become its
# extracted comments with -c; a code line between drops them.

=== a comment block above a call, a code line between, a comment on the code line
file c.sh <<EOF
# TRANSLATORS: first line
#   second line, 'quotes' and "quotes" do not count   
voxlate 'commented'
# dropped by the code line below
x=1
voxlate 'uncommented'
echo "#not a comment" # trailing comment
voxlate 'after a trailing comment'
echo a#b; voxlate 'hash inside a word'
EOF
$ xvoxlate --omit-header -c -o - c.sh
> #. TRANSLATORS: first line
> #. second line, 'quotes' and "quotes" do not count
> #: c.sh:3
> msgid "commented"
> msgstr ""
>
> #: c.sh:6
> msgid "uncommented"
> msgstr ""
>
> #. trailing comment
> #: c.sh:8
> msgid "after a trailing comment"
> msgstr ""
>
> #: c.sh:9
> msgid "hash inside a word"
> msgstr ""
$ xvoxlate --omit-header -cTRANSLATORS: --no-location -o - c.sh
> #. TRANSLATORS: first line
> #. second line, 'quotes' and "quotes" do not count
> msgid "commented"
> msgstr ""
>
> msgid "uncommented"
> msgstr ""
>
> msgid "after a trailing comment"
> msgstr ""
>
> msgid "hash inside a word"
> msgstr ""

=== a special comment sets the format flag
file f.sh <<EOF
# xvoxlate: no-sh-format
voxlate 'Cost: $5'
EOF
$ xvoxlate --omit-header --no-location -o - f.sh
> #, no-sh-format
> msgid "Cost: $5"
> msgstr ""

=== a comment at the end of one file does not reach the first message of the next
file a.sh <<EOF
voxlate 'a'
# last line of a.sh
EOF
file b.sh <<EOF
voxlate 'b'
EOF
$ xvoxlate --omit-header -c --no-location -o - a.sh b.sh
> msgid "a"
> msgstr ""
>
> msgid "b"
> msgstr ""

=== a backslash at the end of a comment line does not continue the comment
file b.sh <<EOF
# a comment ending in a backslash \
voxlate 'next line'
x=1 # trailing \
voxlate 'after a trailing comment'
EOF
$ xvoxlate --omit-header -c -o - b.sh
> #. a comment ending in a backslash \
> #: b.sh:2
> msgid "next line"
> msgstr ""
>
> #. trailing \
> #: b.sh:4
> msgid "after a trailing comment"
> msgstr ""
