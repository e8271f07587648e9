# The Smalltalk idiom: NLS ? 'text' and NLS at: 'one' plural: 'many',
# strings and symbols, comments, and malformed sources.

=== NLS ? with a string or a symbol; NLS at: plural: gives a plural
file a.st <<EOF
Transcript showCr: NLS ? 'Hello'.
Transcript showCr: NLS ? #World.
Transcript showCr: NLS ? #'with blank'.
(NLS at: 'one file' plural: 'many files' with: n) printNl.
'It''s' printNl. NLS ? 'It''s'.
EOF
$ xvoxlate --omit-header -o - a.st
> #: a.st:1
> msgid "Hello"
> msgstr ""
>
> #: a.st:2
> msgid "World"
> msgstr ""
>
> #: a.st:3
> msgid "with blank"
> msgstr ""
>
> #: a.st:4
> msgid "one file"
> msgid_plural "many files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.st:5
> msgid "It's"
> msgstr ""

=== the plural must follow at once; at:put: is one selector; other selectors break the idiom
file a.st <<EOF
NLS at: 'x' with: 1 plural: 'y'.
dict at:put: 'not a message'.
NLS at: 'singular' plural: 'first plural'.
NLS at: 'singular' plural: 'second plural'.
NLS foo ? 'no'. NLS ?? 'no'. NLS ?'yes'.
NLS
  ? 'on the next line'.
x := NLS. y ? 'no'.
EOF
$ xvoxlate --omit-header -o - a.st
> #: a.st:1
> msgid "x"
> msgstr ""
>
> #: a.st:3 a.st:4
> msgid "singular"
> msgid_plural "first plural"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.st:5
> msgid "yes"
> msgstr ""
>
> #: a.st:7
> msgid "on the next line"
> msgstr ""

=== a comment before the line reaches its string; a line of code drops it
file a.st <<EOF
"TRANSLATORS: a greeting
   on two lines "
x := NLS ? 'Hello'.
"dropped"
y := 3.
z := NLS ? 'World'.
EOF
$ xvoxlate --omit-header -c -o - a.st
> #. TRANSLATORS: a greeting
> #. on two lines
> #: a.st:3
> msgid "Hello"
> msgstr ""
>
> #: a.st:6
> msgid "World"
> msgstr ""

=== character literals, binary selectors and odd bytes do not disturb the idiom
file -e a.st <<EOF
$' $" NLS ? 'after characters'.
a <= b. c ~~ d. e -> f. \x80\x01 NLS ? 'after bytes'.
EOF
$ xvoxlate --omit-header -o - a.st | sed -n 's/^msgid //p'
> "after characters"
> "after bytes"

=== unterminated strings and comments end with the file; NUL bytes cut a string with a warning
file a.st <<EOF
NLS ? 'open string
and more
EOF
file b.st <<EOF
NLS ? 'before'. "open comment
NLS ? 'inside'.
EOF
file -e c.st <<EOF
NLS ? 'cut\0here'.
EOF
$ xvoxlate --omit-header -o - a.st b.st c.st
2> c.st:1: warning: string holds a NUL byte; its text is cut there
> #: a.st:1
> msgid ""
> "open string\n"
> "and more\n"
> msgstr ""
>
> #: b.st:1
> msgid "before"
> msgstr ""
>
> #: c.st:1
> msgid "cut"
> msgstr ""

=== non-ASCII without --from-code is fatal; invalid UTF-8 too; Latin-1 converts
file -e a.st <<EOF
NLS ? 'caf\xe9'.
EOF
$ xvoxlate --omit-header -o out.po a.st; test -e out.po || echo no output
2> Non-ASCII string at a.st:1.
2> Please specify the source encoding through --from-code.
> no output
$ xvoxlate --omit-header --from-code=UTF-8 -o out.po a.st; test -e out.po || echo no output
2> Invalid UTF-8 string at a.st:1.
2> Please specify the correct source encoding through --from-code.
> no output
$ xvoxlate --omit-header --from-code=ISO-8859-1 -o - a.st
> #: a.st:1
> msgid "café"
> msgstr ""
