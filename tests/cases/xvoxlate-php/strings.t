# PHP strings: single-quoted strings know only \\ and \', double-quoted
# ones decode their escapes, and interpolate variables (then they are not
# literals); "." joins literals; heredocs and nowdocs are skipped.

=== single- and double-quoted strings, interpolation, joining
file s.php <<EOF
<?php
_('It\'s a\nb \\ \x');
_("q\" d\$ b\\ n\n t\t r\r o\101\0601 x\x41\x4g \x y\q");
_("no $name");
_("no {$x->y}");
_("no ${x}");
_("yes \$name \{x} $ 5 {x}");
_("a" . "b" . 'c');
_("a" . "b" * 2);
_(f() "c" . "d");
_('multi
line');
EOF
$ xvoxlate --omit-header -o - s.php
> #: s.php:2
> msgid "It's a\\nb \\ \\x"
> msgstr ""
>
> #: s.php:3
> msgid ""
> "q\" d$ b\\ n\n"
> " t\t r\r oA01 xA\004g \\x y\\q"
> msgstr ""
>
> #: s.php:7
> msgid "yes $name \\{x} $ 5 {x}"
> msgstr ""
>
> #: s.php:8
> msgid "abc"
> msgstr ""
>
> #: s.php:9
> msgid "a"
> msgstr ""
>
> #: s.php:10
> msgid "c"
> msgstr ""
>
> #: s.php:11
> msgid ""
> "multi\n"
> "line"
> msgstr ""

=== double-quoted strings know \v, \e, \f and \u{XXX}; a malformed \u keeps its backslash; single-quoted strings know none of them
file u.php <<EOF
<?php
_("caf\u{e9} \u{1F600} \v\e\f");
_("\u{110000} \u{} \u{4x \uq");
_('\u{e9} \e');
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - u.php
> #: u.php:2
> msgid "café 😀 \v\033\f"
> msgstr ""
>
> #: u.php:3
> msgid "\\u{110000} \\u{} \\u{4x \\uq"
> msgstr ""
>
> #: u.php:4
> msgid "\\u{e9} \\e"
> msgstr ""

=== an escape that gives the byte 0 ends the text, also of strings joined to it, with a warning
file z.php <<EOF
<?php
_("nul\0after");
_("hex\x00" . "joined");
$binary = "\0\1";
_("fine");
EOF
$ xvoxlate --omit-header -o - z.php
2> z.php:2: warning: string holds a NUL byte; its text is cut there
2> z.php:3: warning: string holds a NUL byte; its text is cut there
> #: z.php:2
> msgid "nul"
> msgstr ""
>
> #: z.php:3
> msgid "hex"
> msgstr ""
>
> #: z.php:5
> msgid "fine"
> msgstr ""

=== heredocs and nowdocs end at their label, indented or not, followed by code
file d.php <<EOF
<?php
$a = <<<EOT
  _("inside heredoc")
EOTX _("a longer label is text")
EOT;
echo _("after heredoc");
$b = f(<<<'NOW'
    _("inside nowdoc")
    NOW, _("same line"));
$c = <<<"QUOTED"
_("in quoted")
  QUOTED
. _("after quoted");
$d = <<<'
_("after a one-byte label")
EOF
$ xvoxlate --omit-header -o - d.php
> #: d.php:6
> msgid "after heredoc"
> msgstr ""
>
> #: d.php:9
> msgid "same line"
> msgstr ""
>
> #: d.php:13
> msgid "after quoted"
> msgstr ""
>
> #: d.php:15
> msgid "after a one-byte label"
> msgstr ""

=== unterminated strings and heredocs end at the end of the file silently
file q.php <<EOF
<?php
_("before");
_('never closed
EOF
file h.php <<EOF
<?php
_("kept");
$e = <<<EOT
_("unterminated")
EOF
$ xvoxlate --omit-header -o - q.php h.php
> #: q.php:2
> msgid "before"
> msgstr ""
>
> #: q.php:3
> msgid "never closed\n"
> msgstr ""
>
> #: h.php:2
> msgid "kept"
> msgstr ""
