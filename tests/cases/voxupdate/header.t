# The header entry: def.po's fields in the usual order and spelling, the
# creation date and bug address from ref.pot, the Language field set by
# --lang or derived from the language team.

=== fields come out in the usual order, the others after them
file def.po <<EOF
# Header comment.
msgid ""
msgstr ""
"content-type: text/plain; charset=UTF-8\n"
"X-Generator: hand\n"
"PROJECT-ID-VERSION: demo 2.0\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
"Report-Msgid-Bugs-To: old@example.org\n"
"Last-Translator: Ann <ann@example.org>\n"
"POT-Creation-Date: 2020-01-01 00:00+0000\n"
"Language-Team: German <de@li.org>\n"
"PO-Revision-Date: 2020-02-02 02:02+0000\n"
"MIME-Version: 1.0\n"
"Content-Transfer-Encoding: 8bit\n"
"Project-Id-Version: demo 2.1"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: PACKAGE VERSION\n"
"Report-Msgid-Bugs-To: bugs@example.org\n"
"POT-Creation-Date: 2024-05-06 07:08+0000\n"
"Content-Type: text/plain; charset=CHARSET\n"
EOF
$ voxupdate -q --force-po def.po ref.pot
> # Header comment.
> msgid ""
> msgstr ""
> "Project-Id-Version: demo 2.1\n"
> "Report-Msgid-Bugs-To: bugs@example.org\n"
> "POT-Creation-Date: 2024-05-06 07:08+0000\n"
> "PO-Revision-Date: 2020-02-02 02:02+0000\n"
> "Last-Translator: Ann <ann@example.org>\n"
> "Language-Team: German <de@li.org>\n"
> "Language: de\n"
> "MIME-Version: 1.0\n"
> "Content-Type: text/plain; charset=UTF-8\n"
> "Content-Transfer-Encoding: 8bit\n"
> "X-Generator: hand\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
$ voxupdate -q --force-po --lang=pt_BR def.po ref.pot | grep Language
> "Language-Team: German <de@li.org>\n"
> "Language: pt_BR\n"
$ voxupdate -q --force-po --lang=sr@latin def.po ref.pot | grep '^"Language:'
> "Language: sr@latin\n"

=== the creation date stays when ref.pot has none, and without a ref.pot header
file def.po <<EOF
msgid ""
msgstr ""
"Project-Id-Version: demo 2.0\n"
"Report-Msgid-Bugs-To: old@example.org\n"
"POT-Creation-Date: 2020-01-01 00:00+0000\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgid "one"
msgstr "eins"
EOF
file nodate.pot <<EOF
msgid ""
msgstr ""
"Report-Msgid-Bugs-To: new@example.org\n"

msgid "one"
msgstr ""
EOF
file noheader.pot <<EOF
msgid "one"
msgstr ""
EOF
$ voxupdate -q def.po nodate.pot
> msgid ""
> msgstr ""
> "Project-Id-Version: demo 2.0\n"
> "Report-Msgid-Bugs-To: new@example.org\n"
> "POT-Creation-Date: 2020-01-01 00:00+0000\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one"
> msgstr "eins"
$ voxupdate -q def.po noheader.pot
> msgid ""
> msgstr ""
> "Project-Id-Version: demo 2.0\n"
> "Report-Msgid-Bugs-To: old@example.org\n"
> "POT-Creation-Date: 2020-01-01 00:00+0000\n"
> "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "one"
> msgstr "eins"

=== a def.po without header gives none
file def.po <<EOF
msgid "one"
msgstr "eins"
EOF
file ref.pot <<EOF
msgid ""
msgstr ""
"POT-Creation-Date: 2024-05-06 07:08+0000\n"
"Content-Type: text/plain; charset=CHARSET\n"

msgid "one"
msgstr ""
EOF
$ voxupdate -q def.po ref.pot
> msgid "one"
> msgstr "eins"

=== the Language value derived from the language team
file ref.pot <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=CHARSET\n"
EOF
$ for team in 'German <de@li.org>' 'German' '  German  ' 'French fr@li.org' 'Brazilian Portuguese <pt@example.org>' 'Chinese (traditional) http://example.org/' 'Norwegian Bokmal' 'Klingon <tlh@example.org>' '<team@example.org>' 'de@li.org' ''; do printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language-Team: %s\\n"\n' "$team" > def.po; printf '%-45s' "[$team]"; voxupdate -q --force-po def.po ref.pot | grep '^"Language:' || echo none; done
> [German <de@li.org>]                         "Language: de\n"
> [German]                                     "Language: de\n"
> [  German  ]                                 "Language: de\n"
> [French fr@li.org]                           "Language: fr\n"
> [Brazilian Portuguese <pt@example.org>]      "Language: pt_BR\n"
> [Chinese (traditional) http://example.org/]  "Language: zh_TW\n"
> [Norwegian Bokmal]                           "Language: nb\n"
> [Klingon <tlh@example.org>]                  "Language: \n"
> [<team@example.org>]                         "Language: \n"
> [de@li.org]                                  "Language: \n"
> []                                           "Language: \n"
$ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Project-Id-Version: x\\n"\n' > def.po; voxupdate -q --force-po def.po ref.pot
> msgid ""
> msgstr ""
> "Project-Id-Version: x\n"
> "Content-Type: text/plain; charset=UTF-8\n"
$ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: fr\\n"\n"Language-Team: German\\n"\n' > def.po; voxupdate -q --force-po def.po ref.pot
> msgid ""
> msgstr ""
> "Language-Team: German\n"
> "Language: fr\n"
> "Content-Type: text/plain; charset=UTF-8\n"
