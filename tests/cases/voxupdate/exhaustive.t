# The fuzzy index bounds its candidates and stops early; its results must
# be those of scoring every candidate.  voxupdate-exhaustive is voxupdate
# with an index that does just that: the outputs and diagnostics must be
# the same bytes, on 1 and on 4 threads, for a real stale catalog, one
# with a compendium, a catalog of near-duplicates, and catalogs whose
# msgids are in multibyte charsets, with edits and changed contexts.

=== a real catalog into a newer template, with and without a compendium
skip-unless command -v voxupdate-exhaustive
$ voxupdate-exhaustive -q -v -o all.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot"
2> Read 5014 old + 5227 reference, merged 3730, fuzzied 1173, missing 324, obsolete 577.
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot" && cmp all.po one.po && echo same
> same
$ OMP_NUM_THREADS=4 voxupdate -q -o four.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot" && cmp all.po four.po && echo same
> same
$ voxupdate-exhaustive -q -C "$CORPUS/po/git.de.po" -o all.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot"
$ OMP_NUM_THREADS=4 voxupdate -q -C "$CORPUS/po/git.de.po" -o four.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot" && cmp all.po four.po && echo same
> same

=== near-duplicates and multibyte charsets, with edits and changed contexts
skip-unless command -v voxupdate-exhaustive
file gen.py <<EOF
import random
rng = random.Random(20261226)
words = ("file open close save print window folder error warning message cannot "
         "find read write network device user group option value default").split()
chars = "\u30d5\u30a1\u30a4\u30eb\u958b\u304f\u9589\u3058\u308b\u4fdd\u5b58\u5370\u5237"
def sentence():
    return " ".join(rng.choice(words) if rng.random() < 0.6 else
                    "".join(rng.choice(chars) for _ in range(rng.randint(1, 3)))
                    for _ in range(rng.randint(2, 8)))
def edit(s):
    k = rng.randrange(4)
    i = rng.randrange(len(s))
    if k == 0:
        return s[:i] + s[i + 1:]
    if k == 1:
        return s[:i] + rng.choice(chars + "xyz ") + s[i:]
    if k == 2:
        return rng.choice(words) + " " + s
    return s + " " + rng.choice(chars)
def q(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'
base = sorted({sentence() for _ in range(250)})
for codec, charset in (("utf-8", "UTF-8"), ("euc_jp", "EUC-JP"), ("shift_jis", "SHIFT_JIS")):
    head = 'msgid ""\nmsgstr "Content-Type: text/plain; charset=%s\\n"\n\n' % charset
    defs, refs, seen = [head], [head], set()
    for copy in range(1, 5):
        for i, s in enumerate(base):
            ctx = "msgctxt \"menu\"\n" if i % 9 == 4 else ""
            defs.append('%smsgid %s\nmsgstr "T%d-%d"\n\n' % (ctx, q("%d: %s" % (copy, s)), copy, i))
    for i, s in enumerate(base):
        r = rng.random()
        t = "%d: %s" % (rng.randint(1, 4), s)
        if r < 0.5:
            t = edit(t)
        ctx = "msgctxt \"menu\"\n" if rng.random() < 0.15 else ""
        if (ctx, t) in seen:
            continue
        seen.add((ctx, t))
        refs.append('%smsgid %s\nmsgstr ""\n\n' % (ctx, q(t)))
    with open("def-%s.po" % charset, "wb") as f:
        f.write("".join(defs).encode(codec))
    with open("ref-%s.pot" % charset, "wb") as f:
        f.write("".join(refs).encode(codec))
EOF
$ python3 gen.py
$ for c in UTF-8 EUC-JP SHIFT_JIS; do voxupdate-exhaustive -q -o all-$c.po def-$c.po ref-$c.pot; OMP_NUM_THREADS=1 voxupdate -q -o one-$c.po def-$c.po ref-$c.pot; OMP_NUM_THREADS=4 voxupdate -q -o four-$c.po def-$c.po ref-$c.pot; cmp all-$c.po one-$c.po && cmp all-$c.po four-$c.po && echo $c same; done
> UTF-8 same
> EUC-JP same
> SHIFT_JIS same
$ grep -c '^#, fuzzy' all-UTF-8.po all-EUC-JP.po all-SHIFT_JIS.po
> all-UTF-8.po:145
> all-EUC-JP.po:151
> all-SHIFT_JIS.po:157
