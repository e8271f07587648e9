# Malformed and hostile Perl: unterminated constructs end the scan quietly
# at the end of the file, bad text is a clear fatal error, deep nesting
# works up to the limit; never a crash or a hang.

=== unterminated strings, quote-likes and patterns end at the end of the file
file a.pl <<EOF
print voxlate("before");
print voxlate("never closed
EOF
file b.pl <<EOF
print voxlate(q{a {nested} never closed
EOF
file c.pl <<EOF
print voxlate("before"); $x =~ /never closed
EOF
file -n d.pl <<EOF
print voxlate("no newline at the end")
EOF
$ xvoxlate --omit-header -o - a.pl b.pl c.pl d.pl
> #: a.pl:1 c.pl:1
> msgid "before"
> msgstr ""
>
> #: a.pl:2
> msgid "never closed\n"
> msgstr ""
>
> #: b.pl:1
> #, perl-brace-format
> msgid "a {nested} never closed\n"
> msgstr ""
>
> #: d.pl:1
> msgid "no newline at the end"
> msgstr ""

=== an unterminated POD block hides the rest of the file
file p.pl <<EOF
print voxlate("before");

=head1 NAME

print voxlate("in the POD");
EOF
$ xvoxlate --omit-header -o - p.pl
> #: p.pl:1
> msgid "before"
> msgstr ""

=== substitutions with unbalanced delimiters
file s.pl <<EOF
print voxlate("before");
$s =~ s{a{b}{c};
print voxlate("swallowed");
EOF
file t.pl <<EOF
$s =~ s{a}
EOF
file u.pl <<EOF
$s =~ s{a}{b
print voxlate("swallowed");
EOF
$ xvoxlate --omit-header -o - s.pl t.pl u.pl
> #: s.pl:1
> msgid "before"
> msgstr ""

=== CR LF line ends
file -e w.pl <<EOF
# a comment\r\nprint voxlate("one");\r\nprint <<EOT;\r\n$voxlate{'key'}\r\nEOT\r\nprint voxlate("two");\r\n
EOF
$ xvoxlate -c --omit-header -o - w.pl
> #. a comment
> #: w.pl:2
> msgid "one"
> msgstr ""
>
> #: w.pl:4
> msgid "key"
> msgstr ""
>
> #: w.pl:6
> msgid "two"
> msgstr ""

=== NUL bytes
# A string that holds a NUL byte is cut there, with a warning; in code and
# comments a NUL byte is nothing special.
file -e n.pl <<EOF
print voxlate("ab\0cd"); # comment \0 with a NUL\n\0 print voxlate('after\0');\nprint voxlate(<<EOT);\nhere\0doc\nmore\nEOT\nprint voxlate("end");\n
EOF
$ xvoxlate -c --omit-header -o - n.pl
> #: n.pl:1
> msgid "ab"
> msgstr ""
>
> #. comment 
> #: n.pl:2
> msgid "after"
> msgstr ""
>
> #: n.pl:4
> msgid "here"
> msgstr ""
>
> #: n.pl:7
> msgid "end"
> msgstr ""
2> ./n.pl:1: warning: string holds a NUL byte; its text is cut there
2> ./n.pl:2: warning: string holds a NUL byte; its text is cut there
2> ./n.pl:4: warning: string holds a NUL byte; its text is cut there

=== non-ASCII text needs --from-code; invalid UTF-8 is an error
file -e a.pl <<EOF
print voxlate("caf\xc3\xa9");\n
EOF
file -e c.pl <<EOF
# caf\xc3\xa9\nprint voxlate("x");\n
EOF
file -e i.pl <<EOF
print voxlate("ok");\nprint voxlate("caf\xe9");\n
EOF
$ xvoxlate --omit-header -o - a.pl
2> Non-ASCII string at a.pl:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --omit-header -o - c.pl
2> Non-ASCII comment at or before c.pl:1.
2> Please specify the source encoding through --from-code.
? 1
$ xvoxlate --from-code=UTF-8 --omit-header -o - a.pl c.pl
> #: a.pl:1
> msgid "café"
> msgstr ""
>
> #: c.pl:2
> msgid "x"
> msgstr ""
$ xvoxlate --from-code=UTF-8 --omit-header -o - i.pl
2> Invalid UTF-8 string at i.pl:2.
2> Please specify the correct source encoding through --from-code.
? 1
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - i.pl
> #: i.pl:1
> msgid "ok"
> msgstr ""
>
> #: i.pl:2
> msgid "café"
> msgstr ""

=== a binary file yields what looks like calls and nothing else
file -e bin.pl <<EOF
\x7fELF\x02\x01\x00\x00\xff\xfe\x80voxlate ("bin")\x00\x01"\x02'\x03/\x04{\x05<<\x06
EOF
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - bin.pl
> #: bin.pl:1
> msgid "bin"
> msgstr ""

=== a string of 10 MB
$ python3 -c 'print("print voxlate(\"" + "a" * 10000000 + "\");")' > big.pl && xvoxlate --omit-header -o out.po big.pl && tr -cd a < out.po | wc -c
> 10000000
$ python3 -c 'print("my $x = <<EOT;\n" + ("b" * 999 + "\n") * 10000 + "EOT\nprint voxlate(q{" + "c" * 10000000 + "});")' > big.pl && xvoxlate --omit-header -o out.po big.pl && tr -cd c < out.po | wc -c
> 10000000

=== 100,000 nested levels are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('(' * n + 'voxlate(\"parentheses\")' + ')' * n + ';')" > p.pl
$ python3 -c "n=100000; print('\$a{' * n + 'voxlate(\"subscripts\")' + '}' * n + ';')" > s.pl
$ python3 -c "n=50000; print('{ [' * n + 'voxlate \"blocks\"' + '] }' * n)" > b.pl
$ python3 -c "n=100000; print('voxlate ' * n + '\"calls without parentheses\";')" > c.pl
$ xvoxlate --omit-header -o - p.pl s.pl b.pl c.pl
> #: p.pl:1
> msgid "parentheses"
> msgstr ""
>
> #: s.pl:1
> msgid "subscripts"
> msgstr ""
>
> #: b.pl:1
> msgid "blocks"
> msgstr ""
>
> #: c.pl:1
> msgid "calls without parentheses"
> msgstr ""
# (Only the first line of standard error: the address sanitizer adds a note
# when the program exits from so deep a stack.)
$ python3 -c "n=200001; print('x;'); print('(' * n + '1' + ')' * n)" > deeper.pl; xvoxlate -o out.po deeper.pl 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> deeper.pl:2: too deeply nested: more than 200000 levels
> no output
$ python3 -c "n=200001; print('\$a{' * n + '}' * n)" > deeper.pl; xvoxlate -o out.po deeper.pl 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> deeper.pl:1: too deeply nested: more than 200000 levels
> no output
# Keys of keyword hashes nest through the tokenizer itself.
$ python3 -c "n=100000; print('\$voxlate{' * n + '\"key\"' + '}' * n + ';'); print('\$voxlate{foo ' * n + '}' * n + '; voxlate(\"after\");')" > keys.pl; xvoxlate --omit-header -o - keys.pl
> #: keys.pl:1
> msgid "key"
> msgstr ""
>
> #: keys.pl:2
> msgid "foo"
> msgstr ""
>
> #: keys.pl:2
> msgid "after"
> msgstr ""
$ python3 -c "n=200001; print('\$voxlate{' * n + '}' * n)" > deeper.pl; xvoxlate -o out.po deeper.pl 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> deeper.pl:1: too deeply nested: more than 200000 levels
> no output
$ python3 -c "n=200000; print('(' * n + '1' + ')' * n)" > limit.pl; xvoxlate --force-po --omit-header -o - limit.pl


=== a long run of barewords is not read ahead as a whole
# 5,000,000 words in a row (10 MB): the memory used stays far below one
# token for each word.
$ python3 -c "print('a ' * 5000000 + 'voxlate \"last\";')" > words.pl
$ python3 -c "import resource, subprocess; r = subprocess.run(['xvoxlate', '--omit-header', '-o', '-', 'words.pl']); print('status', r.returncode, 'small', resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss < 300000)"
> #: words.pl:1
> msgid "last"
> msgstr ""
> status 0 small True

=== a long run of unclosed \N{ escapes
# Each "\N" without its closing brace is dropped; the text after it is not
# searched for the brace again for every one of them.
$ python3 -c "print('print voxlate(\"' + '\\\\N{' * 3500000 + '\");')" > n.pl && xvoxlate --omit-header -o out.po n.pl && tr -cd '{' < out.po | wc -c
> 3500000
