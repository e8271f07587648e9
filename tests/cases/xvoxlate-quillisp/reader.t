# The QuillaLisp reader: the default keyword and flags, string escapes,
# numbers and symbols, character literals, backquotes, vectors and the
# "#" syntaxes.

=== the default keyword _, its flags inside format, and -k
file a.ql <<EOF
(_ "Hello")
(message (format (_ "plain") x))
(_ "first" "second")
(Voxlate "case kept")
EOF
$ xvoxlate --omit-header -o - a.ql
> #: a.ql:1
> msgid "Hello"
> msgstr ""
>
> #: a.ql:2
> #, quillisp-format
> msgid "plain"
> msgstr ""
>
> #: a.ql:3
> msgid "first"
> msgstr ""
$ xvoxlate --omit-header -k -kVoxlate --keyword=pkg:_ -o - a.ql
> #: a.ql:4
> msgid "case kept"
> msgstr ""

=== string escapes, modifier escapes stacked, a backslash-newline dropped
file a.ql <<EOF
(_ "\C-a\^a\M-a\C-\M-a\^?\S-b\A-c\H-d\s-e\Cf")
(_ "oct \101\60x hex \x41\x3g nl \
joined \d\e\a blank\ end")
EOF
# (Bytes from 128 up are Latin-1 here: the meta escape of a is á, which
# -E shows as its UTF-8 bytes, and so is the control escape of that.)
$ xvoxlate --omit-header --from-code=ISO-8859-1 -E -o - a.ql
> #: a.ql:1
> msgid "\001\001\303\241\302\201\177Bcdef"
> msgstr ""
>
> #: a.ql:2
> msgid "oct A0x hex A\003g nl joined \177\033\a blankend"
> msgstr ""

=== numbers are never calls; other tokens, escaped ones included, are symbols
$ for t in 12 12. -3 +. 1.5 .5 -1.5e3 1e3 .5e+3 1.0e+INF 1.0e+NaN 1.e3 e3 1.2.3 +- . 1a \\12; do printf '(%s "%s")\n' "$t" "$t" > t.ql; xvoxlate --omit-header --keyword="$t" -o - t.ql | sed -n 's/^msgid //p'; done
> "1.e3"
> "e3"
> "1.2.3"
> "+-"
> "1a"

=== a character literal does not open a list; a "]" does not close one
file a.ql <<EOF
(foo ?( ?\) ?\C-x (_ "after characters"))
(_ ] "not argument 1")
(list [a (_ "in a vector") ) b] (_ "after the vector"))
EOF
$ xvoxlate --omit-header -o - a.ql | sed -n 's/^msgid //p'
> "after characters"
> "in a vector"
> "after the vector"

=== backquoted lists with commas are one object, and their calls are examined
file a.ql <<EOF
`(a ,(_ "unquoted") ,@(list (_ "spliced")) ,.b)
(`_ "backquote starts a symbol as the head")
(,x "a comma outside a backquote starts a symbol")
(list ,(_ "after a comma outside") "x")
EOF
$ xvoxlate --omit-header -o - a.ql | sed -n 's/^msgid //p'
> "unquoted"
> "spliced"
> "after a comma outside"
$ xvoxlate --omit-header --keyword=\`_ --keyword=,x -o - a.ql | sed -n 's/^msgid //p'
> "unquoted"
> "spliced"
> "backquote starts a symbol as the head"
> "a comma outside a backquote starts a symbol"
> "after a comma outside"

=== "#" syntaxes skip what they introduce; #N= gives the object itself
file a.ql <<EOF
(_ #1="labelled")
#'(lambda () (_ "function"))
#s(hash-table data ((_ "hash")))
#&5"\0\1" #*1010 #b101 #o-17 #xFF #24r1K #^[nil nil (_ "char table")]
#@11 (_ "skip")(_ "after skip")
#+feature (_ "after feature")
#1# #x (_ "last")
EOF
$ xvoxlate --omit-header -o - a.ql | sed -n 's/^msgid //p'
> "labelled"
> "function"
> "hash"
> "char table"
> "after skip"
> "after feature"
> "last"

=== a lone dot before a delimiter is a dot; otherwise it starts a token
file a.ql <<EOF
(_ . "after a dot")
(.5 "a number")
(.x "a symbol")
EOF
$ xvoxlate --omit-header -k --keyword=_:2 --keyword=.x -o - a.ql | sed -n 's/^msgid //p'
> "after a dot"
> "a symbol"
