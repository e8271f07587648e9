# Coloured and HTML catalog output (--color, --style): the classes that
# the writer marks, the escape sequences of each kind of terminal, the HTML
# document, when --color=auto colours, and the style files.  The data
# directory is the build tree's share/, which holds the default style file.
# Styled output holds exactly the bytes of the plain output: unstyle.py
# takes the styling off (and checks its form).

=== every class marked, at each terminal depth
file all.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

# A translator's note
#. An extracted comment
#: src/main.c:12
#, c-format
msgctxt "menu"
msgid "Open <%s> & \"close\"\n"
msgstr "Öffnen <%s> & \"schließen\"\n"

#, fuzzy, c-format
#| msgid "%d old file"
msgid "%d file"
msgid_plural "%d files"
msgstr[0] "%d Datei"
msgstr[1] "%d Dateien %y"

msgid "Quit"
msgstr ""

#~ msgid "Gone"
#~ msgstr "Weg"
EOF
file classes.css <<EOF
/* Each class shows: entries as background, comments and fields as
   colour, the parts inside as attributes or colour. */
.header { background-color: #010000 }
.translated { background-color: #020000 }
.untranslated { background-color: #030000 }
.fuzzy { background-color: #040000 }
.obsolete { background-color: #050000 }
.translator-comment { color: #000001 }
.extracted-comment { color: #000002 }
.reference-comment { color: #000003 }
.flag-comment { color: #000004 }
.msgctxt { color: #000005 }
.msgid { color: #000006 }
.msgid_plural { color: #000007 }
.msgstr { color: #000008 }
.previous { color: #000009 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #00000a }
.invalid-format-directive { color: #00000b }
EOF
# The default style on a terminal of 8 colours (TERM and COLORTERM unset).
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always all.po
>e \e[1mmsgid\e[0m ""
>e \e[1mmsgstr\e[0m ""
>e "Content-Type: text/plain; charset=UTF-8\e[35m\\n\e[0m"
>e
>e \e[32m# A translator's note\e[0m
>e \e[36m#. An extracted comment\e[0m
>e \e[35m#: src/main.c:12\e[0m
>e \e[34m#, c-format\e[0m
>e \e[1mmsgctxt\e[0m "menu"
>e \e[1mmsgid\e[0m "Open <\e[1;34m%s\e[0m> & \e[35m\\"\e[0mclose\e[35m\\"\\n\e[0m"
>e \e[1mmsgstr\e[0m "Öffnen <\e[1;34m%s\e[0m> & \e[35m\\"\e[0mschließen\e[35m\\"\\n\e[0m"
>e
>e \e[1;31m#, fuzzy, c-format\e[0m
>e \e[3m#| \e[0;1;3mmsgid\e[0;3m "\e[0;1;3;34m%d\e[0;3m old file"\e[0m
>e \e[1mmsgid\e[0m "\e[1;34m%d\e[0m file"
>e \e[1mmsgid_plural\e[0m "\e[1;34m%d\e[0m files"
>e \e[1mmsgstr[0]\e[0m "\e[1;34m%d\e[0m Datei"
>e \e[1mmsgstr[1]\e[0m "\e[1;34m%d\e[0m Dateien \e[37;41m%y\e[0m"
>e
>e \e[1mmsgid\e[0m "Quit"
>e \e[1;31mmsgstr\e[0m ""
>e
>e \e[3m#~ msgid "Gone"\e[0m
>e \e[3m#~ msgstr "Weg"\e[0m
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always all.po > always.out; for w in '' =yes; do VOXLATEDATADIR="$BINDIR/../share" voxmark --color$w all.po | cmp - always.out && echo same; done
> same
> same
$ TERM=xterm-256color VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always all.po
>e \e[1mmsgid\e[0m ""
>e \e[1mmsgstr\e[0m ""
>e "Content-Type: text/plain; charset=UTF-8\e[38;5;127m\\n\e[0m"
>e
>e \e[38;5;34m# A translator's note\e[0m
>e \e[38;5;37m#. An extracted comment\e[0m
>e \e[38;5;127m#: src/main.c:12\e[0m
>e \e[38;5;27m#, c-format\e[0m
>e \e[1mmsgctxt\e[0m "menu"
>e \e[1mmsgid\e[0m "Open <\e[1;38;5;27m%s\e[0m> & \e[38;5;127m\\"\e[0mclose\e[38;5;127m\\"\\n\e[0m"
>e \e[1mmsgstr\e[0m "Öffnen <\e[1;38;5;27m%s\e[0m> & \e[38;5;127m\\"\e[0mschließen\e[38;5;127m\\"\\n\e[0m"
>e
>e \e[1;38;5;160m#, fuzzy, c-format\e[0m
>e \e[3m#| \e[0;1;3mmsgid\e[0;3m "\e[0;1;3;38;5;27m%d\e[0;3m old file"\e[0m
>e \e[1mmsgid\e[0m "\e[1;38;5;27m%d\e[0m file"
>e \e[1mmsgid_plural\e[0m "\e[1;38;5;27m%d\e[0m files"
>e \e[1mmsgstr[0]\e[0m "\e[1;38;5;27m%d\e[0m Datei"
>e \e[1mmsgstr[1]\e[0m "\e[1;38;5;27m%d\e[0m Dateien \e[38;5;231;48;5;160m%y\e[0m"
>e
>e \e[1mmsgid\e[0m "Quit"
>e \e[1;38;5;160mmsgstr\e[0m ""
>e
>e \e[3m#~ msgid "Gone"\e[0m
>e \e[3m#~ msgstr "Weg"\e[0m
# 24-bit colours, with a style that shows each class: entries as background,
# comments and fields as colour (5 msgctxt, 6 msgid, 7 msgid_plural,
# 8 msgstr, 9 previous), keywords bold, strings underlined, escape sequences
# italic, directives 10 and invalid ones 11.
$ COLORTERM=truecolor voxmark --color=always --style=classes.css all.po
>e \e[1;38;2;0;0;6;48;2;1;0;0mmsgid\e[0;38;2;0;0;6;48;2;1;0;0m \e[0;4;38;2;0;0;6;48;2;1;0;0m""\e[0m
>e \e[1;38;2;0;0;8;48;2;1;0;0mmsgstr\e[0;38;2;0;0;8;48;2;1;0;0m \e[0;4;38;2;0;0;8;48;2;1;0;0m""\e[0m
>e \e[4;38;2;0;0;8;48;2;1;0;0m"Content-Type: text/plain; charset=UTF-8\e[0;3;4;38;2;0;0;8;48;2;1;0;0m\\n\e[0;4;38;2;0;0;8;48;2;1;0;0m"\e[0m
>e
>e \e[38;2;0;0;1;48;2;2;0;0m# A translator's note\e[0m
>e \e[38;2;0;0;2;48;2;2;0;0m#. An extracted comment\e[0m
>e \e[38;2;0;0;3;48;2;2;0;0m#: src/main.c:12\e[0m
>e \e[38;2;0;0;4;48;2;2;0;0m#, c-format\e[0m
>e \e[1;38;2;0;0;5;48;2;2;0;0mmsgctxt\e[0;38;2;0;0;5;48;2;2;0;0m \e[0;4;38;2;0;0;5;48;2;2;0;0m"menu"\e[0m
>e \e[1;38;2;0;0;6;48;2;2;0;0mmsgid\e[0;38;2;0;0;6;48;2;2;0;0m \e[0;4;38;2;0;0;6;48;2;2;0;0m"Open <\e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;4;38;2;0;0;6;48;2;2;0;0m> & \e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\"\e[0;4;38;2;0;0;6;48;2;2;0;0mclose\e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\"\\n\e[0;4;38;2;0;0;6;48;2;2;0;0m"\e[0m
>e \e[1;38;2;0;0;8;48;2;2;0;0mmsgstr\e[0;38;2;0;0;8;48;2;2;0;0m \e[0;4;38;2;0;0;8;48;2;2;0;0m"Öffnen <\e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;4;38;2;0;0;8;48;2;2;0;0m> & \e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\"\e[0;4;38;2;0;0;8;48;2;2;0;0mschließen\e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\"\\n\e[0;4;38;2;0;0;8;48;2;2;0;0m"\e[0m
>e
>e \e[38;2;0;0;4;48;2;4;0;0m#, fuzzy, c-format\e[0m
>e \e[38;2;0;0;9;48;2;4;0;0m#| \e[0;1;38;2;0;0;9;48;2;4;0;0mmsgid\e[0;38;2;0;0;9;48;2;4;0;0m \e[0;4;38;2;0;0;9;48;2;4;0;0m"\e[0;4;38;2;0;0;10;48;2;4;0;0m%d\e[0;4;38;2;0;0;9;48;2;4;0;0m old file"\e[0m
>e \e[1;38;2;0;0;6;48;2;4;0;0mmsgid\e[0;38;2;0;0;6;48;2;4;0;0m \e[0;4;38;2;0;0;6;48;2;4;0;0m"\e[0;4;38;2;0;0;10;48;2;4;0;0m%d\e[0;4;38;2;0;0;6;48;2;4;0;0m file"\e[0m
>e \e[1;38;2;0;0;7;48;2;4;0;0mmsgid_plural\e[0;38;2;0;0;7;48;2;4;0;0m \e[0;4;38;2;0;0;7;48;2;4;0;0m"\e[0;4;38;2;0;0;10;48;2;4;0;0m%d\e[0;4;38;2;0;0;7;48;2;4;0;0m files"\e[0m
>e \e[1;38;2;0;0;8;48;2;4;0;0mmsgstr[0]\e[0;38;2;0;0;8;48;2;4;0;0m \e[0;4;38;2;0;0;8;48;2;4;0;0m"\e[0;4;38;2;0;0;10;48;2;4;0;0m%d\e[0;4;38;2;0;0;8;48;2;4;0;0m Datei"\e[0m
>e \e[1;38;2;0;0;8;48;2;4;0;0mmsgstr[1]\e[0;38;2;0;0;8;48;2;4;0;0m \e[0;4;38;2;0;0;8;48;2;4;0;0m"\e[0;4;38;2;0;0;10;48;2;4;0;0m%d\e[0;4;38;2;0;0;8;48;2;4;0;0m Dateien \e[0;4;38;2;0;0;11;48;2;4;0;0m%y\e[0;4;38;2;0;0;8;48;2;4;0;0m"\e[0m
>e
>e \e[1;38;2;0;0;6;48;2;3;0;0mmsgid\e[0;38;2;0;0;6;48;2;3;0;0m \e[0;4;38;2;0;0;6;48;2;3;0;0m"Quit"\e[0m
>e \e[1;38;2;0;0;8;48;2;3;0;0mmsgstr\e[0;38;2;0;0;8;48;2;3;0;0m \e[0;4;38;2;0;0;8;48;2;3;0;0m""\e[0m
>e
>e \e[38;2;0;0;6;48;2;5;0;0m#~ \e[0;1;38;2;0;0;6;48;2;5;0;0mmsgid\e[0;38;2;0;0;6;48;2;5;0;0m \e[0;4;38;2;0;0;6;48;2;5;0;0m"Gone"\e[0m
>e \e[38;2;0;0;8;48;2;5;0;0m#~ \e[0;1;38;2;0;0;8;48;2;5;0;0mmsgstr\e[0;38;2;0;0;8;48;2;5;0;0m \e[0;4;38;2;0;0;8;48;2;5;0;0m"Weg"\e[0m
$ COLORTERM=truecolor voxmark --color=always --style=classes.css all.po > rgb.out; COLORTERM=24bit TERM=xterm-256color voxmark --color=always --style=classes.css all.po | cmp - rgb.out && echo same
> same
$ voxmark all.po > plain.out; for out in always.out rgb.out; do python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" ansi < $out | cmp - plain.out && echo same; done
> same
> same

=== --color=html: a document with the style sheet in its head and the catalog in one pre element
file all.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

# A translator's note
#. An extracted comment
#: src/main.c:12
#, c-format
msgctxt "menu"
msgid "Open <%s> & \"close\"\n"
msgstr "Öffnen <%s> & \"schließen\"\n"

#, fuzzy, c-format
#| msgid "%d old file"
msgid "%d file"
msgid_plural "%d files"
msgstr[0] "%d Datei"
msgstr[1] "%d Dateien %y"

msgid "Quit"
msgstr ""

#~ msgid "Gone"
#~ msgstr "Weg"
EOF
file classes.css <<EOF
/* Each class shows: entries as background, comments and fields as
   colour, the parts inside as attributes or colour. */
.header { background-color: #010000 }
.translated { background-color: #020000 }
.untranslated { background-color: #030000 }
.fuzzy { background-color: #040000 }
.obsolete { background-color: #050000 }
.translator-comment { color: #000001 }
.extracted-comment { color: #000002 }
.reference-comment { color: #000003 }
.flag-comment { color: #000004 }
.msgctxt { color: #000005 }
.msgid { color: #000006 }
.msgid_plural { color: #000007 }
.msgstr { color: #000008 }
.previous { color: #000009 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #00000a }
.invalid-format-directive { color: #00000b }
EOF
$ voxmark --color=html --style=classes.css all.po
>e <!DOCTYPE html>
>e <html>
>e <head>
>e <meta charset="UTF-8">
>e <style>
>e /* Each class shows: entries as background, comments and fields as
>e    colour, the parts inside as attributes or colour. */
>e .header { background-color: #010000 }
>e .translated { background-color: #020000 }
>e .untranslated { background-color: #030000 }
>e .fuzzy { background-color: #040000 }
>e .obsolete { background-color: #050000 }
>e .translator-comment { color: #000001 }
>e .extracted-comment { color: #000002 }
>e .reference-comment { color: #000003 }
>e .flag-comment { color: #000004 }
>e .msgctxt { color: #000005 }
>e .msgid { color: #000006 }
>e .msgid_plural { color: #000007 }
>e .msgstr { color: #000008 }
>e .previous { color: #000009 }
>e .keyword { font-weight: bold }
>e .string { text-decoration: underline }
>e .escape-sequence { font-style: italic }
>e .format-directive { color: #00000a }
>e .invalid-format-directive { color: #00000b }
>e </style>
>e </head>
>e <body>
>e <pre><span class="header"><span class="msgid"><span class="keyword">msgid</span> <span class="string">&quot;&quot;</span></span>
>e <span class="msgstr"><span class="keyword">msgstr</span> <span class="string">&quot;&quot;</span>
>e <span class="string">&quot;Content-Type: text/plain; charset=UTF-8<span class="escape-sequence">\\n</span>&quot;</span></span></span>
>e
>e <span class="translated"><span class="translator-comment"># A translator's note</span>
>e <span class="extracted-comment">#. An extracted comment</span>
>e <span class="reference-comment">#: src/main.c:12</span>
>e <span class="flag-comment">#, c-format</span>
>e <span class="msgctxt"><span class="keyword">msgctxt</span> <span class="string">&quot;menu&quot;</span></span>
>e <span class="msgid"><span class="keyword">msgid</span> <span class="string">&quot;Open &lt;<span class="format-directive">%s</span>&gt; &amp; <span class="escape-sequence">\\&quot;</span>close<span class="escape-sequence">\\&quot;</span><span class="escape-sequence">\\n</span>&quot;</span></span>
>e <span class="msgstr"><span class="keyword">msgstr</span> <span class="string">&quot;Öffnen &lt;<span class="format-directive">%s</span>&gt; &amp; <span class="escape-sequence">\\&quot;</span>schließen<span class="escape-sequence">\\&quot;</span><span class="escape-sequence">\\n</span>&quot;</span></span></span>
>e
>e <span class="fuzzy"><span class="flag-comment">#, fuzzy, c-format</span>
>e <span class="previous msgid">#| <span class="keyword">msgid</span> <span class="string">&quot;<span class="format-directive">%d</span> old file&quot;</span></span>
>e <span class="msgid"><span class="keyword">msgid</span> <span class="string">&quot;<span class="format-directive">%d</span> file&quot;</span></span>
>e <span class="msgid_plural"><span class="keyword">msgid_plural</span> <span class="string">&quot;<span class="format-directive">%d</span> files&quot;</span></span>
>e <span class="msgstr"><span class="keyword">msgstr[0]</span> <span class="string">&quot;<span class="format-directive">%d</span> Datei&quot;</span></span>
>e <span class="msgstr"><span class="keyword">msgstr[1]</span> <span class="string">&quot;<span class="format-directive">%d</span> Dateien <span class="invalid-format-directive">%y</span>&quot;</span></span></span>
>e
>e <span class="untranslated"><span class="msgid"><span class="keyword">msgid</span> <span class="string">&quot;Quit&quot;</span></span>
>e <span class="msgstr"><span class="keyword">msgstr</span> <span class="string">&quot;&quot;</span></span></span>
>e
>e <span class="translated obsolete"><span class="msgid">#~ <span class="keyword">msgid</span> <span class="string">&quot;Gone&quot;</span></span>
>e <span class="msgstr">#~ <span class="keyword">msgstr</span> <span class="string">&quot;Weg&quot;</span></span></span>
>e </pre>
>e </body>
>e </html>
$ voxmark --color=html --style=classes.css all.po | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" html > text.out; voxmark all.po | cmp - text.out && echo same
> same
# Without --style, the default style file is the style sheet.
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=html all.po | sed -e '1,/^<style>$/d' -e '/^<\/style>$/,$d' | cmp - "$BINDIR/../share/po-style.css" && echo same
> same
# The default style file names (and documents) exactly the classes marked
# in this catalog, which holds every one; .name, .a and .b are its examples.
$ voxmark --color=html --style=classes.css all.po | sed -n '/^<pre>/,$p' | grep -o 'class="[^"]*"' | sed -e 's/^class="//' -e 's/"$//' | tr ' ' '\n' | sort -u > marked; grep -o '\.[a-z][a-z_-]*' "$BINDIR/../share/po-style.css" | sed 's/^\.//' | grep -v -x -e name -e a -e b | sort -u | diff marked - && wc -l < marked
> 19
# "</" in a style file would end the style element: it becomes "<\/".
$ printf '/* </style> */\n' > end.css; voxmark --color=html --style=end.css all.po | sed -n 5,7p
> <style>
>e /* <\\/style> */
> </style>

=== --color=auto colours only standard output, and only on a terminal
file one.po <<EOF
msgid "a"
msgstr "b"
EOF
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark --color=auto one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark --color=auto one.po
>e \e[1mmsgid\e[0m "a"
>e \e[1mmsgstr\e[0m "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark --color=tty one.po
>e \e[1mmsgid\e[0m "a"
>e \e[1mmsgstr\e[0m "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm NO_COLOR= voxmark --color=auto one.po
>e \e[1mmsgid\e[0m "a"
>e \e[1mmsgstr\e[0m "b"
# No colours for TERM unset or dumb, for NO_COLOR set, without --color and
# with --color=never; none in an output file.
pty
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=auto one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=dumb voxmark --color=auto one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm NO_COLOR=1 voxmark --color=auto one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark --color=never one.po
> msgid "a"
> msgstr "b"
pty
$ VOXLATEDATADIR="$BINDIR/../share" TERM=xterm voxmark --color=auto -o out.po one.po
= out.po <<EOF
msgid "a"
msgstr "b"
EOF
# --color=always colours an output file too.
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always -o out.po one.po
= -e out.po <<EOF
\e[1mmsgid\e[0m "a"
\e[1mmsgstr\e[0m "b"
EOF

=== selectors: compound and descendant, the more specific winning, else the later rule
file sel.po <<EOF
#, fuzzy
#| msgid "old"
msgid "new"
msgstr "neu"

#~ #, fuzzy
#~ msgid "gone"
#~ msgstr "weg"
EOF
file sel.css <<EOF
/* Later rules win at equal specificity; more specific ones always. */
.keyword { color: #000001 }
.msgid .keyword { color: #000002 }
.keyword { color: #000003 }
.fuzzy .msgstr .keyword { color: #000004 }
.fuzzy.obsolete .keyword { color: #000005 }
.previous.msgid .keyword { color: #000006; font-style: italic !important }
.previous .keyword { font-style: normal }
.string, .no-such-class .string, div .string, .string:hover { text-decoration: underline }
@media print { .string { color: red } }
.msgstr .string { color: HighlightText; font-weight: 700 }
.msgstr .string { font-weight: 599 }
EOF
# keyword colours: 2 msgid, 4 fuzzy msgstr, 5 obsolete fuzzy, 6 previous
# msgid (italic, important); strings underlined, translations inverse.
$ COLORTERM=truecolor voxmark --color=always --style=sel.css sel.po
>e #, fuzzy
>e #| \e[3;38;2;0;0;6mmsgid\e[0m \e[4m"old"\e[0m
>e \e[38;2;0;0;2mmsgid\e[0m \e[4m"new"\e[0m
>e \e[38;2;0;0;4mmsgstr\e[0m \e[4;7m"neu"\e[0m
>e
>e #, fuzzy
>e #~ \e[38;2;0;0;5mmsgid\e[0m \e[4m"gone"\e[0m
>e #~ \e[38;2;0;0;5mmsgstr\e[0m \e[4;7m"weg"\e[0m

=== a style file that cannot be read or parsed: a warning, and the default style
file one.po <<EOF
msgid "a"
msgstr "b"
EOF
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always one.po > default.out; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=missing.css one.po | cmp - default.out && echo same
2> voxmark: warning: cannot read style file "missing.css": No such file or directory; using the default style
> same
$ mkdir dir; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=dir one.po | cmp - default.out && echo same
2> voxmark: warning: cannot read style file "dir": Is a directory; using the default style
> same
$ printf '.keyword { color: red\n' > a.css; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=a.css one.po | cmp - default.out && echo same
2> a.css:1:10: warning: missing '}'; using the default style
> same
$ printf '.keyword { color: red } }\n' > b.css; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=html --style=b.css one.po | sed -n '/^<style>$/,/^<\/style>$/p' | sed -n 2p
2> b.css:1:25: warning: unmatched '}'; using the default style
> /* The default style of coloured catalog output.
$ printf '.string { color: red }\n/* open\n' > c.css; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=c.css one.po | cmp - default.out && echo same
2> c.css:2:1: warning: unterminated comment; using the default style
> same
$ printf '.string { content: "}\n' > d.css; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=d.css one.po | cmp - default.out && echo same
2> d.css:1:20: warning: unterminated string; using the default style
> same
$ printf '.string { color: red }\n.keyword\n' > e.css; VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always --style=e.css one.po | cmp - default.out && echo same
2> e.css:2:1: warning: expected '{' after the selector; using the default style
> same
# Nothing is read when nothing is coloured.
$ voxmark --style=missing.css one.po
> msgid "a"
> msgstr "b"

=== the default style file is the data directory's (VOXLATEDATADIR)
file one.po <<EOF
msgid "a"
msgstr "b"
EOF
file data/po-style.css <<EOF
.string { font-style: italic }
EOF
$ VOXLATEDATADIR=data voxmark --color=always one.po
>e msgid \e[3m"a"\e[0m
>e msgstr \e[3m"b"\e[0m
# Without the file there, the built-in copy of the installed default.
$ VOXLATEDATADIR="$BINDIR/../share" voxmark --color=always one.po > default.out; VOXLATEDATADIR=nowhere voxmark --color=always one.po | cmp - default.out && echo same
2> voxmark: warning: cannot read style file "nowhere/po-style.css": No such file or directory; using the default style
> same
# A --style file that fails leaves that default in force.
$ VOXLATEDATADIR=data voxmark --color=always --style=missing.css one.po
>e msgid \e[3m"a"\e[0m
>e msgstr \e[3m"b"\e[0m
2> voxmark: warning: cannot read style file "missing.css": No such file or directory; using the default style
$ printf '.keyword {\n' > bad.css; VOXLATEDATADIR=data voxmark --color=html --style=bad.css one.po | sed -n '/^<style>$/,/^<\/style>$/p'
> <style>
> .string { font-style: italic }
> </style>
2> bad.css:1:10: warning: missing '}'; using the default style
$ VOXLATEDATADIR=nowhere voxmark --color=always --style=missing.css one.po | cmp - default.out && echo same
2> voxmark: warning: cannot read style file "missing.css": No such file or directory; using the default style
2> voxmark: warning: cannot read style file "nowhere/po-style.css": No such file or directory; using the default style
> same

=== Java properties and NeXTstep strings output, coloured by the same classes
file p.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

# note
#: a.c:1
#, c-format
msgid "Hello %s\t=!"
msgstr "Grüß %s\t=!"

msgid "Quit"
msgstr ""
EOF
file classes.css <<EOF
/* Each class shows: entries as background, comments and fields as
   colour, the parts inside as attributes or colour. */
.header { background-color: #010000 }
.translated { background-color: #020000 }
.untranslated { background-color: #030000 }
.fuzzy { background-color: #040000 }
.obsolete { background-color: #050000 }
.translator-comment { color: #000001 }
.extracted-comment { color: #000002 }
.reference-comment { color: #000003 }
.flag-comment { color: #000004 }
.msgctxt { color: #000005 }
.msgid { color: #000006 }
.msgid_plural { color: #000007 }
.msgstr { color: #000008 }
.previous { color: #000009 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #00000a }
.invalid-format-directive { color: #00000b }
EOF
$ COLORTERM=truecolor voxmark -p --color=always --style=classes.css p.po
>e \e[48;2;1;0;0m=\e[0;4;38;2;0;0;8;48;2;1;0;0mContent-Type: text/plain; charset=UTF-8\e[0;3;4;38;2;0;0;8;48;2;1;0;0m\\n\e[0m
>e
>e \e[38;2;0;0;1;48;2;2;0;0m# note\e[0m
>e \e[38;2;0;0;3;48;2;2;0;0m#: a.c:1\e[0m
>e \e[38;2;0;0;4;48;2;2;0;0m#, c-format\e[0m
>e \e[4;38;2;0;0;6;48;2;2;0;0mHello\e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\ \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\t\\=\\!\e[0;48;2;2;0;0m=\e[0;4;38;2;0;0;8;48;2;2;0;0mGr\e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\u00FC\\u00DF\e[0;4;38;2;0;0;8;48;2;2;0;0m \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\t\e[0;4;38;2;0;0;8;48;2;2;0;0m=!\e[0m
>e
>e \e[4;38;2;0;0;6;48;2;3;0;0mQuit\e[0;48;2;3;0;0m=\e[0m
$ COLORTERM=truecolor voxmark --stringtable-output --color=always --style=classes.css p.po
>e \e[4;38;2;0;0;6;48;2;1;0;0m""\e[0;48;2;1;0;0m = \e[0;4;38;2;0;0;8;48;2;1;0;0m"Content-Type: text/plain; charset=UTF-8\e[0;3;4;38;2;0;0;8;48;2;1;0;0m\\n\e[0;4;38;2;0;0;8;48;2;1;0;0m"\e[0;48;2;1;0;0m;\e[0m
>e
>e \e[38;2;0;0;1;48;2;2;0;0m/* note */\e[0m
>e \e[38;2;0;0;3;48;2;2;0;0m/*: a.c:1 */\e[0m
>e \e[38;2;0;0;4;48;2;2;0;0m/*, c-format */\e[0m
>e \e[4;38;2;0;0;6;48;2;2;0;0m"Hello \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\t\e[0;4;38;2;0;0;6;48;2;2;0;0m=!"\e[0;48;2;2;0;0m = \e[0;4;38;2;0;0;8;48;2;2;0;0m"Grüß \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\t\e[0;4;38;2;0;0;8;48;2;2;0;0m=!"\e[0;48;2;2;0;0m;\e[0m
>e
>e \e[4;38;2;0;0;6;48;2;3;0;0m"Quit"\e[0;48;2;3;0;0m = \e[0;4;38;2;0;0;8;48;2;3;0;0m""\e[0;48;2;3;0;0m;\e[0m
$ for syntax in -p --stringtable-output; do voxmark $syntax p.po > plain.out; voxmark $syntax --color=always --style=classes.css p.po | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" ansi | cmp - plain.out && voxmark $syntax --color=html --style=classes.css p.po | python3 "$SRCDIR/tests/cases/catalog_po/unstyle.py" html | cmp - plain.out && echo same; done
> same
> same
$ voxmark -p --color=html --style=classes.css p.po | sed -n 4p
> <meta charset="UTF-8">

=== a charset whose characters may hold a backslash byte: no escape marked inside a character
file -e sjis.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=SHIFT_JIS\\n"

#, c-format
msgid "table %s\\n"
msgstr "\x95\x5c %s\\n"
EOF
file classes.css <<EOF
/* Each class shows: entries as background, comments and fields as
   colour, the parts inside as attributes or colour. */
.header { background-color: #010000 }
.translated { background-color: #020000 }
.untranslated { background-color: #030000 }
.fuzzy { background-color: #040000 }
.obsolete { background-color: #050000 }
.translator-comment { color: #000001 }
.extracted-comment { color: #000002 }
.reference-comment { color: #000003 }
.flag-comment { color: #000004 }
.msgctxt { color: #000005 }
.msgid { color: #000006 }
.msgid_plural { color: #000007 }
.msgstr { color: #000008 }
.previous { color: #000009 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #00000a }
.invalid-format-directive { color: #00000b }
EOF
$ COLORTERM=truecolor voxmark --color=always --style=classes.css sjis.po
>e \e[1;38;2;0;0;6;48;2;1;0;0mmsgid\e[0;38;2;0;0;6;48;2;1;0;0m \e[0;4;38;2;0;0;6;48;2;1;0;0m""\e[0m
>e \e[1;38;2;0;0;8;48;2;1;0;0mmsgstr\e[0;38;2;0;0;8;48;2;1;0;0m \e[0;4;38;2;0;0;8;48;2;1;0;0m"Content-Type: text/plain; charset=SHIFT_JIS\e[0;3;4;38;2;0;0;8;48;2;1;0;0m\\n\e[0;4;38;2;0;0;8;48;2;1;0;0m"\e[0m
>e
>e \e[38;2;0;0;4;48;2;2;0;0m#, c-format\e[0m
>e \e[1;38;2;0;0;6;48;2;2;0;0mmsgid\e[0;38;2;0;0;6;48;2;2;0;0m \e[0;4;38;2;0;0;6;48;2;2;0;0m"table \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;6;48;2;2;0;0m\\n\e[0;4;38;2;0;0;6;48;2;2;0;0m"\e[0m
>e \e[1;38;2;0;0;8;48;2;2;0;0mmsgstr\e[0;38;2;0;0;8;48;2;2;0;0m \e[0;4;38;2;0;0;8;48;2;2;0;0m"\x95\\ \e[0;4;38;2;0;0;10;48;2;2;0;0m%s\e[0;3;4;38;2;0;0;8;48;2;2;0;0m\\n\e[0;4;38;2;0;0;8;48;2;2;0;0m"\e[0m
$ voxmark --color=html --style=classes.css sjis.po | sed -n 4p
> <meta charset="SHIFT_JIS">

=== a directive broken over two lines is marked on both, and turned invalid on both when it is
file py.po <<EOF
#, python-format
msgid "Hello there dear %(first-name)s"
msgstr "Hallo, du da drauf %(first-name)"
EOF
file classes.css <<EOF
/* Each class shows: entries as background, comments and fields as
   colour, the parts inside as attributes or colour. */
.header { background-color: #010000 }
.translated { background-color: #020000 }
.untranslated { background-color: #030000 }
.fuzzy { background-color: #040000 }
.obsolete { background-color: #050000 }
.translator-comment { color: #000001 }
.extracted-comment { color: #000002 }
.reference-comment { color: #000003 }
.flag-comment { color: #000004 }
.msgctxt { color: #000005 }
.msgid { color: #000006 }
.msgid_plural { color: #000007 }
.msgstr { color: #000008 }
.previous { color: #000009 }
.keyword { font-weight: bold }
.string { text-decoration: underline }
.escape-sequence { font-style: italic }
.format-directive { color: #00000a }
.invalid-format-directive { color: #00000b }
EOF
$ voxmark -w 30 --color=html --style=classes.css py.po | sed -n '/<pre>/,/<\/pre>/p'
> <pre><span class="translated"><span class="flag-comment">#, python-format</span>
> <span class="msgid"><span class="keyword">msgid</span> <span class="string">&quot;&quot;</span>
> <span class="string">&quot;Hello there dear <span class="format-directive">%(first-</span>&quot;</span>
> <span class="string">&quot;<span class="format-directive">name)s</span>&quot;</span></span>
> <span class="msgstr"><span class="keyword">msgstr</span> <span class="string">&quot;&quot;</span>
> <span class="string">&quot;Hallo, du da drauf <span class="invalid-format-directive">%(first-</span>&quot;</span>
> <span class="string">&quot;<span class="invalid-format-directive">name)</span>&quot;</span></span></span>
> </pre>
