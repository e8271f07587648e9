# Memory: wrapping a long string takes a few times its size (the unit
# test of the writer checks the bound); a run that needs more than the
# program may have ends with "memory exhausted" and status 1, whichever
# allocation failed, leaving its output file as it was and no temporary.

=== a string beyond the memory limit: "memory exhausted", the output untouched
# A sanitizer's runtime cannot start under a small address-space limit.
skip-unless test -z "$ASAN_OPTIONS$TSAN_OPTIONS"
$ python3 -c 'print("msgid \"big\"\nmsgstr \"" + "word " * 6000000 + "\"")' > big.po
$ echo 'old content' > out.po
$ ulimit -v 100000; voxjoin big.po -o out.po
2> voxjoin: memory exhausted
? 1
$ cat out.po && ls -A
> old content
> .tmp
> big.po
> out.po
