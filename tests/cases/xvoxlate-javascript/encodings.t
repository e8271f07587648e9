# Source encodings: ASCII unless --from-code names another; there is no
# coding comment in JavaScript.

=== --from-code decodes the file; non-ASCII text in ASCII mode is fatal, naming its kind
file -e l.js <<EOF
// -*- coding: latin-1 -*-
_("caf\xe9");
EOF
file -e u.js <<EOF
_("na\xc3\xafve");
EOF
file -e c.js <<EOF
// na\xc3\xafve
EOF
file -e n.js <<EOF
var caf\xc3\xa9 = 1;
EOF
$ xvoxlate --from-code=ISO-8859-1 --omit-header -o - l.js
> #: l.js:2
> msgid "café"
> msgstr ""
$ xvoxlate --from-code=UTF-8 --omit-header -o - u.js
> #: u.js:1
> msgid "naïve"
> msgstr ""
$ xvoxlate -o out.po l.js; test -e out.po || echo no output
2> Non-ASCII string at ./l.js:2.
2> Please specify the source encoding through --from-code
2>
> no output
$ xvoxlate -o - c.js
2> Non-ASCII comment at or before ./c.js:1.
2> Please specify the source encoding through --from-code
2>
? 1
$ xvoxlate -o - n.js
2> Non-ASCII character at ./n.js:1.
2> Please specify the source encoding through --from-code
2>
? 1

=== invalid UTF-8 and bytes the converter refuses are fatal
file -e bad.js <<EOF
_("ok");
_("\xe9");
EOF
file -e sj.js <<EOF
_("ok");
x = "\x82
EOF
$ xvoxlate --from-code=UTF-8 -o - bad.js
2> ./bad.js:2: Invalid multibyte sequence.
2> Please specify the correct source encoding through --from-code
? 1
$ xvoxlate --from-code=SHIFT_JIS -o - sj.js
2> ./sj.js:2: Incomplete multibyte sequence at end of line.
2> Please specify the correct source encoding through --from-code
? 1
$ xvoxlate --from-code=EUC-JP -o - bad.js
2> ./bad.js:2: Invalid multibyte sequence.
2> Please specify the correct source encoding through --from-code
? 1
