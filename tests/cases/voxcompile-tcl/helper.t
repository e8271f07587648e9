# The helper script that reads Tcl message files for voxdecompile: it
# evaluates the file in a safe interpreter and prints PO text.

=== a written file read back
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Hello $name\n"
msgstr "Hallo [$name]\t\\ \"x\" é 😀 {}\r\n"

msgid "bell"
msgstr "\a\b\f\v \177 end"
EOF
$ voxcompile --tcl -l de -d . a.po && tclsh "$SRCDIR/helpers/voxdecompile.tcl" de.msg
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "Hello $name\n"
> msgstr "Hallo [$name]\t\\ \"x\" é 😀 {}\r\n"
>
> msgid "bell"
> msgstr "\a\b\f\v \177 end"
>

=== the ways message files register translations; the last registration wins in place
file de.msg <<EOF
package require msgcat
namespace eval ::app {
    ::msgcat::mcset de "one" "eins"
    ::msgcat::mcmset de {"two" "zwei" "three" "drei"}
}
namespace import ::msgcat::mcset
mcset de "same"
mcset de "one" "EINS"
mcset de "" "Content-Type: text/plain; charset=UTF-8\n"
EOF
$ tclsh "$SRCDIR/helpers/voxdecompile.tcl" de.msg
> msgid "one"
> msgstr "EINS"
>
> msgid "two"
> msgstr "zwei"
>
> msgid "three"
> msgstr "drei"
>
> msgid "same"
> msgstr "same"
>
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>

=== a missing file: status 2 and nothing printed
$ tclsh "$SRCDIR/helpers/voxdecompile.tcl" none.msg
? 2
$ mkdir dir.msg && tclsh "$SRCDIR/helpers/voxdecompile.tcl" dir.msg
? 2

=== a hostile file can run no command, touch no file and cannot loop forever
file exec.msg <<EOF
exec touch pwned
EOF
file open.msg <<EOF
set f [open pwned w]
EOF
file delete.msg <<EOF
file delete exec.msg
EOF
file loop.msg <<EOF
::msgcat::mcset de a b
while 1 {}
EOF
$ for f in exec open delete; do tclsh "$SRCDIR/helpers/voxdecompile.tcl" $f.msg; echo $?; done; ls
2> voxdecompile.tcl: exec.msg: invalid command name "exec"
2> voxdecompile.tcl: open.msg: invalid command name "open"
2> voxdecompile.tcl: delete.msg: invalid command name "file"
> 1
> 1
> 1
> delete.msg
> exec.msg
> loop.msg
> open.msg
$ tclsh "$SRCDIR/helpers/voxdecompile.tcl" loop.msg
2> voxdecompile.tcl: loop.msg: time limit exceeded
? 1

=== wrong calls of mcset and mcmset are errors of the file
file bad.msg <<EOF
::msgcat::mcset de
EOF
file badm.msg <<EOF
::msgcat::mcmset de {a}
EOF
$ tclsh "$SRCDIR/helpers/voxdecompile.tcl" bad.msg
2> voxdecompile.tcl: bad.msg: wrong # args: should be "::msgcat::mcset locale src ?translation?"
? 1
$ tclsh "$SRCDIR/helpers/voxdecompile.tcl" badm.msg
2> voxdecompile.tcl: badm.msg: bad translation list: should be "mcmset locale {src-string dest-string ...}"
? 1
