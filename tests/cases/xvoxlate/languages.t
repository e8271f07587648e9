# The language of a file comes from -L or -C, else from its name's
# extension; unknown extensions warn and fall back to C.

=== .in endings are dropped before the extension is looked up
file foo.c.in <<EOF
voxlate("a");
EOF
file foo.c.in.in <<EOF
voxlate("b");
EOF
$ xvoxlate --omit-header -o - foo.c.in foo.c.in.in
> #: foo.c.in:1
> msgid "a"
> msgstr ""
>
> #: foo.c.in.in:1
> msgid "b"
> msgstr ""

=== unknown extensions warn and are scanned as C
file foo.in <<EOF
voxlate("a");
EOF
file .c <<EOF
voxlate("b");
EOF
file notes.txt <<EOF
voxlate("c");
EOF
file README <<EOF
voxlate("d");
EOF
$ xvoxlate --omit-header -o - foo.in .c notes.txt README
2> xvoxlate: warning: file 'foo.in' extension '' is unknown; will try C
2> xvoxlate: warning: file '.c' extension 'c' is unknown; will try C
2> xvoxlate: warning: file 'notes.txt' extension 'txt' is unknown; will try C
2> xvoxlate: warning: file 'README' extension '' is unknown; will try C
> #: foo.in:1
> msgid "a"
> msgstr ""
>
> #: .c:1
> msgid "b"
> msgstr ""
>
> #: notes.txt:1
> msgid "c"
> msgstr ""
>
> #: README:1
> msgid "d"
> msgstr ""

=== x.C is C++ while x.c is C: only C++ knows Qt format strings
file x.C <<EOF
voxlate("%1 files");
EOF
file x.c <<EOF
voxlate("%1 files");
EOF
$ xvoxlate --qt --omit-header -o - x.C
> #: x.C:1
> #, qt-format
> msgid "%1 files"
> msgstr ""
$ xvoxlate --qt --omit-header -o - x.c
> #: x.c:1
> msgid "%1 files"
> msgstr ""

=== -L is case-insensitive and --qt still switches the C++ row
file x.c <<EOF
voxlate("%1 files");
EOF
$ xvoxlate -L c++ --qt --omit-header -o - x.c
> #: x.c:1
> #, qt-format
> msgid "%1 files"
> msgstr ""
$ xvoxlate -C --kde --omit-header -o - x.c
> #: x.c:1
> #, kde-format
> msgid "%1 files"
> msgstr ""

=== the later of -L and -C wins
file x.c <<EOF
voxlate("%1 files");
EOF
$ xvoxlate -C -L C --qt --omit-header -o - x.c
> #: x.c:1
> msgid "%1 files"
> msgstr ""

=== x.PL is Perl, where a single-quoted string is a string
file x.PL <<EOF
print voxlate 'from Perl';
EOF
$ xvoxlate --omit-header -o - x.PL
> #: x.PL:1
> msgid "from Perl"
> msgstr ""

=== x.ui is glade, x.gschema.xml is gsettings, x.desktop is Desktop
file x.ui <<EOF
<interface><p translatable="yes">from ui</p></interface>
EOF
file x.glade <<EOF
<glade-interface><property translatable="yes">from glade</property></glade-interface>
EOF
file x.glade2 <<EOF
<GTK-Interface><label>from glade2</label></GTK-Interface>
EOF
file x.gschema.xml <<EOF
<schemalist><summary>from schema</summary></schemalist>
EOF
file x.desktop <<EOF
Name=from desktop
EOF
$ xvoxlate --omit-header -o - x.ui x.glade x.glade2 x.gschema.xml x.desktop
> #: x.ui:1
> msgid "from ui"
> msgstr ""
>
> #: x.glade:1
> msgid "from glade"
> msgstr ""
>
> #: x.glade2:1
> msgid "from glade2"
> msgstr ""
>
> #: x.gschema.xml:1
> msgid "from schema"
> msgstr ""
>
> #: x.desktop:1
> msgid "from desktop"
> msgstr ""

=== catalogs and resource string tables are inputs too
file in.pot <<EOF
msgid "from the template"
msgstr ""
EOF
file r.rst <<EOF
unit.name='Hello'
EOF
$ xvoxlate --omit-header -o - in.pot r.rst
> msgid "from the template"
> msgstr ""
>
> #: unit.name
> msgid "Hello"
> msgstr ""
