# The Common Lisp reader: quoted forms, "#" syntaxes, feature
# expressions, escapes in tokens and strings, and which tokens are
# numbers (never calls) and which are symbols.

=== calls inside quoted and backquoted forms are extracted; a form after a feature expression is read
file a.lisp <<EOF
'(voxlate "quoted")
`(a ,(voxlate "unquoted") ,@(list (voxlate "spliced")) ,.(voxlate "dot"))
#+sbcl (voxlate "feature plus")
#-(or clisp ecl) (voxlate "feature minus")
#+nil
(voxlate "after a feature on its own line")
EOF
$ xvoxlate --omit-header -o - a.lisp | sed -n 's/^msgid //p'
> "quoted"
> "unquoted"
> "spliced"
> "dot"
> "feature plus"
> "feature minus"
> "after a feature on its own line"

=== dispatch macros skip what they introduce without ending the scan
file a.lisp <<EOF
(mapcar #'voxlate '("x"))
#(1 2 (voxlate "in a vector"))
#\( #\Space #\) #\"
#x1F #b101 #o17 #36rZZ #*1011
#:uninterned #.(voxlate "read-time") #p"/tmp/x" #s(point :x 1)
#c(1 2) #2A((1 2) (3 4))
#1=(voxlate "labelled") #1#
#$ #
(voxlate "last")
EOF
$ xvoxlate --omit-header -o - a.lisp | sed -n 's/^msgid //p'
> "in a vector"
> "read-time"
> "labelled"
> "last"

=== strings keep their bytes; a backslash takes the next character
file a.lisp <<EOF
(voxlate "say \"hi\" \\ \n done")
(voxlate "two
lines")
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> msgid "say \"hi\" \\ n done"
> msgstr ""
>
> #: a.lisp:2
> msgid ""
> "two\n"
> "lines"
> msgstr ""

=== escapes in a name keep their case and hide package markers
file a.lisp <<EOF
(|voxlate| "bars keep the case")
(\voxlate "a backslash too")
(vox\late "an escape inside")
(|VOX|LATE "joined")
(cl\:voxlate "escaped colon")
(voxlate|| "empty bars")
EOF
$ xvoxlate --omit-header -o - a.lisp | sed -n 's/^msgid //p'
> "joined"
> "empty bars"
$ xvoxlate --omit-header --keyword='|voxlate|' -o - a.lisp | sed -n 's/^msgid //p'
> "joined"
> "empty bars"
$ xvoxlate --omit-header --keyword=cl:voxlate -kvox\\late -o - a.lisp | sed -n 's/^msgid //p'
> "joined"
> "empty bars"

=== numbers are never calls, symbols that look like numbers are
# Each token heads a list; with the token itself as keyword, only the
# symbols give a message.
$ for t in 12 -3 +7 1/2 -3/4 1.5 1. .5 +.5 1.5e3 -2.5d-2 1.0s0 1e5 .5e3 1.e5 1/ /2 1/2/3 1.2.3 1+ + - ... 1a a1 1_2 ^1; do printf '(%s "%s")\n' "$t" "$t" > t.lisp; xvoxlate --omit-header --keyword="$t" -o - t.lisp | sed -n 's/^msgid //p'; done
> "1e5"
> ".5e3"
> "1.e5"
> "1/"
> "/2"
> "1/2/3"
> "1.2.3"
> "1+"
> "+"
> "-"
> "..."
> "1a"
> "a1"
> "1_2"
> "^1"

=== a token with an escape is never a number
file a.lisp <<EOF
(12 "number")
(|12| "bars")
(1\2 "backslash")
EOF
$ xvoxlate --omit-header -k12 -o - a.lisp | sed -n 's/^msgid //p'
> "bars"
> "backslash"

=== a lone dot counts as an element
file a.lisp <<EOF
(voxlate . "after a dot")
(nvoxlate "one" . "many")
EOF
$ xvoxlate --omit-header -o - a.lisp
$ xvoxlate --omit-header -k --keyword=voxlate:2 -o - a.lisp | sed -n 's/^msgid //p'
> "after a dot"
