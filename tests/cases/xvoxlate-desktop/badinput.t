# Odd desktop entry files: escapes that mean nothing stay as they are,
# pairs outside any group are still read, lines that are neither groups,
# pairs nor comments are skipped; invalid UTF-8 and NUL bytes are fatal
# with the place, and no template is written.

=== bad escapes, no group, broken lines
file odd.desktop <<EOF
Name=Before any group
[Broken group
Comment=Unknown \q escape and a lone backslash at the end \
=no key
GenericName[=bad locale
Keywords=one;two\
[Desktop Entry]
Name  =  Blanks around the sign
EOF
$ xvoxlate --omit-header -o - odd.desktop
> #: odd.desktop:1
> msgid "Before any group"
> msgstr ""
>
> #: odd.desktop:3
> msgid "Unknown \\q escape and a lone backslash at the end \\"
> msgstr ""
>
> #: odd.desktop:6
> msgid "one;two\\"
> msgstr ""
>
> #: odd.desktop:8
> msgid "Blanks around the sign"
> msgstr ""

=== invalid UTF-8 in a value or in a comment that a message takes is fatal
file old.po <<EOF
old contents
EOF
file -e v.desktop <<EOF
[Desktop Entry]\nName=caf\xe9\n
EOF
file -e c.desktop <<EOF
[Desktop Entry]\n# na\xefve\nName=Plain\n
EOF
$ xvoxlate -o old.po v.desktop
2> Invalid UTF-8 string at v.desktop:2.
? 1
$ xvoxlate -o old.po -c c.desktop
2> Invalid UTF-8 comment at or before c.desktop:3.
? 1
# --from-code does not apply to desktop files: no hint at it, whatever it says.
$ xvoxlate -o old.po --from-code=UTF-8 v.desktop
2> Invalid UTF-8 string at v.desktop:2.
? 1
$ xvoxlate -o old.po --from-code=ISO-8859-1 v.desktop
2> Invalid UTF-8 string at v.desktop:2.
? 1
= old.po <<EOF
old contents
EOF

=== a NUL byte is fatal
file -e n.desktop <<EOF
[Desktop Entry]\nName=a\0b\n
EOF
$ xvoxlate -o out.po n.desktop; test -e out.po || echo no output
2> n.desktop:2: invalid NUL byte in desktop entry line
> no output

=== a value of 10 MB
$ python3 -c "print('Name=' + 'x' * 10000000)" > big.desktop
$ xvoxlate --omit-header --no-wrap -o out.po big.desktop && tr -cd x < out.po | wc -c
> 10000000

=== a file that cannot be read
$ mkdir dir.desktop
$ xvoxlate -o out.po dir.desktop
2> xvoxlate: error while reading "./dir.desktop": Is a directory
? 1
