# voxsift on real catalogs of the corpus.

=== on real catalogs a selection and its inversion share only the header
$ for f in po/git.de.po po/glib20.cs.po real/dpkg.ja.po; do all=$(grep -c '^msgid ' "$CORPUS/$f"); a=$(voxsift -K -e file "$CORPUS/$f" | grep -c '^msgid '); b=$(voxsift -v -K -e file "$CORPUS/$f" | grep -c '^msgid '); test "$a" -gt 10 && test $((a + b)) -eq $((all + 1)) && echo ok; done
> ok
> ok
> ok
# -v without a criterion writes the catalog as the library writes it back
$ vox-po-roundtrip "$CORPUS/po/glib20.cs.po" > rt.po && voxsift -v "$CORPUS/po/glib20.cs.po" | cmp - rt.po && echo same
> same
