# Catalog files as input (PO, properties, strings), joining an existing
# output file, exclusion files, and resource string tables.

=== a PO input's entries join as they are; its header charset is carried over
file in.po <<EOF
# header comment
msgid ""
msgstr ""
"Project-Id-Version: other 1.0\n"
"Content-Type: text/plain; charset=ISO-8859-1\n"

# translator note
#. extracted
#: src/x.c:10
#, c-format
msgid "Hello %s"
msgstr "Bonjour %s"
EOF
$ xvoxlate -o - in.po | sed '/^"POT-Creation-Date: /d'
> # SOME DESCRIPTIVE TITLE.
> # Copyright (C) YEAR THE PACKAGE'S COPYRIGHT HOLDER
> # This file is distributed under the same license as the PACKAGE package.
> # FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.
> #
> #, fuzzy
> msgid ""
> msgstr ""
> "Project-Id-Version: PACKAGE VERSION\n"
> "Report-Msgid-Bugs-To: \n"
> "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
> "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
> "Language-Team: LANGUAGE <LL@li.org>\n"
> "Language: \n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=ISO-8859-1\n"
> "Content-Transfer-Encoding: 8bit\n"
>
> # translator note
> #. extracted
> #: src/x.c:10
> #, c-format
> msgid "Hello %s"
> msgstr "Bonjour %s"
$ xvoxlate --omit-header -o - in.po
> # header comment
> msgid ""
> msgstr ""
> "Project-Id-Version: other 1.0\n"
> "Content-Type: text/plain; charset=ISO-8859-1\n"
>
> # translator note
> #. extracted
> #: src/x.c:10
> #, c-format
> msgid "Hello %s"
> msgstr "Bonjour %s"

=== properties and strings files
file in.properties <<EOF
greeting=Hello
# comment
farewell = Bye
EOF
file in.strings <<EOF
/* a comment */
"key" = "value";
"lonely";
EOF
$ xvoxlate --omit-header -o - in.properties in.strings
> msgid "greeting"
> msgstr "Hello"
>
> # comment
> msgid "farewell"
> msgstr "Bye"
>
> # a comment
> msgid "key"
> msgstr "value"
>
> msgid "lonely"
> msgstr "lonely"

=== -j merges into the existing output; -x keeps entries out of sources and catalogs
file a.c <<EOF
voxlate ("Hello %s");
voxlate ("skip me");
voxlate ("new");
EOF
file out.po <<EOF
# translator note
#: src/x.c:10
#, c-format
msgid "Hello %s"
msgstr ""

msgid "skip me"
msgstr ""
EOF
file ex.po <<EOF
msgid "skip me"
msgstr "whatever the translation"
EOF
$ xvoxlate --omit-header -j -o out.po -x ex.po a.c
= out.po <<EOF
# translator note
#: src/x.c:10 a.c:1
#, c-format
msgid "Hello %s"
msgstr ""

#: a.c:3
msgid "new"
msgstr ""
EOF

=== a broken exclusion file fails the run and writes nothing
file a.c <<EOF
voxlate ("x");
EOF
file dom.po <<EOF
domain "d"
msgid "skip me"
msgstr ""
EOF
file bad.po <<EOF
msgid "skip me"
msgstr ""
msgid "x
EOF
$ xvoxlate -x dom.po -o out.po a.c; test -e out.po || echo no output
2> dom.po:1: this file may not contain domain directives
2> xvoxlate: found 1 fatal error
> no output
$ xvoxlate -x bad.po -o out.po a.c
2> bad.po:3: end-of-line within string
2> bad.po:3: missing 'msgstr' section
2> xvoxlate: found 2 fatal errors
? 1
$ xvoxlate -x missing.po -o out.po a.c
2> xvoxlate: error while opening "missing.po" for reading: No such file or directory
? 1

=== resource string tables: pieces, codes, continuations; the identifier is the position
file r.rst <<EOF
# comment line
unit.hello='Hello'
unit.its='It'#39's'
unit.joined='a'+
'b'
unit.code=#300#65
unit.pct='%d items'
EOF
$ xvoxlate --omit-header -o - r.rst
> #: unit.hello
> msgid "Hello"
> msgstr ""
>
> #: unit.its
> msgid "It's"
> msgstr ""
>
> #: unit.joined
> msgid "ab"
> msgstr ""
>
> #: unit.code
> msgid ",A"
> msgstr ""
>
> #: unit.pct
> #, pascal-format
> msgid "%d items"
> msgstr ""

=== resource string tables: malformed entries are fatal at their line
file b1.rst <<EOF
unit.x='a' + 'b'
EOF
file b2.rst <<EOF

no equals here
EOF
file b3.rst <<EOF
u.x=#
EOF
$ xvoxlate -o out.po b1.rst
2> b1.rst:1: invalid string expression
? 1
$ xvoxlate -o out.po b2.rst
2> b2.rst:2: invalid string definition
? 1
$ xvoxlate -o out.po b3.rst; test -e out.po || echo no output
2> b3.rst:1: missing number after #
> no output
