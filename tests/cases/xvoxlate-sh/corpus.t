# A real set of shell scripts: pacman's scripts, extracted with the
# project's own command, give its committed template.  Compared are the
# Copyright line and everything from the header entry on, apart from the
# creation date; the other lines of the header comment are fixed texts of
# the template header, not the scanner's.

=== the pacman-scripts template is reproduced
$ sed -n '/POTFILES.in at that commit/,/To re-run/p' "$CORPUS/sources/pacman-scripts/README" | grep -v dropped | sed -n 's/^ *\(scripts\/[^ ]*\)$/\1/p' > POTFILES.in && wc -l < POTFILES.in
> 62
$ xvoxlate --package-name=pacman-scripts -f POTFILES.in -D "$CORPUS/sources/pacman-scripts" -k_ -o pacman-scripts.pot --msgid-bugs-address=http://bugs.archlinux.org/index.php?project=3 '--copyright-holder="Pacman Development Team <pacman-dev@archlinux.org>"' --language shell --keyword=_ --flag=_:1:c-format --keyword=_n:1,2 --flag=_n:1:c-format --flag=_n:2:c-format
$ for f in "$CORPUS/sources/pacman-scripts/template.pot" pacman-scripts.pot; do sed -e '2p' -e '/^#, fuzzy$/,$!d' -e '/^"POT-Creation-Date: /d' "$f" > "$(basename "$f").cmp"; done; cmp template.pot.cmp pacman-scripts.pot.cmp && grep -c '^msgid' pacman-scripts.pot
> 347
