# voxverify on real catalogs of the corpus.

=== real catalogs: a complete one passes, an older one misses the new template messages
$ voxverify "$CORPUS/po/coreutils.de.po" "$CORPUS/pot/coreutils.pot"
$ voxverify "$CORPUS/po/coreutils.de.po" "$CORPUS/pot/coreutils.evolved.pot" 2>&1 | tail -1
> voxverify: found 185 fatal errors
$ voxverify -N "$CORPUS/po/coreutils.de.po" "$CORPUS/pot/coreutils.evolved.pot" 2>&1 | grep -c 'used but not defined in'
> 185
