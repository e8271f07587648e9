# Perl strings: the quote-like forms with their delimiters, and the
# decoding of double-quoted text (escapes, case and quotemeta modes)
# when a string becomes a message.

=== single quotes keep escapes, double quotes decode them
file s.pl <<EOF
print voxlate('a\tb'), voxlate('a\\b'), voxlate('it\'s'), voxlate(q{a\}b\{c});
print voxlate("a\tb"), voxlate("\e\a\f\r\n\b|"), voxlate("\101\x41\x{42}\0143");
print voxlate("\x{263A} \x{1F600}"), voxlate("\cA\c[\c?"), voxlate("cost: \$5, \@home \"q\"");
print voxlate("\N{LATIN SMALL LETTER E WITH ACUTE}\N{NO SUCH NAME}!"), voxlate("\N without braces");
EOF
$ xvoxlate --omit-header -o - s.pl
> #: s.pl:1
> msgid "a\\tb"
> msgstr ""
>
> #: s.pl:1
> msgid "a\\b"
> msgstr ""
>
> #: s.pl:1
> msgid "it's"
> msgstr ""
>
> #: s.pl:1
> msgid "a}b{c"
> msgstr ""
>
> #: s.pl:2
> msgid "a\tb"
> msgstr ""
>
> #: s.pl:2
> msgid ""
> "\033\a\f\r\n"
> "\b|"
> msgstr ""
>
> #: s.pl:2
> msgid "AAB\f3"
> msgstr ""
>
> #: s.pl:3
> msgid "☺ 😀"
> msgstr ""
>
> #: s.pl:3
> msgid "\001\033\177"
> msgstr ""
>
> #: s.pl:3
> msgid "cost: $5, @home \"q\""
> msgstr ""
>
> #: s.pl:4
> msgid "é!"
> msgstr ""
>
> #: s.pl:4
> msgid " without braces"
> msgstr ""

=== case and quotemeta modes
file s.pl <<EOF
print voxlate("\Uabc\E \LDEF\E \uxyz \lXYZ \U\lABC\E \L\uabc");
print voxlate("\Qa.b\E c.d"), voxlate("\Q\$x [y]\E"), voxlate("\Q\Ua-b\E");
EOF
$ xvoxlate --omit-header -o - s.pl
> #: s.pl:1
> msgid "ABC def Xyz xYZ aBC Abc"
> msgstr ""
>
> #: s.pl:2
> msgid "a\\.b c.d"
> msgstr ""
>
> #: s.pl:2
> msgid "\\$x\\ \\[y\\]"
> msgstr ""
>
> #: s.pl:2
> msgid "A\\-B"
> msgstr ""

=== \l and \u keep a non-ASCII character whole; \Q quotes characters, not bytes
# In a msgid a non-ASCII character under \u is an error; extracted with -a
# it is kept unchanged, with a warning.
file s.pl <<EOF
print voxlate("\Qé.ü\E");
my @all = ("\uécole", "\lÉcole", "\Uaéb\E");
EOF
$ xvoxlate --from-code=UTF-8 --omit-header -o - s.pl
> #: s.pl:1
> msgid "\\é\\.\\ü"
> msgstr ""
$ xvoxlate -a --from-code=UTF-8 --omit-header -o - s.pl
> #: s.pl:1
> msgid "\\é\\.\\ü"
> msgstr ""
>
> #: s.pl:2
> msgid "école"
> msgstr ""
>
> #: s.pl:2
> msgid "École"
> msgstr ""
>
> #: s.pl:2
> msgid "AéB"
> msgstr ""
2> ./s.pl:2: invalid interpolation ("\u") of 8bit character "é"
2> ./s.pl:2: invalid interpolation ("\l") of 8bit character "É"
2> ./s.pl:2: invalid interpolation ("\U") of 8bit character "é"
file u.pl <<EOF
print voxlate("\uécole");
EOF
$ xvoxlate --from-code=UTF-8 --omit-header -o - u.pl
2> ./u.pl:1: invalid interpolation ("\u") of 8bit character "é"
? 1

=== quote-like operators and nesting delimiters
file q.pl <<EOF
print voxlate(q(a (nested) b)), voxlate(qq[c [d] e]), voxlate(q<f <g> h>);
print voxlate(qq{i {j {k}} l}), voxlate(q!m!), voxlate(qq#n#), voxlate(q #comment
  /o/);
print voxlate(qq|tab:\t|), voxlate(`backquotes`);
my @list = qw(voxlate "p");
EOF
$ xvoxlate --omit-header -o - q.pl
> #: q.pl:1
> msgid "a (nested) b"
> msgstr ""
>
> #: q.pl:1
> msgid "c [d] e"
> msgstr ""
>
> #: q.pl:1
> msgid "f <g> h"
> msgstr ""
>
> #: q.pl:2
> #, perl-brace-format
> msgid "i {j {k}} l"
> msgstr ""
>
> #: q.pl:2
> msgid "m"
> msgstr ""
>
> #: q.pl:2
> msgid "n"
> msgstr ""
>
> #: q.pl:2
> msgid "o"
> msgstr ""
>
> #: q.pl:4
> msgid "tab:\t"
> msgstr ""
>
> #: q.pl:4
> msgid "backquotes"
> msgstr ""

=== a bad \x{ escape or an interpolated variable in a msgid ends the run
# No template is written; an existing output file stays as it was.
file v.pl <<EOF
print voxlate("ok");
print voxlate("Hello $name");
EOF
file x.pl <<EOF
print voxlate("\x{263A");
EOF
file out.po <<EOF
old content
EOF
$ xvoxlate -o out.po v.pl
2> ./v.pl:2: invalid variable interpolation at "$"
? 1
= out.po <<EOF
old content
EOF
$ xvoxlate -o out.po x.pl
2> ./x.pl:1: missing right brace on \x{HEXNUMBER}
? 1
= out.po <<EOF
old content
EOF
$ xvoxlate -o new.po v.pl 2>/dev/null; ls
> out.po
> v.pl
> x.pl

=== with -a, variables stay in the text and errors are warnings
file v.pl <<EOF
print "Hello $name, \x{263A";
print 'single $quoted';
EOF
$ xvoxlate -a --omit-header -o - v.pl
> #: v.pl:1
> msgid "Hello $name, 263A"
> msgstr ""
>
> #: v.pl:2
> msgid "single $quoted"
> msgstr ""
2> ./v.pl:1: missing right brace on \x{HEXNUMBER}


=== \N{U+hex} names a character by its code point
file u.pl <<EOF
print voxlate("a\N{U+263A}b \N{U+1F600} \N{U+D800} \N{U+ZZ}!");
EOF
$ xvoxlate --omit-header -o - u.pl
> #: u.pl:1
> msgid "a☺b 😀 � !"
> msgstr ""
