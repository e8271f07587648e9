# The c-format entries that the Vala scanner records at start-up act in
# the C-family flag tables: in C, C++ and ObjectiveC sources the first
# argument of Q_ and N_, the second of NC_ and the third of dpvoxlate2
# pass a printf-like call's c-format through, as the entries of the C
# family's own keywords do.

=== Vala's pass-through entries act for C, C++ and ObjectiveC keywords given with -k
file f.c <<EOF
printf (N_ ("no directive"));
printf (Q_ ("quoted"));
printf (NC_ ("ctx", "second"));
printf (dpvoxlate2 ("dom", "ctx", "third"));
printf (other ("not passed"));
EOF
$ xvoxlate --omit-header -o - -kN_ -kQ_ -kNC_:1c,2 -kdpvoxlate2:2c,3 -kother f.c
> #: f.c:1
> #, c-format
> msgid "no directive"
> msgstr ""
>
> #: f.c:2
> #, c-format
> msgid "quoted"
> msgstr ""
>
> #: f.c:3
> #, c-format
> msgctxt "ctx"
> msgid "second"
> msgstr ""
>
> #: f.c:4
> #, c-format
> msgctxt "ctx"
> msgid "third"
> msgstr ""
>
> #: f.c:5
> msgid "not passed"
> msgstr ""
$ cp f.c f.cc && cp f.c f.m && for f in f.cc f.m; do xvoxlate --omit-header -o - -kN_ -kQ_ -kNC_:1c,2 -kdpvoxlate2:2c,3 $f | grep -c c-format; done
> 4
> 4
