# Shell words: quoting, escapes at each level of backquote nesting,
# $'...', $"...", substitutions and redirections; only literal words are
# messages.

=== quoted, unquoted and joined words are literal; a word with an expansion is not
file a.sh <<EOF
voxlate 'single'
voxlate "double"
voxlate bare
voxlate "Hello $USER"
voxlate 'a'"b"c
voxlate it\"s
voxlate "tab	and  spaces"
voxlate 'multi
line'
voxlate ${x}
voxlate "\$HOME and \\ and \a"
EOF
$ xvoxlate --omit-header -o - a.sh
> #: a.sh:1
> msgid "single"
> msgstr ""
>
> #: a.sh:2
> msgid "double"
> msgstr ""
>
> #: a.sh:3
> msgid "bare"
> msgstr ""
>
> #: a.sh:5
> msgid "abc"
> msgstr ""
>
> #: a.sh:6
> msgid "it\"s"
> msgstr ""
>
> #: a.sh:7
> msgid "tab\tand  spaces"
> msgstr ""
>
> #: a.sh:8
> msgid ""
> "multi\n"
> "line"
> msgstr ""
>
> #: a.sh:11
> #, sh-format
> msgid "$HOME and \\ and \\a"
> msgstr ""

=== outside quotes an escaped apostrophe is a literal one, as the shell reads it
file q.sh <<EOF
voxlate it\'s
echo 'don'\''t'
voxlate 'a'\''b'
voxlate after
EOF
$ xvoxlate --omit-header -o - q.sh
> #: q.sh:1
> msgid "it's"
> msgstr ""
>
> #: q.sh:3
> msgid "a'b"
> msgstr ""
>
> #: q.sh:4
> msgid "after"
> msgstr ""

=== a line continued with backslash-newline is one command
file c.sh <<EOF
voxlate \
  'continued' ; nvoxlate 'one' \
'many' 2
EOF
$ xvoxlate --omit-header -o - c.sh
> #: c.sh:2
> msgid "continued"
> msgstr ""
>
> #: c.sh:2
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""

=== command substitutions with $(...), backquotes and process substitution are scanned
file s.sh <<EOF
echo "$(voxlate 'in dollar-paren')"
echo "`voxlate 'in backquotes'`"
x=$(echo $(voxlate 'nested'))
diff <(voxlate 'process in') >(voxlate 'process out')
y=$( (voxlate 'subshell') )
EOF
$ xvoxlate --omit-header --no-location -o - s.sh
> msgid "in dollar-paren"
> msgstr ""
>
> msgid "in backquotes"
> msgstr ""
>
> msgid "nested"
> msgstr ""
>
> msgid "process in"
> msgstr ""
>
> msgid "process out"
> msgstr ""
>
> msgid "subshell"
> msgstr ""

=== inside backquotes each level needs twice the backslashes
# Level 1: \$ leaves the dollar sign plain (an expansion follows), \\$
# quotes it, four backslashes stand for one, \\\` is a literal backquote;
# \` opens level 2.
file b.sh <<EOF
a=`voxlate \$HOME`
b=`voxlate \\$HOME`
c=`voxlate \\\\x`
d=`echo \`voxlate 'level two'\``
e=`voxlate it\\\`s`
EOF
$ xvoxlate --omit-header --no-location -o - b.sh
> #, sh-format
> msgid "$HOME"
> msgstr ""
>
> msgid "\\x"
> msgstr ""
>
> msgid "level two"
> msgstr ""
>
> msgid "it`s"
> msgstr ""

=== $'...' strings are decoded
file d.sh <<EOF
voxlate $'a\nb'
voxlate $'\x41\102C\x4g'
voxlate $'tab\there\'s \\ \e\c'
voxlate x$'y'
EOF
$ xvoxlate --omit-header --no-location -o - d.sh
> msgid ""
> "a\n"
> "b"
> msgstr ""
>
> msgid "ABC\004g"
> msgstr ""
>
> msgid "tab\there's \\ \033\\c"
> msgstr ""
>
> msgid "xy"
> msgstr ""

=== \x without a hex digit keeps the backslash and reads the x again
file x.sh <<EOF
voxlate $'\xg'
EOF
$ xvoxlate --omit-header --no-location -o - x.sh
> msgid "\\xg"
> msgstr ""

=== $"..." is filed wherever it stands, with the deprecation warning
file l.sh <<EOF
echo $"Hello"
x=$"a\"b
echo "$"not localised""
EOF
$ xvoxlate --omit-header -o - l.sh
2> l.sh:1: warning: the syntax $"..." is deprecated due to security reasons; use eval_voxlate instead
2> l.sh:2: warning: the syntax $"..." is deprecated due to security reasons; use eval_voxlate instead
> #: l.sh:1
> msgid "Hello"
> msgstr ""
>
> #: l.sh:2
> msgid "a\\"
> msgstr ""

=== arithmetic is skipped as one word
file m.sh <<EOF
x=$((1+(2*3))) voxlate 'after arithmetic'
(( n << 2 ))
voxlate 'after shift'
voxlate $((1))
EOF
$ xvoxlate --omit-header --no-location -o - m.sh
> msgid "after arithmetic"
> msgstr ""
>
> msgid "after shift"
> msgstr ""

=== "((" is arithmetic only when its inner parenthesis closes right before the outer one
# Otherwise it opens a subshell inside a subshell: what follows the inner
# one is read as commands again.
file n.sh <<EOF
(( (n << 2) > 1 )) && voxlate 'after nested arithmetic'
((cd dir; voxlate 'inner, passed over') ; voxlate 'rest of the outer subshell')
((a) )
voxlate 'after a spaced close'
x=$( ((voxlate 'inner') | voxlate 'in the substitution') )
EOF
$ xvoxlate --omit-header --no-location -o - n.sh
> msgid "after nested arithmetic"
> msgstr ""
>
> msgid "rest of the outer subshell"
> msgstr ""
>
> msgid "after a spaced close"
> msgstr ""
>
> msgid "in the substitution"
> msgstr ""

=== redirections and their targets are not arguments
file r.sh <<EOF
voxlate 2>/dev/null 'x'
voxlate >&2 'y'
voxlate 'z' >>log 2>&1
</dev/null voxlate 'w'
voxlate <<< 'here-string' 'v'
EOF
$ xvoxlate --omit-header --no-location -o - r.sh
> msgid "x"
> msgstr ""
>
> msgid "y"
> msgstr ""
>
> msgid "z"
> msgstr ""
>
> msgid "w"
> msgstr ""
>
> msgid "v"
> msgstr ""

=== the extensions sh and vesh select the shell scanner
file a.sh <<EOF
voxlate 'from sh'
EOF
file b.vesh <<EOF
voxlate 'from vesh'
EOF
file c.sh.in <<EOF
voxlate 'from sh.in'
EOF
$ xvoxlate --omit-header -o - a.sh b.vesh c.sh.in
> #: a.sh:1
> msgid "from sh"
> msgstr ""
>
> #: b.vesh:1
> msgid "from vesh"
> msgstr ""
>
> #: c.sh.in:1
> msgid "from sh.in"
> msgstr ""

=== a backslash-newline across a block of the input is still joined
# The backslash is the last byte of the first 64 KiB block.
$ python3 -c "import sys; sys.stdout.write('#' + 'x' * 65523 + '\n' + 'voxlate \'a\\\\\nb\'\n')" > j.sh && head -c 65537 j.sh | tail -c 2 | od -An -c
>    \  \n
$ xvoxlate --omit-header -o - j.sh
> #: j.sh:2
> msgid "ab"
> msgstr ""
