# Translations far larger than a pipe's buffer pass through the filter
# programs without deadlock, whichever way the program reads and writes.

=== a 1 MB translation through cat, tr, a growing sed and a program that writes first
file gen.sh <<EOF
# gen.sh LETTER COUNT: a catalog with one translation of COUNT letters.
printf 'msgid "big"\nmsgstr "'
head -c "$2" /dev/zero | tr '\0' "$1"
printf '"\n'
EOF
$ sh gen.sh a 1048576 > a.po && sh gen.sh b 1048576 > b.po && sh gen.sh a 2097152 > aa.po && sh gen.sh x 3000000 > x.po
$ voxtransform --no-wrap -i a.po cat | cmp - a.po && echo same
> same
$ voxtransform --no-wrap -i a.po tr a b | cmp - b.po && echo same
> same
$ voxtransform --no-wrap -i a.po sed s/a/aa/g | cmp - aa.po && echo same
> same
$ voxtransform --no-wrap -i a.po sh -c 'head -c 3000000 /dev/zero | tr "\0" x; cat >/dev/null' | cmp - x.po && echo same
> same

=== voxeach feeds a 1 MB translation, and a command that reads none of it is no error
file gen.sh <<EOF
printf 'msgid "big"\nmsgstr "'
head -c "$2" /dev/zero | tr '\0' "$1"
printf '"\n'
EOF
$ sh gen.sh a 1048576 > a.po
$ voxeach -i a.po wc -c
> 1048576
$ voxeach -i a.po true
$ voxeach -i a.po head -c 5
>noeol
> aaaaa
