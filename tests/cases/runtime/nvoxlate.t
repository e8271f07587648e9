# nvoxlate: plural-form lookups for shell scripts.

=== without a domain the count chooses between the two messages
unset TEXTDOMAIN
$ nvoxlate file files 1
> file
>noeol
$ nvoxlate file files 01
> file
>noeol
$ nvoxlate file files 0
> files
>noeol
$ nvoxlate file files 2
> files
>noeol
$ TEXTDOMAIN= nvoxlate file files 1
> file
>noeol
$ nvoxlate '' file files 1
> file
>noeol

=== a COUNT that is not wholly a number counts as 99
unset TEXTDOMAIN
$ nvoxlate file files ''
> files
>noeol
$ nvoxlate file files 1x
> files
>noeol
$ nvoxlate file files 99999999999999999999999
> files
>noeol
$ nvoxlate file files ' 1'
> file
>noeol

=== the catalog's plural rule picks the form
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
$ mkdir -p loc/xx/LC_MESSAGES && python3 "$SRCDIR/tests/cases/runtime/mkmo.py" loc/xx/LC_MESSAGES/shop.mo '' 'Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2;\n' '%d file\0%d files' 'one\0few\0many'
$ for n in 1 2 4 5 12 22 99 x; do nvoxlate shop '%d file' '%d files' $n; echo; done
> one
> few
> few
> many
> few
> few
> many
> many
$ TEXTDOMAIN=shop nvoxlate -d shop '%d file' '%d files' 3
> few
>noeol
$ TEXTDOMAIN=shop nvoxlate 'no such' 'messages' 1
> no such
>noeol
$ TEXTDOMAIN=shop nvoxlate 'no such' 'messages' 3
> messages
>noeol

=== a domain without a catalog, and a corrupt catalog, choose by the count
env LC_ALL=C.UTF-8
env LANGUAGE=xx
env TEXTDOMAINDIR=$CASEDIR/loc
file -e loc/xx/LC_MESSAGES/bad.mo <<MO
\xde\x12\x04\x95\x00\x00\x00\x00\x02\x00\x00\x00\x1c\x00\x00\x00\x2c\x00\x00\x00
MO
$ nvoxlate nowhere file files 1
> file
>noeol
$ nvoxlate nowhere file files 7
> files
>noeol
$ nvoxlate bad file files 1
> file
>noeol
$ nvoxlate bad file files 7
> files
>noeol

=== -e expands both messages; backslash c stays as written
$ nvoxlate -e 'a\tb' 'c\td' 1
>e a\tb
>noeol
$ nvoxlate -e 'a\tb' 'c\td' 2
>e c\td
>noeol
$ nvoxlate -e 'a\cb' 'x' 1
> a\cb
>noeol
$ nvoxlate -E 'a\tb' 'x' 1
> a\tb
>noeol

=== the first operand ends the options
$ nvoxlate '' -y -z 1
> -y
>noeol

=== operand errors
$ nvoxlate file files
2> nvoxlate: missing arguments
? 1
$ nvoxlate a b c d e
2> nvoxlate: too many arguments
? 1

=== invalid options
$ nvoxlate -n a b 1
2> nvoxlate: invalid option -- 'n'
2> Try 'nvoxlate --help' for more information.
? 1
$ nvoxlate --shell-script a b 1
2> nvoxlate: unrecognized option '--shell-script'
2> Try 'nvoxlate --help' for more information.
? 1

=== --version and --help
$ nvoxlate --version --help
> nvoxlate (BRENX voxlate-runtime) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.
$ IN_DOCWEAVER=1 nvoxlate -h
> Usage: nvoxlate [OPTION] [TEXTDOMAIN] MSGID MSGID-PLURAL COUNT
>
> Display native language translation of a textual message whose grammatical
> form depends on a number.
>
>   -d, --domain=TEXTDOMAIN   retrieve translated message from TEXTDOMAIN
>   -e                        enable expansion of some escape sequences
>   -E                        (ignored for compatibility)
>   -h, --help                display this help and exit
>   -V, --version             display version information and exit
>   [TEXTDOMAIN]              retrieve translated message from TEXTDOMAIN
>   MSGID MSGID-PLURAL        translate MSGID (singular) / MSGID-PLURAL (plural)
>   COUNT                     choose singular/plural form based on this value
>
> If the TEXTDOMAIN parameter is not given, the domain is determined from the
> environment variable TEXTDOMAIN.  If the message catalog is not found in the
> regular directory, another location can be specified with the environment
> variable TEXTDOMAINDIR.
> Standard search directory: @localedir@
>
> Report bugs to <bugs@voxlate.brenx.example>.
