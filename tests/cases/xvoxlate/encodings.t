# Source encodings: ASCII unless --from-code; non-ASCII text without it
# is fatal with the place and a hint.

=== non-ASCII strings and comments without --from-code
file -e s.c <<EOF
int a;
voxlate("n\xe4");
EOF
file -e c.c <<EOF
/* caf\xe9 */ voxlate("x");
EOF
$ xvoxlate s.c
2> Non-ASCII string at s.c:2.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate -c c.c
2> Non-ASCII comment at or before c.c:1.
2> Please specify the source encoding through --from-code.
? 1

=== the comment before a message is checked also without -c
file -e c.c <<EOF
/* caf\xe9 */ voxlate("x");
EOF
$ xvoxlate --omit-header -o - c.c
2> Non-ASCII comment at or before c.c:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --from-code=ISO-8859-1 -c --omit-header -o - c.c
> #. café
> #: c.c:1
> msgid "x"
> msgstr ""

=== --from-code converts to UTF-8 and the header says so
file -e s.c <<EOF
voxlate("n\xe4");
EOF
$ xvoxlate --from-code=ISO-8859-1 -o - s.c | sed -n -e '/charset/p' -e '/^msgid "n/p'
> "Content-Type: text/plain; charset=UTF-8\n"
> msgid "nä"

=== an ASCII template keeps the charset placeholder
file s.c <<EOF
voxlate("n");
EOF
$ xvoxlate --from-code=ISO-8859-1 -o - s.c | sed -n '/charset/p'
> "Content-Type: text/plain; charset=CHARSET\n"

=== an unknown encoding name warns and falls back to ASCII
file -e s.c <<EOF
voxlate("n\xe4");
EOF
file t.c <<EOF
voxlate("n");
EOF
$ xvoxlate --from-code=no-such-code --omit-header -o - t.c
2> xvoxlate: warning: 'no-such-code' is not a valid encoding name.  Using ASCII as fallback.
> #: t.c:1
> msgid "n"
> msgstr ""
$ xvoxlate --from-code=no-such-code s.c
2> xvoxlate: warning: 'no-such-code' is not a valid encoding name.  Using ASCII as fallback.
2> Non-ASCII string at s.c:1.
2> Please specify the source encoding through --from-code.
? 1

=== invalid UTF-8 under --from-code=UTF-8 is fatal at its place, and nothing is written
file -e s.c <<EOF
voxlate("ok");
voxlate("n\xe4");
EOF
file -e c.c <<EOF
/* caf\xe9 */ voxlate("x");
EOF
file old.pot <<EOF
kept
EOF
$ xvoxlate --from-code=UTF-8 -o old.pot s.c
2> Invalid UTF-8 string at s.c:2.
2> Please specify the correct source encoding through --from-code.
? 1
= old.pot <<EOF
kept
EOF
$ xvoxlate --from-code=UTF-8 -c -o - c.c
2> Invalid UTF-8 comment at or before c.c:1.
2> Please specify the correct source encoding through --from-code.
? 1
