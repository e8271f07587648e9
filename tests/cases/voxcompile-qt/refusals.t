# What a Qt message file cannot hold is refused with status 1 and no file
# is made; the other domains of the run are still written.

=== plural forms
file a.po <<EOF
msgid "a"
msgid_plural "as"
msgstr[0] "x"
msgstr[1] "y"
EOF
$ voxcompile --qt -o out.qm a.po; echo $?; ls
2> voxcompile: message catalog has plural form translations
2>             but the Qt message catalog format doesn't support plural handling
> 1
> a.po

=== a msgid with U+0100
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Ā"
msgstr "x"
EOF
$ voxcompile --qt -o out.qm a.po; echo $?; ls
2> voxcompile: message catalog has msgid strings containing characters outside ISO-8859-1
2>             but the Qt message catalog format supports Unicode only in the translated
2>             strings, not in the untranslated strings
> 1
> a.po

=== a context with U+0100, U+00FF accepted
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "ÿĀ"
msgid "a"
msgstr "x"
EOF
file b.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "ÿ"
msgid "ÿ"
msgstr "x"
EOF
$ voxcompile --qt -o out.qm a.po; echo $?; ls
2> voxcompile: message catalog has msgctxt strings containing characters outside ISO-8859-1
2>             but the Qt message catalog format supports Unicode only in the translated
2>             strings, not in the context strings
> 1
> a.po
> b.po
$ voxcompile --qt -o out.qm b.po && od -An -tx1 -v -w99 -j47 -N14 out.qm
>  06 00 00 00 02 ff 00 07 00 00 00 02 ff 00

=== an output that cannot be opened
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile --qt -o nodir/out.qm a.po
2> voxcompile: error while opening "nodir/out.qm" for writing: No such file or directory
? 1
