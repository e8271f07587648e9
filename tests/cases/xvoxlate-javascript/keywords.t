# Keyword calls, -k and -a, format flags, "$" in names, and the tokens
# that tell a regular expression from a division.

=== the default keywords
file k.js <<EOF
_("Hello");
voxlate("a");
nvoxlate("one", "many", n);
dvoxlate("domain", "text");
dcvoxlate("domain", "category text", LC_MESSAGES);
dnvoxlate("domain", "s", "p", n);
pvoxlate("menu", "Open");
dpvoxlate("domain", "menu", "Close");
obj._("method");
_(["in brackets"]);
f(_("a1"), "b1");
_("%d items");
EOF
$ xvoxlate --omit-header -o - k.js
> #: k.js:1
> msgid "Hello"
> msgstr ""
>
> #: k.js:2
> msgid "a"
> msgstr ""
>
> #: k.js:3
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.js:4
> msgid "text"
> msgstr ""
>
> #: k.js:5
> msgid "category text"
> msgstr ""
>
> #: k.js:6
> msgid "s"
> msgid_plural "p"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.js:7
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: k.js:8
> msgctxt "menu"
> msgid "Close"
> msgstr ""
>
> #: k.js:9
> msgid "method"
> msgstr ""
>
> #: k.js:11
> msgid "a1"
> msgstr ""
>
> #: k.js:12
> #, javascript-format
> msgid "%d items"
> msgstr ""
$ xvoxlate -a --omit-header -o - k.js | grep -c '^msgid '
> 17
$ xvoxlate -k -kf:2 --omit-header -o - k.js
> #: k.js:11
> msgid "b1"
> msgstr ""

=== "$" is part of a name
file d.js <<EOF
$_("not a call of _");
_$("nor this");
a$ / 2; _("after a division");
$("#x"); _("plain");
EOF
$ xvoxlate --omit-header -o - d.js
> #: d.js:3
> msgid "after a division"
> msgstr ""
>
> #: d.js:4
> msgid "plain"
> msgstr ""
$ xvoxlate -k'$_' --omit-header -o - d.js | grep msgid
> msgid "not a call of _"
> msgid "after a division"
> msgid "plain"

=== a slash after a name, ")" or "]" divides; elsewhere it starts a regular expression
file r.js <<EOF
x = a / b; _("y");
x = /a"b/g; _("y2");
var r = /x/gi;
var c = /[/"]/; _("a slash in a class");
y = (a) / 2; z = arr[0] / 2; _("divisions");
return /"/.test(s) ? _("after return") : 0;
EOF
$ xvoxlate -a --omit-header -o - r.js
> #: r.js:1
> msgid "y"
> msgstr ""
>
> #: r.js:2
> msgid "y2"
> msgstr ""
>
> #: r.js:4
> msgid "a slash in a class"
> msgstr ""
>
> #: r.js:5
> msgid "divisions"
> msgstr ""
>
> #: r.js:6
> msgid "after return"
> msgstr ""

=== a slash after "++" or "--" divides; after a single "+" or "-" it starts a regular expression
file i.js <<EOF
n = i++ / 2; _("after ++");
m = j-- / 2; _("after --");
s = "a" + /"/.source + _("after + regexp");
t = 1 - /x"/.lastIndex; _("after - regexp");
EOF
$ xvoxlate --omit-header -o - i.js
> #: i.js:1
> msgid "after ++"
> msgstr ""
>
> #: i.js:2
> msgid "after --"
> msgstr ""
>
> #: i.js:3
> msgid "after + regexp"
> msgstr ""
>
> #: i.js:4
> msgid "after - regexp"
> msgstr ""

=== a regular expression takes one flag letter; a second one starts a name
file f.js <<EOF
x = /x/gi("second flag letter"); y = /x/g("after one flag");
EOF
$ xvoxlate -ki -kg --omit-header -o - f.js
> #: f.js:1
> msgid "second flag letter"
> msgstr ""
