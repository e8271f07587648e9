# Comments before a string reach its message; a line of code that is not
# a comment drops them.  Format flags come from the flag table, --flag
# and the format strings themselves.

=== comments before a call, with -c and with a tag
file c.pl <<EOF
#!/usr/bin/perl
# TRANSLATORS: the first message
print voxlate("first");
print voxlate("second"); # on the same line: for the next one
# comment one
#    comment two, its trailing blanks kept   
print voxlate("third");

# a comment for code
my $x = 1;
print voxlate("fourth");
EOF
$ xvoxlate -c --omit-header -o - c.pl
> #. !/usr/bin/perl
> #. TRANSLATORS: the first message
> #: c.pl:3
> msgid "first"
> msgstr ""
>
> #: c.pl:4
> msgid "second"
> msgstr ""
>
> #. on the same line: for the next one
> #. comment one
> #. comment two, its trailing blanks kept   
> #: c.pl:7
> msgid "third"
> msgstr ""
>
> #: c.pl:11
> msgid "fourth"
> msgstr ""
$ xvoxlate -cTRANSLATORS: --omit-header -o - c.pl
> #. TRANSLATORS: the first message
> #: c.pl:3
> msgid "first"
> msgstr ""
>
> #: c.pl:4
> msgid "second"
> msgstr ""
>
> #: c.pl:7
> msgid "third"
> msgstr ""
>
> #: c.pl:11
> msgid "fourth"
> msgstr ""

=== perl-format and perl-brace-format
file f.pl <<EOF
printf(voxlate("%s has %d items"), $name, $n);
my $s = sprintf voxlate("from sprintf"), 1;
print voxlate("{name} is {age}"), voxlate("plain");
print mysay(voxlate("declared"));
# xvoxlate: no-perl-brace-format
print voxlate("{not} a format");
EOF
$ xvoxlate --omit-header -o - f.pl
> #: f.pl:1
> #, perl-format
> msgid "%s has %d items"
> msgstr ""
>
> #: f.pl:2
> #, perl-format
> msgid "from sprintf"
> msgstr ""
>
> #: f.pl:3
> #, perl-brace-format
> msgid "{name} is {age}"
> msgstr ""
>
> #: f.pl:3
> msgid "plain"
> msgstr ""
>
> #: f.pl:4
> msgid "declared"
> msgstr ""
>
> #: f.pl:6
> #, no-perl-brace-format
> msgid "{not} a format"
> msgstr ""
$ xvoxlate --omit-header --flag=mysay:1:perl-format -o - f.pl | grep -B1 '"declared"'
> #, perl-format
> msgid "declared"

