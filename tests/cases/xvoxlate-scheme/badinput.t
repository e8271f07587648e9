# Malformed Scheme ends the scan quietly; bad encodings are fatal at
# their place; deep nesting stays bounded.

=== unbalanced parentheses, open strings, comments and braced symbols end quietly
file a.scm <<EOF
(voxlate "first")))
(voxlate "open
EOF
file b.scm <<EOF
(voxlate "b") #| open
(voxlate "no")
EOF
file c.scm <<EOF
(voxlate "c") #! open
(voxlate "no")
EOF
file d.scm <<EOF
(voxlate "d") (#{open (voxlate "no")
EOF
file -e e.scm <<EOF
(voxlate _\0"after nul")\0(voxlate "raw\0nul")
EOF
$ xvoxlate --omit-header -o - a.scm b.scm c.scm d.scm e.scm
2> e.scm:1: warning: string holds a NUL byte; its text is cut there
> #: a.scm:1
> msgid "first"
> msgstr ""
>
> #: a.scm:2
> msgid "open\n"
> msgstr ""
>
> #: b.scm:1
> msgid "b"
> msgstr ""
>
> #: c.scm:1
> msgid "c"
> msgstr ""
>
> #: d.scm:1
> msgid "d"
> msgstr ""
>
> #: e.scm:1
> msgid "raw"
> msgstr ""

=== invalid UTF-8 in a comment is fatal once a message takes it
file -e a.scm <<EOF
;; bad \xe2\x82
(voxlate "x")
EOF
$ xvoxlate --omit-header -c --from-code=UTF-8 -o out.po a.scm; test -e out.po || echo no output
2> Invalid UTF-8 comment at or before a.scm:2.
2> Please specify the correct source encoding through --from-code.
> no output

=== 100,000 nested lists are read; deeper nesting of lists or quotes fails and writes nothing
$ python3 -c 'n = 100000; print("(" * n + "(voxlate _\"deep\")" + ")" * n)' > d.scm && xvoxlate --omit-header -o - d.scm
> #: d.scm:1
> msgid "deep"
> msgstr ""
$ python3 -c 'n = 200001; print("(" * n)' > e.scm; xvoxlate --omit-header -o out.po e.scm 2>err; echo "status $?"; head -n 1 err; test -e out.po || echo no output
> status 1
> e.scm:1: too deeply nested: more than 200000 levels
> no output
$ python3 -c 'n = 100000; print("#(" * n + "(voxlate \"in vectors\")" + ")" * n)' > w.scm && xvoxlate --omit-header -o - w.scm | sed -n 's/^msgid //p'
> "in vectors"
$ python3 -c 'n = 200001; print("#(" * n)' > v.scm; xvoxlate --omit-header -o out.po v.scm 2>err; echo "status $?"; head -n 1 err
> status 1
> v.scm:1: too deeply nested: more than 200000 levels
