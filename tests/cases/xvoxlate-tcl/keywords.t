# Tcl keywords: the message-catalog command in its package namespace,
# names with "::" in -k and --flag, format flags, comments and -a.

=== the default keyword, with or without the leading "::", and plain mc only with -kmc
file k.tcl <<EOF
puts [::msgcat::mc "global"]
puts [msgcat::mc "relative"]
puts [mc "plain"]
puts [format [::msgcat::mc "%d files"] $n]
puts [format [::msgcat::mc "no directive"] $n]
EOF
$ xvoxlate --omit-header -o - k.tcl
> #: k.tcl:1
> msgid "global"
> msgstr ""
>
> #: k.tcl:2
> msgid "relative"
> msgstr ""
>
> #: k.tcl:4
> #, tcl-format
> msgid "%d files"
> msgstr ""
>
> #: k.tcl:5
> #, tcl-format
> msgid "no directive"
> msgstr ""
$ xvoxlate --omit-header --no-location -kmc -o - k.tcl | grep -c '^msgid'
> 5
$ xvoxlate --omit-header --no-location -k -kmc -o - k.tcl
> msgid "plain"
> msgstr ""

=== -k names may hold "::"; a leading "::" is dropped from keywords, flags and command names
file n.tcl <<EOF
::app::tr "first" "second"
app::tr "relative" "other"
::app::ctx "menu" "Open"
::tr "global tr"
fmt::f "Cost %s"
EOF
$ xvoxlate --omit-header --no-location -k -k::app::tr:2 -kapp::ctx:1c,2 -ktr --flag=::fmt::f:1:tcl-format -kfmt::f -o - n.tcl
> msgid "second"
> msgstr ""
>
> msgid "other"
> msgstr ""
>
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> msgid "global tr"
> msgstr ""
>
> #, tcl-format
> msgid "Cost %s"
> msgstr ""

=== plural keywords; the argument count is the number of words after the name
file p.tcl <<EOF
nvoxlate "one file" "%d files" $n
only "alone"
only "one" "two"
EOF
$ xvoxlate --omit-header --no-location -k -knvoxlate:1,2 -konly:1,1t -konly:1,2 -o - p.tcl
> #, tcl-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> msgid "alone"
> msgstr ""
>
> msgid "one"
> msgid_plural "two"
> msgstr[0] ""
> msgstr[1] ""

=== comments before a command become extracted comments; a code line between drops them
file c.tcl <<EOF
# TRANSLATORS: a greeting
::msgcat::mc "Hello"
# dropped
set x 1
::msgcat::mc "Bye"
proc p {} { # note
    ::msgcat::mc "in p"
}
proc q {} { # a closing brace ends this comment and the body }
::msgcat::mc "after q"
EOF
$ xvoxlate --omit-header -c -o - c.tcl
> #. TRANSLATORS: a greeting
> #: c.tcl:2
> msgid "Hello"
> msgstr ""
>
> #: c.tcl:5
> msgid "Bye"
> msgstr ""
>
> #. note
> #: c.tcl:7
> msgid "in p"
> msgstr ""
>
> #. a closing brace ends this comment and the body
> #: c.tcl:10
> msgid "after q"
> msgstr ""

=== -a extracts every literal word, command names and the words of braced bodies included
file a.tcl <<EOF
set greeting "Hi"
puts [string length {braced}]
EOF
$ xvoxlate --omit-header --no-location -a -o - a.tcl
> msgid "set"
> msgstr ""
>
> msgid "greeting"
> msgstr ""
>
> msgid "Hi"
> msgstr ""
>
> msgid "puts"
> msgstr ""
>
> msgid "string"
> msgstr ""
>
> msgid "length"
> msgstr ""
>
> msgid "braced"
> msgstr ""

=== with -a a keyword call still gets its plural
file q.tcl <<EOF
nvoxlate "one file" "%d files" $n
EOF
$ xvoxlate --omit-header --no-location -a -knvoxlate:1,2 -o - q.tcl
> msgid "nvoxlate"
> msgstr ""
>
> #, tcl-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #, tcl-format
> msgid "%d files"
> msgstr ""

=== Tcl sources are UTF-8 whatever --from-code says
file u.tcl <<EOF
::msgcat::mc "café"
EOF
$ xvoxlate --omit-header --no-location --from-code=ISO-8859-1 -o - u.tcl
> msgid "café"
> msgstr ""
