# Comments of Common Lisp sources as extracted comments: which comment
# lines reach a string, and how they are trimmed.

=== a comment right before a call reaches its string; a form on a later line drops it
file a.lisp <<EOF
;;; TRANSLATORS: the greeting
(voxlate "Hello")
;; dropped: a form follows on a later line
(setq x 1)
(voxlate "World")
(setq y 2) ; at the end of a code line
(voxlate "Next")
EOF
$ xvoxlate --omit-header -c -o - a.lisp
> #. TRANSLATORS: the greeting
> #: a.lisp:2
> msgid "Hello"
> msgstr ""
>
> #: a.lisp:5
> msgid "World"
> msgstr ""
>
> #. at the end of a code line
> #: a.lisp:7
> msgid "Next"
> msgstr ""

=== block comments nest; each line is one comment line without its leading blanks
file a.lisp <<EOF
#| outer
   #| inner |#
   still outer   |#
(voxlate "after blocks")
EOF
$ xvoxlate --omit-header -c -o - a.lisp
> #. outer
> #. #| inner |#
> #. still outer
> #: a.lisp:4
> msgid "after blocks"
> msgstr ""

=== a comment tag selects the lines from the tagged one on
file a.lisp <<EOF
;; unrelated
;; TRANSLATORS: keep
;;   this too
(voxlate "tagged")
EOF
$ xvoxlate --omit-header -cTRANSLATORS: -o - a.lisp
> #. TRANSLATORS: keep
> #. this too
> #: a.lisp:4
> msgid "tagged"
> msgstr ""

=== a comment inside a call reaches the string after it; comments do not cross files
file a.lisp <<EOF
(voxlate ; inside
 "inner")
;; at the end of the first file
EOF
file b.lisp <<EOF
(voxlate "in the second file")
EOF
$ xvoxlate --omit-header -c -o - a.lisp b.lisp
> #. inside
> #: a.lisp:2
> msgid "inner"
> msgstr ""
>
> #: b.lisp:1
> msgid "in the second file"
> msgstr ""

=== a special comment sets the format flag
file a.lisp <<EOF
;; xvoxlate: no-lisp-format
(voxlate "~A not a format")
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:2
> #, no-lisp-format
> msgid "~A not a format"
> msgstr ""

=== CR LF line ends: the CR is no part of a line or block comment line
file -e a.lisp <<EOF
;; TRANSLATORS: a line comment\r
(voxlate "one")\r
#| TRANSLATORS: a block\r
   on two lines |#\r
(voxlate "two")\r
EOF
$ xvoxlate --omit-header -c -o - a.lisp
> #. TRANSLATORS: a line comment
> #: a.lisp:2
> msgid "one"
> msgstr ""
>
> #. TRANSLATORS: a block
> #. on two lines
> #: a.lisp:5
> msgid "two"
> msgstr ""
