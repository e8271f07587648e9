# With more than one thread and no wait policy in the environment,
# voxupdate starts itself again with sleeping workers before it reads
# anything; wherever that cannot be done it goes on as it is.  Every run
# here has four threads and must give the catalog of one thread.

=== the restart reads a pipe whole, after a part of it was read
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"

msgid "close the window"
msgstr "Fenster schließen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""

msgid "close the window"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po def.po ref.pot
$ (echo '# a line read before'; cat def.po) | (head -c 20 > /dev/null; OMP_NUM_THREADS=4 voxupdate -q -o four.po - ref.pot) && cmp one.po four.po && echo same
> same

=== a program started by a relative name keeps that name
$ cp "$BINDIR/voxupdate" ./vu && OMP_NUM_THREADS=4 ./vu -q missing.po ref.pot
2> ./vu: error while opening "missing.po" for reading: No such file or directory
? 1

=== run through the dynamic loader named as a command
skip-unless test -x /lib64/ld-linux-x86-64.so.2
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po def.po ref.pot
$ OMP_NUM_THREADS=4 /lib64/ld-linux-x86-64.so.2 "$BINDIR/voxupdate" -q -o four.po def.po ref.pot && cmp one.po four.po && echo same
> same

=== under Valgrind
skip-unless command -v valgrind
# A program built with a sanitizer runs neither under Valgrind nor
# without /proc.
skip-unless ! grep -qa -e __asan_init -e __tsan_init "$BINDIR/voxupdate"
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po def.po ref.pot
$ OMP_NUM_THREADS=4 valgrind -q --tool=none voxupdate -q -o four.po def.po ref.pot && cmp one.po four.po && echo same
> same

=== without /proc
skip-unless unshare --mount --map-root-user true
skip-unless ! grep -qa -e __asan_init -e __tsan_init "$BINDIR/voxupdate"
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po def.po ref.pot
$ OMP_NUM_THREADS=4 unshare --mount --map-root-user sh -c 'mount -t tmpfs none /proc && voxupdate -q -o four.po def.po ref.pot' && cmp one.po four.po && echo same
> same

=== a set-user-ID program restarts as itself
skip-unless test "$(id -u)" = 0 && command -v setpriv
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""
EOF
$ OMP_NUM_THREADS=1 voxupdate -q -o one.po def.po ref.pot
$ cp "$BINDIR/voxupdate" ./vu && chmod 4755 vu && chmod 755 . && chmod 644 def.po ref.pot
$ OMP_NUM_THREADS=4 $UNPRIVILEGED ./vu -q def.po ref.pot > four.po && cmp one.po four.po && echo same
> same

=== a program name of another program's is kept
skip-unless command -v bash
$ OMP_NUM_THREADS=4 bash -c 'exec -a other-name voxupdate -q missing.po ref.pot'
2> other-name: error while opening "missing.po" for reading: No such file or directory
? 1

=== one restart at most, none when the environment sets a wait policy or one thread
skip-unless command -v strace && strace -f -qq -o /dev/null true
file def.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "open the file"
msgstr "Datei öffnen"
EOF
file ref.pot <<EOF
msgid "open the files"
msgstr ""
EOF
$ OMP_NUM_THREADS=4 strace -f -qq -e trace=execve -o trace voxupdate -q -o four.po def.po ref.pot && grep -c 'execve("/proc/self/exe"' trace
> 1
$ OMP_NUM_THREADS=4 OMP_WAIT_POLICY=active strace -f -qq -e trace=execve -o trace voxupdate -q -o four.po def.po ref.pot; grep -c 'execve("/proc/self/exe"' trace
> 0
? 1
$ OMP_NUM_THREADS=1 strace -f -qq -e trace=execve -o trace voxupdate -q -o one.po def.po ref.pot; grep -c 'execve("/proc/self/exe"' trace
> 0
? 1
