# Here-documents are taken straight from the lines after the operator's
# line, which is read to its end afterwards; indented ones (<<~) lose the
# indentation of their terminator line on every line.

=== here-documents with quoted and bare terminators
file h.pl <<EOF
print voxlate(<<"EOT"), voxlate(<<'RAW');
two
lines with "quotes" and a \t tab
EOT
raw \t $x and 'quotes'
RAW
print voxlate(<<EOT . "tail"), voxlate(<<"");
body
EOT
up to an empty line

print voxlate("after them, on line 12");
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:2
> msgid ""
> "two\n"
> "lines with \"quotes\" and a \t tab\n"
> msgstr ""
>
> #: h.pl:5
> msgid "raw \\t $x and 'quotes'\n"
> msgstr ""
>
> #: h.pl:8
> msgid ""
> "body\n"
> "tail"
> msgstr ""
>
> #: h.pl:10
> msgid "up to an empty line\n"
> msgstr ""
>
> #: h.pl:12
> msgid "after them, on line 12"
> msgstr ""

=== an apostrophe in a here-document does not start a string
file h.pl <<EOF
my $text = <<END;
Don't stop here.
END
print voxlate("found");
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:4
> msgid "found"
> msgstr ""

=== indented here-documents
file -e h.pl <<EOF
print voxlate(<<~EOT);
    four
      six

  two: not indented as the terminator, kept
    EOT
my $t = <<~'X';
    Don't read this as code.
    X
print voxlate(<<~"T");
\t\ttabs
\tT
print voxlate("line 13");
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:2
> msgid ""
> "four\n"
> "  six\n"
> "\n"
> "  two: not indented as the terminator, kept\n"
> msgstr ""
>
> #: h.pl:11
> msgid "\ttabs\n"
> msgstr ""
>
> #: h.pl:13
> msgid "line 13"
> msgstr ""

=== keyword hashes inside here-documents
file h.pl <<EOF
print <<"EOT", <<'RAW';
first $voxlate{'in a here-document'}
EOT
not $voxlate{'in a raw one'}
RAW
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:2
> msgid "in a here-document"
> msgstr ""

=== a missing terminator warns; the rest of the file is the document
file h.pl <<EOF
print voxlate("before");
print voxlate(<<EOT);
never
ended
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "before"
> msgstr ""
>
> #: h.pl:3
> msgid ""
> "never\n"
> "ended\n"
> msgstr ""
2> ./h.pl:2: can't find string terminator "EOT" anywhere before EOF


=== a quoted terminator may follow blanks where a term is expected
# After an operand "<<" shifts: what follows is read as code.
file h.pl <<EOF
print << "EOT", voxlate(<<~ 'RAW');
It's a here-document.
EOT
  raw
  RAW
my $bits = $n << "2"; print voxlate("after a shift");
print voxlate("after them");
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:4
> msgid "raw\n"
> msgstr ""
>
> #: h.pl:6
> msgid "after a shift"
> msgstr ""
>
> #: h.pl:7
> msgid "after them"
> msgstr ""

=== a terminator is compared in the source encoding
file -e h.pl <<EOF
print voxlate(<<"\xc9OT");\nbody\n\xc9OT\nprint voxlate("after");\n
EOF
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - h.pl
> #: h.pl:2
> msgid "body\n"
> msgstr ""
>
> #: h.pl:4
> msgid "after"
> msgstr ""
