# A translator's workflow on real catalogs: a catalog brought up to date
# with a newer template and back, a new catalog created from the template
# and filled from the old one as a compendium, compiled and decompiled.
# flowcheck.py reads the catalogs on its own, so that no translation is
# lost unnoticed and the statistics lines can be checked.  A build of
# voxupdate alone (the thread-sanitizer one) skips them.

=== the statistics line counts what the catalog holds, on every real catalog
skip-unless command -v voxcompile && command -v voxcreate && command -v voxdecompile && command -v voxverify
$ for f in "$CORPUS"/real/*.po "$CORPUS"/wrap/*.po; do voxcompile --statistics -o /dev/null "$f" 2> stats; python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" counts "$f" | awk '{ s = $1 " translated message" ($1 == 1 ? "" : "s"); if ($2) s = s ", " $2 " fuzzy translation" ($2 == 1 ? "" : "s"); if ($3) s = s ", " $3 " untranslated message" ($3 == 1 ? "" : "s"); print s "." }' | cmp -s - stats || echo "${f##*/}"; done

=== an update into a newer template keeps every translation, the changed msgids fuzzy with their previous msgids
skip-unless command -v voxcompile && command -v voxcreate && command -v voxdecompile && command -v voxverify
$ cp "$CORPUS/po/coreutils.de.po" de.po && voxupdate -q -U --previous de.po "$CORPUS/pot/coreutils.evolved.pot" && cmp de.po~ "$CORPUS/po/coreutils.de.po" && voxcompile --statistics -o /dev/null de.po
2> 1570 translated messages, 180 fuzzy translations, 5 untranslated messages.
$ python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" kept de.po "$CORPUS/po/coreutils.de.po"
> 1857 forms kept
$ python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" altered de.po "$CORPUS/po/coreutils.de.po" "$CORPUS/pot/coreutils.evolved.changes.tsv"
> 185 altered, 180 fuzzy, 175 from their old msgid
$ cp "$CORPUS/po/git.de.po" git.po && voxupdate -q -U --previous git.po "$CORPUS/pot/git.evolved.pot" && python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" altered git.po "$CORPUS/po/git.de.po" "$CORPUS/pot/git.evolved.changes.tsv" && python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" kept git.po "$CORPUS/po/git.de.po"
> 550 altered, 541 fuzzy, 522 from their old msgid
> 5568 forms kept
# A second run changes nothing: no write, no backup.
$ rm de.po~ && touch -d 2020-01-01 de.po && voxupdate -q -U --previous de.po "$CORPUS/pot/coreutils.evolved.pot" && ls de.po* && stat -c %y de.po
> de.po
> 2020-01-01 00:00:00.000000000 +0000
# Back into the older template: the obsolete entries come back.
$ voxupdate -q --previous de.po "$CORPUS/pot/coreutils.pot" -o back.po && python3 "$SRCDIR/tests/cases/voxupdate/flowcheck.py" kept back.po "$CORPUS/po/coreutils.de.po" && voxcompile --statistics -o /dev/null back.po
> 1857 forms kept
2> 1672 translated messages, 175 fuzzy translations.
# Compiled and decompiled, the updated catalog translates as before.
$ voxcompile -o de.mo de.po && voxdecompile de.mo -o de.dec.po && python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" po de.po de.dec.po
> 1571 entries

=== a new catalog filled from the old one as a compendium takes every exact translation, plural ones too
skip-unless command -v voxcompile && command -v voxcreate && command -v voxdecompile && command -v voxverify
$ voxcreate --no-translator -l de_DE.UTF-8 -i "$CORPUS/pot/coreutils.evolved.pot" -o new.po && voxcompile --statistics -o /dev/null new.po
2> Created new.po.
2> 0 translated messages, 1755 untranslated messages.
$ voxupdate -q -N -C "$CORPUS/po/coreutils.de.po" new.po "$CORPUS/pot/coreutils.evolved.pot" -o filled.po && voxcompile --statistics -o /dev/null filled.po
2> 1570 translated messages, 185 untranslated messages.
$ voxupdate -q -N -C "$CORPUS/po/coreutils.de.po" /dev/null "$CORPUS/pot/coreutils.evolved.pot" | voxcompile --statistics -o /dev/null -
2> 1570 translated messages, 185 untranslated messages.
$ grep -c '^msgstr\[1\] "[^"]' filled.po
> 8
$ voxverify filled.po "$CORPUS/pot/coreutils.evolved.pot" 2>&1 | tail -1
> voxverify: found 185 fatal errors
