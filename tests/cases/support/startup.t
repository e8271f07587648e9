# The start-up and option handling that every program shares.

=== program name as started, base name for --version
$ vox-support-probe name
> vox-support-probe vox-support-probe
$ "$BINDIR/vox-support-probe" name | sed "s|$BINDIR|BIN|"
> BIN/vox-support-probe vox-support-probe

=== a name inside a build tree's .libs directory loses the directory and qs-
$ mkdir -p d/.libs && cp "$BINDIR/vox-support-probe" d/.libs/qs-probe && d/.libs/qs-probe name
> probe probe
$ mkdir -p .libs && cp "$BINDIR/vox-support-probe" .libs/probe && .libs/probe name
> .libs/probe probe

=== --version comes before --help, both exit 0
$ vox-support-probe --help --version
> vox-support-probe (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Probe Author.
$ vox-support-probe -h
> Usage: vox-support-probe [OPTION] COMMAND [ARG]...
> Report bugs to <bugs@voxlate.brenx.example>.

=== an invalid option adds the hint and exits 1
$ vox-support-probe --bogus name
2> vox-support-probe: unrecognized option '--bogus'
2> Try 'vox-support-probe --help' for more information.
? 1
$ vox-support-probe -z
2> vox-support-probe: invalid option -- 'z'
2> Try 'vox-support-probe --help' for more information.
? 1

=== options among operands, unless the first operand ends them or POSIXLY_CORRECT is set
$ vox-support-probe args x -f
> flag=1 x
$ PROBE_FIRST_OPERAND_ENDS=1 vox-support-probe args x -f
> flag=0 x -f
$ POSIXLY_CORRECT=1 vox-support-probe args x -f
> flag=0 x -f

=== memory exhausted
$ vox-support-probe oom
2> vox-support-probe: memory exhausted
? 1

=== error function: prefix, reason, status
$ vox-support-probe error
2> vox-support-probe: failed on purpose: No such file or directory
? 3

=== error_at_line: one report per place, prefix hook honoured
$ vox-support-probe error-at-line
> 3 messages
2> in.po:7: first
2> in.po:8: next line
2> vox-support-probe: in.po:9: with prefix

=== a full device is a write error, a broken pipe is not
$ vox-support-probe write 10 > /dev/full
2> vox-support-probe: write error: No space left on device
? 1
$ { vox-support-probe write 100000; echo "status $?" >&2; } | head -n 1
> line 0
2> status 0
