# voxsift: which messages each criterion keeps; the header always stays,
# -M domains are copied whole, the criteria are joined as a union.

=== -K selects by msgid or plural msgid, the header kept
file t.po <<EOF
# header comment
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open file"
msgstr "Datei öffnen"

msgid "one window"
msgid_plural "%d windows"
msgstr[0] "ein Fenster"
msgstr[1] "%d Fenster"

msgid "close"
msgstr "schließen"
EOF
$ voxsift -K -e file t.po
> # header comment
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "open file"
> msgstr "Datei öffnen"
$ voxsift --msgid --regexp=windows t.po
> # header comment
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one window"
> msgid_plural "%d windows"
> msgstr[0] "ein Fenster"
> msgstr[1] "%d Fenster"
$ voxsift -v -K -e file -e windows t.po
> # header comment
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "close"
> msgstr "schließen"

=== -T tests each plural form alone, never the NUL between them
file t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "one window"
msgid_plural "%d windows"
msgstr[0] "ein Fenster"
msgstr[1] "%d Fensterchen"

msgid "door"
msgstr "Tür"

msgid "untranslated"
msgstr ""
EOF
$ voxsift -T -e chen t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one window"
> msgid_plural "%d windows"
> msgstr[0] "ein Fenster"
> msgstr[1] "%d Fensterchen"
# "Fenster$" matches the end of the first form only when it is tested alone
$ voxsift -T -e 'Fenster$' t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one window"
> msgid_plural "%d windows"
> msgstr[0] "ein Fenster"
> msgstr[1] "%d Fensterchen"
$ voxsift -T -e '^%d' t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one window"
> msgid_plural "%d windows"
> msgstr[0] "ein Fenster"
> msgstr[1] "%d Fensterchen"
# fixed strings cannot reach over the end of one form into the next
$ voxsift -T -F -e 'Fenster%d' t.po
# an empty translation is no line for a regular expression, but holds the
# empty keyword of -F
$ voxsift -T -e '^$' t.po
$ voxsift -T -F -e '' t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one window"
> msgid_plural "%d windows"
> msgstr[0] "ein Fenster"
> msgstr[1] "%d Fensterchen"
>
> msgid "door"
> msgstr "Tür"
>
> msgid "untranslated"
> msgstr ""

=== -J selects by context; messages without one never match
file t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "menu"
msgid "File"
msgstr "Datei"

msgctxt "dialog"
msgid "File"
msgstr "Akte"

msgid "menu"
msgstr "Menü"
EOF
$ voxsift -J -e menu t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgctxt "menu"
> msgid "File"
> msgstr "Datei"
$ voxsift -J -e '' t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgctxt "menu"
> msgid "File"
> msgstr "Datei"
>
> msgctxt "dialog"
> msgid "File"
> msgstr "Akte"

=== -C and -X see the comment lines joined, anchors at each line
file t.po <<EOF
# first line of a note
# second line
#. extracted: see the manual
#. for details
msgid "a"
msgstr "A"

# second opinion
msgid "b"
msgstr "B"

#. details
msgid "c"
msgstr "C"
EOF
$ voxsift -C -e '^second' t.po
> # first line of a note
> # second line
> #. extracted: see the manual
> #. for details
> msgid "a"
> msgstr "A"
>
> # second opinion
> msgid "b"
> msgstr "B"
$ voxsift -C -e 'note$' t.po
> # first line of a note
> # second line
> #. extracted: see the manual
> #. for details
> msgid "a"
> msgstr "A"
# no pattern matches across two comment lines
$ voxsift -C -E -e 'note.second' -e 'note second' t.po
$ voxsift -X -e '^details' t.po
> #. details
> msgid "c"
> msgstr "C"
$ voxsift -X -e 'manual$' t.po
> # first line of a note
> # second line
> #. extracted: see the manual
> #. for details
> msgid "a"
> msgstr "A"
# translator comments are not extracted ones, and the other way round
$ voxsift -X -e opinion t.po
$ voxsift -C -e manual t.po

=== the lines of a multi-line msgid are searched one by one
file t.po <<EOF
msgid ""
"first line\n"
"second line"
msgstr ""
EOF
$ voxsift -K -e '^second' t.po
> msgid ""
> "first line\n"
> "second line"
> msgstr ""
$ voxsift -K -e '^line' -e 'line.second' -e 'first$' t.po
$ voxsift -K -e 'line$' t.po
> msgid ""
> "first line\n"
> "second line"
> msgstr ""

=== -N matches source file names with fnmatch, the star stopping at a slash
file t.po <<EOF
#: src/a.c:1
msgid "top"
msgstr ""

#: src/sub/a.c:2
msgid "nested"
msgstr ""

#: lib/x.h:3 src/b.c:4
msgid "second position"
msgstr ""

msgid "no position"
msgstr ""
EOF
$ voxsift -N 'src/*.c' t.po
> #: src/a.c:1
> msgid "top"
> msgstr ""
>
> #: lib/x.h:3 src/b.c:4
> msgid "second position"
> msgstr ""
$ voxsift -N 'src/*/*.c' --location=lib/x.h t.po
> #: src/sub/a.c:2
> msgid "nested"
> msgstr ""
>
> #: lib/x.h:3 src/b.c:4
> msgid "second position"
> msgstr ""
$ voxsift -v -N '*/*' -N '*/*/*' t.po
> msgid "no position"
> msgstr ""

=== -M copies a domain whole, -v notwithstanding; other domains are filtered
file t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "keep"
msgstr "behalten"

msgid "drop"
msgstr "weg"

domain "second"

msgid "x"
msgstr "y"

domain "third"

msgid "keep"
msgstr "auch"

msgid "other"
msgstr "anders"
EOF
$ voxsift -M second -K -e keep t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "keep"
> msgstr "behalten"
>
> domain "second"
>
> msgid "x"
> msgstr "y"
>
> domain "third"
>
> msgid "keep"
> msgstr "auch"
$ voxsift -v --domain=second -K -e keep t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "drop"
> msgstr "weg"
>
> domain "second"
>
> msgid "x"
> msgstr "y"
>
> domain "third"
>
> msgid "other"
> msgstr "anders"

=== the criteria form a union; no criterion keeps only the header
file t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ASCII\n"

#: a.c:1
msgid "alpha"
msgstr ""

# note
msgid "beta"
msgstr "gamma"

msgid "delta"
msgstr ""
EOF
$ voxsift -N a.c -T -e gam t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=ASCII\n"
>
> #: a.c:1
> msgid "alpha"
> msgstr ""
>
> # note
> msgid "beta"
> msgstr "gamma"
$ voxsift -K -e delta -C -e note t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=ASCII\n"
>
> # note
> msgid "beta"
> msgstr "gamma"
>
> msgid "delta"
> msgstr ""
# a header alone is no catalog to write, unless forced
$ voxsift t.po
$ voxsift --force-po t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=ASCII\n"
$ voxsift -v t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=ASCII\n"
>
> #: a.c:1
> msgid "alpha"
> msgstr ""
>
> # note
> msgid "beta"
> msgstr "gamma"
>
> msgid "delta"
> msgstr ""
# the header survives -v with a criterion that every message meets
$ voxsift -v -K -F -e '' --force-po t.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=ASCII\n"
