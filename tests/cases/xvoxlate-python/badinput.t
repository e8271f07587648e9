# Malformed and hostile Python input: warnings where the scan can go on,
# clear fatal errors where it cannot, never a crash, a hang or a
# half-written template.

=== unterminated strings: single-quoted ones end at the line end with a warning (naming the next line), the others at the end of the file
file u.py <<EOF
a = _('abc
b = _(r'raw\
c = _(r'raw
_('''a
b'''
_("""never closed
_('x')
EOF
$ xvoxlate --omit-header -o - u.py
2> u.py:2: warning: unterminated string
> #: u.py:6
> msgid ""
> "never closed\n"
> "_('x')\n"
> msgstr ""
>
> #: u.py:4
> msgid ""
> "a\n"
> "b"
> msgstr ""
>
> #: u.py:2
> msgid ""
> "raw\\\n"
> "c = _(r"
> msgstr ""
>
> #: u.py:1
> msgid "abc"
> msgstr ""

=== a file that ends inside a literal, an escape or a comment
file -n a.py <<EOF
_("abc\
EOF
file -n b.py <<EOF
_('''abc
EOF
file -n c.py <<EOF
_("x") # comment without a newline
EOF
file -n d.py <<EOF
_(u"\N{LATIN
EOF
$ xvoxlate --omit-header -o - a.py b.py c.py d.py
> #: a.py:1
> msgid "abc\\"
> msgstr ""
>
> #: b.py:1
> msgid "abc"
> msgstr ""
>
> #: c.py:1
> msgid "x"
> msgstr ""
>
> #: d.py:1
> msgid "\\N{LATIN"
> msgstr ""

=== a raw NUL byte cuts the text of a literal there, with a warning; code and comments around it are read on
file -e nul.py <<EOF
_("a\x00b")
# c\x00d
x\x00 = 1; _("after")
_(\x00"arg")
EOF
$ xvoxlate -c --omit-header -o - nul.py
2> nul.py:1: warning: string holds a NUL byte; its text is cut there
> #: nul.py:1
> msgid "a"
> msgstr ""
>
> #. c
> #: nul.py:3
> msgid "after"
> msgstr ""
>
> #: nul.py:4
> msgid "arg"
> msgstr ""

=== a binary file yields what looks like calls and nothing else
file -e bin.py <<EOF
\x7fELF\x02\x01\x00\x00\x01\x02_("bin")\x00\x01'\x02(\x03[\x04{
EOF
$ xvoxlate --omit-header -o - bin.py
2> bin.py:2: warning: unterminated string
> #: bin.py:1
> msgid "bin"
> msgstr ""

=== 100,000 nested brackets and f-strings are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('(' * n + '_(\"deep\")' + ')' * n)" > d.py && xvoxlate --omit-header -o - d.py
> #: d.py:1
> msgid "deep"
> msgstr ""
$ python3 -c "n=100000; print('[{' * n + '_(\"in brackets and braces\")' + '}]' * n)" > b.py && xvoxlate --omit-header -o - b.py
> #: b.py:1
> msgid "in brackets and braces"
> msgstr ""
$ python3 -c "n=100000; print('x = ' + 'f\"{' * n + '_(\"in f-strings\")' + '}\"' * n)" > f.py && xvoxlate --omit-header -o - f.py
> #: f.py:1
> msgid "in f-strings"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ python3 -c "n=200001; print('x = 1'); print('_(' * n)" > deeper.py; echo old > out.po; xvoxlate -o out.po deeper.py 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.py:2: too deeply nested: more than 200000 levels
> old
$ python3 -c "n=200001; print('f\"{' * n)" > deeperf.py; xvoxlate -o out.po deeperf.py 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeperf.py:1: too deeply nested: more than 200000 levels
> old

=== large inputs: a 10 MB string, 2,000,000 joined literals, a 10 MB comment and name
$ python3 -c 'print("_(\"" + "a" * 10000000 + "\")")' > big.py && xvoxlate --omit-header -o out.po big.py && tr -cd a < out.po | wc -c
> 10000000
$ python3 -c 'print("_(" + "\"ab\" " * 2000000 + ")")' > many.py && xvoxlate --omit-header -o out.po many.py && tr -cd b < out.po | wc -c
> 2000000
$ python3 -c 'print("# " + "c" * 10000000); print("_(\"x\")"); print("y" * 10000000)' > com.py && xvoxlate -c --omit-header -o out.po com.py && sed -n 1p out.po | wc -c
> 10000004

=== a read error ends the run, naming the file, and leaves no template
$ mkdir d.py && echo old > out.po && xvoxlate -o out.po d.py; echo "status $?"; cat out.po
2> xvoxlate: error while reading "./d.py": Is a directory
> status 1
> old

=== a million \N{...} escapes, of known and unknown names, do not stall the scan
$ python3 -c 'import sys; sys.stdout.write("_(\"" + "\\N{EM DASH}\\N{NO SUCH NAME}" * 500000 + "\")\n")' > names.py && xvoxlate --no-wrap --omit-header -o out.po names.py && grep -o 'NO SUCH NAME' out.po | wc -l
> 500000
