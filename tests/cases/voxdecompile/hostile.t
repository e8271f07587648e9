# Malformed binary catalogs: each is refused with its file name and
# status 1, nothing written, no crash and no allocation beyond the file.

=== too short, wrong magic, unknown major revision
$ : > empty.mo; voxdecompile empty.mo
2> voxdecompile: file "empty.mo" is truncated
? 1
$ printf '\336\022\004' > three.mo; voxdecompile three.mo
2> voxdecompile: file "three.mo" is truncated
? 1
$ printf '\336\022\004\225' > magic.mo; voxdecompile magic.mo
2> voxdecompile: file "magic.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" bad.mo le 0x950412df 0 0 28 28 0 28; voxdecompile bad.mo
2> voxdecompile: file "bad.mo" is not in BRENX .mo format
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" rev.mo be 0x950412de 0x20000 0 28 28 0 28; voxdecompile rev.mo
2> voxdecompile: file "rev.mo" is not in BRENX .mo format
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" minor.mo le 0x950412de 1 0 28 28 0 28; voxdecompile minor.mo
2> voxdecompile: file "minor.mo" is truncated
? 1

=== tables and strings outside the file, lengths wrapping around 32 bits
# N = 1 with the key table where the file ends; N = 4 billion; a table
# offset whose entry wraps; a length that wraps when 1 is added; a position
# that wraps; a string that runs to the end of the file.
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t1.mo le 0x950412de 0 1 28 36 0 44; voxdecompile t1.mo
2> voxdecompile: file "t1.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t2.mo le 0x950412de 0 0xffffffff 28 28 0 28 0 29 0 29 's:\0'; voxdecompile t2.mo
2> voxdecompile: file "t2.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t3.mo le 0x950412de 0 1 0xfffffffc 28 0 28 0 36 's:\0'; voxdecompile t3.mo
2> voxdecompile: file "t3.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t4.mo le 0x950412de 0 1 28 36 0 44 0xffffffff 0 0 44 's:\0'; voxdecompile t4.mo
2> voxdecompile: file "t4.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t5.mo le 0x950412de 0 1 28 36 0 44 0 0xffffffff 0 44 's:\0'; voxdecompile t5.mo
2> voxdecompile: file "t5.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" t6.mo le 0x950412de 0 1 28 36 0 44 0 44 3 44 's:\0ab'; voxdecompile t6.mo
2> voxdecompile: file "t6.mo" is truncated
? 1

=== strings without their NUL
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" n1.mo le 0x950412de 0 1 28 36 0 44 1 44 0 46 's:ab\0'; voxdecompile n1.mo
2> voxdecompile: file "n1.mo" contains a not NUL terminated string
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" n2.mo be 0x950412de 0 1 28 36 0 44 0 44 1 45 's:\0xy'; voxdecompile n2.mo
2> voxdecompile: file "n2.mo" contains a not NUL terminated string
? 1

=== a file that fails mid-way writes nothing
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" mid.mo le 0x950412de 0 2 28 44 0 60 1 60 1 62 1 62 0 99 's:a\0b\0'; voxdecompile -o out.po mid.mo; s=$?; ls; exit $s
2> voxdecompile: file "mid.mo" is truncated
> mid.mo
? 1

=== system-dependent strings: segment index out of range, no end marker
# Revision 0.1 with one segment, one string: the tables at 48 and 52 both
# point at one record.
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" s1.mo le 0x950412de 1 0 48 48 0 48  1 76 1 48 52  56 56  86 1 5 1 0xffffffff  2 84  's:I\0a\0'; voxdecompile s1.mo
2> voxdecompile: file "s1.mo" is not in BRENX .mo format
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" s2.mo le 0x950412de 1 0 48 48 0 48  1 56 1 48 52  68 68  2 64  's:I\0\0\0'  64 0 0 0 0 0 0; voxdecompile s2.mo
2> voxdecompile: file "s2.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" s3.mo le 0x950412de 1 0 48 48 0 48  1 0xfffffff8 1 48 52  56 56  56 1 0 1 0xffffffff; voxdecompile s3.mo
2> voxdecompile: file "s3.mo" is truncated
? 1

=== system-dependent strings: segment names without NUL, static text outside
# Segment locator at 48 (length, position), tables at 56 and 60, both
# pointing at the record at 64 (text at 84: "a", segment 0, "\0"; the
# segment name at 86).
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g1.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  2 86 64 64  84 1 0 1 0xffffffff 's:a\0PR'; voxdecompile g1.mo
2> voxdecompile: file "g1.mo" contains a not NUL terminated string, at sysdep_segment[0]
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g2.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  0 86 64 64  84 1 0 1 0xffffffff 's:a\0PR'; voxdecompile g2.mo
2> voxdecompile: file "g2.mo" contains a not NUL terminated string, at sysdep_segment[0]
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g3.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  0xffffffff 86 64 64  84 1 0 1 0xffffffff 's:a\0PR'; voxdecompile g3.mo
2> voxdecompile: file "g3.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g4.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  3 86 64 64  84 0xfffffff0 0 1 0xffffffff 's:a\0PR\0'; voxdecompile g4.mo
2> voxdecompile: file "g4.mo" is truncated
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g5.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  3 86 64 64  84 1 0 1 0xffffffff 's:aXPR\0'; voxdecompile g5.mo
2> voxdecompile: file "g5.mo" contains a not NUL terminated string
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" g6.mo le 0x950412de 1 0 48 48 0 48 1 48 1 56 60  3 86 64 64  84 1 0 1 0xffffffff 's:a\0PR\0'; voxdecompile g6.mo
> #, c-format
> msgid "a<PR>"
> msgstr "a<PR>"

=== records shared by many strings cannot multiply the work
# 100 strings whose key and translation all use the one record at 456:
# four 100-character segments each, 409 bytes a string.  Then one string
# of 13 such segments, longer than the whole file.
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" share.mo le 0x950412de 1 0 48 48 0 48  1 48 100 56 56  101 501  rep:100:456  500 rep:4:0 rep:4:0 1 0xffffffff 's:\0' rep:100:s:A 's:\0'; voxdecompile share.mo
2> voxdecompile: file "share.mo" is not in BRENX .mo format
? 1
$ python3 "$SRCDIR/tests/cases/voxdecompile/mkbin.py" long.mo le 0x950412de 1 0 48 48 0 48  1 48 1 56 60  101 181  64 64  180 rep:26:0 1 0xffffffff 's:\0' rep:100:s:A 's:\0'; voxdecompile long.mo
2> voxdecompile: file "long.mo" is not in BRENX .mo format
? 1
