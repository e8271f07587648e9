# Malformed and hostile XML: expat's diagnostic at the file, line and
# column, status 1 and no template written; deep nesting and huge texts
# neither crash nor hang.

=== XML errors are fatal with the place, and an existing output file is left as it was
file old.po <<EOF
old contents
EOF
file unclosed.ui <<EOF
<interface>
  <object class="GtkLabel">
    <property name="label" translatable="yes">Hi</property>
EOF
file mismatch.ui <<EOF
<interface>
  <object></property>
</interface>
EOF
file entity.ui <<EOF
<interface>
  <property translatable="yes">Tom &amp; &jerry;</property>
</interface>
EOF
file -e nul.ui <<EOF
<interface>\n<property translatable="yes">a\0b</property>\n</interface>
EOF
file -e latin1.ui <<EOF
<interface>\n<property translatable="yes">caf\xe9</property>\n</interface>
EOF
file empty.ui <<EOF
EOF
file junk.ui <<EOF
<interface/>
<interface/>
EOF
file attr.ui <<EOF
<interface>
<property translatable=yes>x</property>
</interface>
EOF
$ xvoxlate -o old.po unclosed.ui
2> unclosed.ui:4:1: no element found
? 1
$ xvoxlate -o old.po mismatch.ui
2> mismatch.ui:2:13: mismatched tag
? 1
$ xvoxlate -o old.po entity.ui
2> entity.ui:2:42: undefined entity
? 1
$ xvoxlate -o old.po nul.ui
2> nul.ui:2:31: not well-formed (invalid token)
? 1
$ xvoxlate -o old.po --from-code=ISO-8859-1 latin1.ui
2> latin1.ui:2:33: not well-formed (invalid token)
? 1
$ xvoxlate -o old.po empty.ui
2> empty.ui:1:1: no element found
? 1
$ xvoxlate -o old.po junk.ui
2> junk.ui:2:1: junk after document element
? 1
$ xvoxlate -o old.po attr.ui
2> attr.ui:2:24: not well-formed (invalid token)
? 1
= old.po <<EOF
old contents
EOF

=== an error in a later file discards what earlier files gave
file good.ui <<EOF
<interface><property translatable="yes">Fine</property></interface>
EOF
file bad.ui <<EOF
<interface>
EOF
$ xvoxlate -o out.po good.ui bad.ui; test -e out.po || echo no output
2> bad.ui:2:1: no element found
> no output

=== entity expansion is bounded; external entities are never read
file bomb.ui <<EOF
<?xml version="1.0"?>
<!DOCTYPE interface [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
 <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
 <!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
 <!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">
]>
<interface><property translatable="yes">&g;</property></interface>
EOF
file external.ui <<EOF
<?xml version="1.0"?>
<!DOCTYPE interface [
 <!ENTITY secret SYSTEM "secret.txt">
 <!ENTITY name "inner">
]>
<interface><property translatable="yes">[&secret;] &name;</property></interface>
EOF
file secret.txt <<EOF
do not read
EOF
$ xvoxlate -o out.po bomb.ui; test -e out.po || echo no output
2> bomb.ui:11:41: limit on input amplification factor (from DTD and entities) breached
> no output
$ xvoxlate --omit-header -o - external.ui
> #: external.ui:6
> msgid "[] inner"
> msgstr ""

=== 100,000 nested elements are read; one more level than the limit fails cleanly
$ python3 -c "n=100000; print('<interface>' + '<object>' * n + '<property translatable=\"yes\">deep</property>' + '</object>' * n + '</interface>')" > deep.ui
$ xvoxlate --omit-header -o - deep.ui
> #: deep.ui:1
> msgid "deep"
> msgstr ""
$ python3 -c "n=200001; print('<interface>'); print('<a>' * n + '</a>' * n); print('</interface>')" > deeper.ui
$ xvoxlate -o out.po deeper.ui; echo "status $?"; test -e out.po || echo no output
2> deeper.ui:2: too deeply nested: more than 200000 levels
> status 1
> no output

=== a text node of 10 MB is extracted whole
$ python3 -c "print('<interface><property translatable=\"yes\">' + 'x' * 10000000 + '</property></interface>')" > big.ui
$ xvoxlate --omit-header --no-wrap -o out.po big.ui && tr -cd x < out.po | wc -c
> 10000000

=== a file that cannot be read
$ mkdir dir.ui dir.gschema.xml
$ xvoxlate -o out.po dir.ui
2> xvoxlate: error while reading "./dir.ui": Is a directory
? 1
$ xvoxlate -o out.po dir.gschema.xml
2> xvoxlate: error while reading "./dir.gschema.xml": Is a directory
? 1
