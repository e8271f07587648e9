# Real catalogs compiled and looked up through voxlate and nvoxlate, every
# translated message and every plural form.

=== Polish: three plural forms
env LC_ALL=C.UTF-8
env LANGUAGE=pl
$ python3 "$SRCDIR/tests/cases/voxcompile/lookup_all.py" "$CORPUS/real/dpkg.pl.po" pl UTF-8 1:0 2:1 5:2 22:1 25:2 112:2
> 1153 lookups

=== Russian: three plural forms
env LC_ALL=C.UTF-8
env LANGUAGE=ru
$ python3 "$SRCDIR/tests/cases/voxcompile/lookup_all.py" "$CORPUS/real/dpkg.ru.po" ru UTF-8 1:0 3:1 5:2 21:0 11:2 112:2
> 1213 lookups

=== German in an ISO-8859-1 locale: translations converted
locale de_DE.ISO-8859-1
env LC_ALL=de_DE.ISO-8859-1
$ python3 "$SRCDIR/tests/cases/voxcompile/lookup_all.py" "$CORPUS/real/dselect.de.po" de_DE ISO-8859-1 1:0 2:1
> 267 lookups
