# Keys of keyword hashes: $kw{key}, $$kw{key} and $kw->{key} give the key
# as a message, in code and inside interpolated strings.

=== keys in code
file h.pl <<EOF
print $voxlate{"double"}, $voxlate{bare}, $voxlate{'single'}, $$voxlate{'ref'};
print $voxlate->{"arrow"}, $voxlate -> {'spaced arrow'}, $voxlate{ "a" . "b" };
print $voxlate{"x"}{'not the second subscript'}, $voxlate{if};
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "double"
> msgstr ""
>
> #: h.pl:1
> msgid "bare"
> msgstr ""
>
> #: h.pl:1
> msgid "single"
> msgstr ""
>
> #: h.pl:1
> msgid "ref"
> msgstr ""
>
> #: h.pl:2
> msgid "arrow"
> msgstr ""
>
> #: h.pl:2
> msgid "spaced arrow"
> msgstr ""
>
> #: h.pl:2
> msgid "ab"
> msgstr ""
>
> #: h.pl:3
> msgid "x"
> msgstr ""
>
> #: h.pl:3
> msgid "if"
> msgstr ""

=== keys inside interpolated strings
file h.pl <<EOF
print "in $voxlate{'a string'} and $$voxlate{word} and $voxlate->{\"quoted\"}\n";
print qq{$voxlate{"qq"}}, `$voxlate{backquote}`, "$voxlate{ spaced }";
print "line 3
$voxlate{'on line 4'}";
print 'not in single quotes: $voxlate{single}';
print "not escaped: \$voxlate{escaped}, not a keyword: $other{key}";
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "a string"
> msgstr ""
>
> #: h.pl:1
> msgid "word"
> msgstr ""
>
> #: h.pl:1
> msgid "quoted"
> msgstr ""
>
> #: h.pl:2
> msgid "qq"
> msgstr ""
>
> #: h.pl:2
> msgid "backquote"
> msgstr ""
>
> #: h.pl:2
> msgid "spaced"
> msgstr ""
>
> #: h.pl:4
> msgid "on line 4"
> msgstr ""

=== a "$" that ends one lookup inside a string begins the next
file h.pl <<EOF
print "$n$voxlate{'after a variable'} $voxlate{x}$voxlate{'adjacent'} $voxlate{ $voxlate{'inner'}}";
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "after a variable"
> msgstr ""
>
> #: h.pl:1
> msgid "x"
> msgstr ""
>
> #: h.pl:1
> msgid "adjacent"
> msgstr ""
>
> #: h.pl:1
> msgid "inner"
> msgstr ""

=== a double-quoted key inside a string is decoded once
file h.pl <<EOF
print "key with a backslash: $voxlate{\"tab\\there\"}, $voxlate{'tab\\there'}\n";
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "tab\\there"
> msgstr ""

=== a key that is no single word is walked up to its closing brace
# Its brace closes no block around it, nor a call without parentheses
# in that block.
file h.pl <<EOF
sub f { dvoxlate $voxlate{lc $domain}, "in the same call" }
sub g { my $u = $voxlate{join '', 'a', 'b'}; print voxlate("in the same block") }
EOF
$ xvoxlate --omit-header -o - h.pl
> #: h.pl:1
> msgid "in the same call"
> msgstr ""
>
> #: h.pl:2
> msgid "in the same block"
> msgstr ""

=== other hashes, slices and a key with a variable
file h.pl <<EOF
print $other{'not a keyword hash'}, $h{voxlate}, @voxlate{'slice'}, %voxlate{'pairs'};
print $voxlate{"Hello $name"};
EOF
$ xvoxlate --omit-header -o - h.pl
2> ./h.pl:2: invalid variable interpolation at "$"
? 1

=== -k with a hash keyword, the defaults dropped
file h.pl <<EOF
print $__{'from a hash'}, "$__{'in a string'}", $voxlate{'default'}, $__->{'no'};
EOF
$ xvoxlate --omit-header -o - -k -k%__ h.pl
> #: h.pl:1
> msgid "from a hash"
> msgstr ""
>
> #: h.pl:1
> msgid "in a string"
> msgstr ""

