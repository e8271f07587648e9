# String literals: escapes decoded after joining, numeric escapes keep
# their low 8 bits whatever their length, universal character names
# become UTF-8.

=== C escapes, octal and hexadecimal
file e.c <<EOF
voxlate ("\101\1012");
voxlate ("\x41\x141");
voxlate ("\xg");
voxlate ("\x4" "1");
voxlate ("\?\q\"\'");
voxlate ("tab\there\n");
voxlate ("\x00000000000000000000000000000000043");
voxlate ("\xfffffffffffffffffffffffffffffffff44");
voxlate ("\502x");
voxlate ("nul\0after");
voxlate ("\a\b\f\r\v");
voxlate ("end\x");
voxlate ("\0 at the start");
EOF
$ xvoxlate --omit-header -o - e.c
> #: e.c:1
> msgid "AA2"
> msgstr ""
>
> #: e.c:2
> msgid "AA"
> msgstr ""
>
> #: e.c:3
> msgid "\\xg"
> msgstr ""
>
> #: e.c:4
> msgid "A"
> msgstr ""
>
> #: e.c:5
> msgid "?q\"'"
> msgstr ""
>
> #: e.c:6
> msgid "tab\there\n"
> msgstr ""
>
> #: e.c:7
> msgid "C"
> msgstr ""
>
> #: e.c:8
> msgid "D"
> msgstr ""
>
> #: e.c:9
> msgid "Bx"
> msgstr ""
>
> #: e.c:10
> msgid "nul"
> msgstr ""
>
> #: e.c:11
> msgid "\a\b\f\r\v"
> msgstr ""
>
> #: e.c:12
> msgid "end\\x"
> msgstr ""
>
> #: e.c:13
> msgid ""
> msgstr ""

=== universal character names, surrogate pairs and out-of-range values
file u.c <<EOF
voxlate ("\u00e9t\u00e9");
voxlate ("\U0001F600");
voxlate ("\uD83D\uDE00");
voxlate ("\u12z");
voxlate ("x\U00110000y");
voxlate ("\uDE00 alone");
EOF
$ xvoxlate --omit-header -o - u.c
2> u.c:5: warning: invalid Unicode character
> #: u.c:1
> msgid "été"
> msgstr ""
>
> #: u.c:2 u.c:3
> msgid "😀"
> msgstr ""
>
> #: u.c:4
> msgid "\\u12z"
> msgstr ""
>
> #: u.c:5
> msgid "xy"
> msgstr ""
>
> #: u.c:6
> msgid "� alone"
> msgstr ""

=== escaped bytes above 0x7F are source-encoding bytes
file h.c <<EOF
voxlate ("caf\xc3\xa9");
EOF
$ xvoxlate --omit-header -o - h.c
2> Non-ASCII string at h.c:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - --from-code=UTF-8 h.c
> #: h.c:1
> msgid "café"
> msgstr ""
$ xvoxlate --omit-header -o - --from-code=ISO-8859-1 h.c
> #: h.c:1
> msgid "cafÃ©"
> msgstr ""

=== --extract-all takes every literal, with the flags of its position and no call shapes
file a.c <<EOF
static const char *s = "outside";
pvoxlate ("ctx", "msg");
printf ("%d n\n", 1);
f ("\u00e9");
EOF
$ xvoxlate --omit-header -o - -a a.c
> #: a.c:1
> msgid "outside"
> msgstr ""
>
> #: a.c:2
> msgid "ctx"
> msgstr ""
>
> #: a.c:2
> msgid "msg"
> msgstr ""
>
> #: a.c:3
> #, c-format
> msgid "%d n\n"
> msgstr ""
>
> #: a.c:4
> msgid "é"
> msgstr ""
