# voxcreate: helper scripts that fail, print nothing or are missing fall
# back to placeholder values with a message; the real helper scripts.

=== user-email prints nothing: an I/O error and the placeholder address
skip-unless test "$(getent passwd root | cut -d: -f5)" = root
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env USER=root
env USER_EMAIL=
env TEAM_ADDRESS=
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
EOF
$ voxcreate -l de -o - 2>&1 | sed -e "s|$PWD|CASEDIR|g" -e '/^"[^LP]/d' -e '/^"PO-R/d' -e '/^msg/d'
> voxcreate: CASEDIR/fx/lib/user-email subprocess I/O error
> "Project-Id-Version: app 1.0\n"
> "Last-Translator: root <EMAIL@ADDRESS>\n"
> "Language-Team: German\n"
> "Language: de\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
>
> Created -.

=== missing scripts: the shell cannot read them; the placeholders
$ mkdir lib share
env VOXLATELIBDIR=$CASEDIR/lib
env VOXLATEDATADIR=$CASEDIR/share
env USER=root
file app.pot <<EOF
# SOME DESCRIPTIVE TITLE.
# This file is distributed under the same license as the PACKAGE package.
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
EOF
$ voxcreate -l de 2>err
$ grep '^voxcreate:' err | sed "s|$PWD|CASEDIR|g"
> voxcreate: CASEDIR/lib/project-id subprocess I/O error
> voxcreate: CASEDIR/lib/user-email subprocess I/O error
> voxcreate: CASEDIR/share/projects/team-address subprocess failed with exit code 2
> voxcreate: CASEDIR/lib/project-id subprocess I/O error
$ grep -e '^#' -e Project -e Last-Translator -e Language-Team de.po | sed 's/^"Last-Translator: .*</"Last-Translator: NAME </'
> # German translations for PACKAGE package.
> # This file is distributed under the same license as the PACKAGE package.
> "Project-Id-Version: PACKAGE VERSION\n"
> "Last-Translator: NAME <EMAIL@ADDRESS>\n"
> "Language-Team: German\n"

=== a script that exits with a failure status: its message and the fallback
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env USER=root
file app.pot <<EOF
# SOME DESCRIPTIVE TITLE.
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
EOF
$ PROJECT_ID_STATUS=3 USER_EMAIL_STATUS=4 TEAM_ADDRESS_STATUS=5 voxcreate -l de -o - 2>&1 | sed -e "s|$PWD|CASEDIR|g" -e 's/^"Last-Translator: .*</"Last-Translator: NAME </' | grep -e voxcreate: -e Project -e Last-Translator -e Language-Team -e '^#'
> voxcreate: CASEDIR/fx/lib/project-id subprocess failed with exit code 3
> voxcreate: CASEDIR/fx/lib/user-email subprocess failed with exit code 4
> voxcreate: CASEDIR/fx/share/projects/team-address subprocess failed with exit code 5
> voxcreate: CASEDIR/fx/lib/project-id subprocess failed with exit code 3
> # German translations for PACKAGE package.
> "Project-Id-Version: PACKAGE VERSION\n"
> "Last-Translator: NAME <EMAIL@ADDRESS>\n"
> "Language-Team: German\n"
# A team address printed before a failure status is not used either.
$ TEAM_ADDRESS_STATUS=1 voxcreate -l de -o - 2>&1 | grep -e team-address -e Language-Team | sed "s|$PWD|CASEDIR|g"
> voxcreate: CASEDIR/fx/share/projects/team-address subprocess failed with exit code 1
> "Language-Team: German\n"

=== the real scripts: the project from the build files, the address from the environment
skip-unless command -v setsid
env VOXLATELIBDIR=$SRCDIR/helpers
env VOXLATEDATADIR=$SRCDIR/helpers
env EMAIL=jane@example.org
env USER=root
file po/app.pot <<EOF
# SOME DESCRIPTIVE TITLE.
# This file is distributed under the same license as the PACKAGE package.
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
EOF
file configure.ac <<EOF
AC_INIT([frobnicator], [0.9.1],
        [bugs@example.org])
EOF
# setsid: no terminal to ask on, whatever the terminal of the test run.
$ cd po && VOXLATELIBDIR="$SRCDIR/helpers" VOXLATEDATADIR="$SRCDIR/helpers" setsid -w voxcreate -l de 2>/dev/null
$ grep -e '^#' -e Project -e Last-Translator -e Language-Team po/de.po | sed 's/^"Last-Translator: .*</"Last-Translator: NAME </'
> # German translations for frobnicator package.
> # This file is distributed under the same license as the frobnicator package.
> "Project-Id-Version: frobnicator 0.9.1\n"
> "Last-Translator: NAME <jane@example.org>\n"
> "Language-Team: German\n"

=== project-id: a configure script, its autoconf source, a CMake project, the parent directory
file conf/configure <<EOF
#! /bin/sh
PACKAGE_NAME='Brenx gadget'
PACKAGE_VERSION='2.12'
EOF
file ac/configure.in <<EOF
dnl A comment.
AC_INIT(frob, 0.3)
EOF
file cm/CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.20)
# project(commented)
Project( widget
  VERSION 1.4.2 LANGUAGES CXX)
EOF
file cm/po/app.pot <<EOF
EOF
file noversion/CMakeLists.txt <<EOF
project(bare)
EOF
$ mkdir none && for d in conf ac cm cm/po noversion none; do (cd $d && echo "$d: $(sh "$SRCDIR/helpers/project-id") / $(sh "$SRCDIR/helpers/project-id" yes)"); done
> conf: Brenx gadget / Brenx gadget 2.12
> ac: frob / frob 0.3
> cm: widget / widget 1.4.2
> cm/po: widget / widget 1.4.2
> noversion: bare / bare
> none: PACKAGE / PACKAGE VERSION

=== user-email without a terminal: the address from the environment, nothing asked
skip-unless command -v setsid
$ EMAIL=jane@example.org setsid -w sh "$SRCDIR/helpers/user-email" "Your address?" </dev/null
> jane@example.org
$ unset EMAIL; USER=jane setsid -w sh "$SRCDIR/helpers/user-email" "Your address?" </dev/null | sed "s/@$(uname -n)\$/@HOST/"
> jane@HOST

=== team-address: the table of the projects directory, by catalog name, then language
file projects/team-addresses <<EOF
# comment
pt_BR <pt-br@teams.example.org>
pt <pt@teams.example.org>
de    German team <de@teams.example.org>
EOF
$ sh "$SRCDIR/helpers/projects/team-address" "$PWD/projects" /lib pt_BR pt
> <pt-br@teams.example.org>
$ sh "$SRCDIR/helpers/projects/team-address" "$PWD/projects" /lib pt_PT pt
> <pt@teams.example.org>
$ sh "$SRCDIR/helpers/projects/team-address" "$PWD/projects" /lib de_AT de
> German team <de@teams.example.org>
$ sh "$SRCDIR/helpers/projects/team-address" "$PWD/projects" /lib fr fr
$ sh "$SRCDIR/helpers/projects/team-address" "$PWD/nowhere" /lib pt pt
# The table shipped with the scripts knows no team yet.
$ sh "$SRCDIR/helpers/projects/team-address" "$SRCDIR/helpers/projects" /lib de de

=== a script that writes many lines: only the first counts, and it succeeds
skip-unless test "$(getent passwd root | cut -d: -f5)" = root
$ cp -R "$SRCDIR/tests/cases/voxcreate/fixtures" fx
env VOXLATELIBDIR=$CASEDIR/fx/lib
env VOXLATEDATADIR=$CASEDIR/fx/share
env USER=root
env USER_EMAIL=root@example.org
env USER_EMAIL_EXTRA_LINES=3000
env TEAM_ADDRESS=
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
EOF
$ voxcreate -l de -o - 2>&1 | grep -e Last-Translator -e '^voxcreate'
> "Last-Translator: root <root@example.org>\n"
