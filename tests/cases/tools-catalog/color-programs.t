# Every program that writes catalogs colours them the same way, through
# the catalog library: with --color=always the output is the plain output
# with escape sequences, in PO and the other output syntaxes.  check.sh
# runs PROGRAM ARGS plainly and coloured, and names PROGRAM when the
# coloured output is coloured and strips to the plain one.

=== each catalog-writing program colours its output
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

#: a.c:1
#, c-format
msgid "Hello %s\n"
msgstr "Hallo %s\n"
EOF
file a.c <<EOF
voxlate ("Hello %s\n");
EOF
file check.sh <<EOF
p=$1; shift
"$p" "$@" > plain.out 2> /dev/null
"$p" --color=always --style="$BINDIR/../share/po-style.css" "$@" > color.out 2> /dev/null
python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" ansi < color.out | cmp - plain.out && grep -q "$(printf '\033')" color.out && echo "$p"
EOF
$ cp a.po b.po && xvoxlate -o a.pot a.c && voxcompile -o a.mo a.po
$ sh check.sh voxsift -K -e Hello a.po
> voxsift
$ sh check.sh voxtransform -i a.po cat
> voxtransform
$ sh check.sh voxmark --clear-fuzzy a.po
> voxmark
$ sh check.sh voxshared a.po b.po
> voxshared
$ sh check.sh voxjoin a.po b.po
> voxjoin
$ sh check.sh voxdedupe a.po
> voxdedupe
$ sh check.sh voxcharset -t ISO-8859-1 a.po
> voxcharset
$ sh check.sh voxmirror a.pot
> voxmirror
$ sh check.sh xvoxlate -o - a.c
> xvoxlate
$ sh check.sh voxupdate -q a.po a.pot
> voxupdate
$ VOXLATELIBDIR="$SRCDIR/helpers" VOXLATEDATADIR="$SRCDIR/helpers" sh check.sh voxcreate --no-translator -l de -i a.pot -o -
> voxcreate
$ sh check.sh voxdecompile a.mo
> voxdecompile
$ sh check.sh voxmark -p a.po
> voxmark
$ sh check.sh voxmark --stringtable-output a.po
> voxmark

=== voxupdate keeps refusing colours in update mode
file a.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxupdate -U --color=always a.po a.po
2> voxupdate: --update and --color are mutually exclusive
? 1
