# Update mode (-U): the result goes back into def.po, after a backup made
# as --backup, --suffix, VERSION_CONTROL and SIMPLE_BACKUP_SUFFIX say;
# nothing is written when nothing changed, and a failure leaves def.po as
# it was.

=== the result replaces def.po, after a simple backup by default
file def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Open"
msgstr "Oeffnen"

msgid "Old"
msgstr "Alt"
EOF
file ref.pot <<EOF
#: a.c:1
msgid "Open"
msgstr ""
EOF
$ cp def.po orig.po; voxupdate -q -U def.po ref.pot; cmp orig.po def.po~ && ls -A
> .tmp
> def.po
> def.po~
> orig.po
> ref.pot
= def.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: a.c:1
msgid "Open"
msgstr "Oeffnen"

#~ msgid "Old"
#~ msgstr "Alt"
EOF
$ rm def.po~; touch -d '2001-02-03 04:05:06' def.po; voxupdate -v -U def.po ref.pot; ls -A; date -r def.po '+%Y-%m-%d %H:%M:%S'
> .tmp
> def.po
> orig.po
> ref.pot
> 2001-02-03 04:05:06
2> .
2> Read 3 old + 1 reference, merged 2, fuzzied 0, missing 0, obsolete 1.

=== backup methods and suffixes
file def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF
file ref.pot <<EOF
msgid "Open"
msgstr ""
EOF
$ n=0; for args in '--backup=numbered' '--backup=t' '--backup=existing' '--backup=nil' '--backup=simple' '--backup=never' '--backup=none' '--backup=off' '--suffix=.bak' '--suffix=.bak --backup=numbered' '--suffix= --backup=t' '--suffix= --backup=none'; do n=$((n+1)); rm -f def.po?*; printf 'msgid "Open"\nmsgstr "Oeffnen"\n' > def.po; printf '#: a.c:%d\nmsgid "Open"\nmsgstr ""\n' $n > ref.pot; voxupdate -q -U $args def.po ref.pot; echo "$args:" $(ls def.po?* 2>/dev/null); done
> --backup=numbered: def.po.~1~
> --backup=t: def.po.~1~
> --backup=existing: def.po~
> --backup=nil: def.po~
> --backup=simple: def.po~
> --backup=never: def.po~
> --backup=none:
> --backup=off:
> --suffix=.bak: def.po.bak
> --suffix=.bak --backup=numbered: def.po.~1~
> --suffix= --backup=t: def.po.~1~
> --suffix= --backup=none:
$ for vc in numbered simple none existing ''; do rm -f def.po?*; printf '#: b.c:1\nmsgid "Open"\nmsgstr ""\n' > ref.pot; VERSION_CONTROL=$vc voxupdate -q -U def.po ref.pot; printf '#: b.c:2\nmsgid "Open"\nmsgstr ""\n' > ref.pot; VERSION_CONTROL=$vc voxupdate -q -U def.po ref.pot; echo "[$vc]" $(ls def.po?* 2>/dev/null); done
> [numbered] def.po.~1~ def.po.~2~
> [simple] def.po~
> [none]
> [existing] def.po~
> [] def.po~
$ rm -f def.po?*; printf '#: b.c:6\nmsgid "Open"\nmsgstr ""\n' > ref.pot; SIMPLE_BACKUP_SUFFIX=.orig voxupdate -q -U def.po ref.pot; ls def.po?*
> def.po.orig
$ rm -f def.po?*; printf '#: b.c:3\nmsgid "Open"\nmsgstr ""\n' > ref.pot; SIMPLE_BACKUP_SUFFIX= voxupdate -q -U def.po ref.pot; ls def.po?*
> def.po~
$ rm -f def.po?*; printf '#: b.c:4\nmsgid "Open"\nmsgstr ""\n' > ref.pot; SIMPLE_BACKUP_SUFFIX=.orig voxupdate -q -U --suffix=.mine def.po ref.pot; ls def.po?*
> def.po.mine
# An unchanged catalog needs no backup type.
$ voxupdate -q -U --backup=sometimes def.po ref.pot
$ printf '#: b.c:5\nmsgid "Open"\nmsgstr ""\n' > ref.pot; voxupdate -q -U --backup=sometimes def.po ref.pot
2> voxupdate: invalid argument 'sometimes' for 'backup type'
2> Valid arguments are:
2>   - 'none', 'off'
2>   - 'simple', 'never'
2>   - 'existing', 'nil'
2>   - 'numbered', 't'
2> Try 'voxupdate --help' for more information.
? 1

=== an empty simple-backup suffix is refused before anything is written
file def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF
file ref.pot <<EOF
#: a.c:1
msgid "Open"
msgstr ""
EOF
$ voxupdate -q -U --suffix= def.po ref.pot
2> voxupdate: cannot make a backup of "def.po": the backup suffix is empty
? 1
$ VERSION_CONTROL=simple voxupdate -q -U --suffix= def.po ref.pot
2> voxupdate: cannot make a backup of "def.po": the backup suffix is empty
? 1
$ ls -A
> .tmp
> def.po
> ref.pot
= def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF

=== a symbolic link stays a link, the permissions stay
file real/de.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF
file ref.pot <<EOF
#: a.c:1
msgid "Open"
msgstr ""
EOF
$ chmod 640 real/de.po; ln -s real/de.po def.po; voxupdate -q -U --backup=none def.po ref.pot; test -L def.po && echo link; stat -c %a real/de.po; ls -A real
> link
> 640
> de.po
= real/de.po <<EOF
#: a.c:1
msgid "Open"
msgstr "Oeffnen"
EOF

=== a failure leaves def.po as it was
file def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF
file bad.pot <<EOF
msgid "Open
EOF
$ voxupdate -q -U def.po bad.pot
2> bad.pot:1: end-of-line within string
2> bad.pot:1: missing 'msgstr' section
2> voxupdate: found 2 fatal errors
? 1
= def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF

=== a write that fails half-way leaves def.po as it was
# The thread sanitizer's runtime cannot run under a file size limit.
skip-unless test -z "$TSAN_OPTIONS"
file def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF
$ python3 -c 'for i in range(200): print("#: f.c:%d\nmsgid \"Open %d\"\nmsgstr \"\"\n" % (i, i))' > big.pot; cp def.po orig.po
$ ulimit -f 2; voxupdate -q -U --backup=none def.po big.pot
2> voxupdate: error while writing "def.po" file: File too large
? 1
$ cmp orig.po def.po && ls -A
> .tmp
> big.pot
> def.po
> orig.po
= def.po <<EOF
msgid "Open"
msgstr "Oeffnen"
EOF

=== update mode keeps a properties catalog in its syntax
file def.properties <<EOF
Open=\u00d6ffnen
Old=Alt
EOF
file ref.properties <<EOF
Open=
Close=
EOF
$ voxupdate -q -U --backup=off -P def.properties ref.properties
= def.properties <<EOF
Open=\u00D6ffnen

Close=
EOF
