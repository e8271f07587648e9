# The line-breaking rules on real catalogs (corpus/wrap, see its README):
# a catalog written by the current rules is broken the same way again
# once its strings were joined onto single lines; any catalog, whatever
# rules wrote it, comes back as it was when read and written, also from
# a merge into its own template.

=== catalogs of the current rules are broken again as they were, break for break
$ awk '/^[^ ].*\.pot?$/ { f = $0 } /written by: current rules/ { print f }' "$CORPUS/wrap/README" > current && wc -l < current
> 43
$ while read f; do vox-po-roundtrip --no-wrap "$CORPUS/wrap/$f" > "joined-$f" && vox-po-roundtrip "joined-$f" | cmp -s - "$CORPUS/wrap/$f" || echo "$f"; done < current
$ grep -c '^"' "$CORPUS/wrap/shadow-man.it.po"; vox-po-roundtrip --no-wrap "$CORPUS/wrap/shadow-man.it.po" | grep -c '^"'
> 3351
> 104

=== catalogs of the older rules keep their breaks, but are broken anew when joined
$ for f in "$CORPUS"/wrap/xine-lib.*; do vox-po-roundtrip "$f" | cmp -s - "$f" || echo "$f"; done
$ vox-po-roundtrip --no-wrap "$CORPUS/wrap/xine-lib.de.po" | vox-po-roundtrip /dev/stdin | diff "$CORPUS/wrap/xine-lib.de.po" - | grep -c '^[<>]'
> 41

=== a catalog merged into its own template keeps every entry as it was
$ for l in cs de eo es sk tr; do voxupdate -q --previous "$CORPUS/wrap/xine-lib.$l.po" "$CORPUS/wrap/xine-lib.libxine2.pot" | cmp -s - "$CORPUS/wrap/xine-lib.$l.po" || echo $l; done
$ for l in fr ja ru; do voxupdate -q --previous "$CORPUS/wrap/shadow.$l.po" "$CORPUS/wrap/shadow.shadow.pot" | cmp -s - "$CORPUS/wrap/shadow.$l.po" || echo $l; done
$ for l in de ja pl; do voxupdate -q --previous "$CORPUS/real/dpkg.$l.po" "$CORPUS/real/dpkg.pot" | cmp -s - "$CORPUS/real/dpkg.$l.po" || echo $l; done

=== a charset conversion keeps the breaks of the strings whose characters it keeps
$ voxcharset -t ISO-8859-1 "$CORPUS/wrap/xine-lib.de.po" -o latin1.po && grep -c 'charset=ISO-8859-1' latin1.po
> 1
$ voxcharset -t UTF-8 latin1.po | cmp - "$CORPUS/wrap/xine-lib.de.po"

=== a header changed in one field keeps the breaks of the others
# The older rules broke the plural formula of xine-lib.cs.po where the
# current ones would not; an update from a newer template changes the
# creation date only.
$ sed 's/^"POT-Creation-Date: .*/"POT-Creation-Date: 2030-01-01 00:00+0000\\n"/' "$CORPUS/wrap/xine-lib.libxine2.pot" > new.pot
$ voxupdate -q "$CORPUS/wrap/xine-lib.cs.po" new.pot | diff "$CORPUS/wrap/xine-lib.cs.po" -
> 9c9
> < "POT-Creation-Date: 2023-01-25 17:22+0100\n"
> ---
> > "POT-Creation-Date: 2030-01-01 00:00+0000\n"
? 1
$ voxcharset -t ISO-8859-2 "$CORPUS/wrap/xine-lib.cs.po" | grep -A1 '^"Plural-Forms'
> "Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n"
> "%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\n"
