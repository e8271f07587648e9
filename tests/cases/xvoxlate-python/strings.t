# Python string literals: quotes, prefixes, raw strings and their
# backslash counting, escapes (plain literals are text, as in Python 3),
# and the joining of adjacent and "+"-joined literals.

=== quotes, triple quotes and joining
file s.py <<EOF
_('single') + _("double")
_('''triple 'quoted'
two lines''')
_("""a""" """b""")
_("it's" 'say "x"')
_("a" + "b" 'c')
_('' "e")
x = "not" "a call"
EOF
$ xvoxlate --omit-header -o - s.py
> #: s.py:1
> msgid "single"
> msgstr ""
>
> #: s.py:1
> msgid "double"
> msgstr ""
>
> #: s.py:2
> msgid ""
> "triple 'quoted'\n"
> "two lines"
> msgstr ""
>
> #: s.py:4
> msgid "ab"
> msgstr ""
>
> #: s.py:5
> msgid "it'ssay \"x\""
> msgstr ""
>
> #: s.py:6
> msgid "abc"
> msgstr ""
>
> #: s.py:7
> msgid "e"
> msgstr ""

=== raw strings: a quote after an odd number of backslashes stays in
file r.py <<EOF
_(r'a\'b')
_(r'a\\')
_(R"raw\n")
_(ur'\u00e9\n')
_(r'\N{EM DASH}')
_(r"""x\""" y""")
_(r'a\
b')
EOF
$ xvoxlate --omit-header -o - --from-code=UTF-8 r.py
> #: r.py:1
> msgid "a\\'b"
> msgstr ""
>
> #: r.py:2
> msgid "a\\\\"
> msgstr ""
>
> #: r.py:3
> msgid "raw\\n"
> msgstr ""
>
> #: r.py:4
> msgid "é\\n"
> msgstr ""
>
> #: r.py:5
> msgid "\\N{EM DASH}"
> msgstr ""
>
> #: r.py:6
> msgid "x\\\"\"\" y"
> msgstr ""
>
> #: r.py:7
> msgid ""
> "a\\\n"
> "b"
> msgstr ""

=== escapes: plain and u literals give characters; unknown escapes stay
file e.py <<EOF
_(u'\N{LATIN SMALL LETTER E WITH ACUTE}' '\N{EM DASH}')
_(u'\N{NO SUCH NAME}')
_('\x4' '|' '\xe9' '|' '\101\x41\u0041\U00000041')
_('\777')
_(U'\U0001F600' '\U00110000')
_('a\qb' '\a\b\f\n\r\t\v')
_('\ud83d\ude00' '\ud83d!' '\ude00')
_('a\
b')
EOF
$ xvoxlate --omit-header -o - --from-code=UTF-8 e.py
2> e.py:5: warning: invalid Unicode character
> #: e.py:1
> msgid "é—"
> msgstr ""
>
> #: e.py:2
> msgid "\\N{NO SUCH NAME}"
> msgstr ""
>
> #: e.py:3
> msgid "\\x4|é|AAAA"
> msgstr ""
>
> #: e.py:4
> msgid "ǿ"
> msgstr ""
>
> #: e.py:5
> msgid "😀\\U00110000"
> msgstr ""
>
> #: e.py:6
> msgid ""
> "a\\qb\a\b\f\n"
> "\r\t\v"
> msgstr ""
>
> #: e.py:7
> msgid "😀�!�"
> msgstr ""
>
> #: e.py:8
> msgid "ab"
> msgstr ""

=== a name in \N{...} of more than 256 characters is no name
$ python3 -c 'print("_(\"\\\\N{" + "A" * 300 + "}\")")' > n.py && xvoxlate --omit-header -o out.po n.py && grep -c 'N{AAAA' out.po && tr -cd A < out.po | wc -c
> 1
> 300
