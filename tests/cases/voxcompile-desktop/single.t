# Desktop entries from a template and one catalog (-l): the localized
# lines of a translatable key come before its own line; every other line
# is copied.

=== translatable keys, keys already localized, other keys, comments and groups
file de.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Viewer"
msgstr "Betrachter"

msgid "Views images"
msgstr "Zeigt Bilder"

msgid "image;picture;"
msgstr "Bild;Foto;"

msgid "viewer"
msgstr "NICHT"
EOF
file app.desktop <<EOF
# A viewer
[Desktop Entry]
Type=Application
Name=Viewer
Name[it]=Visore
GenericName=Unknown
Comment = Views images

Keywords=image;picture;
Exec=viewer %f
  indented line
[Desktop Action New]
Name=Viewer
EOF
$ voxcompile --desktop -l de --template app.desktop -o out.desktop de.po && cat out.desktop
> # A viewer
> [Desktop Entry]
> Type=Application
> Name[de]=Betrachter
> Name=Viewer
> Name[it]=Visore
> GenericName=Unknown
> Comment[de]=Zeigt Bilder
> Comment=Views images
>
> Keywords[de]=Bild;Foto;
> Keywords=image;picture;
> Exec=viewer %f
>   indented line
> [Desktop Action New]
> Name[de]=Betrachter
> Name=Viewer

=== values are unescaped for the lookup and translations escaped for the output; empty and fuzzy translations give no line
file -e de.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "Two\\nlines"
msgstr " Zwei\\tZeilen\\\\\\r"

msgid "a;b\\\\;c;"
msgstr "\xe4;b\\\\;c;"

#, fuzzy
msgid "fuzzy"
msgstr "unscharf"

msgid "Generic"
msgstr "Allgemein"

msgid "untranslated"
msgstr ""
EOF
file app.desktop <<EOF
[Desktop Entry]
Name=Two\nlines
Keywords=a;b\;c;
Comment=untranslated
GenericName=fuzzy
GenericName=Generic
EOF
$ voxcompile --desktop -l de_DE --template app.desktop -o - de.po
> [Desktop Entry]
> Name[de_DE]=\sZwei\tZeilen\\\r
> Name=Two\nlines
> Keywords[de_DE]=ä;b\;c;
> Keywords=a;b\;c;
> Comment=untranslated
> GenericName=fuzzy
> GenericName[de_DE]=Allgemein
> GenericName=Generic

=== --keyword replaces the standard keys
file de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file app.desktop <<EOF
[Desktop Entry]
Name=Viewer
X-Title=Viewer
EOF
$ voxcompile --desktop -l de --keyword=X-Title --template app.desktop -o - de.po
> [Desktop Entry]
> Name=Viewer
> X-Title[de]=Betrachter
> X-Title=Viewer

=== a missing template leaves the output file alone
file de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file out.desktop <<EOF
old
EOF
$ voxcompile --desktop -l de --template none.desktop -o out.desktop de.po; echo $?; cat out.desktop
2> voxcompile: error while opening "none.desktop" for reading: No such file or directory
> 1
> old

=== -o naming the template replaces it by the merged file
file de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file app.desktop <<EOF
[Desktop Entry]
Name=Viewer
EOF
$ voxcompile --desktop -l de --template app.desktop -o app.desktop de.po && cat app.desktop && ls
> [Desktop Entry]
> Name[de]=Betrachter
> Name=Viewer
> app.desktop
> de.po

=== unsuitable locale names and outputs
file de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
file app.desktop <<EOF
Name=Viewer
EOF
$ voxcompile --desktop -l 'de]x' --template app.desktop -o out de.po; echo $?; ls
2> voxcompile: locale name "de]x" is not suitable for a desktop entry
> 1
> app.desktop
> de.po
$ voxcompile --desktop -l de --template app.desktop -o nodir/out de.po
2> voxcompile: error while opening "nodir/out" for writing: No such file or directory
? 1

=== the driver's requirements
file de.po <<EOF
msgid "Viewer"
msgstr "Betrachter"
EOF
$ voxcompile --desktop -l de -o out de.po
2> voxcompile: --desktop requires a "--template template" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --desktop -l de --template t de.po
2> voxcompile: --desktop requires a "-o file" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --desktop --template t -o out de.po
2> voxcompile: --desktop requires a "-l locale" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --desktop -l de -d . --template t -o out
2> voxcompile: -d and -l are mutually exclusive in --desktop
? 1
$ voxcompile --desktop -d . --template t -o out de.po
2> voxcompile: no input file should be given if --desktop and -d are specified
2> Try 'voxcompile --help' for more information.
? 1
