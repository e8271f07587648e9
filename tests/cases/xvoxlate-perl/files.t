# Which files are Perl, and what carries from one file to the next:
# nothing but the messages.  (The writer sets a file name with a blank
# between the Unicode isolation marks U+2068 and U+2069.)

=== the Perl extensions, -L and standard input
file a.pl <<EOF
print voxlate("pl");
EOF
file a.PL <<EOF
print voxlate("PL");
EOF
file a.pm <<EOF
print voxlate("pm");
EOF
file a.perl <<EOF
print voxlate("perl");
EOF
file a.cgi <<EOF
print voxlate("cgi");
EOF
file a.pod <<EOF
print voxlate("pod");
EOF
$ xvoxlate --omit-header -o - a.pl a.PL a.pm a.perl a.cgi
> #: a.pl:1
> msgid "pl"
> msgstr ""
>
> #: a.PL:1
> msgid "PL"
> msgstr ""
>
> #: a.pm:1
> msgid "pm"
> msgstr ""
>
> #: a.perl:1
> msgid "perl"
> msgstr ""
>
> #: a.cgi:1
> msgid "cgi"
> msgstr ""
$ xvoxlate -L Perl --omit-header -o - a.pod
> #: a.pod:1
> msgid "pod"
> msgstr ""
< print voxlate "from standard input";
$ xvoxlate -L perl --omit-header -o - -
> #: ⁨standard input⁩:1
> msgid "from standard input"
> msgstr ""

=== a comment at the end of one file is not the next file's
file a.pl <<EOF
print voxlate("a");
# the end of a.pl
EOF
file b.pl <<EOF
print voxlate("b");
EOF
$ xvoxlate -c --omit-header -o - a.pl b.pl
> #: a.pl:1
> msgid "a"
> msgstr ""
>
> #: b.pl:1
> msgid "b"
> msgstr ""

=== a file that ends inside a construct leaves nothing open for the next
file a.pl <<EOF
print voxlate(<<EOT, $voxlate{
text
EOF
file b.pl <<EOF
print voxlate("b"), 1 / 2;
EOF
file c.pl <<EOF
=head1 POD at the start of a file
=cut
print voxlate("c");
EOF
$ xvoxlate --omit-header -o - a.pl b.pl c.pl
> #: a.pl:2
> msgid "text\n"
> msgstr ""
>
> #: b.pl:1
> msgid "b"
> msgstr ""
>
> #: c.pl:3
> msgid "c"
> msgstr ""
2> ./a.pl:1: can't find string terminator "EOT" anywhere before EOF

