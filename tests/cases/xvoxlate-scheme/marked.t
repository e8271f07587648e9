# Strings marked with a leading underscore, _"...": filed through the
# keyword call that takes them as an argument (with its plural, context
# and flags), and at once anywhere else.

=== a marked string outside any call is a message, also without --extract-all
file a.scm <<EOF
(display _"marked")
_"top level"
(define msg '(_"quoted"))
EOF
$ xvoxlate --omit-header -o - a.scm
> #: a.scm:1
> msgid "marked"
> msgstr ""
>
> #: a.scm:2
> msgid "top level"
> msgstr ""
>
> #: a.scm:3
> msgid "quoted"
> msgstr ""

=== a keyword call files its marked arguments with their plural and flags, and no stray entries
file a.scm <<EOF
(nvoxlate _"one file" _"many files" n)
(format #t (voxlate _"plain") x)
(pvoxlate _"menu" _"Open")
EOF
$ xvoxlate --omit-header --keyword=pvoxlate:1c,2 -o - a.scm
> #: a.scm:1
> msgid "one file"
> msgid_plural "many files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.scm:2
> #, scheme-format
> msgid "plain"
> msgstr ""
>
> #: a.scm:3
> msgctxt "menu"
> msgid "Open"
> msgstr ""

=== marked arguments the call does not take are filed: at once where no shape takes them, else when the call ends
file a.scm <<EOF
(voxlate "taken" _"not taken")
(nvoxlate _"incomplete")
(voxlate _"a" _"b" _"c")
EOF
$ xvoxlate --omit-header -o - a.scm
> #: a.scm:1
> msgid "not taken"
> msgstr ""
>
> #: a.scm:1
> msgid "taken"
> msgstr ""
>
> #: a.scm:2
> msgid "incomplete"
> msgstr ""
>
> #: a.scm:3
> msgid "b"
> msgstr ""
>
> #: a.scm:3
> msgid "c"
> msgstr ""
>
> #: a.scm:3
> msgid "a"
> msgstr ""
# Filed at once, a marked string takes the comment before it, which the
# strings after it then no longer get.
file b.scm <<EOF
;; the note
(f _"first" _"second" "third")
EOF
$ xvoxlate --omit-header -c -kf:3 -o - b.scm
> #. the note
> #: b.scm:2
> msgid "first"
> msgstr ""
>
> #: b.scm:2
> msgid "second"
> msgstr ""
>
> #: b.scm:2
> msgid "third"
> msgstr ""

=== with --extract-all a marked string is filed at once like any string, and through the call
file a.scm <<EOF
(nvoxlate _"one" _"many" n)
EOF
$ xvoxlate --omit-header -a -o - a.scm
> #: a.scm:1
> msgid "one"
> msgid_plural "many"
> msgstr[0] ""
> msgstr[1] ""
>
> #: a.scm:1
> msgid "many"
> msgstr ""

=== a marked string keeps the comment before it; an underscore elsewhere starts a symbol
file a.scm <<EOF
;; TRANSLATORS: for the marked string
(display _"commented")
(_ "underscore symbol is no keyword")
(display _)
EOF
$ xvoxlate --omit-header -c -o - a.scm
> #. TRANSLATORS: for the marked string
> #: a.scm:2
> msgid "commented"
> msgstr ""
$ xvoxlate --omit-header -c -k_ -o - a.scm | sed -n 's/^msgid //p'
> "commented"
> "underscore symbol is no keyword"
