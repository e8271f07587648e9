# The librep reader: the script header, the radix machine that tells
# numbers from symbols, escapes, "]" as a closing parenthesis, character
# literals and the "#" syntaxes.

=== a script header at the top is skipped, from a file, a pipe or standard input
file a.jl <<EOF
#!/bin/sh
exec rep "$0" "$@"
(_ "in the header")
!#
(_ "after the header")
#! (_ "an ordinary object later")
EOF
$ xvoxlate --omit-header -o - a.jl
> #: a.jl:5
> msgid "after the header"
> msgstr ""
>
> #: a.jl:6
> msgid "an ordinary object later"
> msgstr ""
$ xvoxlate --omit-header -L librep -o - - < a.jl | sed -n 's/^msgid //p'
> "after the header"
> "an ordinary object later"
$ cat a.jl | xvoxlate --omit-header -L librep -o - - | sed -n 's/^msgid //p'
> "after the header"
> "an ordinary object later"
$ printf ' #!\n(_ "x") !#\n(_ "y")\n' > late.jl && xvoxlate --omit-header -o - late.jl | sed -n 's/^msgid //p'
> "x"
> "y"

=== a header left open ends the scan quietly
file a.jl <<EOF
#!/bin/sh
(_ "never reached")
EOF
$ xvoxlate --omit-header -o - a.jl

=== the default keyword _ takes its first argument; format gives the flag
file a.jl <<EOF
(_ "first" "second")
(format nil (_ "plain") x)
(Format nil (_ "case counts") x)
EOF
$ xvoxlate --omit-header -o - a.jl
> #: a.jl:1
> msgid "first"
> msgstr ""
>
> #: a.jl:2
> #, librep-format
> msgid "plain"
> msgstr ""
>
> #: a.jl:3
> msgid "case counts"
> msgstr ""

=== numbers are never calls; symbols that look like numbers are
$ for t in 12 -5 +7 1/2 1.5 .5 1.5e3 1e-3 017 0x1f 0.5 0/3 08 1.2.3 1/2/3 1e5e6 1/2.5 1.5/2 1a + - 0x; do printf '(%s "%s")\n' "$t" "$t" > t.jl; xvoxlate --omit-header --keyword="$t" -o - t.jl | sed -n 's/^msgid //p'; done
> "08"
> "1.2.3"
> "1/2/3"
> "1e5e6"
> "1/2.5"
> "1.5/2"
> "1a"
> "+"
> "-"
> "0x"

=== a token with an escape is a symbol
file a.jl <<EOF
(12 "number")
(\12 "backslash")
(|12| "bars")
(1|2| "bars inside")
EOF
$ xvoxlate --omit-header -k12 -o - a.jl | sed -n 's/^msgid //p'
> "backslash"
> "bars"
> "bars inside"

=== escapes in strings; a backslash before a newline vanishes
file a.jl <<EOF
(_ "oct \101\1010 hex \x41\x4a4b caret \^A bell \a end\
joined \q")
EOF
$ xvoxlate --omit-header -o - a.jl
> #: a.jl:1
> msgid "oct AA0 hex AK caret \001 bell \a endjoined q"
> msgstr ""

=== "]" closes a list like ")"; vectors, characters and "#" syntaxes skip what they hold
file a.jl <<EOF
(_ "closed by a bracket"]
[a (_ "in a vector") b)
(list ?\( ?a ?\x41 (_ "after characters"))
(list #'car #:key #t #f #\space #\( #(1 (_ "in #(")) #[1 2] #|c|# (_ "after #"))
(foo#bar "joined symbol is no call")
EOF
$ xvoxlate --omit-header -k_ -kfoo -kfoo#bar -o - a.jl | sed -n 's/^msgid //p'
> "closed by a bracket"
> "in a vector"
> "after characters"
> "in #("
> "after #"

=== a semicolon comment ends at a carriage return too
file -e a.jl <<EOF
; comment\r(_ "on the same line")
EOF
$ xvoxlate --omit-header -c -o - a.jl
> #. comment
> #: a.jl:1
> msgid "on the same line"
> msgstr ""
