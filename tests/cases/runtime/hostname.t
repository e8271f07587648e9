# hostname: the machine's name in its forms.  Cases that need a name of
# their own run in a private UTS and mount namespace ("sh as NAME CMD..."),
# where names resolve from the case's hosts file only, never the network.

=== the name is the kernel's node name; -s cuts it at the first dot
$ test "$(hostname)" = "$(uname -n)" && echo same
> same
$ test "$(hostname -f)" = "$(uname -n)" && test "$(hostname -s)" = "$(uname -n | cut -d. -f1)" && echo same
> same

=== the forms of a name with dots, the last option winning
skip-unless unshare --mount --uts --map-root-user true
file as <<SH
name=$1; shift
exec unshare --mount --uts --map-root-user /bin/sh -c '
  mount --bind "$PWD/nsswitch.conf" /etc/nsswitch.conf &&
  mount --bind "$PWD/hosts" /etc/hosts &&
  python3 -c "import socket, sys; socket.sethostname(sys.argv[1])" "$0" &&
  exec "$@"' "$name" "$@"
SH
file nsswitch.conf <<SH
hosts: files
SH
file hosts <<SH
127.0.0.1 localhost
SH
$ sh as box.example.test hostname
> box.example.test
$ sh as box.example.test hostname --short
> box
$ sh as box.example.test hostname -f
> box.example.test
$ sh as box.example.test hostname --long
> box.example.test
$ sh as box.example.test hostname -s -f
> box.example.test
$ sh as box.example.test hostname --fqdn -s
> box
$ sh as plainbox hostname -s
> plainbox
$ sh as .lead hostname -s
>

=== a name of 64 bytes is printed whole
skip-unless unshare --mount --uts --map-root-user true
file as <<SH
name=$1; shift
exec unshare --mount --uts --map-root-user /bin/sh -c '
  python3 -c "import socket, sys; socket.sethostname(sys.argv[1])" "$0" &&
  exec "$@"' "$name" "$@"
SH
$ sh as 0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef hostname
> 0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef

=== -i prints each address once, on one line
skip-unless unshare --mount --uts --map-root-user true
file as <<SH
name=$1; shift
exec unshare --mount --uts --map-root-user /bin/sh -c '
  mount --bind "$PWD/nsswitch.conf" /etc/nsswitch.conf &&
  mount --bind "$PWD/hosts" /etc/hosts &&
  python3 -c "import socket, sys; socket.sethostname(sys.argv[1])" "$0" &&
  exec "$@"' "$name" "$@"
SH
file nsswitch.conf <<SH
hosts: files
SH
file hosts <<SH
127.0.0.1 localhost
192.0.2.7 box.example.test box
2001:db8::7 box.example.test box
192.0.2.7 box.example.test
192.0.2.9 other.example.test
SH
$ sh as box.example.test hostname -i > out && wc -l < out && tr ' ' '\n' < out | sort
> 1
> 192.0.2.7
> 2001:db8::7
$ sh as other.example.test hostname --ip-address
> 192.0.2.9

=== -i fails when the name does not resolve
skip-unless unshare --mount --uts --map-root-user true
file as <<SH
name=$1; shift
exec unshare --mount --uts --map-root-user /bin/sh -c '
  mount --bind "$PWD/nsswitch.conf" /etc/nsswitch.conf &&
  mount --bind "$PWD/hosts" /etc/hosts &&
  python3 -c "import socket, sys; socket.sethostname(sys.argv[1])" "$0" &&
  exec "$@"' "$name" "$@"
SH
file nsswitch.conf <<SH
hosts: files
SH
file hosts <<SH
127.0.0.1 localhost
SH
$ sh as nowhere.example.test hostname -i
2> hostname: could not resolve host name "nowhere.example.test": Name or service not known
? 1

=== operands and invalid options
$ hostname extra
2> hostname: too many arguments
? 1
$ hostname -s name
2> hostname: too many arguments
? 1
$ hostname -x
2> hostname: invalid option -- 'x'
2> Try 'hostname --help' for more information.
? 1
$ hostname --all
2> hostname: unrecognized option '--all'
2> Try 'hostname --help' for more information.
? 1

=== --version and --help
$ hostname --help -V
> hostname (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.
$ hostname --help
> Usage: hostname [OPTION]
>
> Print the machine's hostname.
>
> Output format:
>   -s, --short                 short host name
>   -f, --fqdn, --long          long host name, includes fully qualified domain
>                                 name, and aliases
>   -i, --ip-address            addresses for the hostname
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.
