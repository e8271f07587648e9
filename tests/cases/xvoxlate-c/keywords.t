# Keywords of the C family: the defaults of C and Objective-C, -k
# specifications with contexts, plurals, total argument counts and
# comments, and what makes a call.

=== the default keywords of C, with domains, contexts and plurals
file a.c <<EOF
#include <stdio.h>
int main (void)
{
  puts (voxlate ("Hello"));
  puts (dvoxlate ("dom", "In domain"));
  puts (dcvoxlate ("dom", "With category", LC_MESSAGES));
  printf (nvoxlate ("%d file", "%d files", n), n);
  puts (pvoxlate ("menu", "Open"));
  puts (npvoxlate ("menu", "Item", "Items", n));
  puts (dcnpvoxlate ("dom", "menu", "Thing", "Things", n, LC_MESSAGES));
  puts (voxlate_noop ("Noop"));
  return 0;
}
EOF
$ xvoxlate --omit-header -o - a.c
> #: a.c:4
> msgid "Hello"
> msgstr ""
>
> #: a.c:5
> msgid "In domain"
> msgstr ""
>
> #: a.c:6
> msgid "With category"
> msgstr ""
>
> #: a.c:7
> #, c-format
> msgid "%d file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.c:8
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: a.c:9
> msgctxt "menu"
> msgid "Item"
> msgid_plural "Items"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.c:10
> msgctxt "menu"
> msgid "Thing"
> msgid_plural "Things"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.c:11
> msgid "Noop"
> msgstr ""

=== what makes a call: direct parentheses, adjacent literals, wide literals, conditionals
file b.c <<EOF
voxlate ("a" "b");
voxlate (L"wide");
voxlate (("wrapped"));
voxlate (c ? "yes" : "no");
voxlate /* comment */ ("after comment");
x = voxlate; ("not a call");
voxlate ("first", "second");
) voxlate ("after stray paren");
EOF
$ xvoxlate --omit-header -o - b.c
> #: b.c:1
> msgid "ab"
> msgstr ""
>
> #: b.c:2
> msgid "wide"
> msgstr ""
>
> #: b.c:4
> msgid "yes"
> msgstr ""
>
> #: b.c:5
> msgid "after comment"
> msgstr ""
>
> #: b.c:7
> msgid "first"
> msgstr ""
>
> #: b.c:8
> msgid "after stray paren"
> msgstr ""

=== -k specifications: only the user's keywords after -k alone
file k.c <<EOF
my_ ("mine");
voxlate ("default");
T ("two", 1);
T ("three", 1, 2);
C ("ctx", "msg");
N ("one", "many", n);
E ("commented");
E ("commented");
tr ("qualified");
ns::tr ("qualified too");
G ("menu|Open");
G ("no bar");
EOF
$ xvoxlate --omit-header -o - -k -kmy_ -kT:1,2t -kC:1c,2 -kN:1,2 '-kE:1,"note for translators"' -kns::tr -kG:1g k.c
2> k.c:12: warning: missing context for keyword 'G'
> #: k.c:1
> msgid "mine"
> msgstr ""
>
> #: k.c:3
> msgid "two"
> msgstr ""
>
> #: k.c:5
> msgctxt "ctx"
> msgid "msg"
> msgstr ""
>
> #: k.c:6
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
>
> #. note for translators
> #: k.c:7 k.c:8
> msgid "commented"
> msgstr ""
>
> #: k.c:11
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: k.c:12
> msgid "no bar"
> msgstr ""

=== a keyword with two shapes: the call decides, ambiguity is reported
file s.c <<EOF
f ("alone");
f ("c", "m");
g ("a", "b", "c");
EOF
$ xvoxlate --omit-header -o - -kf -kf:1c,2,2t -kg:1,2 -kg:2,3 s.c
2> s.c:3: ambiguous argument specification for keyword 'g'
> #: s.c:1
> msgid "alone"
> msgstr ""
>
> #: s.c:2
> msgctxt "c"
> msgid "m"
> msgstr ""
>
> #: s.c:3
> msgid "a"
> msgid_plural "b"
> msgstr[0] ""
> msgstr[1] ""

=== Objective-C keywords and @"..." strings; not in C
file m.m <<EOF
NSString *s = NSLocalizedString (@"Hello", @"comment");
t = _(@"under" @"score");
u = voxlate ("plain");
EOF
file m.c <<EOF
NSString *s = NSLocalizedString (@"Hello", @"comment");
t = voxlate ("a" @"b");
EOF
$ xvoxlate --omit-header -o - m.m m.c
> #: m.m:1
> msgid "Hello"
> msgstr ""
>
> #: m.m:2
> msgid "underscore"
> msgstr ""
>
> #: m.m:3
> msgid "plain"
> msgstr ""
>
> #: m.c:2
> msgid "a"
> msgstr ""
$ xvoxlate --omit-header -o - -kNSLocalizedString m.c
> #: m.c:1
> msgid "Hello"
> msgstr ""
>
> #: m.c:2
> msgid "a"
> msgstr ""

=== a file that ends inside an open call keeps the complete arguments
file e.c <<EOF
npvoxlate ("ctx", "one", "many"
EOF
$ xvoxlate --omit-header -o - e.c
> #: e.c:1
> msgctxt "ctx"
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
