# Format flags of C-family strings: from the call a string is passed to
# (the printf family, --flag), guessed from the string, and the Qt, KDE
# and Boost modes of C++.

=== the printf family passes c-format through the keyword; other calls do not
file f.c <<EOF
printf (voxlate ("%d files\n"), n);
fprintf (stderr, voxlate ("%s: error\n"), p);
puts (voxlate ("plain %d"));
puts (voxlate ("no directive"));
my_printf (voxlate ("%s mine"), s);
fprintf (stderr, (voxlate ("%s cast")), p);
EOF
$ xvoxlate --omit-header -o - --flag=my_printf:1:c-format f.c
> #: f.c:1
> #, c-format
> msgid "%d files\n"
> msgstr ""
>
> #: f.c:2
> #, c-format
> msgid "%s: error\n"
> msgstr ""
>
> #: f.c:3
> #, c-format
> msgid "plain %d"
> msgstr ""
>
> #: f.c:4
> msgid "no directive"
> msgstr ""
>
> #: f.c:5
> #, c-format
> msgid "%s mine"
> msgstr ""
>
> #: f.c:6
> #, c-format
> msgid "%s cast"
> msgstr ""

=== a declared flag that does not parse warns; an unintended-looking guess stays unmarked
file w.c <<EOF
printf (voxlate ("100%"));
puts (voxlate ("50% off"));
printf (voxlate ("50% off"));
EOF
$ xvoxlate --omit-header -o - w.c 2>/dev/null
> #: w.c:1
> msgid "100%"
> msgstr ""
>
> #: w.c:2 w.c:3
> #, c-format
> msgid "50% off"
> msgstr ""
$ xvoxlate --omit-header -o out.po w.c 2>&1 | sed 's/Reason: .*/Reason: .../'
> w.c:1: warning: Although being used in a format string position, the msgid is not a valid C format string. Reason: ...

=== --flag with pass- and no-: the keyword passes or refuses the property
file p.c <<EOF
wrap (voxlate ("%d wrapped"));
printf (nofmt ("%d refused"));
EOF
$ xvoxlate --omit-header -o - -knofmt --flag=wrap:1:pass-c-format --flag=nofmt:1:no-c-format p.c
> #: p.c:1
> #, c-format
> msgid "%d wrapped"
> msgstr ""
>
> #: p.c:2
> #, no-c-format
> msgid "%d refused"
> msgstr ""

=== a bad --flag is fatal
file p.c <<EOF
EOF
$ xvoxlate -o - --flag=f:0:c-format p.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:0:c-format
? 1

=== Objective-C selectors mark the argument of stringWithFormat:
file s.m <<EOF
[NSString stringWithFormat: _(@"%d items"), n];
[NSString stringWithFormat: @"x", _(@"%d second")];
EOF
$ xvoxlate --omit-header -o - s.m
> #: s.m:1
> #, objc-format
> msgid "%d items"
> msgstr ""
>
> #: s.m:2
> #, c-format
> msgid "%d second"
> msgstr ""

=== C++ with --qt, --kde and --boost
file q.cpp <<EOF
puts (voxlate ("%1 of %2"));
puts (voxlate ("%d of %d"));
puts (format (voxlate ("%1% done")));
EOF
$ xvoxlate --omit-header -o - q.cpp
> #: q.cpp:1
> msgid "%1 of %2"
> msgstr ""
>
> #: q.cpp:2
> #, c-format
> msgid "%d of %d"
> msgstr ""
>
> #: q.cpp:3
> msgid "%1% done"
> msgstr ""
$ xvoxlate --omit-header -o - --qt q.cpp
> #: q.cpp:1
> #, qt-format
> msgid "%1 of %2"
> msgstr ""
>
> #: q.cpp:2
> #, c-format
> msgid "%d of %d"
> msgstr ""
>
> #: q.cpp:3
> #, qt-format
> msgid "%1% done"
> msgstr ""
$ xvoxlate --omit-header -o - --kde q.cpp
> #: q.cpp:1
> #, kde-format
> msgid "%1 of %2"
> msgstr ""
>
> #: q.cpp:2
> #, c-format
> msgid "%d of %d"
> msgstr ""
>
> #: q.cpp:3
> #, kde-format
> msgid "%1% done"
> msgstr ""
$ xvoxlate --omit-header -o - --boost q.cpp
> #: q.cpp:1
> msgid "%1 of %2"
> msgstr ""
>
> #: q.cpp:2
> #, c-format, boost-format
> msgid "%d of %d"
> msgstr ""
>
> #: q.cpp:3
> #, boost-format
> msgid "%1% done"
> msgstr ""

=== KORV-source: the printf family gives no c-format; its own types are guessed or declared
file k.c <<EOF
printf (voxlate ("%d korv"));
korv_out (voxlate ("plain"));
EOF
$ xvoxlate --omit-header -o - -L KORV-source --flag=korv_out:1:plom-internal-format k.c
> #: k.c:1
> #, korv-internal-format, plom-internal-format
> msgid "%d korv"
> msgstr ""
>
> #: k.c:2
> #, plom-internal-format
> msgid "plain"
> msgstr ""
