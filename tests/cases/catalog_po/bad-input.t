# Malformed catalogs: each gives "FILE:LINE: text" without the program
# name, the parse ends with the count of errors and status 1.

=== truncated string at the end of the file
file -n t.po <<EOF
msgid "a"
msgstr "b
EOF
$ vox-po-roundtrip t.po
2> t.po:2: end-of-file within string
2> vox-po-roundtrip: found 1 fatal error
? 1

=== string running into the end of its line
file t.po <<EOF
msgid "a
msgstr "b"
EOF
$ vox-po-roundtrip t.po
2> t.po:1: end-of-line within string
2> vox-po-roundtrip: found 1 fatal error
? 1

=== unknown keyword
file t.po <<EOF
msgid "a"
msgstr "b"

msgtext "c"
EOF
$ vox-po-roundtrip t.po
2> t.po:4: keyword "msgtext" unknown
2> vox-po-roundtrip: found 1 fatal error
? 1

=== bad escape
file t.po <<EOF
msgid "a\qb"
msgstr "b"
EOF
$ vox-po-roundtrip t.po
2> t.po:1: invalid control sequence
2> vox-po-roundtrip: found 1 fatal error
? 1

=== invalid multibyte sequence in the declared charset
file -e t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\\n"

msgid "a"
msgstr "b\xff"
EOF
$ vox-po-roundtrip t.po
2> t.po:5: invalid multibyte sequence
2> vox-po-roundtrip: found 1 fatal error
? 1

=== plural forms out of order
file t.po <<EOF
msgid "file"
msgid_plural "files"
msgstr[0] "Datei"
msgstr[1] "Dateien"
msgstr[3] "Dateien"
EOF
$ vox-po-roundtrip t.po
2> t.po:5: plural form has wrong index
2> vox-po-roundtrip: found 1 fatal error
? 1
file t1.po <<EOF
msgid "file"
msgid_plural "files"
msgstr[1] "Dateien"
EOF
$ vox-po-roundtrip t1.po
2> t1.po:3: first plural form has nonzero index
2> vox-po-roundtrip: found 1 fatal error
? 1

=== plural forms without msgid_plural, and msgid without translation
file t.po <<EOF
msgid "file"
msgstr[0] "Datei"

msgid "x"

msgid "y"
msgstr "z"
EOF
$ vox-po-roundtrip t.po
2> t.po:2: missing 'msgid_plural' section
2> t.po:6: missing 'msgstr' section
2> vox-po-roundtrip: found 2 fatal errors
? 1

=== a NUL byte
file -e t.po <<EOF
msgid "a\0b"
msgstr "c"
EOF
$ vox-po-roundtrip t.po
2> t.po:1: invalid NUL byte in input
2> vox-po-roundtrip: found 1 fatal error
? 1

=== obsolete and current lines mixed in one entry
file t.po <<EOF
#~ msgid "a"
msgstr "b"
EOF
$ vox-po-roundtrip t.po
2> t.po:2: inconsistent use of #~
2> vox-po-roundtrip: found 1 fatal error
? 1

=== duplicate definition, reported at both places
file t.po <<EOF
msgid "a"
msgstr "b"

msgid "a"
msgstr "c"
EOF
$ vox-po-roundtrip t.po
2> t.po:4: duplicate message definition
2> t.po:1: ...this is the location of the first definition
2> vox-po-roundtrip: found 1 fatal error
? 1

=== missing file, directory, stray text
$ vox-po-roundtrip missing.po
2> vox-po-roundtrip: error while opening "missing.po" for reading: No such file or directory
? 1
$ mkdir d.po && vox-po-roundtrip d.po
2> vox-po-roundtrip: error while reading "d.po": Is a directory
? 1
file t.po <<EOF
This is not a catalog.
EOF
$ vox-po-roundtrip t.po
2> t.po:1: keyword "This" unknown
2> vox-po-roundtrip: found 1 fatal error
? 1

=== too many errors end the parse
file t.po <<EOF
msgid "a\q"
msgid "a\q"
msgid "a\q"
msgid "a\q"
EOF
$ vox-po-roundtrip --max-errors=3 t.po
2> t.po:1: invalid control sequence
2> t.po:2: missing 'msgstr' section
2> t.po:2: invalid control sequence
2> vox-po-roundtrip: too many errors, aborting
? 1

=== non-ASCII bytes without a header: a warning only
file -e t.po <<EOF
msgid "caf\xc3\xa9"
msgstr "x"
EOF
$ vox-po-roundtrip t.po
>e msgid "caf\xc3\xa9"
> msgstr "x"
2> t.po:1: warning: The catalog has no header naming its charset, but contains non-ASCII bytes.
2>                  They are taken as they are; converting them will not work.

=== a placeholder charset outside a template
file t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=CHARSET\n"
EOF
$ vox-po-roundtrip t.po
2> t.po: warning: The charset "CHARSET" is not a known encoding name.
2>                Strings are taken as bytes; converting them will not work.
$ cp t.po t.pot && vox-po-roundtrip t.pot

=== an unknown charset after one whose characters may hold a backslash: bytes again
file -e t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=SHIFT_JIS\\n"

domain "b"
msgid ""
msgstr "Content-Type: text/plain; charset=BOGUS\\n"

msgid "x"
msgstr "\x95\x5c\\n"
EOF
$ vox-po-roundtrip t.po | tail -n 1
>e msgstr "\x95\\\\n"
2> t.po: warning: The charset "BOGUS" is not a known encoding name.
2>                Strings are taken as bytes; converting them will not work.

=== a template's placeholder charset after a double-byte one: bytes again
file -e t.pot <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=GB18030\\n"

domain "b"
msgid ""
msgstr "Content-Type: text/plain; charset=CHARSET\\n"

msgid "x"
msgstr "\x81\x5c\\n"
EOF
$ vox-po-roundtrip t.pot | tail -n 1
>e msgstr "\x81\\\\n"
2> t.pot:9: warning: The header declares the charset "CHARSET", but the catalog contains non-ASCII bytes.
2>                   They are taken as they are; converting them will not work.

=== non-ASCII bytes in a catalog that declares ASCII: a warning at the first one
file -e t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ASCII\\n"

msgid "cafe"
msgstr "caf\xc3\xa9"

msgid "tea"
msgstr "th\xc3\xa9"
EOF
$ vox-po-roundtrip t.po >/dev/null
2> t.po:5: warning: The header declares the charset "ASCII", but the catalog contains non-ASCII bytes.
2>                  They are taken as they are; converting them will not work.
$ sed 's/=ASCII/=CHARSET/' t.po > p.pot && vox-po-roundtrip p.pot >/dev/null
2> p.pot:5: warning: The header declares the charset "CHARSET", but the catalog contains non-ASCII bytes.
2>                   They are taken as they are; converting them will not work.
$ voxcompile -o t.mo t.po
2> t.po:5: warning: The header declares the charset "ASCII", but the catalog contains non-ASCII bytes.
2>                  They are taken as they are; converting them will not work.
$ sed 's/=ASCII/=UTF-8/' t.po > u.po && vox-po-roundtrip u.po >/dev/null

=== non-ASCII bytes under a declared ASCII: also in the header itself, and from escapes
file -e h.po <<EOF
msgid ""
msgstr ""
"Last-Translator: J\xc3\xb6rg\\n"
"Content-Type: text/plain; charset=ASCII\\n"

msgid "a"
msgstr "b"
EOF
file e.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ASCII\n"

msgid "cafe"
msgstr "caf\303\251"

msgid "tea"
msgstr "th\xc3\xa9"
EOF
$ vox-po-roundtrip h.po >/dev/null
2> h.po:3: warning: The header declares the charset "ASCII", but the catalog contains non-ASCII bytes.
2>                  They are taken as they are; converting them will not work.
$ voxcompile -o e.mo e.po
2> e.po:5: warning: The header declares the charset "ASCII", but the catalog contains non-ASCII bytes.
2>                  They are taken as they are; converting them will not work.
$ sed 's/=ASCII/=UTF-8/' e.po > u.po && vox-po-roundtrip u.po >/dev/null

=== a line number too large for a file position is an error at its line
file t.po <<EOF
#: a.c:18446744073709551617 b.c:18446744073709551614
msgid "a"
msgstr "b"

#: ⁨name with blanks⁩:99999999999999999999999 c.c:7
msgid "c"
msgstr "d"
EOF
$ vox-po-roundtrip t.po
2> t.po:1: line number out of range in file position "a.c:18446744073709551617"
2> t.po:5: line number out of range in file position "⁨name with blanks⁩:99999999999999999999999"
2> vox-po-roundtrip: found 2 fatal errors
? 1
$ sed '1s/ a.c:[0-9]*//;5d' t.po > ok.po && vox-po-roundtrip ok.po
> #: b.c:18446744073709551614
> msgid "a"
> msgstr "b"
>
> msgid "c"
> msgstr "d"

=== a plural form index too large
file t.po <<EOF
msgid "a"
msgid_plural "b"
msgstr[0] "x"
msgstr[18446744073709551617] "y"
EOF
$ vox-po-roundtrip t.po
2> t.po:4: invalid plural form index
2> vox-po-roundtrip: found 1 fatal error
? 1
