# Shell keywords: the default commands, -k and --flag, the command-name
# position, and -a.

=== the default keywords and their format flags
file k.sh <<EOF
voxlate 'Hello'
nvoxlate 'One file' 'Many files' $n
eval_voxlate 'Copied $n files'
eval_nvoxlate '$n file' '$n files' $n
voxlate 'Cost: $price'
EOF
$ xvoxlate --omit-header -o - k.sh
> #: k.sh:1
> msgid "Hello"
> msgstr ""
>
> #: k.sh:2
> msgid "One file"
> msgid_plural "Many files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.sh:3
> #, sh-format
> msgid "Copied $n files"
> msgstr ""
>
> #: k.sh:4
> #, sh-format
> msgid "$n file"
> msgid_plural "$n files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.sh:5
> #, sh-format
> msgid "Cost: $price"
> msgstr ""

=== the voxlate flag passes the format property of the surrounding command through
file p.sh <<EOF
eval_voxlate "$(voxlate 'plain text')"
eval_voxlate "`voxlate 'in backquotes'`"
voxlate "$(voxlate 'no property')"
EOF
$ xvoxlate --omit-header --no-location -o - p.sh
> #, sh-format
> msgid "plain text"
> msgstr ""
>
> #, sh-format
> msgid "in backquotes"
> msgstr ""
>
> msgid "no property"
> msgstr ""
$ xvoxlate --omit-header --no-location --flag=voxlate:1:no-sh-format -o - p.sh | grep -c no-sh-format
> 3

=== a command decides after its last literal argument: the next word is a command name again
# echo takes no argument, so its first literal argument ends it; a
# non-literal word in command-name position leaves the next word there.
file d.sh <<EOF
voxlate 'first' voxlate 'second'
echo 'x' voxlate 'after echo'
echo voxlate 'a command name'
echo "$x" voxlate 'also a command name'
$cmd voxlate 'after a variable'
EOF
$ xvoxlate --omit-header --no-location -o - d.sh
> msgid "first"
> msgstr ""
>
> msgid "second"
> msgstr ""
>
> msgid "after echo"
> msgstr ""
>
> msgid "after a variable"
> msgstr ""

=== a command starts after a pipe, a list operator and a parenthesis, and a keyword after a reserved word is the command
# The reserved word takes only a keyword as its command: otherwise the
# word after it is its argument, as after any command name.
file r.sh <<EOF
test -n "$x" && voxlate 'after and'
false || voxlate 'after or'
echo "$x" | voxlate 'after a pipe'
sleep 1 & voxlate 'after an ampersand'
case $1 in
  h) voxlate 'after a pattern' ;;
esac
if voxlate 'after if'; then voxlate 'after then'; else voxlate 'after else'; fi
while false; do voxlate 'after do'; done
{ voxlate 'in a group'; }
! voxlate 'after a bang'
then echo 'x' voxlate 'an argument'
'then' voxlate 'after a quoted then'
EOF
$ xvoxlate --omit-header -o - r.sh
> #: r.sh:1
> msgid "after and"
> msgstr ""
>
> #: r.sh:2
> msgid "after or"
> msgstr ""
>
> #: r.sh:3
> msgid "after a pipe"
> msgstr ""
>
> #: r.sh:4
> msgid "after an ampersand"
> msgstr ""
>
> #: r.sh:6
> msgid "after a pattern"
> msgstr ""
>
> #: r.sh:8
> msgid "after if"
> msgstr ""
>
> #: r.sh:8
> msgid "after then"
> msgstr ""
>
> #: r.sh:8
> msgid "after else"
> msgstr ""
>
> #: r.sh:9
> msgid "after do"
> msgstr ""
>
> #: r.sh:10
> msgid "in a group"
> msgstr ""
>
> #: r.sh:11
> msgid "after a bang"
> msgstr ""

=== a non-literal argument takes its place in the count
file n.sh <<EOF
voxlate "$x" 'second'
nvoxlate 'one' "$many"
EOF
$ xvoxlate --omit-header -o out.po n.sh; test -e out.po || echo no messages
> no messages
$ xvoxlate --omit-header --no-location -o - -k -knvoxlate:1,2 -knvoxlate:1 n.sh
> msgid "one"
> msgstr ""

=== -k adds keywords, -k alone drops the defaults, names with a colon are dropped
file o.sh <<EOF
voxlate 'default'
say 'by -k'
msg ctx 'with context'
a:b 'colon'
tell 'alone'
tell 'one' 'two'
EOF
$ xvoxlate --omit-header --no-location -o - -ksay -kmsg:1c,2 -ka:b -ktell:1,1t -ktell:1,2 o.sh
> msgid "default"
> msgstr ""
>
> msgid "by -k"
> msgstr ""
>
> msgctxt "ctx"
> msgid "with context"
> msgstr ""
>
> msgid "alone"
> msgstr ""
>
> msgid "one"
> msgid_plural "two"
> msgstr[0] ""
> msgstr[1] ""
$ xvoxlate --omit-header --no-location -o - -k -ksay o.sh
> msgid "by -k"
> msgstr ""

=== -a extracts every literal word
file a.sh <<EOF
echo 'one' "$two" three >out
voxlate 'four'
EOF
$ xvoxlate --omit-header --no-location -a -o - a.sh
> msgid "echo"
> msgstr ""
>
> msgid "one"
> msgstr ""
>
> msgid "three"
> msgstr ""
>
> msgid "out"
> msgstr ""
>
> msgid "voxlate"
> msgstr ""
>
> msgid "four"
> msgstr ""

=== with -a a keyword call still gets its plural and its context; a NUL byte is warned about once
file b.sh <<EOF
nvoxlate 'one file' 'many files' 3
msg 'menu' 'Open'
voxlate $'cut\0here'
EOF
$ xvoxlate --omit-header --no-location -a -kmsg:1c,2 -o - b.sh
2> b.sh:3: warning: string holds a NUL byte; its text is cut there
> msgid "nvoxlate"
> msgstr ""
>
> msgid "one file"
> msgid_plural "many files"
> msgstr[0] ""
> msgstr[1] ""
>
> msgid "many files"
> msgstr ""
>
> msgid "3"
> msgstr ""
>
> msgid "msg"
> msgstr ""
>
> msgid "menu"
> msgstr ""
>
> msgid "Open"
> msgstr ""
>
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> msgid "voxlate"
> msgstr ""
>
> msgid "cut"
> msgstr ""

=== an empty msgid warns and joins the header
file e.sh <<EOF
voxlate ''
EOF
$ xvoxlate --force-po -o - e.sh | sed -n '/^#:/p'
2> e.sh:1: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                  voxlate("") returns the header entry with
2>                  meta information, not the empty string.
> #: e.sh:1
