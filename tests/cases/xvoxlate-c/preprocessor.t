# The character and token layers: line ends, joined lines, trigraphs,
# directives and #line relocation, PRI macros, literal joining.

=== directives: #define bodies are scanned, #include strings are not, #line relocates
file p.c <<EOF
#include "not-a-message.h"
  # define GREETING voxlate ("from define")
#line 42 "other.c"
puts (voxlate ("relocated"));
# 7 "marker.c"
puts (voxlate ("marked"));
#line 99
puts (voxlate ("number alone"));
x = a # b; puts (voxlate ("hash mid-line"));
#if 0
puts (voxlate ("in if 0"));
#endif
puts (voxlate ("li" /* between */
               "nes"));
EOF
$ xvoxlate --omit-header -o - p.c
> #: p.c:2
> msgid "from define"
> msgstr ""
>
> #: other.c:42
> msgid "relocated"
> msgstr ""
>
> #: marker.c:7
> msgid "marked"
> msgstr ""
>
> #: marker.c:9
> msgid "number alone"
> msgstr ""
>
> #: marker.c:10
> msgid "hash mid-line"
> msgstr ""
>
> #: marker.c:12
> msgid "in if 0"
> msgstr ""
>
> #: marker.c:14
> msgid "lines"
> msgstr ""

=== a #line number too large for a position is clamped, not wrapped
file big.c <<EOF
#line 99999999999999999999999 "big.c"
voxlate ("huge");
voxlate ("next");
#line 4294967297 "wrap.c"
voxlate ("would wrap to 1");
EOF
$ xvoxlate --omit-header -o - big.c
> #: big.c:2147483647
> msgid "huge"
> msgstr ""
>
> #: big.c:2147483647
> msgid "next"
> msgstr ""
>
> #: wrap.c:2147483647
> msgid "would wrap to 1"
> msgstr ""

=== CR LF and lone CR line ends count like LF
file -e crlf.c <<EOF
voxlate ("one");\r\n\r\nvoxlate ("three");\r\rvoxlate ("five");\r
EOF
$ xvoxlate --omit-header -o - crlf.c
> #: crlf.c:1
> msgid "one"
> msgstr ""
>
> #: crlf.c:3
> msgid "three"
> msgstr ""
>
> #: crlf.c:5
> msgid "five"
> msgstr ""

=== a UTF-8 byte-order mark does not keep a first-line directive from starting its line
file -e bom.c <<EOF
\xef\xbb\xbf#include "config.h"\n#line 7 "real.c"\nvoxlate ("after the mark");
EOF
$ xvoxlate --omit-header -a -o - bom.c
> #: real.c:7
> msgid "after the mark"
> msgstr ""

=== backslash-newline joins a name; the next token counts both lines
file j.c <<EOF
vox\
late ("split");
voxlate ("next");
EOF
$ xvoxlate --omit-header -o - j.c
> #: j.c:2
> msgid "split"
> msgstr ""
>
> #: j.c:3
> msgid "next"
> msgstr ""

=== trigraphs only with -T
file t.c <<EOF
??=define X voxlate ("tri??/
graph")
puts (voxlate ("a??(b??)c ???= ??- ??! ??< ??> ??' ??/??/"));
EOF
file u.c <<EOF
puts (voxlate ("??( ??= ???="));
EOF
$ xvoxlate --omit-header -o - -T t.c
> #: t.c:1
> msgid "trigraph"
> msgstr ""
>
> #: t.c:3
> msgid "a[b]c ?# ~ | { } ^ \\"
> msgstr ""
$ xvoxlate --omit-header -o - u.c
> #: u.c:1
> msgid "??( ??= ???="
> msgstr ""

=== PRI macros become <PRIxx> and join the literals around them
file r.c <<EOF
printf (voxlate ("%" PRId64 " files"), n);
printf (voxlate ("%" PRIxLEAST16 "/%" PRIuPTR), a, b);
puts (voxlate ("%" PRIu128 " not a macro"));
EOF
$ xvoxlate --omit-header -o - r.c
> #: r.c:1
> #, c-format
> msgid "%<PRId64> files"
> msgstr ""
>
> #: r.c:2
> #, c-format
> msgid "%<PRIxLEAST16>/%<PRIuPTR>"
> msgstr ""
>
> #: r.c:3
> msgid "%"
> msgstr ""

=== a character constant holding a double quote starts no literal
file q.c <<EOF
c = '"'; voxlate ("after quote");
EOF
$ xvoxlate --omit-header -o - q.c
> #: q.c:1
> msgid "after quote"
> msgstr ""
