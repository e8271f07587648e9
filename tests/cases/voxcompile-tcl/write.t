# Tcl message files: DIR/LOCALE.msg with the locale folded (small
# letters, cut at the first '.'), one command per message, strings as
# Tcl literals in which nothing is substituted.

=== file name from the folded locale; the literal escapes
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Hello $name\n"
msgstr "Hallo [$name]\t\\ \"x\" é 😀 {}\r\n"

msgid "plain"
msgstr "~ and \177"
EOF
$ mkdir po && voxcompile --tcl -l de_AT.UTF-8 -d po a.po && ls po
> de_at.msg
= po/de_at.msg <<EOF
set ::msgcat::header "Content-Type: text/plain; charset=UTF-8\n"
::msgcat::mcset de_at "Hello \$name\n" "Hallo \[\$name\]\u0009\\ \"x\" \u00e9 😀 {}\r\n"
::msgcat::mcset de_at "plain" "~ and \u007f"
EOF

=== a catalog in ISO-8859-1 is written in UTF-8 escapes; a directory with a trailing slash
file -e a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "caf\xe9"
msgstr "Kaff\xe9e"
EOF
$ mkdir po && voxcompile --tcl -l FR -d po/ a.po && cat po/fr.msg
> set ::msgcat::header "Content-Type: text/plain; charset=UTF-8\n"
> ::msgcat::mcset fr "caf\u00e9" "Kaff\u00e9e"

=== contexts and plural forms are refused, nothing is written
file ctx.po <<EOF
msgctxt "menu"
msgid "a"
msgstr "b"
EOF
file plural.po <<EOF
msgid "a"
msgid_plural "as"
msgstr[0] "x"
msgstr[1] "y"
EOF
$ voxcompile --tcl -l de -d . ctx.po; echo $?; ls
2> voxcompile: message catalog has context dependent translations
2>             but the Tcl message catalog format doesn't support contexts
> 1
> ctx.po
> plural.po
$ voxcompile --tcl -l de -d . plural.po; echo $?; ls
2> voxcompile: message catalog has plural form translations
2>             but the Tcl message catalog format doesn't support plural handling
> 1
> ctx.po
> plural.po

=== locale names that would leave the directory or break the script are refused
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ for l in '' .UTF-8 ../x a/b 'de"x' "de'x" 'de[x' 'de]x' 'de{x' 'de}x' 'de$x' 'de\x' 'de x' 'de;x'; do voxcompile --tcl -l "$l" -d . a.po; echo $?; done; ls
2> voxcompile: locale name "" is not suitable for a Tcl message file
2> voxcompile: locale name ".UTF-8" is not suitable for a Tcl message file
2> voxcompile: locale name "../x" is not suitable for a Tcl message file
2> voxcompile: locale name "a/b" is not suitable for a Tcl message file
2> voxcompile: locale name "de"x" is not suitable for a Tcl message file
2> voxcompile: locale name "de'x" is not suitable for a Tcl message file
2> voxcompile: locale name "de[x" is not suitable for a Tcl message file
2> voxcompile: locale name "de]x" is not suitable for a Tcl message file
2> voxcompile: locale name "de{x" is not suitable for a Tcl message file
2> voxcompile: locale name "de}x" is not suitable for a Tcl message file
2> voxcompile: locale name "de$x" is not suitable for a Tcl message file
2> voxcompile: locale name "de\x" is not suitable for a Tcl message file
2> voxcompile: locale name "de x" is not suitable for a Tcl message file
2> voxcompile: locale name "de;x" is not suitable for a Tcl message file
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> 1
> a.po
$ voxcompile --tcl -l sr_RS@latin.UTF-8 -d . a.po && cat sr_rs@latin.msg
> ::msgcat::mcset sr_rs@latin "a" "b"

=== a directory that does not exist
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile --tcl -l de -d nodir a.po
2> voxcompile: error while opening "nodir/de.msg" for writing: No such file or directory
? 1

=== the driver's requirements
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile --tcl -d . a.po
2> voxcompile: --tcl requires a "-l locale" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --tcl -l de a.po
2> voxcompile: --tcl requires a "-d directory" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --tcl -l de -d . -o x a.po
2> voxcompile: --tcl and --output-file are mutually exclusive
? 1
