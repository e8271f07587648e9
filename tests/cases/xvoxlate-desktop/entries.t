# Desktop entry files: the values of the translatable keys (Name,
# GenericName, Comment, and the list Keywords by default) without a locale
# suffix, with the comment lines directly before them (the text after the
# "#" and its leading blanks).

=== standard keys, list values, escapes and comments
file viewer.desktop <<EOF
# The file's own comment, dropped at the group header
[Desktop Entry]
Type=Application
# TRANSLATORS: the application's name
#  keep it short
Name=Image Viewer
Name[de]=Bildbetrachter
# dropped: Exec is not translatable
Exec=viewer %U
GenericName = Viewer\sfor\timages
# dropped by the blank line below

Comment=Line one\nline two \\ and \; semicolon
Keywords=picture;photo\;image;gallery;
Keywords[fr]=image;photo;
Icon=viewer

[Desktop Action new-window]
# An action's name
Name=New Window
EOF
$ xvoxlate --omit-header -c -o - viewer.desktop
> #. TRANSLATORS: the application's name
> #. keep it short
> #: viewer.desktop:6
> msgid "Image Viewer"
> msgstr ""
>
> #: viewer.desktop:10
> msgid "Viewer for\timages"
> msgstr ""
>
> #: viewer.desktop:13
> msgid ""
> "Line one\n"
> "line two \\ and ; semicolon"
> msgstr ""
>
> #: viewer.desktop:14
> msgid "picture;photo\\;image;gallery;"
> msgstr ""
>
> #. An action's name
> #: viewer.desktop:20
> msgid "New Window"
> msgstr ""

=== -k adds a key holding one string; -k alone drops the standard keys
file k.desktop <<EOF
[Desktop Entry]
Name=Editor
X-Tagline=Write\; then read
Keywords=a;b\;c;
EOF
$ xvoxlate --omit-header -kX-Tagline -o - k.desktop
> #: k.desktop:2
> msgid "Editor"
> msgstr ""
>
> #: k.desktop:3
> msgid "Write; then read"
> msgstr ""
>
> #: k.desktop:4
> msgid "a;b\\;c;"
> msgstr ""
$ xvoxlate --omit-header -k -kX-Tagline -o - k.desktop
> #: k.desktop:3
> msgid "Write; then read"
> msgstr ""
# The key is a plain name, not a keyword specification of the other
# languages.
$ xvoxlate --omit-header -k -kName:1 -o - k.desktop
$ xvoxlate --omit-header -k -kKeywords -o - k.desktop
> #: k.desktop:4
> msgid "a;b;c;"
> msgstr ""

=== a message found twice keeps both positions; comments do not pass from one file to the next
file a.desktop <<EOF
[Desktop Entry]
Name=Viewer
# trailing comment of a.desktop
EOF
file b.desktop <<EOF
Name=Viewer
Comment=About b
EOF
$ xvoxlate --omit-header -c -o - a.desktop b.desktop
> #: a.desktop:2 b.desktop:1
> msgid "Viewer"
> msgstr ""
>
> #: b.desktop:2
> msgid "About b"
> msgstr ""

=== the files are UTF-8 whatever --from-code says; -a does not apply
file u.desktop <<EOF
[Desktop Entry]
Name=Café
Exec=café
EOF
$ xvoxlate -a -o - u.desktop | sed -n -e '/charset/p' -e '/^#:/,$p'
> "Content-Type: text/plain; charset=UTF-8\n"
> #: u.desktop:2
> msgid "Café"
> msgstr ""
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - u.desktop
> #: u.desktop:2
> msgid "Café"
> msgstr ""

=== an empty value is warned about but not filed, so the header keeps no position or comment
file e.desktop <<EOF
[Desktop Entry]
# Comment before an empty name
Name=
Comment=Shown
EOF
$ xvoxlate -c -o out.pot e.desktop
2> e.desktop:3: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                       voxlate("") returns the header entry with
2>                       meta information, not the empty string.
$ sed -n '1,/^msgid ""/p' out.pot | grep '^#[.:]' || echo header without position or comment
> header without position or comment
$ sed -n '/^#: /,$p' out.pot
> #: e.desktop:4
> msgid "Shown"
> msgstr ""

=== CR LF line ends and a byte-order mark: the CR is no part of the value, the header still a group
file -e w.desktop <<EOF
\xEF\xBB\xBF# Translators: the name\r
Name=Viewer\r
[Desktop Entry]\r
# dropped at the group header above the next key\r
[Desktop Entry]\r
# TRANSLATORS:\tsearch words\r
Keywords=view;show;\r
Comment=Shows \\r\r
EOF
$ xvoxlate --omit-header -c -o - w.desktop
> #. Translators: the name
> #: w.desktop:2
> msgid "Viewer"
> msgstr ""
>
>e #. TRANSLATORS:\tsearch words
> #: w.desktop:7
> msgid "view;show;"
> msgstr ""
>
> #: w.desktop:8
> msgid "Shows \r"
> msgstr ""
