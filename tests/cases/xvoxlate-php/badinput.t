# Malformed and hostile PHP input: code that never closes, raw NUL bytes,
# undecodable text, deep nesting of parentheses and brackets.

=== a raw NUL byte ends a string's text, also of strings joined to it, with a warning; binary HTML is skipped
file -e n.php <<EOF
\x00\xff<p>\x01</p><?php
_('a\x00b');
_("c\x00d" . "e");
_("f");
EOF
$ xvoxlate --omit-header -o - n.php
2> n.php:2: warning: string holds a NUL byte; its text is cut there
2> n.php:3: warning: string holds a NUL byte; its text is cut there
> #: n.php:2
> msgid "a"
> msgstr ""
>
> #: n.php:3
> msgid "c"
> msgstr ""
>
> #: n.php:4
> msgid "f"
> msgstr ""

=== undecodable text is fatal with its position; no template is written
file -e u.php <<EOF
<p>caf\xe9 in HTML is skipped</p>
<?php
_("ok");
_("caf\xe9");
EOF
file -e c.php <<EOF
<?php
# caf\xe9
_("x");
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o old.po u.php; cat old.po
2> Invalid UTF-8 string at u.php:4.
2> Please specify the correct source encoding through --from-code.
> old contents
$ xvoxlate --omit-header --from-code=UTF-8 -o - c.php
2> Invalid UTF-8 comment at or before c.php:3.
2> Please specify the correct source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - u.php
2> Non-ASCII string at u.php:4.
2> Please specify the source encoding through --from-code.
? 1

=== 100,000 nested parentheses and brackets are scanned; deeper nesting fails cleanly
$ python3 -c 'print("<?php " + "([" * 50000 + "_(\"deep\")" + "])" * 50000)' > d.php && xvoxlate --omit-header -o - d.php
> #: d.php:1
> msgid "deep"
> msgstr ""
$ echo old > out.po; python3 -c 'print("<?php " + "[" * 250000)' > deeper.php; xvoxlate --omit-header -o out.po deeper.php 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.php:1: too deeply nested: more than 200000 levels
> old

=== a closing parenthesis or bracket without its opening one does not stop the scan
file x.php <<EOF
<?php
) ] _("after");
_(f(]) "kept");
EOF
$ xvoxlate --omit-header -o - x.php
> #: x.php:2
> msgid "after"
> msgstr ""
>
> #: x.php:3
> msgid "kept"
> msgstr ""

=== a 10 MB string
$ python3 -c 'print("<?php _(\"" + "x" * 10000000 + "\");")' > big.php && xvoxlate --omit-header -o out.po big.php && tr -cd x < out.po | wc -c
> 10000000
