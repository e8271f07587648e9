# Compiled and decompiled catalogs translate as their sources did: the real
# catalogs of the corpus in both byte orders, and the binary catalogs of
# other packages that this machine has (written by another compiler).

=== every real catalog compiled and decompiled gives the same translations
$ for f in "$CORPUS"/real/*.po; do printf '%s: ' "${f##*/}"; voxcompile -o le.mo --endianness=little "$f" && voxcompile -o be.mo --endianness=big "$f" && voxdecompile le.mo -o le.po && voxdecompile be.mo -o be.po && cmp le.po be.po && python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" po "$f" le.po; done
> dpkg.cs.po: 1174 entries
> dpkg.de.po: 1196 entries
> dpkg.fr.po: 1174 entries
> dpkg.it.po: 1002 entries
> dpkg.ja.po: 931 entries
> dpkg.pl.po: 1114 entries
> dpkg.pt_BR.po: 390 entries
> dpkg.ru.po: 1174 entries
> dpkg.sv.po: 1182 entries
> dpkg.zh_CN.po: 1174 entries
> dselect.de.po: 268 entries
> dselect.ja.po: 258 entries

=== the comparison sees a changed translation
$ voxcompile -o a.mo "$CORPUS/real/dselect.de.po" && voxdecompile a.mo | sed 's/^msgstr "Fehler/msgstr "Xehler/' > b.po && python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" po "$CORPUS/real/dselect.de.po" b.po | head -1
> first difference at (None, b"error during read of method options file '%.250s'"):

=== binary catalogs of other packages decompile and recompile to the same lookups
skip-unless for f in /usr/share/locale/*/LC_MESSAGES/libc.mo /usr/share/locale/*/LC_MESSAGES/coreutils.mo /usr/share/locale/*/LC_MESSAGES/dpkg.mo; do [ -f "$f" ] && exit 0; done; exit 1
$ for f in /usr/share/locale/*/LC_MESSAGES/libc.mo /usr/share/locale/*/LC_MESSAGES/coreutils.mo /usr/share/locale/*/LC_MESSAGES/dpkg.mo; do [ -f "$f" ] || continue; voxdecompile "$f" -o out.po || echo "$f: status $?"; voxcompile -o re.mo out.po || echo "$f: recompiled with status $?"; python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" mo "$f" re.mo > cmp.txt || { echo "$f:"; cat cmp.txt; }; done
