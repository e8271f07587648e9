# The catalog tools on real catalogs.

=== a conversion to ISO-8859-1 and back gives what a direct conversion gives; voxdedupe changes nothing without duplicates
$ voxcharset -t ISO-8859-1 "$CORPUS/real/dselect.de.po" -o latin1.po && grep -c 'charset=ISO-8859-1' latin1.po
> 1
$ voxcharset -t UTF-8 latin1.po -o back.po && voxcharset -t UTF-8 "$CORPUS/real/dselect.de.po" -o direct.po && cmp back.po direct.po
$ cmp latin1.po direct.po >/dev/null
? 1
$ voxdedupe "$CORPUS/real/dselect.de.po" | cmp - direct.po

=== a character outside the target charset names its entry
$ voxcharset -t ISO-8859-2 "$CORPUS/real/dpkg.cs.po" -o out.po 2>&1 | sed "s|$CORPUS|CORPUS|"
> CORPUS/real/dpkg.cs.po:30: cannot convert from UTF-8 to ISO-8859-2
$ test -e out.po
? 1

=== an English catalog of a template leaves nothing untranslated
$ voxmirror "$CORPUS/real/dpkg.pot" | voxmark --untranslated --force-po | grep -c '^msgid'
> 1
$ voxmirror "$CORPUS/real/dpkg.pot" | voxmark --translated | grep -c '^msgid' >count && grep -c '^msgid' "$CORPUS/real/dpkg.pot" | cmp - count
