# Desktop entries for every language of a catalog directory (-d): the
# languages of its LINGUAS file, in that order, each read from LANG.po
# there, all in one output file.

=== languages in the order of LINGUAS; comments, blank lines, duplicates
file po/LINGUAS <<EOF
# languages
fr de

 #x	fr
EOF
file po/de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file po/fr.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\n"

msgid "Viewer"
msgstr "Visionneuse"

msgid "Views images"
msgstr ""
EOF
file -e po/#x.po <<EOF
msgid "Views images"
msgstr "Montre"
EOF
file app.desktop <<EOF
[Desktop Entry]
Name=Viewer
Comment=Views images
EOF
$ voxcompile --desktop -d po --template app.desktop -o out.desktop && cat out.desktop
> [Desktop Entry]
> Name[fr]=Visionneuse
> Name[de]=Betrachter
> Name=Viewer
> Comment[#x]=Montre
> Comment=Views images

=== the LINGUAS variable keeps only the languages it names
file po/LINGUAS <<EOF
de fr
EOF
file po/de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file po/fr.po <<EOF
msgid "Viewer"
msgstr "Visionneuse"
EOF
file app.desktop <<EOF
Name=Viewer
EOF
env LINGUAS=fr	it
$ voxcompile --desktop -d po --template app.desktop -o -
> Name[fr]=Visionneuse
> Name=Viewer

=== trailing blanks and carriage returns of LINGUAS lines
file -e po/LINGUAS <<EOF
de \t\r
EOF
file po/de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file app.desktop <<EOF
Name=Viewer
EOF
$ voxcompile --desktop -d po --template app.desktop -o -
> Name[de]=Betrachter
> Name=Viewer

=== a check error in the second language stops before any output
file po/LINGUAS <<EOF
de fr
EOF
file po/de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file po/fr.po <<EOF
msgid "Viewer\n"
msgstr "Visionneuse"
EOF
file app.desktop <<EOF
Name=Viewer
EOF
$ voxcompile --desktop -d po --template app.desktop -o out.desktop; echo $?; ls
2> fr.po:1: 'msgid' and 'msgstr' entries do not both end with '\n'
2> voxcompile: found 1 fatal error
> 1
> app.desktop
> po

=== a missing LINGUAS file, a missing catalog
file po/de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file app.desktop <<EOF
Name=Viewer
EOF
$ voxcompile --desktop -d po --template app.desktop -o out.desktop
2> voxcompile: po/LINGUAS does not exist
? 1
$ echo 'de it' > po/LINGUAS && voxcompile --desktop -d po --template app.desktop -o out.desktop; echo $?; ls
2> voxcompile: error while opening "it.po" for reading: No such file or directory
> 1
> app.desktop
> po
