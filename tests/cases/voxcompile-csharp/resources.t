# voxcompile --csharp-resources and voxdecompile --csharp-resources: .NET
# .resources files through the helpers voxcompile.net.exe and
# voxdecompile.net.exe.

=== what the writer sends its helper: NUL-terminated pairs, the header first
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "a"
msgstr "x"

msgid "b"
msgstr "y\0z"
EOF
file lib/voxcompile.net.exe <<EOF
EOF
file bin/mono <<EOF
#!/bin/sh
echo "$@" > args
tr '\0' '|' > input
EOF
$ chmod +x bin/mono && PATH="$PWD/bin:$PATH" VOXLATECSHARPEXEDIR="$PWD/lib" voxcompile --csharp-resources -o out.resources a.po && sed -e "s|$PWD|DIR|" -e 's|\./\.out\.resources\.[A-Za-z0-9]*$|TEMPORARY|' args && cat input
> DIR/lib/voxcompile.net.exe TEMPORARY
> |Content-Type: text/plain; charset=UTF-8
> |a|x|b|y|
>noeol

=== the helper writes a temporary that replaces the output only on success
file a.po <<EOF
msgid "a"
msgstr "x"
EOF
file lib/voxcompile.net.exe <<EOF
EOF
file bin/mono <<EOF
#!/bin/sh
cat > /dev/null
for last; do :; done
printf partial > "$last"
exit "${MONO_STATUS:-0}"
EOF
file out.resources <<EOF
old contents
EOF
$ chmod +x bin/mono && PATH="$PWD/bin:$PATH" VOXLATECSHARPEXEDIR="$PWD/lib" MONO_STATUS=1 voxcompile --csharp-resources -o out.resources a.po
2>*
? 1
$ cat out.resources; ls -A | grep -v '^\.tmp$'
> old contents
> a.po
> bin
> lib
> out.resources
$ PATH="$PWD/bin:$PATH" VOXLATECSHARPEXEDIR="$PWD/lib" voxcompile --csharp-resources -o out.resources a.po && cat out.resources
> partial
>noeol

=== round trip through a file, through pipes, and of several files
skip-unless command -v mcs && command -v mono
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "hello"
msgstr "hallo"

msgid "tab\tquote\" 😀"
msgstr "été\\"
EOF
file b.po <<EOF
msgid "zzz"
msgstr "last"
EOF
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate" VOXLATECSHARPLIBDIR="$BINDIR/../lib"; voxcompile --csharp-resources -o a.resources a.po && voxdecompile --csharp-resources a.resources > back.po && cmp a.po back.po && voxcompile --csharp-resources -o - a.po | voxdecompile --csharp-resources | cmp - a.po && voxcompile --csharp-resources -o b.resources b.po && voxdecompile --csharp-resources a.resources b.resources | tail -n 3
> 
> msgid "zzz"
> msgstr "last"

=== names that differ only in case: every translation comes back, through voxdecompile and the platform's reader
skip-unless command -v mcs && command -v mono
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Open"
msgstr "Öffnen"

msgid "PRIORITY"
msgstr "VORRANG"

msgid "Priority"
msgstr "Vorrang"

msgid "open"
msgstr "öffnen"

msgid "priority"
msgstr "Priorität"

msgid "ÉMIGRÉ"
msgstr "Auswanderer"

msgid "émigré"
msgstr "ausgewandert"
EOF
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; voxcompile --csharp-resources -o a.resources a.po && voxdecompile --csharp-resources a.resources | cmp - a.po && mcs -nologo -out:tool.exe "$SRCDIR/tests/cases/voxcompile-csharp/resources-tool.cs" && mono tool.exe read a.resources
> =Content-Type: text/plain; charset=UTF-8\n
> Open=Öffnen
> PRIORITY=VORRANG
> Priority=Vorrang
> open=öffnen
> priority=Priorität
> ÉMIGRÉ=Auswanderer
> émigré=ausgewandert
# Hundreds of names in threes that differ in case, found by their hashes.
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; for i in $(seq 300); do printf 'msgid "key%s"\nmsgstr "a%s"\n\nmsgid "Key%s"\nmsgstr "b%s"\n\nmsgid "KEY%s"\nmsgstr "c%s"\n\n' $i $i $i $i $i $i; done > many.po && voxcompile --csharp-resources -o many.resources many.po && voxdecompile --csharp-resources many.resources > back.po && python3 "$SRCDIR/tests/cases/voxdecompile/catcmp.py" po many.po back.po && mono tool.exe read many.resources | sed -n '1p;$p'
> 900 entries
> KEY1=c1
> key99=a99
# Without such names the file is the one the platform's writer makes.
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; head -n 9 a.po > b.po && voxcompile --csharp-resources -o b.resources b.po && mono tool.exe rewrite b.resources again.resources && cmp b.resources again.resources && echo same
> same

=== a large catalog comes back in time linear in its size
# 50,000 messages; a reader that scans the name table for each resource
# takes minutes on them.  Names colliding in the hash that the format looks
# names up by come back as well.
skip-unless command -v mcs && command -v mono
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; { printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n'; seq -f '%05.0f' 50000 | awk '{ printf "\nmsgid \"message %s\"\nmsgstr \"Nachricht %s\"\n", $1, $1 }'; } > large.po && voxcompile --csharp-resources -o large.resources large.po && voxdecompile --csharp-resources large.resources | cmp - large.po && grep -c '^msgid' large.po
> 50001
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; python3 "$SRCDIR/tests/cases/voxcompile-csharp/colliding-names.py" > colliding.po && voxcompile --csharp-resources -o colliding.resources colliding.po && voxdecompile --csharp-resources colliding.resources | cmp - colliding.po && grep -c '^msgid' colliding.po
> 1610

=== contexts and plural forms cannot be held: two-line refusals, nothing written
file ctx.po <<EOF
msgctxt "c"
msgid "a"
msgstr "x"

msgid "p"
msgid_plural "ps"
msgstr[0] "y"
msgstr[1] "ys"
EOF
file plural.po <<EOF
msgid "p"
msgid_plural "ps"
msgstr[0] "y"
msgstr[1] "ys"
EOF
$ voxcompile --csharp-resources -o out.resources ctx.po; echo "status $?"; voxcompile --csharp-resources -o out.resources plural.po; echo "status $?"; ls
2> voxcompile: message catalog has context dependent translations
2>             but the C# .resources format doesn't support contexts
2> voxcompile: message catalog has plural form translations
2>             but the C# .resources format doesn't support plural handling
> status 1
> status 1
> ctx.po
> plural.po

=== files that are not .resources files, a missing helper
skip-unless command -v mcs && command -v mono
file bad.resources <<EOF
not a resources file
EOF
$ VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate" voxdecompile --csharp-resources bad.resources
2> voxdecompile.net: Stream is not a valid resource file.
2> voxdecompile: mono subprocess failed with exit code 1
? 1
$ VOXLATECSHARPEXEDIR="$PWD/none" voxdecompile --csharp-resources bad.resources 2> err; echo "status $?"; sed "s|$PWD|DIR|" err
> status 1
> Cannot open assembly 'DIR/none/voxdecompile.net.exe': No such file or directory.
> voxdecompile: mono subprocess failed with exit code 2
$ printf 'msgid "a"\nmsgstr "x"\n' > a.po && VOXLATECSHARPEXEDIR="$PWD/none" voxcompile --csharp-resources -o out.resources a.po 2> err; echo "status $?"; ls; sed "s|$PWD|DIR|" err
> status 1
> a.po
> bad.resources
> err
> Cannot open assembly 'DIR/none/voxcompile.net.exe': No such file or directory.
> voxcompile: mono subprocess failed with exit code 2
