# Keyword calls: the default keywords, -k specifications, -a, argument
# positions, brackets, and newlines, which end a statement outside
# brackets.

=== the default keywords and where their strings are taken
file k.py <<EOF
_("Hello")
_ ("a" "b")
voxlate
("no: the newline ends the statement")
voxlate(
    "yes: newlines inside parentheses are skipped")
nvoxlate("one file", "%d files", n)
dvoxlate("domain", "text")
uvoxlate("u") + unvoxlate("u1", "u2", 2) + dnvoxlate("d", "s", "p", 3)
_(["in brackets"])
f(_("a1"), "b1")
obj.voxlate("method call")
_( "x" ) )  _("after a stray parenthesis")
x = { _("in braces") : 1 }
_(1.5, "not the first argument")
y = .5; _(".5 is a symbol")
ru"x"; ur_ = _("ur_ is a name")
EOF
$ xvoxlate --omit-header -o - k.py
> #: k.py:1
> msgid "Hello"
> msgstr ""
>
> #: k.py:2
> msgid "ab"
> msgstr ""
>
> #: k.py:6
> msgid "yes: newlines inside parentheses are skipped"
> msgstr ""
>
> #: k.py:7
> #, python-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.py:8
> msgid "text"
> msgstr ""
>
> #: k.py:9
> msgid "u"
> msgstr ""
>
> #: k.py:9
> msgid "u1"
> msgid_plural "u2"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.py:9
> msgid "s"
> msgid_plural "p"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.py:11
> msgid "a1"
> msgstr ""
>
> #: k.py:12
> msgid "method call"
> msgstr ""
>
> #: k.py:13
> msgid "x"
> msgstr ""
>
> #: k.py:13
> msgid "after a stray parenthesis"
> msgstr ""
>
> #: k.py:14
> msgid "in braces"
> msgstr ""
>
> #: k.py:16
> msgid ".5 is a symbol"
> msgstr ""
>
> #: k.py:17
> msgid "ur_ is a name"
> msgstr ""

=== -a takes every string, brackets included
file a.py <<EOF
_(["in brackets"])
print("plain", 'another')
x = "a" + "b"
EOF
$ xvoxlate -a --omit-header -o - a.py
> #: a.py:1
> msgid "in brackets"
> msgstr ""
>
> #: a.py:2
> msgid "plain"
> msgstr ""
>
> #: a.py:2
> msgid "another"
> msgstr ""
>
> #: a.py:3
> msgid "ab"
> msgstr ""

=== -k replaces or adds keywords, with contexts and plurals
file c.py <<EOF
ctxcall("menu", "Open")
npf("ctx", "one", "many", n)
_("default")
f("x", "second")
EOF
$ xvoxlate -k -kctxcall:1c,2 -knpf:1c,2,3 -kf:2 --omit-header -o - c.py
> #: c.py:1
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: c.py:2
> msgctxt "ctx"
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.py:4
> msgid "second"
> msgstr ""
$ xvoxlate -kf:2 --omit-header -o - c.py | grep msgid
> msgid "default"
> msgid "second"

=== format flags: guessed, from the default keywords' contexts and from --flag
file p.py <<EOF
_("%(name)s has %(n)d files")
_("{name} is {0}")
_("%d of %d")
_("100% sure")
log("%s or %d")
_("{")
EOF
$ xvoxlate -klog --flag=log:1:no-python-format --omit-header -o - p.py
2> p.py:3: warning: 'msgid' format string with unnamed arguments cannot be properly localized:
2>                  The translator cannot reorder the arguments.
2>                  Please consider using a format string with named arguments,
2>                  and a mapping instead of a tuple for the arguments.
> #: p.py:1
> #, python-format
> msgid "%(name)s has %(n)d files"
> msgstr ""
>
> #: p.py:2
> #, python-brace-format
> msgid "{name} is {0}"
> msgstr ""
>
> #: p.py:3
> #, python-format
> msgid "%d of %d"
> msgstr ""
>
> #: p.py:4
> msgid "100% sure"
> msgstr ""
>
> #: p.py:5
> #, no-python-format
> msgid "%s or %d"
> msgstr ""
>
> #: p.py:6
> msgid "{"
> msgstr ""
