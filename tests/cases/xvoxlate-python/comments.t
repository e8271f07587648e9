# Comments: a comment reaches a message when no code line stands between
# them; -c takes them all, -cTAG from the line with the tag on.

=== which comments reach a call
file c.py <<EOF
# TRANSLATORS: greeting
#   shown at start   
_("Hello")
# dropped by the code line
x = 1
_("no comment")
_("end of line")  # trailing comment
_("next line gets it")
# first
# TRANSLATORS: second
_("tagged")
_("a"  # inside the call
  "b")
EOF
$ xvoxlate -c --omit-header -o - c.py
> #. TRANSLATORS: greeting
> #. shown at start
> #: c.py:3
> msgid "Hello"
> msgstr ""
>
> #: c.py:6
> msgid "no comment"
> msgstr ""
>
> #: c.py:7
> msgid "end of line"
> msgstr ""
>
> #. trailing comment
> #: c.py:8
> msgid "next line gets it"
> msgstr ""
>
> #. first
> #. TRANSLATORS: second
> #: c.py:11
> msgid "tagged"
> msgstr ""
>
> #: c.py:12
> msgid "ab"
> msgstr ""
$ xvoxlate -cTRANSLATORS --omit-header -o - c.py | grep '^#\.'
> #. TRANSLATORS: greeting
> #. shown at start
> #. TRANSLATORS: second

=== comments do not carry from one file to the next
file a.py <<EOF
_("a")
# the last line of a.py
EOF
file b.py <<EOF
_("b")
EOF
$ xvoxlate -c --omit-header -o - a.py b.py
> #: a.py:1
> msgid "a"
> msgstr ""
>
> #: b.py:1
> msgid "b"
> msgstr ""

=== special comments set flags
file s.py <<EOF
# xvoxlate: no-python-format
_("%d files")
EOF
$ xvoxlate --omit-header -o - s.py
> #: s.py:2
> #, no-python-format
> msgid "%d files"
> msgstr ""
