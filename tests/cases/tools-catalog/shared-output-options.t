# The output options whose effects the catalog library gives every tool:
# the same width rule, the same refusals, whatever tool reads them.

=== a negative or digit-less width leaves the default page width
file o.po <<EOF
msgid "apple sauce with a long name that goes past the page width when it is written down"
msgstr ""
EOF
file a.c <<EOF
voxlate ("apple sauce with a long name that goes past the page width when it is written down");
EOF
$ voxsift -v o.po > default.out; voxsift -v -w -5 o.po | cmp - default.out && echo same
> same
$ voxtransform -i o.po -w -5 cat | cmp - default.out && echo same
> same
$ voxmark -w -5 o.po | cmp - default.out && echo same
> same
$ xvoxlate --omit-header --no-location -o - a.c > x.out; xvoxlate --omit-header --no-location -w -5 -o - a.c | cmp - x.out && echo same
> same
$ xvoxlate --omit-header --no-location -w 30 -o - a.c > w30.out; cmp -s w30.out x.out || echo narrower
> narrower
$ for w in ' 30' +30 30x; do xvoxlate --omit-header --no-location -w "$w" -o - a.c | cmp - w30.out && echo same; done
> same
> same
> same

=== a refused --add-location value is named, then the usage hint
file a.c <<EOF
EOF
$ xvoxlate --add-location=lines a.c
2> xvoxlate: option '--add-location': invalid argument 'lines'
2> Try 'xvoxlate --help' for more information.
? 1
$ voxsift --add-location=lines
2> voxsift: option '--add-location': invalid argument 'lines'
2> Try 'voxsift --help' for more information.
? 1

=== the colour test is refused where the tool does not show it
file a.c <<EOF
EOF
$ voxsift --color=test
2> Try 'voxsift --help' for more information.
? 1
$ voxtransform --color=test cat
2> Try 'voxtransform --help' for more information.
? 1
$ xvoxlate --color=test a.c
2> Try 'xvoxlate --help' for more information.
? 1

=== voxdecompile reads the width as every other tool does
file o.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "apple sauce with a long name that goes past the page width when it is written down"
msgstr "Apfelmus mit einem langen Namen, der beim Schreiben die Seitenbreite ueberschreitet"
EOF
$ voxcompile -o o.mo o.po && voxdecompile o.mo > default.out && voxdecompile -w 30 o.mo > w30.out; cmp -s default.out w30.out || echo narrower
> narrower
$ for w in ' 30' +30 30x; do voxdecompile -w "$w" o.mo | cmp - w30.out && echo same; done
> same
> same
> same
$ for w in -5 x; do voxdecompile -w "$w" o.mo | cmp - default.out && echo same; done
> same
> same

=== every tool refuses the same --add-location and --color values
file a.po <<EOF
EOF
file a.c <<EOF
EOF
$ for p in voxmark voxcharset voxsift 'voxtransform cat' 'voxupdate a.po a.po' 'xvoxlate a.c'; do set -- $p; p=$1; shift; $p --add-location=lines "$@" 2>&1; echo "status $?"; done
> voxmark: option '--add-location': invalid argument 'lines'
> Try 'voxmark --help' for more information.
> status 1
> voxcharset: option '--add-location': invalid argument 'lines'
> Try 'voxcharset --help' for more information.
> status 1
> voxsift: option '--add-location': invalid argument 'lines'
> Try 'voxsift --help' for more information.
> status 1
> voxtransform: option '--add-location': invalid argument 'lines'
> Try 'voxtransform --help' for more information.
> status 1
> voxupdate: option '--add-location': invalid argument 'lines'
> Try 'voxupdate --help' for more information.
> status 1
> xvoxlate: option '--add-location': invalid argument 'lines'
> Try 'xvoxlate --help' for more information.
> status 1
$ for p in voxjoin voxdecompile voxcreate voxsift 'voxtransform cat' 'voxupdate a.po a.po' 'xvoxlate a.c'; do set -- $p; p=$1; shift; $p --color=purple "$@" 2>&1; echo "status $?"; done
> voxjoin: option '--color': invalid argument 'purple'
> Try 'voxjoin --help' for more information.
> status 1
> voxdecompile: option '--color': invalid argument 'purple'
> Try 'voxdecompile --help' for more information.
> status 1
> voxcreate: option '--color': invalid argument 'purple'
> Try 'voxcreate --help' for more information.
> status 1
> voxsift: option '--color': invalid argument 'purple'
> Try 'voxsift --help' for more information.
> status 1
> voxtransform: option '--color': invalid argument 'purple'
> Try 'voxtransform --help' for more information.
> status 1
> voxupdate: option '--color': invalid argument 'purple'
> Try 'voxupdate --help' for more information.
> status 1
> xvoxlate: option '--color': invalid argument 'purple'
> Try 'xvoxlate --help' for more information.
> status 1

=== a second --input is refused wherever the input is an option
file a.po <<EOF
EOF
$ for p in 'voxtransform cat' 'voxeach cat' 'voxcreate -l de'; do set -- $p; p=$1; shift; $p -i a.po --input=a.po "$@" 2>&1; echo "status $?"; done
> voxtransform: at most one input file allowed
> Try 'voxtransform --help' for more information.
> status 1
> voxeach: at most one input file allowed
> Try 'voxeach --help' for more information.
> status 1
> voxcreate: at most one input file allowed
> Try 'voxcreate --help' for more information.
> status 1
