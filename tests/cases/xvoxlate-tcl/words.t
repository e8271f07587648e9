# Tcl words: quoted, braced and bare words, command and variable
# substitution, backslash escapes decoded to UTF-8, backslash-newline.

=== literal words are messages; words with substitutions and braced words are not
file w.tcl <<EOF
mc "quoted"
mc bare
mc "Hello $name"
mc {braced}
mc a(x)
mc $b(y)
mc "a[list x]b"
mc "price: \$5 and $"
mc ${x}
mc $a::b::c
mc "colon $a:b"
EOF
$ xvoxlate --omit-header -kmc -o - w.tcl
> #: w.tcl:1
> msgid "quoted"
> msgstr ""
>
> #: w.tcl:2
> msgid "bare"
> msgstr ""
>
> #: w.tcl:5
> msgid "a(x)"
> msgstr ""
>
> #: w.tcl:8
> msgid "price: $5 and $"
> msgstr ""

=== escapes are decoded to UTF-8
file e.tcl <<EOF
mc "caf\u00e9"
mc "a\x41"
mc "\101\60\1000"
mc "\a\b\f\n\r\t\v"
mc "\x4142 \x \u \q \{\}\[\]\"\\"
mc "\u20ac\u2"
mc "\é"
EOF
$ xvoxlate --omit-header --no-location -kmc -o - e.tcl
> msgid "café"
> msgstr ""
>
> msgid "aA"
> msgstr ""
>
> msgid "A0@0"
> msgstr ""
>
> msgid ""
> "\a\b\f\n"
> "\r\t\v"
> msgstr ""
>
> msgid "B x u q {}[]\"\\"
> msgstr ""
>
> msgid "€\002"
> msgstr ""
>
> msgid "é"
> msgstr ""

=== a surrogate pair given by two \u escapes forms one character; a lone half gives U+FFFD and a warning
file s.tcl <<EOF
mc "\uD83D\uDE00"
mc "x\uD83Dy"
mc "\uDE00"
mc "\uD83D"
mc "\uD83D\uD83D\uDE00"
EOF
$ xvoxlate --omit-header -kmc -o - s.tcl
2> s.tcl:2: warning: lone surrogate U+D83D
2> s.tcl:3: warning: lone surrogate U+DE00
2> s.tcl:4: warning: lone surrogate U+D83D
2> s.tcl:5: warning: lone surrogate U+D83D
> #: s.tcl:1
> msgid "😀"
> msgstr ""
>
> #: s.tcl:2
> msgid "x�y"
> msgstr ""
>
> #: s.tcl:3 s.tcl:4
> msgid "�"
> msgstr ""
>
> #: s.tcl:5
> msgid "�😀"
> msgstr ""

=== backslash-newline joins lines; its blanks become one space
file c.tcl <<EOF
mc \
    "continued" ; mc "line\
    two"
mc "last"
EOF
$ xvoxlate --omit-header -kmc -o - c.tcl
> #: c.tcl:2
> msgid "continued"
> msgstr ""
>
> #: c.tcl:2
> msgid "line two"
> msgstr ""
>
> #: c.tcl:4
> msgid "last"
> msgstr ""

=== calls in brackets, procedure bodies, control structures and array indexes are found
file b.tcl <<EOF
puts [mc "in brackets"]
proc p {a {b 1}} {
    set x [mc "in proc"]
    if {$x} {
        mc "in if"
    } else { mc "in else" }
}
set a([mc "in index"]) 1
foreach w {one two} { puts "[mc {not literal}] [mc "in quotes"]" }
EOF
$ xvoxlate --omit-header --no-location -kmc -o - b.tcl
> msgid "in brackets"
> msgstr ""
>
> msgid "in proc"
> msgstr ""
>
> msgid "in if"
> msgstr ""
>
> msgid "in else"
> msgstr ""
>
> msgid "in index"
> msgstr ""
>
> msgid "in quotes"
> msgstr ""

=== escaped braces do not count
file q.tcl <<EOF
proc p {} {
    puts \{
    mc "still in p"
}
mc "top"
EOF
$ xvoxlate --omit-header --no-location -kmc -o - q.tcl
> msgid "still in p"
> msgstr ""
>
> msgid "top"
> msgstr ""

=== the extension tcl selects the Tcl scanner
file x.tcl <<EOF
::msgcat::mc "from tcl"
EOF
$ xvoxlate --omit-header -o - x.tcl
> #: x.tcl:1
> msgid "from tcl"
> msgstr ""

=== a backslash-newline across a block of the input is still one blank
# The backslash is the last byte of the first 64 KiB block.
$ python3 -c "import sys; sys.stdout.write('#' + 'x' * 65527 + '\n' + 'mc \"a \\\\\n   b\"\n')" > j.tcl && head -c 65537 j.tcl | tail -c 2 | od -An -c
>    \  \n
$ xvoxlate --omit-header -kmc -o - j.tcl
> #: j.tcl:2
> msgid "a  b"
> msgstr ""
