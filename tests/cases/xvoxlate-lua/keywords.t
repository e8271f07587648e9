# Lua keywords (dotted names, calls without parentheses, table braces),
# lua-format through string.format, comments, the first line of a script,
# -k, -a and --flag.

=== the default keywords, dotted names and calls without parentheses
file k.lua <<EOF
#!/usr/bin/env lua
print(voxlate.voxlate("Hello"))
print(_"Direct")
print(_ [[Long direct]])
print(voxlate.dvoxlate("dom", "Domain"))
print(voxlate.dcnvoxlate("dom", "one file", "%d files", n, cat))
print(_ { "table" })
print(obj:_("method"))
print(voxlate . voxlate ("spaced"))
print(voxlate("not a default"))
EOF
$ xvoxlate --omit-header -o - k.lua
> #: k.lua:2
> msgid "Hello"
> msgstr ""
>
> #: k.lua:3
> msgid "Direct"
> msgstr ""
>
> #: k.lua:4
> msgid "Long direct"
> msgstr ""
>
> #: k.lua:5
> msgid "Domain"
> msgstr ""
>
> #: k.lua:6
> #, lua-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.lua:7
> msgid "table"
> msgstr ""
>
> #: k.lua:8
> msgid "method"
> msgstr ""
>
> #: k.lua:9
> msgid "spaced"
> msgstr ""

=== a first line starting with "#" is skipped in every file; line numbers stay
file a.lua <<EOF
#!/usr/bin/env lua _("not code")
_("a")
EOF
file b.lua <<EOF
# _("not code either")
_("b")
EOF
file c.lua <<EOF
x = 1 # _("length of a call")
EOF
$ xvoxlate --omit-header -o - a.lua b.lua c.lua
> #: a.lua:2
> msgid "a"
> msgstr ""
>
> #: b.lua:2
> msgid "b"
> msgstr ""
>
> #: c.lua:1
> msgid "length of a call"
> msgstr ""

=== string.format passes lua-format through; --flag adds more
file f.lua <<EOF
print(string.format(_("no directive")))
print(fmt(_("mine")))
print(_("%d guessed"))
EOF
$ xvoxlate --omit-header -o - --flag=fmt:1:lua-format f.lua
> #: f.lua:1
> #, lua-format
> msgid "no directive"
> msgstr ""
>
> #: f.lua:2
> #, lua-format
> msgid "mine"
> msgstr ""
>
> #: f.lua:3
> #, lua-format
> msgid "%d guessed"
> msgstr ""

=== -k and -a
file a.lua <<EOF
_("default")
tr "mine"
local s = "plain" .. 'joined'
EOF
$ xvoxlate --omit-header -o - -k -ktr a.lua
> #: a.lua:2
> msgid "mine"
> msgstr ""
$ xvoxlate --omit-header -o - -a a.lua
> #: a.lua:1
> msgid "default"
> msgstr ""
>
> #: a.lua:2
> msgid "mine"
> msgstr ""
>
> #: a.lua:3
> msgid "plainjoined"
> msgstr ""

=== comments: line comments, long comments, and the comment rule
file c.lua <<EOF
-- TRANSLATORS: greeting
print(_("Hello"))
--[==[ long
  comment ]] still
  three ]==]
print(_("Long"))
--[ note
print(_("Bracket note"))
-- dropped
x = 1
print(_("No comment"))
EOF
$ xvoxlate --omit-header -o - -c c.lua
> #. TRANSLATORS: greeting
> #: c.lua:2
> msgid "Hello"
> msgstr ""
>
> #. long
> #. comment ]] still
> #. three
> #: c.lua:6
> msgid "Long"
> msgstr ""
>
> #. [ note
> #: c.lua:8
> msgid "Bracket note"
> msgstr ""
>
> #: c.lua:11
> msgid "No comment"
> msgstr ""

=== CR LF line ends read like LF ones: comment lines keep no carriage return
file -e w.lua <<EOF
-- TRANSLATORS: line\r
print(_("Line"))\r
--[[ long\r
  two ]]\r
print(_("Long"))\r
--[ bracket\r
print(_("Bracket"))\r
EOF
$ xvoxlate --omit-header -o - -c w.lua
> #. TRANSLATORS: line
> #: w.lua:2
> msgid "Line"
> msgstr ""
>
> #. long
> #. two
> #: w.lua:5
> msgid "Long"
> msgstr ""
>
> #. [ bracket
> #: w.lua:7
> msgid "Bracket"
> msgstr ""
