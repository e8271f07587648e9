# The command line of voxcompile: modes, output domains, dropped entries,
# statistics and exit status.

=== operands and mode conflicts
$ voxcompile
2> voxcompile: no input file given
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --java --qt x.po
2> voxcompile: --java and --qt are mutually exclusive
? 1
$ voxcompile --java2 --tcl x.po
2> voxcompile: --java and --tcl are mutually exclusive
? 1
$ voxcompile --java -o out x.po
2> voxcompile: --java and --output-file are mutually exclusive
? 1
$ voxcompile --java x.po
2> voxcompile: --java requires a "-d directory" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --tcl -d . x.po
2> voxcompile: --tcl requires a "-l locale" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --desktop --template t -o o -d d -l de
2> voxcompile: -d and -l are mutually exclusive in --desktop
? 1
$ voxcompile --desktop --template t -l de x.po
2> voxcompile: --desktop requires a "-o file" specification
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile -r res x.po
2> voxcompile: --resource is only valid with --java or --csharp
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile -l de x.po
2> voxcompile: --locale is only valid with --java, --csharp or --tcl
2> Try 'voxcompile --help' for more information.
? 1
$ voxcompile --check-accelerators=ab x.po
2> voxcompile: the argument to --check-accelerators should be a single punctuation character
? 1
$ voxcompile missing.po
2> voxcompile: error while opening "missing.po" for reading: No such file or directory
? 1

=== untranslated and fuzzy entries are dropped and counted
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "one"
msgstr "eins"

#, fuzzy
msgid "two"
msgstr "zwei"

msgid "three"
msgstr ""

msgid "four"
msgid_plural "fours"
msgstr[0] ""
msgstr[1] "vier"

msgid "five"
msgstr "fuenf"
EOF
$ voxcompile --statistics a.po && od -An -tx4 -j8 -N4 messages.mo
>  00000003
2> 2 translated messages, 1 fuzzy translation, 2 untranslated messages.
$ voxcompile --statistics -f --use-untranslated -o all.mo a.po && od -An -tx4 -j8 -N4 all.mo
>  00000006
2> 4 translated messages, 1 fuzzy translation.
file b.po <<EOF
msgid "six"
msgstr "sechs"

#, fuzzy
msgid "seven"
msgstr "sieben"
EOF
$ voxcompile -v --statistics a.po b.po
2> a.po, b.po: 3 translated messages, 2 fuzzy translations, 2 untranslated messages.
$ voxcompile -C -o c.mo a.po
2> voxcompile: a.po: warning: source file contains fuzzy translation
2> a.po:9: fuzzy 'msgstr' entry ignored
2> a.po:12: empty 'msgstr' entry ignored
2> a.po:15: empty 'msgstr' entry ignored
file p.po <<EOF
msgctxt "menu"
msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien"
EOF
$ voxcompile -C -o p.mo p.po
2> p.po:2: message context is a BRENX voxlate extension
2> p.po:2: plural handling is a BRENX voxlate extension
2> voxcompile: found 2 fatal errors
? 1
$ test -f p.mo && echo written
> written

=== -o names the file as given, --strict adds .mo
file a.po <<EOF
msgid "x"
msgstr "y"
EOF
$ voxcompile -o out a.po && voxcompile --strict -o strict a.po && voxcompile --strict -o keep.mo a.po && voxcompile --strict -o z.zmo a.po && ls
> a.po
> keep.mo
> out
> strict.mo
> z.zmo

=== domain directives choose the output files
file a.po <<EOF
msgid "before"
msgstr "vorher"

domain "app"

msgid "x"
msgstr "y"

domain "de/sub"

msgid "p"
msgstr "q"

domain "/abs"

msgid "r"
msgstr "s"
EOF
$ voxcompile a.po
2> voxcompile: domain name "de/sub" not suitable as file name: will use prefix
2> voxcompile: domain name "/abs" not suitable as file name
? 1
$ ls; od -An -tx4 -j8 -N4 de.mo
> a.po
> app.mo
> de.mo
> messages.mo
>  00000002
$ voxcompile --check-domain -o one.mo a.po
2> a.po:4: 'domain app' directive ignored
2> a.po:9: 'domain de/sub' directive ignored
2> a.po:14: 'domain /abs' directive ignored
2> voxcompile: found 3 fatal errors
? 1

=== two domains that map to one file name are refused
file a.po <<EOF
domain "x"
msgid "a"
msgstr "b"

domain "x.mo"
msgid "c"
msgstr "d"
EOF
$ voxcompile a.po
2> voxcompile: domains "x" and "x.mo" would both be written to "x.mo"
? 1
$ od -An -tx4 -j8 -N4 x.mo
>  00000001

=== check errors still write the output, with status 1
file a.po <<EOF
#, c-format
msgid "%d files"
msgstr "%s Dateien"
EOF
$ voxcompile -c -o out.mo a.po
2> voxcompile: a.po: warning: PO file header missing or invalid
2>                   warning: charset conversion will not work
2> a.po:2: format specifications in 'msgid' and 'msgstr' for argument 1 are not the same
2> voxcompile: found 1 fatal error
? 1
$ test -f out.mo && echo written
> written

=== outputs that cannot be written, input the reader rejects
file ok.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxcompile -o nodir/x.mo ok.po
2> voxcompile: error while opening "nodir/x.mo" for writing: No such file or directory
? 1
$ voxcompile -o ok.po/x.mo ok.po
2> voxcompile: error while opening "ok.po/x.mo" for writing: Not a directory
? 1
$ voxcompile -o /dev/full ok.po
2> voxcompile: error while writing "/dev/full" file: No space left on device
? 1
file bad.po <<EOF
msgid "a
msgstr "b"
EOF
$ voxcompile bad.po
2> bad.po:1: end-of-line within string
2> voxcompile: found 1 fatal error
? 1
$ ls
> bad.po
> ok.po

=== an unknown charset in the header is a warning; the bytes are kept
file cs.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=FOO-BAR\n"

msgid "a"
msgstr "b"
EOF
$ voxcompile -o cs.mo cs.po && od -An -tx4 -j8 -N4 cs.mo
>  00000002
2> cs.po: warning: The charset "FOO-BAR" is not a known encoding name.
2>                 Strings are taken as bytes; converting them will not work.
