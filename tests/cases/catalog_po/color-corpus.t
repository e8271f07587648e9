# On every real catalog of the corpus, coloured output and HTML output are
# the plain output once unstyle.py has taken the styling off: the styling
# only adds escape sequences and markup.

=== every catalog of corpus/real: coloured and HTML output strip to the plain output
$ for f in "$CORPUS"/real/*.po*; do voxmark "$f" > plain.out; TERM=xterm-256color VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always "$f" | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" ansi | cmp - plain.out && VOXLATEDATADIR="$BINDIR/../share" voxmark --color=html "$f" | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" html | cmp - plain.out && basename "$f"; done
> dpkg.cs.po
> dpkg.de.po
> dpkg.fr.po
> dpkg.it.po
> dpkg.ja.po
> dpkg.pl.po
> dpkg.pot
> dpkg.pt_BR.po
> dpkg.ru.po
> dpkg.sv.po
> dpkg.zh_CN.po
> dselect.de.po
> dselect.ja.po

=== the same with every class styled, octal escapes, indentation and a narrow page
file classes.css <<EOF
.header, .translated, .untranslated, .fuzzy, .obsolete { background-color: #010101 }
.translator-comment, .extracted-comment, .reference-comment, .flag-comment { color: #000001 }
.previous, .msgctxt, .msgid, .msgid_plural, .msgstr { color: #000002 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #000003 }
.invalid-format-directive { color: #000004 }
EOF
$ for f in "$CORPUS"/real/*.po*; do voxmark -E -i -w 40 "$f" > plain.out; COLORTERM=truecolor voxmark -E -i -w 40 --color=always --style=classes.css "$f" | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" ansi | cmp - plain.out && voxmark -E -i -w 40 --color=html --style=classes.css "$f" | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" html | cmp - plain.out && basename "$f"; done
> dpkg.cs.po
> dpkg.de.po
> dpkg.fr.po
> dpkg.it.po
> dpkg.ja.po
> dpkg.pl.po
> dpkg.pot
> dpkg.pt_BR.po
> dpkg.ru.po
> dpkg.sv.po
> dpkg.zh_CN.po
> dselect.de.po
> dselect.ja.po
