# Keyword calls in Perl: with and without parentheses, strings joined with
# the dot operator, plural and domain arguments, calls inside calls and
# groups, and where a call without parentheses ends.

=== calls with and without parentheses, arguments by position
file c.pl <<EOF
print voxlate("with parentheses");
print voxlate "without parentheses";
print voxlate "first", "not a message";
print nvoxlate "one file", "%d files", $n;
print nvoxlate("one " . "dir", "many " . 'dirs', $n);
print dvoxlate("domain", "in a domain");
print dcvoxlate("domain", "with a category", LC_MESSAGES);
print dnvoxlate("domain", "one", "two", $n);
print dcnvoxlate("domain", "one window", "two windows", $n, LC_MESSAGES);
print voxlate_noop("noop");
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:1
> msgid "with parentheses"
> msgstr ""
>
> #: c.pl:2
> msgid "without parentheses"
> msgstr ""
>
> #: c.pl:3
> msgid "first"
> msgstr ""
>
> #: c.pl:4
> #, perl-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.pl:5
> msgid "one dir"
> msgid_plural "many dirs"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.pl:6
> msgid "in a domain"
> msgstr ""
>
> #: c.pl:7
> msgid "with a category"
> msgstr ""
>
> #: c.pl:8
> msgid "one"
> msgid_plural "two"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.pl:9
> msgid "one window"
> msgid_plural "two windows"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.pl:10
> msgid "noop"
> msgstr ""

=== calls inside calls and groups, methods, hash values
file c.pl <<EOF
print foo(voxlate("inside a call")), voxlate(("in a group"));
print voxlate(voxlate("innermost"));
print $obj->voxlate("a method counts too");
my %h = (key => voxlate("value"), other => 'not a message');
print join ", ", map { voxlate($_) } voxlate("in a list"), "plain";
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:1
> msgid "inside a call"
> msgstr ""
>
> #: c.pl:1
> msgid "in a group"
> msgstr ""
>
> #: c.pl:2
> msgid "innermost"
> msgstr ""
>
> #: c.pl:3
> msgid "a method counts too"
> msgstr ""
>
> #: c.pl:4
> msgid "value"
> msgstr ""
>
> #: c.pl:5
> msgid "in a list"
> msgstr ""

=== a semicolon ends a call without parentheses
file c.pl <<EOF
voxlate; "not after the semicolon";
print voxlate
  "on the next line";
voxlate "a" . "b" . 'c', "d";
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:3
> msgid "on the next line"
> msgstr ""
>
> #: c.pl:4
> msgid "abc"
> msgstr ""

=== strings joined with the dot operator
# A dot followed by anything but a string ends the text; a variable or a
# call between the strings stops the joining.
file c.pl <<EOF
print voxlate("a" . 'b' . q{c} . qq(d));
print voxlate("e"
              . "f");
print voxlate("g" . $x . "h"), voxlate("i" . foo() . "j");
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:1
> msgid "abcd"
> msgstr ""
>
> #: c.pl:2
> msgid "ef"
> msgstr ""
>
> #: c.pl:4
> msgid "g"
> msgstr ""
>
> #: c.pl:4
> msgid "i"
> msgstr ""

=== the domain argument is never decoded
file c.pl <<EOF
print dvoxlate("domain of $user", "Hello");
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:1
> msgid "Hello"
> msgstr ""

=== -k adds keywords, -k alone drops the defaults
file k.pl <<EOF
print __ 'plain';
print __x('Found {count} files', count => $n);
print __p('menu', 'Open');
print __np('menu', 'one window', '{n} windows', $n);
print voxlate("a default keyword");
EOF
$ xvoxlate --omit-header -o - -k__ -k__x -k__p:1c,2 -k__np:1c,2,3 k.pl
> #: k.pl:1
> msgid "plain"
> msgstr ""
>
> #: k.pl:2
> #, perl-brace-format
> msgid "Found {count} files"
> msgstr ""
>
> #: k.pl:3
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: k.pl:4
> #, perl-brace-format
> msgctxt "menu"
> msgid "one window"
> msgid_plural "{n} windows"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.pl:5
> msgid "a default keyword"
> msgstr ""
$ xvoxlate --omit-header -o - -k -k__ k.pl
> #: k.pl:1
> msgid "plain"
> msgstr ""
$ xvoxlate --omit-header -o - -k k.pl
2> xvoxlate: xvoxlate cannot work without keywords to look for
2> Try 'xvoxlate --help' for more information.
? 1

=== a keyword with a total count matches calls of that many arguments
# The call is decided only when its last argument has been counted: with
# and without parentheses, beside a shape without a count, and never for
# a call of fewer or more arguments.
file t.pl <<EOF
print loc("d1", "three", $n), loc("d2", "two"), loc("d3", "four", 3, 4);
print loc "d4", "no parentheses", $n;
print loc "d5", "too short";
print loc("d6", "joined " . "msgid", voxlate("inner"));
print p("menu", "with context"), p("no context");
print p "menu2", "without parentheses";
print f "first of two", $n; print f "only one";
EOF
$ xvoxlate --omit-header -o - -kloc:2,3t -kp -kp:1c,2,2t -kf:1,2t t.pl
> #: t.pl:1
> msgid "three"
> msgstr ""
>
> #: t.pl:2
> msgid "no parentheses"
> msgstr ""
>
> #: t.pl:4
> msgid "inner"
> msgstr ""
>
> #: t.pl:4
> msgid "joined msgid"
> msgstr ""
>
> #: t.pl:5
> msgctxt "menu"
> msgid "with context"
> msgstr ""
>
> #: t.pl:5
> msgid "no context"
> msgstr ""
>
> #: t.pl:6
> msgctxt "menu2"
> msgid "without parentheses"
> msgstr ""
>
> #: t.pl:7
> msgid "first of two"
> msgstr ""

=== many statements in one block
# Each statement after a bareword is a call without parentheses that runs
# to the end of the block; 300,000 of them do not nest 300,000 levels.
$ python3 -c "print(''.join('my \$x = foo \$y; print \"a\"; sub f%d { 1 } ' % i for i in range(300000)) + 'print voxlate \"last\";')" > many.pl
$ xvoxlate --omit-header -o - many.pl
> #: many.pl:1
> msgid "last"
> msgstr ""

