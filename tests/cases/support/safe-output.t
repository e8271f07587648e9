# Output files are never truncated, half-written or silently skipped: a
# file is replaced through a temporary that is flushed to the disk before
# the rename; a file that may be written in a directory that may not is
# rewritten in place once the whole output is there, and keeps its old
# content when that fails.  These cases run the tools as a user without
# special rights ($UNPRIVILEGED drops them when the tests run as root).

=== a writable file in a read-only directory is rewritten in place
skip-unless test "$(id -u)" != 0 || command -v setpriv
file in.po <<EOF
msgid "one"
msgstr "eins"
EOF
$ mkdir ro && echo 'old content' > ro/out.po && chmod 666 ro/out.po && chmod 555 ro && chmod 755 .
$ $UNPRIVILEGED voxdedupe in.po -o ro/out.po && cat ro/out.po && ls -A ro
> msgid "one"
> msgstr "eins"
> out.po
$ $UNPRIVILEGED voxdedupe in.po -o ro/new.po
2> voxdedupe: cannot create output file "ro/new.po": Permission denied
? 1

=== a rewrite in place that does not fit keeps the old content
# The thread sanitizer's runtime cannot run under a file size limit.
skip-unless test -z "$TSAN_OPTIONS"
skip-unless test "$(id -u)" != 0 || command -v setpriv
$ python3 -c 'for i in range(100): print("msgid \"message %d\"\nmsgstr \"Nachricht %d\"\n" % (i, i))' > big.po
$ mkdir ro && echo 'old content' > ro/out.po && chmod 666 ro/out.po && chmod 555 ro && chmod 755 .
$ ulimit -f 2; $UNPRIVILEGED voxdedupe big.po -o ro/out.po
2> voxdedupe: error while writing "ro/out.po" file: File too large
? 1
$ cat ro/out.po && ls -A ro
> old content
> out.po

=== a file replaced through a temporary that does not fit stays as it was
skip-unless test -z "$TSAN_OPTIONS"
$ python3 -c 'for i in range(100): print("msgid \"message %d\"\nmsgstr \"Nachricht %d\"\n" % (i, i))' > big.po
$ echo 'old content' > out.po
$ ulimit -f 2; voxdedupe big.po -o out.po
2> voxdedupe: error while writing "out.po" file: File too large
? 1
$ cat out.po && ls -A
> old content
> .tmp
> big.po
> out.po

=== a backup that does not fit leaves the old backup and def.po as they were
skip-unless test -z "$TSAN_OPTIONS"
$ python3 -c 'for i in range(100): print("msgid \"message %d\"\nmsgstr \"Nachricht %d\"\n" % (i, i))' > def.po
$ python3 -c 'for i in range(101): print("msgid \"message %d\"\nmsgstr \"\"\n" % i)' > ref.pot
$ echo 'old backup' > def.po~ && cp def.po orig.po
$ ulimit -f 2; voxupdate -q -U --backup=simple def.po ref.pot
2> voxupdate: error writing "def.po~": File too large
? 1
$ cat def.po~ && cmp def.po orig.po && ls -A
> old backup
> .tmp
> def.po
> def.po~
> orig.po
> ref.pot

=== the new file is on the disk before it replaces the old one, and the directory after
skip-unless command -v strace && strace -o /dev/null true
file in.po <<EOF
msgid "one"
msgstr "eins"
EOF
$ echo old > out.po && strace -o trace -e trace=fsync,fdatasync,rename,renameat,renameat2 voxdedupe in.po -o out.po && sed -n 's/^\(fsync\|fdatasync\|rename\)[a-z0-9]*(.* = 0$/\1/p' trace
> fsync
> rename
> fsync
$ cat out.po
> msgid "one"
> msgstr "eins"

=== a file whose name is near the longest allowed is written and replaced
file in.po <<EOF
msgid "one"
msgstr "eins"
EOF
$ n=$(printf '%0252d.po' 0); voxdedupe in.po -o $n && echo old > $n && voxdedupe in.po -o $n && cat $n && ls -A | grep -c '^0'
> msgid "one"
> msgstr "eins"
> 1

=== a file that may not be written is not replaced
skip-unless test "$(id -u)" != 0 || command -v setpriv
file in.po <<EOF
msgid "one"
msgstr "eins"
EOF
$ mkdir rw && echo 'old content' > rw/out.po && chmod 444 rw/out.po && chmod 777 rw && chmod 755 .
$ $UNPRIVILEGED voxdedupe in.po -o rw/out.po
2> voxdedupe: cannot create output file "rw/out.po": Permission denied
? 1
$ cat rw/out.po && ls -A rw
> old content
> out.po

=== a writable file of another user in a sticky directory is rewritten in place
skip-unless test "$(id -u)" != 0 || command -v setpriv
file in.po <<EOF
msgid "one"
msgstr "eins"
EOF
$ mkdir st && echo 'old content' > st/out.po && chmod 666 st/out.po && chmod 1777 st && chmod 755 .
$ $UNPRIVILEGED voxdedupe in.po -o st/out.po && cat st/out.po && ls -A st
> msgid "one"
> msgstr "eins"
> out.po
