# f-strings and bytes literals are never msgids: an f-string is formatted
# at run time, so its text could never match a translation.  A keyword
# call with one in a msgid, plural or context position files nothing and
# warns; under -a they are skipped silently.  The replacement fields of an
# f-string are code: keyword calls in them are extracted.

=== f-strings and bytes in keyword calls
file f.py <<EOF
_(f"Hello {name}")
_(F'x' "joined")
_("joined" Rf'{y}')
_(b"bytes") + _(Rb'raw bytes') + _(bR"x") + _("a" b"b")
dvoxlate(f"{domain}", "a formatted domain is fine")
nvoxlate("one", f"{n} many", n)
_(f"{a}" f"{b}")
_("plain")
EOF
$ xvoxlate --omit-header -o - f.py
2> f.py:1: warning: f-string argument of '_' not extracted: its text is formatted at run time
2> f.py:2: warning: f-string argument of '_' not extracted: its text is formatted at run time
2> f.py:3: warning: f-string argument of '_' not extracted: its text is formatted at run time
2> f.py:6: warning: f-string argument of 'nvoxlate' not extracted: its text is formatted at run time
2> f.py:7: warning: f-string argument of '_' not extracted: its text is formatted at run time
> #: f.py:5
> msgid "a formatted domain is fine"
> msgstr ""
>
> #: f.py:8
> msgid "plain"
> msgstr ""
$ xvoxlate -a --omit-header -o - f.py
> #: f.py:5
> msgid "a formatted domain is fine"
> msgstr ""
>
> #: f.py:6
> msgid "one"
> msgstr ""
>
> #: f.py:8
> msgid "plain"
> msgstr ""

=== keyword calls inside replacement fields are extracted
file g.py <<EOF
print(f"{_('inside a field')} and {x:>{_('in a spec')}}!")
print(f"{{_('doubled braces are text')}}")
print(fr'{_("raw field")}\d' + f'{d!r:10}' + f"{x=}")
print(f"""{
    _("multi-line field")
}""")
print(f"{d["key"]}" + _("after nested quotes"))
print(f"{f'{_("nested f-string")}'}")
print(f"{ {'a': 1}['a'] }", _("after a dict"))
EOF
$ xvoxlate --omit-header -o - g.py
> #: g.py:1
> msgid "inside a field"
> msgstr ""
>
> #: g.py:1
> msgid "in a spec"
> msgstr ""
>
> #: g.py:3
> msgid "raw field"
> msgstr ""
>
> #: g.py:5
> msgid "multi-line field"
> msgstr ""
>
> #: g.py:7
> msgid "after nested quotes"
> msgstr ""
>
> #: g.py:8
> msgid "nested f-string"
> msgstr ""
>
> #: g.py:9
> msgid "after a dict"
> msgstr ""
$ xvoxlate -a --omit-header -o - g.py | grep msgid
> msgid "inside a field"
> msgid "in a spec"
> msgid "raw field"
> msgid "multi-line field"
> msgid "key"
> msgid "after nested quotes"
> msgid "nested f-string"
> msgid "a"
> msgid "after a dict"

=== a single-quoted f-string may span lines only inside a field
file u.py <<EOF
x = f"{y
}"; _("after a multi-line field")
z = f'{w:>
_("after an unterminated format specification")
v = f'abc
_("after an unterminated literal part")
EOF
$ xvoxlate --omit-header -o - u.py
2> u.py:4: warning: unterminated string
2> u.py:6: warning: unterminated string
> #: u.py:2
> msgid "after a multi-line field"
> msgstr ""
>
> #: u.py:4
> msgid "after an unterminated format specification"
> msgstr ""
>
> #: u.py:6
> msgid "after an unterminated literal part"
> msgstr ""
