# .resources files of real catalogs of the corpus.

=== a real catalog with msgids that differ only in case, its plural and context entries left out
skip-unless command -v mcs && command -v mono
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; awk 'BEGIN { RS = ""; ORS = "\n\n" } !/(^|\n)(#~ )?(msgctxt|msgid_plural)/' "$CORPUS/real/dpkg.de.po" > de.po && grep -e '^msgid "priority"$' -e '^msgid "Priority"$' de.po && voxcompile --csharp-resources -o de.resources de.po && voxdecompile --csharp-resources de.resources > back.po && python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" po de.po back.po
> msgid "priority"
> msgid "Priority"
> 1181 entries
