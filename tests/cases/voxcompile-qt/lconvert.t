# Qt's own converter reads our files back to the same contexts, source
# texts and translations (it shows the terminating NUL of the source texts
# and contexts, which the format stores, as a byte element: removed here).
# Skipped when lconvert (Debian package qttools5-dev-tools) is missing.

=== a round trip through lconvert
skip-unless command -v lconvert
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Open"
msgstr "Öffnen"

msgctxt "menu"
msgid "File"
msgstr "Datei 😀"

msgid "Close \"all\" <now> & later"
msgstr "Alle „schließen“ <jetzt> & später"
EOF
$ voxcompile --qt -o out.qm a.po && lconvert -i out.qm -of ts -o out.ts && grep -E '<name>|<source>|<translation>' out.ts | sed -e 's/<byte value="x0"\/>//g' -e 's/^ *//'
> <name>menu</name>
> <source>File</source>
> <translation>Datei 😀</translation>
> <name></name>
> <source>Open</source>
> <translation>Öffnen</translation>
> <source>Close &quot;all&quot; &lt;now&gt; &amp; later</source>
> <translation>Alle „schließen“ &lt;jetzt&gt; &amp; später</translation>
