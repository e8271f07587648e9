# voxcreate: the header of the new catalog, from the template, the user's
# account, the helper scripts (fixtures that log their runs), the language
# tables and the plural table.

=== a template header filled for German: fields, comment placeholders, scripts run once each
skip-unless test "$(getent passwd root | cut -d: -f5)" = root
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env SCRIPT_LOG=$CASEDIR/scripts.log
env USER=root
file app.pot <<EOF
# SOME DESCRIPTIVE TITLE.
# Copyright (C) YEAR THE PACKAGE'S COPYRIGHT HOLDER
# This file is distributed under the same license as the PACKAGE package.
# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.
#
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
"Report-Msgid-Bugs-To: bugs@example.org\n"
"POT-Creation-Date: 2024-01-02 03:04+0100\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
"Language-Team: LANGUAGE <LL@li.org>\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=CHARSET\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"

#. An extracted comment.
#: src/main.c:10
#, c-format
msgid "Cannot open %s"
msgstr ""

#: src/main.c:12
msgid "one file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""
EOF
$ voxcreate -l de_DE
2>
2> Created de.po.
$ sh fx/normalize de.po
> # German translations for brenx-gadget package.
> # Copyright (C) THIS-YEAR THE brenx-gadget'S COPYRIGHT HOLDER
> # This file is distributed under the same license as the brenx-gadget package.
> # root <jane@example.org>, THIS-YEAR.
> #
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 2.0\n"
> "Report-Msgid-Bugs-To: bugs@example.org\n"
> "POT-Creation-Date: 2024-01-02 03:04+0100\n"
> "PO-Revision-Date: NOW\n"
> "Last-Translator: root <jane@example.org>\n"
> "Language-Team: German <team@example.org>\n"
> "Language: de\n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=ASCII\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> #. An extracted comment.
> #: src/main.c:10
> #, c-format
> msgid "Cannot open %s"
> msgstr ""
>
> #: src/main.c:12
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
$ sed "s|$PWD|CASEDIR|g" scripts.log
> project-id yes
> user-email [The new message catalog should contain your email address, so that users can
> give you feedback about the translations, and so that maintainers can contact
> you in case of unexpected technical problems.
> ]
> team-address CASEDIR/fx/share/projects CASEDIR/fx/lib de de

=== --no-translator: no translator, no scripts for him, the template's creation date
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env SCRIPT_LOG=$CASEDIR/scripts.log
file app.pot <<EOF
# SOME DESCRIPTIVE TITLE.
# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"POT-Creation-Date: 2024-01-02 03:04+0100\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Content-Type: text/plain; charset=CHARSET\n"
EOF
file undated.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Content-Type: text/plain; charset=CHARSET\n"
EOF
$ voxcreate --no-translator -l fr_FR -i app.pot
2> Created fr.po.
$ sh fx/normalize fr.po
> # French translations for foo package.
> # Automatically generated, THIS-YEAR.
> msgid ""
> msgstr ""
> "Project-Id-Version: foo 1.2\n"
> "POT-Creation-Date: 2024-01-02 03:04+0100\n"
> "PO-Revision-Date: 2024-01-02 03:04+0100\n"
> "Content-Type: text/plain; charset=ASCII\n"
> "Last-Translator: Automatically generated\n"
> "Language-Team: none\n"
> "Language: fr\n"
> "MIME-Version: 1.0\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=2; plural=(n > 1);\n"
$ test -e scripts.log
? 1
# Without a creation date the revision date is left out.
$ voxcreate --no-translator -l fr -i undated.pot -o - 2>/dev/null
> msgid ""
> msgstr ""
> "Project-Id-Version: foo 1.2\n"
> "Content-Type: text/plain; charset=ASCII\n"
> "Last-Translator: Automatically generated\n"
> "Language-Team: none\n"
> "Language: fr\n"
> "MIME-Version: 1.0\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=2; plural=(n > 1);\n"

=== a template without header gets one at the front; the project comes from project-id
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env SCRIPT_LOG=$CASEDIR/scripts.log
env PROJECT_NAME=frob
env PROJECT_VERSION=0.3
file app.pot <<EOF
msgid "Save"
msgstr ""
EOF
$ voxcreate --no-translator -l ja_JP -o - 2>/dev/null | sed -e '/^"PO-Revision/d'
> msgid ""
> msgstr ""
> "Project-Id-Version: frob 0.3\n"
> "Last-Translator: Automatically generated\n"
> "Language-Team: none\n"
> "Language: ja\n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=ASCII\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=1; plural=0;\n"
>
> msgid "Save"
> msgstr ""
$ cat scripts.log
> project-id yes

=== a template with several domains: every header gets the values computed for the first
skip-unless test "$(getent passwd root | cut -d: -f5)" = root
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env SCRIPT_LOG=$CASEDIR/scripts.log
env USER=root
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Save"
msgstr ""

domain "lib"
msgid ""
msgstr ""
"Project-Id-Version: libfrob 1.0\n"
"Content-Type: text/plain; charset=CHARSET\n"

msgid "Quit"
msgstr ""

domain "extra"
msgid "Help"
msgstr ""
EOF
$ voxcreate -l cs_CZ 2>/dev/null
$ sh fx/normalize cs.po
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 2.0\n"
> "Content-Type: text/plain; charset=UTF-8\n"
> "PO-Revision-Date: NOW\n"
> "Last-Translator: root <jane@example.org>\n"
> "Language-Team: Czech <team@example.org>\n"
> "Language: cs\n"
> "MIME-Version: 1.0\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;\n"
>
> msgid "Save"
> msgstr ""
>
> domain "lib"
>
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 2.0\n"
> "Content-Type: text/plain; charset=UTF-8\n"
> "PO-Revision-Date: NOW\n"
> "Last-Translator: root <jane@example.org>\n"
> "Language-Team: Czech <team@example.org>\n"
> "Language: cs\n"
> "MIME-Version: 1.0\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;\n"
>
> msgid "Quit"
> msgstr ""
>
> domain "extra"
>
> msgid ""
> msgstr ""
> "Project-Id-Version: brenx-gadget 2.0\n"
> "PO-Revision-Date: NOW\n"
> "Last-Translator: root <jane@example.org>\n"
> "Language-Team: Czech <team@example.org>\n"
> "Language: cs\n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=UTF-8\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;\n"
>
> msgid "Help"
> msgstr ""
$ sed -e "s|$PWD|CASEDIR|g" -e '/^[^pt]/d' scripts.log
> project-id yes
> team-address CASEDIR/fx/share/projects CASEDIR/fx/lib cs cs

=== the charset: UTF-8 when the template says so in any case, else the target locale's
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
file placeholder.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Content-Type: text/plain; charset=CHARSET\n"
EOF
file utf8.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Content-Type: text/plain; charset=utf-8\n"
EOF
file other.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Content-Type: text/plain; charset=UTF-8; format=x\n"
EOF
locale de_DE.ISO-8859-1
$ voxcreate --no-translator -i utf8.pot -l de_DE.ISO-8859-1 -o - 2>/dev/null | grep Content-Type
> "Content-Type: text/plain; charset=UTF-8\n"
$ voxcreate --no-translator -i placeholder.pot -l de_DE.ISO-8859-1 -o - 2>/dev/null | grep Content-Type
> "Content-Type: text/plain; charset=ISO-8859-1\n"
$ voxcreate --no-translator -i other.pot -l de_DE.ISO-8859-1 -o - 2>/dev/null | grep Content-Type
> "Content-Type: text/plain; charset=ISO-8859-1\n"
# A locale that is not installed has no charset of its own.
$ voxcreate --no-translator -i placeholder.pot -l de_AT.UTF-8 -o - 2>/dev/null | grep Content-Type
> "Content-Type: text/plain; charset=ASCII\n"
locale de_DE.UTF-8
$ voxcreate --no-translator -i placeholder.pot -l de_DE.UTF-8 -o - 2>/dev/null | grep Content-Type
> "Content-Type: text/plain; charset=UTF-8\n"

=== language names and plural rules follow the catalog name, then the language
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env TEAM_ADDRESS=
env USER_EMAIL=
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Language-Team: LANGUAGE <LL@li.org>\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
EOF
$ voxcreate -l pt_BR -o - 2>/dev/null | grep -e Language -e Plural
> "Language-Team: Brazilian Portuguese\n"
> "Plural-Forms: nplurals=2; plural=(n > 1);\n"
> "Language: pt_BR\n"
$ voxcreate -l pt_PT -o - 2>/dev/null | grep -e Language -e Plural
> "Language-Team: Portuguese\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
> "Language: pt\n"
$ voxcreate -l de_AT -o - 2>/dev/null | grep -e Language -e Plural
> "Language-Team: Austrian\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
> "Language: de_AT\n"
$ voxcreate -l sr_RS@latin -o - 2>/dev/null | grep -e Language -e Plural
> "Language-Team: Serbian\n"
> "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && "
> "Language: sr_RS@latin\n"
# Neither table knows xx: the team is named after the code, the template's
# Plural-Forms stays.
$ voxcreate -l xx_YY -o - 2>/dev/null | grep -e Language -e Plural
> "Language-Team: Language xx\n"
> "Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
> "Language: xx_YY\n"

=== untranslated plural messages get as many empty forms as the header declares
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"

msgid "one file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""

msgid "one dir"
msgid_plural "%d dirs"
msgstr[0] "ein Verzeichnis"
msgstr[1] "%d Verzeichnisse"
EOF
$ voxcreate --no-translator -l pl_PL -o - 2>/dev/null | sed -n '/^msgid "one/,$p'
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
> msgstr[2] ""
>
> msgid "one dir"
> msgid_plural "%d dirs"
> msgstr[0] "ein Verzeichnis"
> msgstr[1] "%d Verzeichnisse"
$ voxcreate --no-translator -l ko_KR -o - 2>/dev/null | sed -n '/^msgid "one file/,/^$/p'
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
>
$ voxcreate --no-translator -l sl_SI -o - 2>/dev/null | grep -c '^msgstr\['
> 6
# An unknown language keeps the template's invalid Plural-Forms: two forms.
$ voxcreate --no-translator -l xx -o - 2>/dev/null | grep -c '^msgstr\['
> 4

=== English catalogs translate every message by its msgid
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: foo 1.2\n"

msgid "Save"
msgstr ""

msgid "one file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""
EOF
$ voxcreate --no-translator -l en_US 2>/dev/null
$ sed -n '/Language/p;/^msgid "[^"]/,$p' en_US.po
> "Language-Team: none\n"
> "Language: en_US\n"
> msgid "Save"
> msgstr "Save"
>
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] "one file"
> msgstr[1] "%d files"
$ voxcreate -l en_GB -o - 2>/dev/null | grep -e Language -e '^msgstr "S'
> "Language-Team: English (British) <team@example.org>\n"
> "Language: en_GB\n"
> msgstr "Save"

=== comment placeholders: each occurrence replaced once, replacements never rescanned
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
file app.pot <<EOF
# SOME DESCRIPTIVE TITLE, YEAR and YEAR again.
# PACKAGE: PACKAGEPACKAGE
# FIRST AUTHOR <EMAIL@ADDRESS>
msgid ""
msgstr ""
"Project-Id-Version: YEARBOOK    3.1\n"
EOF
$ voxcreate --no-translator -l it -o - 2>/dev/null | sh fx/normalize | sed 3q
> # Italian translations for YEARBOOK package, THIS-YEAR and THIS-YEAR again.
> # YEARBOOK: YEARBOOKYEARBOOK
> # Automatically generated

=== an obsolete header does not count: a new one is made and its plural forms used
file app.pot <<EOF
#~ msgid ""
#~ msgstr "Project-Id-Version: old 1.0\n"

msgid "one file"
msgid_plural "%d files"
msgstr[0] ""
msgstr[1] ""
EOF
env PROJECT_NAME=app
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
$ voxcreate --no-translator -l ru -o - 2>/dev/null | sed -e '/^"/d'
> msgid ""
> msgstr ""
>
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
> msgstr[2] ""
>
> #~ msgid ""
> #~ msgstr "Project-Id-Version: old 1.0\n"
