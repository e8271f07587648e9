# The result is the same bytes whatever the number of threads: a generated
# catalog with unchanged, edited and new messages, and a compendium, merged
# on 1 and on 8 threads.

=== 1 and 8 threads give the same catalog
file gen.py <<EOF
import random
rng = random.Random(20240607)
words = ("file open close save print window folder error warning message "
         "cannot find read write network device user group option value "
         "default invalid missing program version help output input line").split()
def sentence():
    return " ".join(rng.choice(words) for _ in range(rng.randint(2, 9)))
ids = sorted({sentence() for _ in range(3000)})
head = 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
with open("def.po", "w") as f:
    f.write(head)
    for i, s in enumerate(ids[:2000]):
        f.write('msgid "%s"\nmsgstr "T%d %s"\n\n' % (s, i, s.upper()))
with open("comp.po", "w") as f:
    f.write(head)
    for i, s in enumerate(ids[2000:2600]):
        f.write('msgid "%s"\nmsgstr "C%d"\n\n' % (s, i))
seen = set()
with open("ref.pot", "w") as f:
    for i, s in enumerate(ids):
        if i % 5 == 1:
            w = s.split()
            w[rng.randrange(len(w))] = rng.choice(words)
            s = " ".join(w) + " now"
        elif i % 7 == 3:
            s = sentence() + " again"
        if s in seen:
            s += " %d" % i
        seen.add(s)
        f.write('#: src/f%d.c:%d\nmsgid "%s"\nmsgstr ""\n\n' % (i % 13, i, s))
EOF
$ python3 gen.py
$ OMP_NUM_THREADS=1 voxupdate -q -v -C comp.po --previous -o one.po def.po ref.pot
2> Read 2001 old + 2904 reference, merged 1784, fuzzied 1116, missing 5, obsolete 220.
$ OMP_NUM_THREADS=8 voxupdate -q -v -C comp.po --previous -o eight.po def.po ref.pot
2> Read 2001 old + 2904 reference, merged 1784, fuzzied 1116, missing 5, obsolete 220.
$ cmp one.po eight.po && grep -c '^#, fuzzy' eight.po
> 1116
$ OMP_NUM_THREADS=8 voxupdate -C comp.po --previous -o dots.po def.po ref.pot 2>&1 | tr -d . ; cmp dots.po eight.po
>  done

=== the progress dots are as many on 1 as on 15 threads
# One dot per ten messages processed and one per fuzzy match: threads
# counting at the same time must neither share a count nor skip one.
$ for t in 1 15 15 15; do OMP_NUM_THREADS=$t voxupdate -o out.po "$CORPUS/po/git.it.po" "$CORPUS/pot/git.evolved.pot" 2>&1 | tr -cd . | wc -c; done
> 1697
> 1697
> 1697
> 1697
