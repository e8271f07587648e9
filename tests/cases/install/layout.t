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
