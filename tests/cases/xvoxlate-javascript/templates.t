# Template literals: one without substitutions is a string like any
# other; one with "${...}" is never a msgid, and its substitutions are
# code; a tagged template is never a msgid.  A keyword argument that is
# such a template files nothing and is warned about; a literal that
# stands in a substitution is not the keyword's argument.

=== template literals
file t.js <<EOF
_(`plain template`) + _(`two
lines`) + _("a" + `b`);
_(`no ${x} subst`); _(`${_("inside")}`); tag`x ${_("in a tagged one")}`; _(tag`no`);
_(`\`escaped\` \${not} $notsubst`);
a.b`t`; f()`t2`; x[0]`t3`;
var o = `${ {a: `${_("nested")}`}.a }`; _("after");
EOF
$ xvoxlate --omit-header -o - t.js
2> t.js:3: warning: template literal argument of '_' not extracted: its text is formatted at run time
2> t.js:3: warning: template literal argument of '_' not extracted: its text is formatted at run time
2> t.js:3: warning: template literal argument of '_' not extracted: its text is formatted at run time
> #: t.js:1
> msgid "plain template"
> msgstr ""
>
> #: t.js:1
> msgid ""
> "two\n"
> "lines"
> msgstr ""
>
> #: t.js:2
> msgid "ab"
> msgstr ""
>
> #: t.js:3
> msgid "inside"
> msgstr ""
>
> #: t.js:3
> msgid "in a tagged one"
> msgstr ""
>
> #: t.js:4
> msgid "`escaped` ${not} $notsubst"
> msgstr ""
>
> #: t.js:6
> msgid "nested"
> msgstr ""
>
> #: t.js:6
> msgid "after"
> msgstr ""
$ xvoxlate -a --omit-header -o - t.js | grep msgid
> msgid "plain template"
> msgid ""
> msgid "ab"
> msgid "inside"
> msgid "in a tagged one"
> msgid "`escaped` ${not} $notsubst"
> msgid "nested"
> msgid "after"

=== a backquote does not hide what follows it from the scan
file u.js <<EOF
var url = `http://example.com/`; _("after a URL");
EOF
$ xvoxlate --omit-header -o - u.js
> #: u.js:1
> msgid "after a URL"
> msgstr ""

=== line ends inside a template read as newlines
$ printf 'var t = `a\r\nb`; _(`p\r\nq`);\r\n' > crlf.js && xvoxlate --omit-header -o - crlf.js
> #: crlf.js:2
> msgid ""
> "p\n"
> "q"
> msgstr ""

=== 100,000 nested substitutions are scanned; deeper nesting fails cleanly
$ python3 -c "n=100000; print('x = ' + '\`\${' * n + '_(\"deep\")' + '}\`' * n)" > d.js && xvoxlate --omit-header -o - d.js
> #: d.js:1
> msgid "deep"
> msgstr ""
$ python3 -c "n=200001; print('x = ' + '\`\${' * n)" > deeper.js; echo old > out.po; xvoxlate -o out.po deeper.js 2>err; echo "status $?"; head -n 1 err; cat out.po
> status 1
> deeper.js:1: too deeply nested: more than 200000 levels
> old

=== a template cut short by the end of the file ends there
file -n e.js <<EOF
_(`never closed ${x
EOF
$ xvoxlate --force-po --omit-header -o - e.js
2> e.js:1: warning: template literal argument of '_' not extracted: its text is formatted at run time

=== a literal in a substitution is not the argument of the call around the template; a "/" after a template divides
file s.js <<EOF
_(`${"lit"}`);
var a = html`x ${y}` / 2; _("after tagged");
var b = `t ${q}` / 3; _("after template");
EOF
$ xvoxlate --omit-header -o - s.js
2> s.js:1: warning: template literal argument of '_' not extracted: its text is formatted at run time
> #: s.js:2
> msgid "after tagged"
> msgstr ""
>
> #: s.js:3
> msgid "after template"
> msgstr ""
