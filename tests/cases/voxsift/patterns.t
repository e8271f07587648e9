# voxsift: pattern kinds (-E, -F, basic by default), case folding, and the
# pattern sources -e and -f.  Each command prints the msgids it kept.

=== basic, extended and fixed-string syntax; the matcher is read after all options
file t.po <<EOF
msgid "a+b"
msgstr ""

msgid "aab"
msgstr ""

msgid "x|y"
msgstr ""

msgid "y"
msgstr ""

msgid "a.c"
msgstr ""

msgid "abc"
msgstr ""
EOF
$ voxsift -K -e 'a+b' t.po | grep '^msgid'
> msgid "a+b"
$ voxsift -K -e 'a\+b' t.po | grep '^msgid'
> msgid "aab"
> msgid "abc"
$ voxsift -K -E -e 'a+b' t.po | grep '^msgid'
> msgid "aab"
> msgid "abc"
$ voxsift -K -e 'x|y' t.po | grep '^msgid'
> msgid "x|y"
$ voxsift -K --extended-regexp -e '^(x|y)$' t.po | grep '^msgid'
> msgid "y"
$ voxsift -K -e 'a.c' t.po | grep '^msgid'
> msgid "a.c"
> msgid "abc"
$ voxsift -K --fixed-strings -e 'a.c' t.po | grep '^msgid'
> msgid "a.c"
# -F after the pattern still applies to it; of -E and -F the later wins
$ voxsift -K -e 'a.c' -F t.po | grep '^msgid'
> msgid "a.c"
$ voxsift -K -F -e 'a+b' -E t.po | grep '^msgid'
> msgid "aab"
> msgid "abc"
$ voxsift -K -E -e 'a+b' -F t.po | grep '^msgid'
> msgid "a+b"
# each task has its own matcher: -F for the msgid leaves -T basic
$ voxsift -K -F -e 'a.c' -T -e 'nothing' t.po | grep '^msgid'
> msgid "a.c"
# an interval in the extended syntax; a bad one is taken as text there
$ voxsift -K -E -e '^a{2}b$' t.po | grep '^msgid'
> msgid "aab"
$ voxsift -K -e '^a\{2\}b$' t.po | grep '^msgid'
> msgid "aab"

=== -i folds case for its own task only
file t.po <<EOF
msgid "ABC"
msgstr "xyz"

msgid "abc"
msgstr "XYZ"

msgid "other"
msgstr "Other"
EOF
$ voxsift -K -i -e abc t.po | grep '^msgid'
> msgid "ABC"
> msgid "abc"
$ voxsift -K --ignore-case -F -e aBc t.po | grep '^msgid'
> msgid "ABC"
> msgid "abc"
$ voxsift -K -E -i -e '^(A|o)B?' t.po | grep '^msgid'
> msgid "ABC"
> msgid "abc"
> msgid "other"
$ voxsift -K -F -e abc t.po | grep '^msgid'
> msgid "abc"
$ voxsift -K -i -T -e xyz t.po | grep '^msgid'
> msgid "ABC"
# several fixed strings, folded
$ voxsift -T -F -i -e nothing -e xy -e OTHER t.po | grep '^msgid'
> msgid "ABC"
> msgid "abc"
> msgid "other"

=== patterns from -e and -f, newline-separated
file t.po <<EOF
msgid "apple"
msgstr ""

msgid "banana"
msgstr ""

msgid "cherry"
msgstr ""

msgid "date"
msgstr ""
EOF
file -n nonl.txt <<EOF
apple
cherry
EOF
file two.txt <<EOF
banana
date
EOF
file empty.txt <<EOF
EOF
$ : > empty.txt
$ voxsift -K -e "$(printf 'apple\ndate')" t.po | grep '^msgid'
> msgid "apple"
> msgid "date"
# a file without a final newline, followed by more patterns
$ voxsift -K -f nonl.txt -e date t.po | grep '^msgid'
> msgid "apple"
> msgid "cherry"
> msgid "date"
$ voxsift -K --file=two.txt -F -f nonl.txt t.po | grep '^msgid'
> msgid "apple"
> msgid "banana"
> msgid "cherry"
> msgid "date"
# choosing a task again continues its list
$ voxsift -K -e apple -T -e zzz -K -e cherry t.po | grep '^msgid'
> msgid "apple"
> msgid "cherry"
# an empty pattern file alone is one empty pattern, matching everything
$ voxsift -K -f empty.txt t.po | grep -c '^msgid'
> 4
$ voxsift -K -F -f empty.txt t.po | grep -c '^msgid'
> 4
# an empty pattern last adds nothing; first or in between it matches all
$ voxsift -K -e banana -e '' t.po | grep '^msgid'
> msgid "banana"
$ voxsift -K -F -e banana -f empty.txt t.po | grep '^msgid'
> msgid "banana"
$ voxsift -K -e '' -e banana t.po | grep -c '^msgid'
> 4
$ voxsift -K -F -e banana -e '' -e zzz t.po | grep -c '^msgid'
> 4

=== in a UTF-8 locale a fixed string must start on a character boundary
file -e t.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\\n"

msgid "caf\xc3\xa9"
msgstr ""

msgid "tea"
msgstr ""
EOF
file -e kw.txt <<EOF
\xa9
EOF
env LC_ALL=C.UTF-8
$ voxsift -K -F -f kw.txt t.po
$ voxsift -K -F -e tea -f kw.txt t.po | grep '^msgid'
> msgid ""
> msgid "tea"
$ voxsift -K -F -e "$(printf 'caf\303\251')" t.po | grep '^msgid'
> msgid ""
>e msgid "caf\xc3\xa9"
env LC_ALL=C
$ voxsift -K -F -f kw.txt t.po | grep '^msgid'
> msgid ""
>e msgid "caf\xc3\xa9"

=== large pattern files and long comments
file t.po <<EOF
msgid "w2999"
msgstr ""

msgid "x3001"
msgstr ""

msgid "other"
msgstr ""
EOF
# about 16 kB of keywords, read in several chunks, the last without newline
$ seq 1 3000 | sed 's/^/w/' | head -c -1 > kw.txt; wc -c < kw.txt
> 16892
$ voxsift -K -F -f kw.txt t.po | grep '^msgid'
> msgid "w2999"
$ voxsift -K -f kw.txt -e '^o' -E t.po | grep '^msgid'
> msgid "w2999"
> msgid "other"
# a comment of 6000 bytes is searched whole, its lines one by one
$ { printf '# '; head -c 6000 /dev/zero | tr '\0' 'x'; printf 'END\n# second\n'; cat t.po; } > long.po
$ voxsift -C -e 'xEND$' -e '^second$' long.po | grep -c '^# second'
> 1
$ voxsift -C -F -e 'ENDsecond' -e 'END second' long.po
