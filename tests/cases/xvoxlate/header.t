# The template's header entry, with the POT-Creation-Date line replaced
# (it holds the current time).

=== the default header
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate -o - a.c | sed 's/^"POT-Creation-Date: .*/DATE/'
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
> DATE
> "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
> "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
> "Language-Team: LANGUAGE <LL@li.org>\n"
> "Language: \n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=CHARSET\n"
> "Content-Transfer-Encoding: 8bit\n"
>
> #: a.c:1
> msgid "a"
> msgstr ""

=== the creation date has the header date form
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate -o - a.c | grep -c '^"POT-Creation-Date: [0-9]\{4\}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9][-+][0-9]\{4\}\\n"$'
> 1

=== package name and version
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate --package-name=brenx-gadget --package-version=1.2 -o - a.c | grep Project-Id
> "Project-Id-Version: brenx-gadget 1.2\n"
$ xvoxlate --package-name=brenx-gadget -o - a.c | grep Project-Id
> "Project-Id-Version: brenx-gadget\n"
$ xvoxlate --package-version=1.2 -o - a.c | grep Project-Id
> "Project-Id-Version: PACKAGE VERSION\n"

=== the bugs address, and the warning when it is given empty
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate --msgid-bugs-address=bugs@example.org -o - a.c | grep Report-Msgid
> "Report-Msgid-Bugs-To: bugs@example.org\n"
$ xvoxlate --msgid-bugs-address= -o - a.c | grep Report-Msgid
2> xvoxlate: warning: The option --msgid-bugs-address was not specified.
2>                    If you are using a build settings file for your catalogs,
2>                    please specify the bugs address there; otherwise please
2>                    specify an --msgid-bugs-address command line option.
> "Report-Msgid-Bugs-To: \n"

=== copyright holder and foreign user
file a.c <<EOF
voxlate("a");
EOF
$ xvoxlate --copyright-holder='Jo Doe' -o - a.c | sed -n 2p
> # Copyright (C) YEAR Jo Doe
$ xvoxlate --foreign-user -o - a.c | sed -n 1,5p
> # SOME DESCRIPTIVE TITLE.
> # This file is put in the public domain.
> # FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.
> #
> #, fuzzy
$ xvoxlate --copyright-holder= -o - a.c | sed -n 2p
> # This file is put in the public domain.

=== a plural message adds the Plural-Forms placeholder last
file a.c <<EOF
nvoxlate("file", "files", n);
EOF
file b.c <<EOF
voxlate("a");
EOF
$ xvoxlate -o - a.c | sed -n '/^"Content-Transfer/,/^$/p'
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
>
$ xvoxlate -o - b.c | grep -c Plural-Forms
> 0
? 1

=== --omit-header
file a.c <<EOF
nvoxlate("file", "files", n);
EOF
$ xvoxlate --omit-header -o - a.c
> #: a.c:1
> msgid "file"
> msgid_plural "files"
> msgstr[0] ""
> msgstr[1] ""

=== an empty msgid warns and merges into the header
file a.c <<EOF
voxlate("");
EOF
$ xvoxlate --force-po -o - a.c | sed -n '/^#/p'
2> a.c:1: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                 voxlate("") returns the header entry with
2>                 meta information, not the empty string.
> # SOME DESCRIPTIVE TITLE.
> # Copyright (C) YEAR THE PACKAGE'S COPYRIGHT HOLDER
> # This file is distributed under the same license as the PACKAGE package.
> # FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.
> #
> #: a.c:1
> #, fuzzy
$ xvoxlate --omit-header --force-po -o - a.c
> #: a.c:1
> msgid ""
> msgstr ""
