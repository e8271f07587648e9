# The Scheme reader: keywords with module prefixes, the flag table by the
# whole name, numbers and symbols, string escapes, comments and the "#"
# syntaxes.

=== a module prefix is dropped to match a keyword, case is kept; flags need the whole name
file a.scm <<EOF
(voxlate "plain")
(i18n:voxlate "prefixed")
(a:b:voxlate "after the last colon")
(VOXLATE "upper case")
(format #t (voxlate "flagged") x)
(format #t (i18n:voxlate "not flagged") x)
EOF
$ xvoxlate --omit-header -o - a.scm
> #: a.scm:1
> msgid "plain"
> msgstr ""
>
> #: a.scm:2
> msgid "prefixed"
> msgstr ""
>
> #: a.scm:3
> msgid "after the last colon"
> msgstr ""
>
> #: a.scm:5
> #, scheme-format
> msgid "flagged"
> msgstr ""
>
> #: a.scm:6
> msgid "not flagged"
> msgstr ""
$ xvoxlate --omit-header --flag=i18n:voxlate:1:no-scheme-format --flag=voxlate:1:no-scheme-format -o - a.scm | grep -B1 '^msgid "pre\|^msgid "pla' | grep -v '^--'
> #, no-scheme-format
> msgid "plain"
> #, no-scheme-format
> msgid "prefixed"

=== -k drops one module prefix; a name with a further colon is ignored
file a.scm <<EOF
(tr "a")
(Tr "b")
(m:tr2 "c" "d")
(x:y:z "e")
EOF
$ xvoxlate --omit-header -k --keyword=mod:tr --keyword=mod::tr2:2 --keyword=x:y:z -o - a.scm | sed -n 's/^msgid //p'
> "a"
> "d"

=== numbers are never calls; symbols that look like numbers are
$ for t in 12 -5 1.5 .5 1.5e3 1e3 1d2 1/2 -3/4 1@2 1+2i 1-i +i -2.5i 1.5+2.5i 1#.# 1+ 1/0 1/ 1.2.3 1e . .. - + 1a 3i; do printf '(%s "%s")\n' "$t" "$t" > t.scm; xvoxlate --omit-header --keyword="$t" -o - t.scm | sed -n 's/^msgid //p'; done
> "1+"
> "1/0"
> "1/"
> "1.2.3"
> "1e"
> ".."
> "-"
> "+"
> "1a"
> "3i"

=== string escapes; an escape giving NUL cuts the string with a warning
file a.scm <<EOF
(voxlate "tab\tbell\a quote\" back\\ q\q end\
joined")
(voxlate "before\0after")
EOF
$ xvoxlate --omit-header -o - a.scm
2> a.scm:3: warning: string holds a NUL byte; its text is cut there
> #: a.scm:1
> msgid "tab\tbell\a quote\" back\\ qq endjoined"
> msgstr ""
>
> #: a.scm:3
> msgid "before"
> msgstr ""
# A marked string under --extract-all is filed at once and through its
# call: still one warning.
file a.scm <<EOF
(voxlate _"marked\0cut")
EOF
$ xvoxlate --omit-header -a -o - a.scm
2> a.scm:1: warning: string holds a NUL byte; its text is cut there
> #: a.scm:1
> msgid "marked"
> msgstr ""

=== "#!" comments anywhere, nested "#|" comments, and "#;"-like syntaxes that do not end the scan
file a.scm <<EOF
(voxlate "before")
#! a comment
   in the middle !#
(voxlate "after bang")
#| outer #| inner |# |#
(voxlate "after block")
#u8(1 2 3) #vu8(4) #(1 (voxlate "in a vector")) #\( #\x41 #\space #t #false
#:key #&box #*bits #1=(voxlate "labelled") #1# #'(voxlate "syntax")
#e(1 2) #xFF #e1.5
(voxlate "last")
EOF
$ xvoxlate --omit-header -c -o - a.scm
> #: a.scm:1
> msgid "before"
> msgstr ""
>
> #. a comment
> #. in the middle
> #: a.scm:4
> msgid "after bang"
> msgstr ""
>
> #. outer #| inner |#
> #: a.scm:6
> msgid "after block"
> msgstr ""
>
> #: a.scm:7
> msgid "in a vector"
> msgstr ""
>
> #: a.scm:8
> msgid "labelled"
> msgstr ""
>
> #: a.scm:8
> msgid "syntax"
> msgstr ""
>
> #: a.scm:10
> msgid "last"
> msgstr ""

=== a symbol written between "#{" and "}#" is an ordinary symbol
file a.scm <<EOF
(#{voxlate}# "braced")
(#{vox}late}# "brace inside")
(#{vox\}#late}# "escaped end")
EOF
$ xvoxlate --omit-header -k --keyword=vox}late --keyword=vox}#late -kvoxlate -o - a.scm | sed -n 's/^msgid //p'
> "braced"
> "brace inside"
> "escaped end"

=== CR LF line ends: the CR is no part of a comment line
file -e a.scm <<EOF
;; TRANSLATORS: the title\r
(voxlate "Title")\r
#!\r
TRANSLATORS: in a "#!" comment\r
!#\r
(voxlate "Other")\r
EOF
$ xvoxlate --omit-header -c -o - a.scm
> #. TRANSLATORS: the title
> #: a.scm:2
> msgid "Title"
> msgstr ""
>
> #.
> #. TRANSLATORS: in a "#!" comment
> #.
> #: a.scm:6
> msgid "Other"
> msgstr ""
