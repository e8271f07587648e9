# A real Perl application: Sqitch's sources and its committed template
# (corpus/sources/sqitch, see its README), extracted with the command that
# its release procedure runs.  The template comes out as the project
# committed it, apart from the header comment (the project edits its
# first two lines after the extraction, and its third names the package
# where ours has the placeholder) and the creation date.  Long strings are
# compared unwrapped: where to break them belongs to the catalog writer,
# whose rules break one string of this template elsewhere.

=== the template of Sqitch
file normalize.py <<EOF
import sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
while lines and lines[0].startswith("#") and lines[0] != "#, fuzzy":
    lines.pop(0)
out = []
for line in lines:
    if line.startswith('"POT-Creation-Date: '):
        line = '"POT-Creation-Date: DATE\\n"'
    if line.startswith('"') and out and out[-1].endswith('"') and not out[-1].startswith("#"):
        out[-1] = out[-1][:-1] + line[1:]
    else:
        out.append(line)
sys.stdout.write("\n".join(out))
EOF
$ cd "$CORPUS/sources/sqitch" && xvoxlate --from-code=UTF-8 --add-comments=TRANSLATORS: --package-name=App-Sqitch --package-version=v1.6.1 '--copyright-holder="David E. Wheeler, iovation Inc."' --output="$HOME/App-Sqitch.pot" --language=perl --keyword "--keyword='\$__'}" --keyword=__ --keyword=__x --keyword=__n:1,2 --keyword=__nx:1,2 --keyword=__xn:1,2 --keyword=__p:1c,2 --keyword=__np:1c,2,3 --keyword=__npx:1c,2,3 --keyword=N__ --keyword=N__n:1,2 --keyword=N__p:1c,2 --keyword=N__np:1c,2,3 --keyword=%__ bin/sqitch $(find lib -name '*.pm' -o -name '*.pod' | LC_ALL=C sort)
$ python3 normalize.py App-Sqitch.pot > got; python3 normalize.py "$CORPUS/sources/sqitch/template.pot" > want; cmp got want && grep -c '^msgid' got
> 318

