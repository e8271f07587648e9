# Lua strings: quoted strings with their escapes decoded, long-bracket
# strings kept as Lua reads them, ".." joining only where a string starts an
# expression, and the escape that gives the byte 0.

=== escapes, long strings and joining
file s.lua <<EOF
_("a" .. "b")
_ "c" .. "d"
_("e" .. "f" * 2)
_("\65\066\x43" .. "\300|\x4g|\z
      z|\q\"\'\\|\a\b\f\n\r\t\v")
_("ends at the line end
)
_('single "quoted"')
_([==[long ]] ]=] kept]==])
_([[
two lines]])
_([=[x]=] .. [[y]])
x = a[ [[index]] ]
EOF
$ xvoxlate --omit-header -o - s.lua
> #: s.lua:1
> msgid "ab"
> msgstr ""
>
> #: s.lua:2
> msgid "c"
> msgstr ""
>
> #: s.lua:3
> msgid "e"
> msgstr ""
>
> #: s.lua:4
> msgid ""
> "ABC|g|z|q\"'\\|\a\b\f\n"
> "\r\t\v"
> msgstr ""
>
> #: s.lua:6
> msgid "ends at the line end"
> msgstr ""
>
> #: s.lua:8
> msgid "single \"quoted\""
> msgstr ""
>
> #: s.lua:9
> msgid "long ]] ]=] kept"
> msgstr ""
>
> #: s.lua:10
> msgid "two lines"
> msgstr ""
>
> #: s.lua:12
> msgid "xy"
> msgstr ""

=== an escape that gives the byte 0 ends the text, also of literals joined to it, with a warning; other literals stay silent
file z.lua <<EOF
_("nul\0after")
_("\x00hex" .. "joined")
local sep = "\0"
_("fine")
EOF
$ xvoxlate --omit-header -o - z.lua
2> z.lua:1: warning: string holds a NUL byte; its text is cut there
2> z.lua:2: warning: string holds a NUL byte; its text is cut there
> #: z.lua:1
> msgid "nul"
> msgstr ""
>
> #: z.lua:2
> msgid ""
> msgstr ""
>
> #: z.lua:4
> msgid "fine"
> msgstr ""

=== how one file ends does not change how the next one is read
file a.lua <<EOF
print
-- trailing comment
EOF
file b.lua <<EOF
"a" .. "b"
EOF
$ xvoxlate --omit-header -o - -a -c a.lua b.lua
> #: b.lua:1
> msgid "ab"
> msgstr ""

=== a long string drops the line break right after its opening bracket and reads every line break as one newline, CR LF included
file -e l.lua <<EOF
print(_[[\nUsage: tool [options]\n  -h  help\n]])\nprint(_[==[\r\nline one\r\nline two]==])\nprint(_[[\r\rkept blank line]])\n_("after")
EOF
$ xvoxlate --omit-header -o - l.lua
> #: l.lua:1
> msgid ""
> "Usage: tool [options]\n"
> "  -h  help\n"
> msgstr ""
>
> #: l.lua:5
> msgid ""
> "line one\n"
> "line two"
> msgstr ""
>
> #: l.lua:8
> msgid ""
> "\n"
> "kept blank line"
> msgstr ""
>
> #: l.lua:9
> msgid "after"
> msgstr ""

=== the escape \u{XXX} gives the UTF-8 form of the code point; a malformed one keeps its text
file u.lua <<EOF
_("caf\u{E9} \u{1F600} \u{48}")
_("\u{110000} \u{} \u{4x \uq")
EOF
$ xvoxlate --omit-header --from-code=UTF-8 -o - u.lua
> #: u.lua:1
> msgid "café 😀 H"
> msgstr ""
>
> #: u.lua:2
> msgid "u{110000} u{} u{4x uq"
> msgstr ""

=== a backslash before a line break gives one newline, also before CR LF
file -e b.lua <<EOF
_("one\\\r\ntwo")\r\n_("three\\\nfour")\r\n_("next")\r\n
EOF
$ xvoxlate --omit-header -o - b.lua
> #: b.lua:1
> msgid ""
> "one\n"
> "two"
> msgstr ""
>
> #: b.lua:3
> msgid ""
> "three\n"
> "four"
> msgstr ""
>
> #: b.lua:5
> msgid "next"
> msgstr ""
