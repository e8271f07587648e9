# voxsift: usage errors, bad patterns, pattern files and catalogs that
# cannot be read.  Each ends with a message and status 1, and nothing is
# written.

=== a pattern option before any of -J -K -T -C -X names its letter
file t.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxsift -e a t.po
2> voxsift: option 'e' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --regexp=a -K t.po
2> voxsift: option 'e' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1
$ voxsift -N a.c -E -K -e a t.po
2> voxsift: option 'E' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --fixed-strings t.po
2> voxsift: option 'F' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1
$ voxsift -f nonexistent t.po
2> voxsift: option 'f' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1
$ voxsift -i -K -e a t.po
2> voxsift: option 'i' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified
2> Try 'voxsift --help' for more information.
? 1

=== an invalid regular expression is reported before any input is read
file t.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxsift -K -e 'a\(' missing.po
2> voxsift: Unmatched ( or \(
? 1
$ voxsift -T -e '[a' missing.po
2> voxsift: Unmatched [, [^, [:, [., or [=
? 1
$ voxsift -C -e 'ok' -e 'a\{1' missing.po
2> voxsift: Unmatched \{
? 1
$ voxsift -X -E -e '(' missing.po
2> voxsift: Unmatched ( or \(
? 1
$ voxsift -J -E -e 'a{2,1}' missing.po
2> voxsift: Invalid content of \{\}
? 1
$ voxsift -K -E -e '[[:nope:]]' missing.po
2> voxsift: Invalid character class name
? 1
# the same texts are plain keywords for -F, and an extended-syntax
# interval that does not close is plain text
$ voxsift -K -F -e 'a\(' -e '[a' t.po
$ voxsift -K -E -e 'a{1' missing.po
2> voxsift: error while opening "missing.po" for reading: No such file or directory
? 1

=== pattern files that cannot be read
file t.po <<EOF
msgid "a"
msgstr "b"
EOF
$ mkdir dir
$ voxsift -K -f nonexistent t.po
2> voxsift: error while opening "nonexistent" for reading: No such file or directory
? 1
$ voxsift -K --file=dir t.po
2> voxsift: error while reading "dir": Is a directory
? 1

=== catalogs that cannot be read
file bad.po <<EOF
msgid "a"
msgstr "b

msgid "c"
msgstr "d"
EOF
file twice.po <<EOF
msgid "a"
msgstr "b"

msgid "a"
msgstr "c"
EOF
$ voxsift -K -e a missing.po
2> voxsift: error while opening "missing.po" for reading: No such file or directory
? 1
$ voxsift -K -e a bad.po
2> bad.po:2: end-of-line within string
2> voxsift: found 1 fatal error
? 1
$ voxsift -K -e a -o out.po twice.po
2> twice.po:4: duplicate message definition
2> twice.po:1: ...this is the location of the first definition
2> voxsift: found 1 fatal error
? 1
$ test -e out.po || echo no output
> no output
$ voxsift -v < bad.po
2> <stdin>:2: end-of-line within string
2> voxsift: found 1 fatal error
? 1

=== usage errors
file t.po <<EOF
msgid "a"
msgstr "b"
EOF
$ voxsift t.po t.po
2> voxsift: at most one input file allowed
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --sort-output --sort-by-file t.po
2> voxsift: --sort-output and --sort-by-file are mutually exclusive
? 1
# --strict has no short form
$ voxsift -S t.po
2> voxsift: invalid option -- 'S'
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --no-such-option t.po
2> voxsift: unrecognized option '--no-such-option'
2> Try 'voxsift --help' for more information.
? 1
$ voxsift -K -e
2> voxsift: option requires an argument -- 'e'
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --color=sometimes t.po
2> voxsift: option '--color': invalid argument 'sometimes'
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --color=test t.po
2> Try 'voxsift --help' for more information.
? 1
$ voxsift -n lines t.po
2> voxsift: option '--add-location': invalid argument 'lines'
2> Try 'voxsift --help' for more information.
? 1
# -n needs its argument, --add-location does not
$ voxsift -n
2> voxsift: option requires an argument -- 'n'
2> Try 'voxsift --help' for more information.
? 1
$ voxsift --add-location -v t.po
> msgid "a"
> msgstr "b"
