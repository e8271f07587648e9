# voxdecompile in Tcl mode: the .msg file of the same locale and
# directory, read through tclsh and the helper script of the data
# directory (VOXLATEDATADIR).

=== a round trip; -v shows the helper's command line on standard error
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Hello $name\n"
msgstr "Hallo [$name]\t\\ \"x\" é 😀 {}\r\n"

msgid "plain"
msgstr "schlicht"
EOF
$ mkdir po share && cp "$SRCDIR/helpers/voxdecompile.tcl" share/ && voxcompile --tcl -l de_AT.UTF-8 -d po a.po
$ VOXLATEDATADIR=share voxdecompile --tcl -l de_AT.UTF-8 -d po -v
2> tclsh share/voxdecompile.tcl po/de_at.msg
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Hello $name\n"
> msgstr "Hallo [$name]\t\\ \"x\" é 😀 {}\r\n"
>
> msgid "plain"
> msgstr "schlicht"
$ VOXLATEDATADIR=share voxdecompile --tcl -l DE_at -d po -o out.po && voxcompile --tcl -l de_at -d . out.po && cmp de_at.msg po/de_at.msg

=== the header entry comes first, the others keep their order
file de.msg <<EOF
::msgcat::mcset de "b" "2"
::msgcat::mcset de "" "Content-Type: text/plain; charset=UTF-8\n"
::msgcat::mcset de "a" "1"
EOF
$ VOXLATEDATADIR="$SRCDIR/helpers" voxdecompile --tcl -l de -d .
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "b"
> msgstr "2"
>
> msgid "a"
> msgstr "1"

=== a missing file, a hostile file, a missing helper
file de.msg <<EOF
exec rm de.msg
EOF
$ VOXLATEDATADIR="$SRCDIR/helpers" voxdecompile --tcl -l fr -d .
2> voxdecompile: error while opening "./fr.msg" for reading: No such file or directory
? 1
$ VOXLATEDATADIR="$SRCDIR/helpers" voxdecompile --tcl -l de -d .; echo $?; ls
2> voxdecompile.tcl: ./de.msg: invalid command name "exec"
2> voxdecompile: tclsh subprocess failed with exit code 1
> 1
> de.msg
$ VOXLATEDATADIR=nowhere voxdecompile --tcl -l de -d .
2> couldn't read file "nowhere/voxdecompile.tcl": no such file or directory
2> voxdecompile: tclsh subprocess failed with exit code 1
? 1

=== unsuitable locale names are refused before anything runs
$ voxdecompile --tcl -l '../de' -d .
2> voxdecompile: locale name "../de" is not suitable for a Tcl message file
? 1
$ voxdecompile --tcl -l 'de[exec]' -d .
2> voxdecompile: locale name "de[exec]" is not suitable for a Tcl message file
? 1
$ voxdecompile --tcl -l de -d . x.msg
2> voxdecompile: --tcl and explicit file names are mutually exclusive
? 1
