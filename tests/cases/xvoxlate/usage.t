# Usage errors end with the hint and status 1; conflicts are fatal.

=== no input file
$ xvoxlate
2> xvoxlate: no input file given
2> Try 'xvoxlate --help' for more information.
? 1

=== an unknown option
$ xvoxlate --frobnicate a.c
2> xvoxlate: unrecognized option '--frobnicate'
2> Try 'xvoxlate --help' for more information.
? 1

=== -k alone drops the default keywords and leaves none
file a.c <<EOF
voxlate("x");
EOF
$ xvoxlate -k a.c
2> xvoxlate: xvoxlate cannot work without keywords to look for
2> Try 'xvoxlate --help' for more information.
? 1

=== -k alone with a keyword given uses only that keyword
file a.c <<EOF
voxlate("x"); tr("y");
EOF
$ xvoxlate -k -ktr --omit-header -o - a.c
> #: a.c:1
> msgid "y"
> msgstr ""

=== an empty -k argument counts as none
file a.c <<EOF
voxlate("x");
EOF
$ xvoxlate --keyword= a.c
2> xvoxlate: xvoxlate cannot work without keywords to look for
2> Try 'xvoxlate --help' for more information.
? 1

=== mutually exclusive options
file a.c <<EOF
EOF
$ xvoxlate -s -F a.c
2> xvoxlate: --sort-output and --sort-by-file are mutually exclusive
? 1
$ xvoxlate --qt --kde a.c
2> xvoxlate: --qt and --kde are mutually exclusive
? 1
$ xvoxlate --qt --boost a.c
2> xvoxlate: --qt and --boost are mutually exclusive
? 1
$ xvoxlate --boost --kde a.c
2> xvoxlate: --kde and --boost are mutually exclusive
? 1

=== joining is refused when the output is standard output
file a.c <<EOF
EOF
$ xvoxlate -j -d - a.c
2> xvoxlate: --join-existing cannot be used when output is written to stdout
? 1
$ xvoxlate -j -o - a.c
2> xvoxlate: --join-existing cannot be used when output is written to stdout
? 1

=== refused values of the library's options
file a.c <<EOF
EOF
$ xvoxlate --add-location=sometimes a.c
2>*
? 1
$ xvoxlate --color=purple a.c
2>*
? 1

=== --version and --help come before the other checks
$ xvoxlate --version -s -F | head -1
> xvoxlate (BRENX voxlate-tools) 0.1.0
$ xvoxlate -s -F --help | sed -n '1p;3p;$p'
> Usage: xvoxlate [OPTION] [INPUTFILE]...
> Extract translatable strings from given input files.
> Report bugs to <bugs@voxlate.brenx.example>.

=== an unknown language is fatal before any file is read
$ xvoxlate -L Klingon missing.c
2> xvoxlate: language 'Klingon' unknown
? 1
