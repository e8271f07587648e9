# The awk scanner: keyword calls and marked strings, the flags of print
# and printf, regular expressions and divisions, comments, escapes and
# malformed sources.

=== keyword calls and marked strings; -k alone drops the keywords, not the marked strings
file a.awk <<EOF
{ print dcvoxlate("Hello") }
{ printf(dcnvoxlate("%d file\n", "%d files\n", n), n) }
{ x = dcnvoxlate("too few") }
{ s = _"marked" }
EOF
$ xvoxlate --omit-header -o - a.awk
> #: a.awk:1
> msgid "Hello"
> msgstr ""
>
> #: a.awk:2
> #, awk-format
> msgid "%d file\n"
> msgid_plural "%d files\n"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.awk:4
> msgid "marked"
> msgstr ""
$ xvoxlate --omit-header -k -kunused -o - a.awk
> #: a.awk:4
> msgid "marked"
> msgstr ""
$ xvoxlate --omit-header -a -o - a.awk | sed -n 's/^msgid //p'
> "Hello"
> "%d file\n"
> "%d files\n"
> "too few"
> "marked"

=== print and printf without parentheses give their arguments the statement's flags
file a.awk <<EOF
BEGIN {
  printf dcvoxlate("no directives"), n
  printf(dcvoxlate("in parentheses"), n)
  print dcvoxlate("print has no flag"); printf "%s", dcvoxlate("second argument")
  printf _"marked first", n
}
EOF
$ xvoxlate --omit-header -o - a.awk
> #: a.awk:2
> #, awk-format
> msgid "no directives"
> msgstr ""
>
> #: a.awk:3
> #, awk-format
> msgid "in parentheses"
> msgstr ""
>
> #: a.awk:4
> msgid "print has no flag"
> msgstr ""
>
> #: a.awk:4
> msgid "second argument"
> msgstr ""
>
> #: a.awk:5
> #, awk-format
> msgid "marked first"
> msgstr ""
file b.awk <<EOF
{ tr("declared by --flag"); tr2("a", "b") }
EOF
$ xvoxlate --omit-header --flag=tr:1:awk-format --keyword=tr --keyword=tr2:2 -o - b.awk
> #: b.awk:1
> #, awk-format
> msgid "declared by --flag"
> msgstr ""
>
> #: b.awk:1
> msgid "b"
> msgstr ""

=== a slash after an operand divides; elsewhere it starts a regular expression
file a.awk <<EOF
{ x = a / 2 / 3; y = f(b) / dcvoxlate("after division") }
{ print /"quoted"/ ; z = $1 ~ /a\/b"c/ }
$0 ~ /[/"]/ { print dcvoxlate("after brackets") }
/[]"]/ || /[^]"]/ || /[[:alpha:]"]/ { print dcvoxlate("after classes") }
{ return /"x"/ }
EOF
$ xvoxlate --omit-header -o - a.awk | sed -n 's/^msgid //p'
> "after division"
> "after brackets"
> "after classes"

=== a comment above a call is its comment; a line of code between drops it
file a.awk <<EOF
# TRANSLATORS: the greeting  
{ print dcvoxlate("Hello") }
# dropped
x = 1
{ print dcvoxlate("World") }
{ print dcvoxlate("#not a comment") } # trailing
{ print dcvoxlate("Next") }
EOF
$ xvoxlate --omit-header -c -o - a.awk | sed 's/ *$/|/' | sed 's/^$/ |/'
> #. TRANSLATORS: the greeting|
> #: a.awk:2|
> msgid "Hello"|
> msgstr ""|
> |
> #: a.awk:5|
> msgid "World"|
> msgstr ""|
> |
> #: a.awk:6|
> msgid "#not a comment"|
> msgstr ""|
> |
> #. trailing|
> #: a.awk:7|
> msgid "Next"|
> msgstr ""|

=== escapes; a newline ends a string with a warning, a backslash before it continues the string
file a.awk <<EOF
{ print dcvoxlate("\101\x41\x4a4b \q\"\\ \a\b\f\n\r\t\v") }
{ print dcvoxlate("broken
) }
{ print dcvoxlate("continued \
line") }
{ print dcvoxlate("nul\0cut") }
{ r = /unterminated
}
EOF
$ xvoxlate --omit-header -o - a.awk
2> a.awk:2: warning: unterminated string
2> a.awk:6: warning: string holds a NUL byte; its text is cut there
2> a.awk:7: warning: unterminated regular expression
> #: a.awk:1
> msgid ""
> "AAK q\"\\ \a\b\f\n"
> "\r\t\v"
> msgstr ""
>
> #: a.awk:2
> msgid "broken"
> msgstr ""
>
> #: a.awk:4
> msgid "continued line"
> msgstr ""
>
> #: a.awk:6
> msgid "nul"
> msgstr ""

=== a string left open at the end of the file warns; stray parentheses are skipped
file -n a.awk <<EOF
)) { print dcvoxlate("after strays") }
{ print dcvoxlate("open
EOF
$ xvoxlate --omit-header -o - a.awk
2> a.awk:2: warning: unterminated string
> #: a.awk:1
> msgid "after strays"
> msgstr ""
>
> #: a.awk:2
> msgid "open"
> msgstr ""

=== 100,000 nested parentheses are read; deeper nesting fails and writes nothing
$ python3 -c 'n = 100000; print("{ x = " + "(" * n + "dcvoxlate(\"deep\")" + ")" * n + " }")' > d.awk && xvoxlate --omit-header -o - d.awk
> #: d.awk:1
> msgid "deep"
> msgstr ""
$ python3 -c 'n = 200001; print("(" * n)' > e.awk; xvoxlate --omit-header -o out.po e.awk 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> e.awk:1: too deeply nested: more than 200000 levels
> no output

=== non-ASCII text needs --from-code
file -e a.awk <<EOF
{ print _"caf\xc3\xa9" }
EOF
$ xvoxlate --omit-header -o - a.awk
2> Non-ASCII string at a.awk:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header --from-code=UTF-8 -o - a.awk
> #: a.awk:1
> msgid "café"
> msgstr ""
file -e b.awk <<EOF
{ print dcvoxlate("ok") }
# bad \xc3(
{ print dcvoxlate("bad \xff byte") }
EOF
$ echo old > out.po; xvoxlate --omit-header -c --from-code=UTF-8 -o out.po b.awk; echo "status $?"; cat out.po
2> Invalid UTF-8 string at b.awk:3.
2> Please specify the correct source encoding through --from-code.
> status 1
> old

=== CR LF line ends: the CR is no part of a comment line
file -e a.awk <<EOF
# TRANSLATORS: the greeting  \r
{ print _"Hello" }\r
EOF
$ xvoxlate --omit-header -c -o - a.awk
> #. TRANSLATORS: the greeting  
> #: a.awk:2
> msgid "Hello"
> msgstr ""
