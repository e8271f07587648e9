# voxdecompile --csharp-resources on damaged and hostile .resources files:
# the helper's message (the one the platform's reader gives for the same
# damage), status 1, nothing on standard output or in the output file, and
# no time or memory beyond the file's size.  The files are made by
# voxcompile and the platform's writer, then damaged by resources-edit.py;
# a.resources holds "a" (value "x") and "b" (value "yy").

=== truncated files: in the header, at the names, in the name table, in the last value
skip-unless command -v mcs && command -v mono
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "yy"
EOF
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; voxcompile --csharp-resources -o a.resources a.po && for cut in 0 100 -21 -9 -1; do python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" a.resources t.resources truncate:$cut && voxdecompile --csharp-resources t.resources; echo "status $?"; done
2> voxdecompile.net: Corrupt .resources file. Unable to read resources from this file because of invalid header information. Try regenerating the .resources file.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. Unable to read resources from this file because of invalid header information. Try regenerating the .resources file.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Unable to read beyond the end of the stream.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. Invalid offset '0' into data section.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file.  The specified type doesn't match the available data in the stream.
2> voxdecompile: mono subprocess failed with exit code 1
> status 1
> status 1
> status 1
> status 1
> status 1
# Read from standard input, and with an output file that stays unwritten.
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; voxcompile --csharp-resources -o a.resources a.po && head -c -1 a.resources | voxdecompile --csharp-resources -o out.po; echo "status $?"; ls
2> voxdecompile.net: Corrupt .resources file.  The specified type doesn't match the available data in the stream.
2> voxdecompile: mono subprocess failed with exit code 1
> status 1
> a.po
> a.resources
> t.resources

=== counts, lengths and offsets beyond the file, a wrong hash
# Two billion resources in a file of a few hundred bytes; a name longer
# than the file; name and value offsets outside their sections; a string
# value longer than the file; a type code that does not exist; a hash that
# does not go with the name, so that the name is not found.
skip-unless command -v mcs && command -v mono
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "yy"
EOF
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; voxcompile --csharp-resources -o a.resources a.po && for edit in count:0x7fffffff name-length:0:127 name-position:1:1000 data-offset:1:100 data-offset:0:-1 value-length:1:100 type-code:1:0x80 hash:0:5; do python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" a.resources t.resources $edit && voxdecompile --csharp-resources t.resources; echo "$edit: status $?"; done
2> voxdecompile.net: Corrupt .resources file. Unable to read resources from this file because of invalid header information. Try regenerating the .resources file.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. The resource name for name index 0 extends past the end of the stream.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. Invalid offset '1000' into name section.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. Invalid offset '100' into data section.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file. Invalid offset '-1' into data section.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file.  The specified type doesn't match the available data in the stream.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: Corrupt .resources file.  The specified type doesn't exist.
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: The specified resource name "a" does not exist in the resource file.
2> voxdecompile: mono subprocess failed with exit code 1
> count:0x7fffffff: status 1
> name-length:0:127: status 1
> name-position:1:1000: status 1
> data-offset:1:100: status 1
> data-offset:0:-1: status 1
> value-length:1:100: status 1
> type-code:1:0x80: status 1
> hash:0:5: status 1

=== resources other than strings are refused, never deserialized
# An integer, a null and a serialized list written by the platform's
# writer; a string's type code changed to that of an integer; and a
# serialized list under the name of a string, which a reader that checks
# the type of the name's first resource only would deserialize.
skip-unless command -v mcs && command -v mono
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "yy"
EOF
$ mcs -nologo -out:tool.exe "$SRCDIR/tests/cases/voxcompile-csharp/resources-tool.cs" && mono tool.exe write int.resources a:string:x b:int:42 && mono tool.exe write null.resources a:string:x c:null && mono tool.exe write list.resources a:string:x d:list:v && export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate" && for f in int null list; do voxdecompile --csharp-resources -o $f.po $f.resources; echo "$f: status $?"; done; ls *.po
2> voxdecompile.net: the resource b is not a string
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: the resource c is not a string
2> voxdecompile: mono subprocess failed with exit code 1
2> voxdecompile.net: the resource d is not a string
2> voxdecompile: mono subprocess failed with exit code 1
> int: status 1
> null: status 1
> list: status 1
> a.po
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; voxcompile --csharp-resources -o a.resources a.po && python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" a.resources int.resources type-code:1:8 && voxdecompile --csharp-resources int.resources
2> voxdecompile.net: the resource b is not a string
2> voxdecompile: mono subprocess failed with exit code 1
? 1
$ mono tool.exe write list.resources a:string:x b:list:v && python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" list.resources twice.resources rename:1:a && VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate" voxdecompile --csharp-resources twice.resources
2> voxdecompile.net: the resource a is not a string
2> voxdecompile: mono subprocess failed with exit code 1
? 1
# Two strings under one name: the later one is kept.
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" a.resources twice.resources rename:1:a && voxdecompile --csharp-resources twice.resources
> msgid "a"
> msgstr "yy"

=== values that overlap: a small file standing for a huge catalog is refused
# 2,000 values of 64 KiB each, every one starting 4 bytes after the one
# before, in a file of some 120 KB: read as the platform reads them, nearly
# half a gigabyte of text.
skip-unless command -v mcs && command -v mono
$ export VOXLATECSHARPEXEDIR="$BINDIR/../lib/voxlate"; for i in $(seq 2000); do printf 'msgid "k%05d"\nmsgstr "v%s"\n\n' $i $i; done > many.po && voxcompile --csharp-resources -o many.resources many.po && python3 "$SRCDIR/tests/cases/voxcompile-csharp/resources-edit.py" many.resources overlap.resources overlap && voxdecompile --csharp-resources overlap.resources
2> voxdecompile.net: the resources overlap: the file stands for more text than it holds
2> voxdecompile: mono subprocess failed with exit code 1
? 1
