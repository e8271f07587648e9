# What the installation puts where: the programs users run in the binary
# directory; hostname, which would shadow the system's there, in the
# private program directory with the helper scripts.

=== bin/ holds the programs users run, hostname is beside the helper scripts
$ DESTDIR="$PWD/inst" cmake --install "$BINDIR/.." > log || cat log; find inst -path '*/bin/*' | sed 's|.*/bin/|bin/|' | sort
> bin/nvoxlate
> bin/voxcharset
> bin/voxcompile
> bin/voxcreate
> bin/voxdecompile
> bin/voxdedupe
> bin/voxeach
> bin/voxexpand
> bin/voxfetch
> bin/voxjoin
> bin/voxlate
> bin/voxmark
> bin/voxmirror
> bin/voxshared
> bin/voxsift
> bin/voxtransform
> bin/voxtranslit
> bin/voxupdate
> bin/voxverify
> bin/xvoxlate
$ libdir=$(sed -n 's/^VOX_LIBDIR:PATH=//p' "$BINDIR/../CMakeCache.txt"); ls "inst$libdir/voxlate" | grep -v '\.exe$'; "inst$libdir/voxlate/hostname" > /dev/null && echo runs
> hostname
> project-id
> user-email
> runs

=== an install under another prefix than the configured one is refused before anything is written
# (DESTDIR keeps a wrong install inside the case directory)
$ DESTDIR="$PWD/stage" cmake --install "$BINDIR/.." --prefix "$PWD/other" > log 2>&1; echo "status $?"; tr '\n' ' ' < log | grep -o 'configure the build with -DCMAKE_INSTALL_PREFIX=[^ ]*' | sed "s|$PWD|PWD|"; ls
> status 1
> configure the build with -DCMAKE_INSTALL_PREFIX=PWD/other
> log

=== the install directories follow the prefix when it changes, unless they were set
$ cmake -S "$SRCDIR" -B b -G Ninja -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/opt/one > /dev/null && cmake -S "$SRCDIR" -B b -DCMAKE_INSTALL_PREFIX=/opt/two -DVOX_LOCALEDIR=/opt/locale > /dev/null && cmake -S "$SRCDIR" -B b -DCMAKE_INSTALL_PREFIX=/opt/three > /dev/null && grep '^VOX_[A-Z]*DIR:' b/CMakeCache.txt | grep -v CORPUS
> VOX_DATADIR:PATH=/opt/three/share/voxlate
> VOX_LIBDIR:PATH=/opt/three/lib
> VOX_LOCALEDIR:PATH=/opt/locale
