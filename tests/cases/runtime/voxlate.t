# voxlate: translation lookups for shell scripts.  The catalogs are built
# by mkmo.py in the case directory and looked up through TEXTDOMAINDIR.

=== without a domain the message itself is printed, with no newline
unset TEXTDOMAIN
$ voxlate 'Hello, world'
> Hello, world
>noeol
$ TEXTDOMAIN= voxlate Hello
> Hello
>noeol
$ voxlate '' Hello
> Hello
>noeol

=== lookups in the domain of TEXTDOMAIN, -d or the operand
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo '' 'Content-Type: text/plain; charset=UTF-8\n' 'Hello' 'Grüß dich' 'Bye' 'Tschüs' && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/other.mo 'Hello' 'Salut'
$ TEXTDOMAIN=shop voxlate Hello
> Grüß dich
>noeol
$ TEXTDOMAIN=other voxlate -d shop Bye
> Tschüs
>noeol
$ TEXTDOMAIN=shop voxlate -d shop other Hello
> Salut
>noeol
$ voxlate --domain=other Hello
> Salut
>noeol
$ voxlate shop 'Not in the catalog'
> Not in the catalog
>noeol

=== the first operand ends the options
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo '-n' 'minus n'
$ voxlate shop -n
> minus n
>noeol
$ voxlate -s a -n -e
> a -n -e
$ voxlate -- -n
> -n
>noeol

=== no translation in the C locale, nor without a catalog, nor from an empty TEXTDOMAINDIR
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo 'Hello' 'Salut'
$ LC_ALL=C voxlate shop Hello
> Hello
>noeol
$ LC_ALL=C.UTF-8 voxlate nosuchdomain Hello
> Hello
>noeol
$ LC_ALL=C.UTF-8 LANGUAGE=yy voxlate shop Hello
> Hello
>noeol
$ cd loc && LC_ALL=C.UTF-8 TEXTDOMAINDIR= voxlate shop Hello
> Hello
>noeol

=== the locale's own name selects the catalog when LANGUAGE is not set
locale de_DE.UTF-8
env LC_ALL=de_DE.UTF-8
unset LANGUAGE
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/de/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/de/LC_MESSAGES/shop.mo '' 'Content-Type: text/plain; charset=UTF-8\n' 'Hello' 'Hallo'
$ voxlate -d shop -s Hello Bye
> Hallo Bye
$ TEXTDOMAIN=shop voxlate Hello
> Hallo
>noeol

=== a corrupt catalog gives the message untranslated
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
env TEXTDOMAIN=bad
file -e loc/xx/LC_MESSAGES/bad.mo <<MO
\xde\x12\x04\x95\x00\x00\x00\x00\x01\x00\x00\x00\x1c\x00\x00\x00\xff\xff\xff\x7f
MO
$ voxlate Hello
> Hello
>noeol
$ printf 'not a catalog' > loc/xx/LC_MESSAGES/bad.mo && voxlate -s Hello World
> Hello World
$ : > loc/xx/LC_MESSAGES/bad.mo && voxlate Hello
> Hello
>noeol
$ python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/bad.mo 'Hello' 'Salut' && head -c 40 loc/xx/LC_MESSAGES/bad.mo > cut.mo && mv cut.mo loc/xx/LC_MESSAGES/bad.mo && voxlate Hello
> Hello
>noeol
$ mkdir loc/xx/LC_MESSAGES/dir.mo && voxlate dir Hello
> Hello
>noeol

=== echo mode: each operand translated, blanks between, a final newline
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
env TEXTDOMAIN=shop
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo 'one' 'un' 'two' 'deux'
$ voxlate -s one two three
> un deux three
$ voxlate -s -n one two
> un deux
>noeol
$ voxlate -s
>
$ voxlate -s -n
$ TEXTDOMAIN= voxlate -s one two
> one two
$ voxlate -d '' --shell-script one
> one

=== -e expands escapes before the lookup
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo 'a\tb' 'found'
$ voxlate -e shop 'a\tb'
> found
>noeol
$ voxlate shop 'a\tb'
> a\tb
>noeol
$ voxlate -E shop 'a\tb'
> a\tb
>noeol

=== escape sequences
$ voxlate -e 'a\tb'
>e a\tb
>noeol
$ voxlate -e 'a\qb'
> a\qb
>noeol
$ voxlate -e '\101\102z'
> ABz
>noeol
$ voxlate -e '\0101'
>e \x081
>noeol
$ voxlate -e '\501'
> A
>noeol
$ voxlate -e 'x\\y'
> x\y
>noeol
$ voxlate -e 'end\'
> end\
>noeol
$ voxlate -e '\a\b\f\n\r\v'
>e \x07\x08\x0c
>e \r\x0b
>noeol
$ voxlate -e 'cut\0here'
> cut
>noeol
$ voxlate -e -s 'a\cb' c
> ab c
>noeol
$ voxlate -e 'a\cb'
> ab
>noeol

=== operand errors
$ voxlate
2> voxlate: missing arguments
? 1
$ voxlate a b c
2> voxlate: too many arguments
? 1

=== an invalid option
$ voxlate -x
2> voxlate: invalid option -- 'x'
2> Try 'voxlate --help' for more information.
? 1
$ voxlate -d
2> voxlate: option requires an argument -- 'd'
2> Try 'voxlate --help' for more information.
? 1

=== --version before --help
$ voxlate -h -V
> voxlate (BRENX voxlate-runtime) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.

=== --help names the search directory, or @localedir@ for the documentation
$ IN_DOCWEAVER= voxlate --help
> Usage: voxlate [OPTION] [[TEXTDOMAIN] MSGID]
> or:    voxlate [OPTION] -s [MSGID]...
>
> Display native language translation of a textual message.
>
>   -d, --domain=TEXTDOMAIN   retrieve translated messages from TEXTDOMAIN
>   -e                        enable expansion of some escape sequences
>   -E                        (ignored for compatibility)
>   -h, --help                display this help and exit
>   -n                        suppress trailing newline
>   -V, --version             display version information and exit
>   [TEXTDOMAIN] MSGID        retrieve translated message corresponding
>                             to MSGID from TEXTDOMAIN
>
> If the TEXTDOMAIN parameter is not given, the domain is determined from the
> environment variable TEXTDOMAIN.  If the message catalog is not found in the
> regular directory, another location can be specified with the environment
> variable TEXTDOMAINDIR.
> When used with the -s option the program behaves like the 'echo' command.
> But it does not simply copy its arguments to stdout.  Instead those messages
> found in the selected catalog are translated.
> Standard search directory: @localedir@
>
> Report bugs to <bugs@voxlate.brenx.example>.
$ voxlate --help | grep directory: | grep -v @localedir@ | grep -c '/share/locale$'
> 1
