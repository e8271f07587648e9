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
