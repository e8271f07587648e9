# Unreadable and malformed inputs, duplicate definitions, and inputs that
# merge cleanly however large.

=== missing and malformed catalogs
file def.po <<EOF
msgid "a"
msgstr "b"
EOF
file dup.po <<EOF
msgid "a"
msgstr "b"

msgid "a"
msgstr "c"
EOF
file bad.pot <<EOF
msgid "a"
msgstr "b
EOF
$ voxupdate missing.po def.po
2> voxupdate: error while opening "missing.po" for reading: No such file or directory
? 1
$ voxupdate def.po missing.pot
2> voxupdate: error while opening "missing.pot" for reading: No such file or directory
? 1
$ voxupdate -q def.po bad.pot
2> bad.pot:2: end-of-line within string
2> voxupdate: found 1 fatal error
? 1
$ voxupdate -q dup.po def.po
2> dup.po:4: duplicate message definition
2> dup.po:1: ...this is the location of the first definition
2> voxupdate: found 1 fatal error
? 1
$ voxupdate -q -C missing.po def.po def.po
2> voxupdate: error while opening "missing.po" for reading: No such file or directory
? 1
$ voxupdate -q -o nodir/out.po def.po def.po
2> voxupdate: cannot create output file "nodir/out.po": No such file or directory
? 1

=== a 10 MB msgid merges cleanly, exactly and fuzzily
file gen.py <<EOF
w = "abcdefghij" * 1000000
open("def.po", "w").write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "%s"\nmsgstr "long"\n' % w)
open("ref.pot", "w").write('msgid "%s"\nmsgstr ""\n\nmsgid "%sk"\nmsgstr ""\n' % (w, w[:-5]))
EOF
$ python3 gen.py; voxupdate -q -v --no-wrap def.po ref.pot | cut -c1-20
> msgid ""
> msgstr "Content-Type
>
> msgid "abcdefghijabc
> msgstr "long"
>
> #, fuzzy
> msgid "abcdefghijabc
> msgstr "long"
2> Read 2 old + 2 reference, merged 2, fuzzied 1, missing 0, obsolete 0.
