# The Perl tokenizer: POD blocks, patterns told from divisions, the two
# parts of substitutions, prototypes, and the end of the code.

=== POD blocks are skipped after a statement or a block
file p.pl <<EOF
use strict;

=head1 DESCRIPTION

Don't read voxlate("pod") as code.

=cut

print voxlate("after the POD");
sub f { 1 }
=pod

It's POD again.

=cut ignored text
print voxlate("after the second");
$a =begin
  ;
print voxlate("not POD: an assignment");
EOF
$ xvoxlate --omit-header -o - p.pl
> #: p.pl:9
> msgid "after the POD"
> msgstr ""
>
> #: p.pl:16
> msgid "after the second"
> msgstr ""
>
> #: p.pl:19
> msgid "not POD: an assignment"
> msgstr ""

=== a slash divides after an operand and starts a pattern elsewhere
file r.pl <<EOF
my $half = $total / 2; my $m = /it's a pattern/i;
my @f = split /'/, $line;
my $r = $obj->count / 3 / 4; my $t = time / 60;
my $w = wantarray ? voxlate("list") : voxlate("scalar");
$x = $a{b} / 2; $y = ($c) / 2; $z = $d[0] / 2 + 1 / 5; $v = "s" / 2;
$u = $x // 'default';
print voxlate("after them");
EOF
$ xvoxlate --omit-header -o - r.pl
> #: r.pl:4
> msgid "list"
> msgstr ""
>
> #: r.pl:4
> msgid "scalar"
> msgstr ""
>
> #: r.pl:7
> msgid "after them"
> msgstr ""

=== substitutions and transliterations are one token each
file s.pl <<EOF
$s =~ s{'}{"}g; $s =~ tr/'/"/; $s =~ y/a/b/; $s =~ s/'/"/;
$s =~ s{a} # a comment between the parts
       {b'}x;
$s =~ m{'} and $s =~ qr/'/;
print voxlate("after them");
EOF
$ xvoxlate --omit-header -o - s.pl
> #: s.pl:5
> msgid "after them"
> msgstr ""

=== keyword hashes in patterns and the first part of a substitution
file s.pl <<EOF
$s =~ /$voxlate{'in a pattern'}/;
$s =~ s/$voxlate{'in a substitution'}/x/;
$s =~ m'$voxlate{not_with_quotes}';
$s =~ tr/$voxlate{not}//;
EOF
$ xvoxlate --omit-header -o - s.pl
> #: s.pl:1
> msgid "in a pattern"
> msgstr ""
>
> #: s.pl:2
> msgid "in a substitution"
> msgstr ""

=== barewords before "=>" are strings, prototypes are skipped
file b.pl <<EOF
my %h = (voxlate => "not a call", key => voxlate("value"));
sub with_proto($$) { voxlate("in the body") }
my $anon = sub ($) { voxlate("anonymous") };
my @words = qw(voxlate don't);
EOF
$ xvoxlate --omit-header -o - b.pl
> #: b.pl:1
> msgid "value"
> msgstr ""
>
> #: b.pl:2
> msgid "in the body"
> msgstr ""
>
> #: b.pl:3
> msgid "anonymous"
> msgstr ""

=== quote-like words as hash keys, before "=>" and as method names
# s, y, tr, m, q, qq, qx, qw and qr are plain words as a whole subscript,
# before "=>" and after "->": no quoted text swallows the code after them.
file w.pl <<EOF
my $a = $h{s}; print voxlate("after a subscript");
my $b = $h{ y } + $h->{q} + $h{tr}{m} + ${qr}; print voxlate("after more");
my %c = ( qw => 1, qq=>2, s => voxlate("a value"),
  m	=> 3 ); print voxlate("after the list");
my $d = $pt->y + $obj->s(1) + $obj-> tr; print voxlate("after methods");
print $voxlate{s}, $voxlate->{ qx }, "$voxlate{y}";
$s =~ s{a}{b}; $t = { s => 1 }; map { s/a/b/ } @l; print voxlate("still code");
EOF
$ xvoxlate --omit-header -o - w.pl
> #: w.pl:1
> msgid "after a subscript"
> msgstr ""
>
> #: w.pl:2
> msgid "after more"
> msgstr ""
>
> #: w.pl:3
> msgid "a value"
> msgstr ""
>
> #: w.pl:4
> msgid "after the list"
> msgstr ""
>
> #: w.pl:5
> msgid "after methods"
> msgstr ""
>
> #: w.pl:6
> msgid "s"
> msgstr ""
>
> #: w.pl:6
> msgid "qx"
> msgstr ""
>
> #: w.pl:6
> msgid "y"
> msgstr ""
>
> #: w.pl:7
> msgid "still code"
> msgstr ""

=== caret variables, shifts and POD at the start of a block
# $^W is one variable (a "?" after it is no pattern); "<<" after a number
# or a closing bracket shifts and starts no here-document; POD may follow
# the "{" that opens a block.
file c.pl <<EOF
my $w = $^W ? 1 : 0; print voxlate("after a caret variable");
my $m = (1<<index($f, $_)) | ($x)<<EOT | [0]<<C; print voxlate("after shifts");
sub f {

=pod

Don't read this.

=cut

  print voxlate("after the POD");
}
EOF
$ xvoxlate --omit-header -o - c.pl
> #: c.pl:1
> msgid "after a caret variable"
> msgstr ""
>
> #: c.pl:2
> msgid "after shifts"
> msgstr ""
>
> #: c.pl:11
> msgid "after the POD"
> msgstr ""

=== __END__ and __DATA__ end the code
file e.pl <<EOF
print voxlate("before");
__END__
print voxlate("after");
EOF
file d.pl <<EOF
print voxlate("before data");
__DATA__
print voxlate("data");
EOF
$ xvoxlate --omit-header -o - e.pl d.pl
> #: e.pl:1
> msgid "before"
> msgstr ""
>
> #: d.pl:1
> msgid "before data"
> msgstr ""

=== a stray closing brace ends no more than its statement
file b.pl <<EOF
}
print voxlate("after a brace");
} voxlate("and another");
EOF
$ xvoxlate --omit-header -o - b.pl
> #: b.pl:2
> msgid "after a brace"
> msgstr ""
>
> #: b.pl:3
> msgid "and another"
> msgstr ""

