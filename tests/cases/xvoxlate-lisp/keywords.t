# Common Lisp calls: the default keywords, package prefixes and case,
# -k specifications, argument numbers and the default flags.

=== the default keywords, written in any case and with a package prefix
file a.lisp <<EOF
(voxlate "plain")
(VoXlate "mixed case")
(cl:voxlate "one colon")
(cl::voxlate "two colons")
(nvoxlate "~D file" "~D files" n)
(voxlate-noop "noop")
(other "not a keyword")
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> msgid "plain"
> msgstr ""
>
> #: a.lisp:2
> msgid "mixed case"
> msgstr ""
>
> #: a.lisp:3
> msgid "one colon"
> msgstr ""
>
> #: a.lisp:4
> msgid "two colons"
> msgstr ""
>
> #: a.lisp:5
> #, lisp-format
> msgid "~D file"
> msgid_plural "~D files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.lisp:6
> msgid "noop"
> msgstr ""

=== the element after the name is argument 1; a string after another first argument is argument 2
file a.lisp <<EOF
(voxlate "first" "second")
(voxlate x "not taken")
(voxlate (f) "nor this")
(nvoxlate "one" (plural) "ignored")
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> msgid "first"
> msgstr ""

=== a flag entry applies only to the name written without a package prefix
file a.lisp <<EOF
(format t (voxlate "Plain") x)
(format t (cl:voxlate "Prefixed") x)
EOF
$ xvoxlate --omit-header -o - a.lisp
> #: a.lisp:1
> #, lisp-format
> msgid "Plain"
> msgstr ""
>
> #: a.lisp:2
> msgid "Prefixed"
> msgstr ""

=== -k names lose their package prefix and are upper-cased; names with a second colon are ignored
file a.lisp <<EOF
(i18n "a")
(MY:I18N "b")
(tr2 "c" "d")
(x:y:z "e")
(voxlate "default")
EOF
$ xvoxlate --omit-header -k -kpkg:i18n --keyword=p::tr2:2 --keyword=x:y:z -o - a.lisp
> #: a.lisp:1
> msgid "a"
> msgstr ""
>
> #: a.lisp:2
> msgid "b"
> msgstr ""
>
> #: a.lisp:3
> msgid "d"
> msgstr ""

=== a call of a keyword that takes a context and a plural
file a.lisp <<EOF
(pvoxlate "menu" "Open")
(npvoxlate "menu" "File" "Files" n)
EOF
$ xvoxlate --omit-header --keyword=pvoxlate:1c,2 --keyword=npvoxlate:1c,2,3 -o - a.lisp
> #: a.lisp:1
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: a.lisp:2
> msgctxt "menu"
> msgid "File"
> msgid_plural "Files"
> msgstr[0] ""
> msgstr[1] ""

=== --flag names are upper-cased too, and --extract-all files every string
file a.lisp <<EOF
(log-message "~A done" x)
(list "loose")
EOF
$ xvoxlate --omit-header --flag=log-message:1:lisp-format -a -o - a.lisp
> #: a.lisp:1
> #, lisp-format
> msgid "~A done"
> msgstr ""
>
> #: a.lisp:2
> msgid "loose"
> msgstr ""

=== a total argument count counts the elements after the name
file a.lisp <<EOF
(f "one")
(f "two" "args")
(f "three" "args" "here")
EOF
$ xvoxlate --omit-header --keyword=f:1,2t -o - a.lisp | sed -n 's/^msgid //p'
> "two"
$ xvoxlate --omit-header --keyword=f:1,1t -o - a.lisp | sed -n 's/^msgid //p'
> "one"
