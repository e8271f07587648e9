# Source encodings: ASCII unless --from-code names another; a coding
# comment on one of the first two lines, or a UTF-8 byte-order mark,
# declares the encoding of the rest of the file.

=== coding comments on the first two lines switch the encoding
file -e l1.py <<EOF
# -*- coding: latin-1 -*-
_("caf\xe9")
EOF
file -e l2.py <<EOF
#!/usr/bin/python
# vim: set fileencoding=iso-8859-15 :
_("\xa4uro")
EOF
file -e u.py <<EOF
# coding=utf8
_("na\xc3\xafve")
EOF
file -e l3.py <<EOF
x = 1
# coding: latin_1
_("line 2 after code")
_("\xe0 la carte")
EOF
file -e sj.py <<EOF
# coding: shift_jis
_("\x82\xa0")
EOF
$ xvoxlate --omit-header -o - l1.py l2.py u.py l3.py sj.py
> #: l1.py:2
> msgid "café"
> msgstr ""
>
> #: l2.py:3
> msgid "€uro"
> msgstr ""
>
> #: u.py:2
> msgid "naïve"
> msgstr ""
>
> #: l3.py:3
> msgid "line 2 after code"
> msgstr ""
>
> #: l3.py:4
> msgid "à la carte"
> msgstr ""
>
> #: sj.py:2
> msgid "あ"
> msgstr ""

=== Emacs and codec spellings of the UTF-8 and Latin-1 names, in any case
file -e e1.py <<EOF
# -*- coding: utf-8-unix -*-
_("na\xc3\xafve")
EOF
file -e e2.py <<EOF
#!/usr/bin/env python
# -*- mode: python; coding: Latin-1-DOS -*-
_("caf\xe9")
EOF
file -e e3.py <<EOF
# coding: UTF_8_SIG
_("\xe2\x80\x94")
EOF
file -e e4.py <<EOF
# coding: iso-latin-1
_("\xe0")
EOF
$ xvoxlate --omit-header -o - e1.py e2.py e3.py e4.py
> #: e1.py:2
> msgid "naïve"
> msgstr ""
>
> #: e2.py:3
> msgid "café"
> msgstr ""
>
> #: e3.py:2
> msgid "—"
> msgstr ""
>
> #: e4.py:2
> msgid "à"
> msgstr ""

=== a coding comment belongs to its file; the next file starts with --from-code
file -e l.py <<EOF
# coding: latin-1
_("caf\xe9")
EOF
file -e u.py <<EOF
_("na\xc3\xafve")
EOF
file -e m.py <<EOF
# coding: latin-1
_("\xe0 la carte")
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - l.py u.py m.py
> #: l.py:2
> msgid "café"
> msgstr ""
>
> #: u.py:1
> msgid "naïve"
> msgstr ""
>
> #: m.py:2
> msgid "à la carte"
> msgstr ""
$ xvoxlate --omit-header -o - l.py u.py
2> Non-ASCII string at ./u.py:1.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
? 1

=== no coding comment on line 3, after a continuation line, or after code
file -e a.py <<EOF
#
#
# coding: latin-1
_("caf\xe9")
EOF
file -e b.py <<EOF
x = 1 \\
# coding: latin-1
_("caf\xe9")
EOF
file -e c.py <<EOF
x = 1 # coding: latin-1
_("caf\xe9")
EOF
file -e d.py <<EOF
# coding:   
_("caf\xe9")
EOF
$ for f in a b c d; do xvoxlate --omit-header -o - $f.py; done
2> Non-ASCII string at ./a.py:4.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
2> Non-ASCII string at ./b.py:3.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
2> Non-ASCII string at ./c.py:2.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
2> Non-ASCII string at ./d.py:2.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
? 1

=== an unknown encoding warns once and reads ASCII
file -e k.py <<EOF
# coding: foo
_("ascii")
_("caf\xc3\xa9")
EOF
$ xvoxlate --omit-header -o out.po k.py; test -e out.po || echo no output
2> xvoxlate: k.py:1: Unknown encoding "foo". Proceeding with ASCII instead.
2> Non-ASCII string at ./k.py:3.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
> no output

=== a UTF-8 byte-order mark declares UTF-8
file -e bom.py <<EOF
\xef\xbb\xbf_("caf\xc3\xa9")
EOF
file -e bom2.py <<EOF
\xef\xbb\xbf# TRANSLATORS: after the mark
_("x")
EOF
$ xvoxlate -c --omit-header -o - bom.py bom2.py
> #: bom.py:1
> msgid "café"
> msgstr ""
>
> #. TRANSLATORS: after the mark
> #: bom2.py:2
> msgid "x"
> msgstr ""
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - bom.py
> #: bom.py:1
> msgid "café"
> msgstr ""

=== non-ASCII text in ASCII mode names its place and kind
file -e code.py <<EOF
x = 1
caf\xc3\xa9 = 2
EOF
file -e com.py <<EOF
# na\xc3\xafve
EOF
$ xvoxlate -o - code.py
2> Non-ASCII character at ./code.py:2.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
? 1
$ xvoxlate -o - com.py
2> Non-ASCII comment at or before ./com.py:1.
2> Please specify the source encoding through --from-code or through a comment
2> as specified in https://peps.python.org/pep-0263/.
2>
? 1

=== invalid UTF-8 and bytes the converter refuses are fatal, naming the place
file -e bad.py <<EOF
_("ok")
_("\xc3(")
EOF
file -e cut.py <<EOF
_("ok")
_("\xe2\x82
EOF
file -e sj.py <<EOF
# coding: shift_jis
_("ok")
x = "\x82
EOF
$ xvoxlate --from-code=UTF-8 -o out.po bad.py; test -e out.po || echo no output
2> ./bad.py:2: Invalid multibyte sequence.
2> Please specify the correct source encoding through --from-code or through a
2> comment as specified in https://peps.python.org/pep-0263/.
> no output
$ xvoxlate --from-code=UTF-8 -o - cut.py
2> ./cut.py:2: Incomplete multibyte sequence at end of line.
2> Please specify the correct source encoding through --from-code or through a
2> comment as specified in https://peps.python.org/pep-0263/.
? 1
$ xvoxlate -o - sj.py
2> ./sj.py:3: Incomplete multibyte sequence at end of line.
2> Please specify the correct source encoding through --from-code or through a
2> comment as specified in https://peps.python.org/pep-0263/.
? 1
