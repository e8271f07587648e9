# Vala string literals: ordinary literals keep their escapes raw until
# the message is remembered (literalstring_c decodes them, after "+"
# joined the raw texts), verbatim literals keep every byte, templates are
# never extracted.  An escape that gives the byte 0 ends the text with a
# warning.

=== ordinary and verbatim literals, joining with "+"
file s.vala <<EOF
_("ordinary\n");
_("""verbatim\n "quoted" """);
_("//not a comment /* either */");
_("a" + "b");
_("a" + name + "b");
_("\x4" + "1");
_(@"template");
_("\101\u00e9\?");
_("""""");
EOF
$ xvoxlate --omit-header -o - s.vala
> #: s.vala:1
> msgid "ordinary\n"
> msgstr ""
>
> #: s.vala:2
> msgid "verbatim\\n \"quoted\" "
> msgstr ""
>
> #: s.vala:3
> msgid "//not a comment /* either */"
> msgstr ""
>
> #: s.vala:4
> msgid "ab"
> msgstr ""
>
> #: s.vala:5
> msgid "a"
> msgstr ""
>
> #: s.vala:6
> msgid "A"
> msgstr ""
>
> #: s.vala:8
> msgid "Aé?"
> msgstr ""
>
> #: s.vala:9
> msgid ""
> msgstr ""

=== a verbatim literal spans lines and counts them
file m.vala <<EOF
_("""first
second""");
_("next");
EOF
$ xvoxlate --omit-header -o - m.vala
> #: m.vala:1
> msgid ""
> "first\n"
> "second"
> msgstr ""
>
> #: m.vala:3
> msgid "next"
> msgstr ""

=== an escape that gives the byte 0 ends the text, with a warning at the literal
file z.vala <<EOF
_("nul\0after");
_("x\x00y" + "z");
_("\u0000start");
_("fine");
EOF
$ xvoxlate --omit-header -o - z.vala
2> z.vala:1: warning: string holds a NUL byte; its text is cut there
2> z.vala:2: warning: string holds a NUL byte; its text is cut there
2> z.vala:3: warning: string holds a NUL byte; its text is cut there
> #: z.vala:1
> msgid "nul"
> msgstr ""
>
> #: z.vala:2
> msgid "x"
> msgstr ""
>
> #: z.vala:3
> msgid ""
> msgstr ""
>
> #: z.vala:4
> msgid "fine"
> msgstr ""

=== literals outside keyword calls are not decoded, so their escapes never warn
file q.vala <<EOF
var s = "\0 binary";
_("used");
EOF
$ xvoxlate --omit-header -o - q.vala
> #: q.vala:2
> msgid "used"
> msgstr ""
