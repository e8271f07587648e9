# voxexpand: substitution of environment variables into standard input.

=== every reference is replaced without SHELL-FORMAT; unset ones vanish
env A=alpha
env LONG_NAME_9=nine
unset B
< [$A] [${A}] [$B] [${B}] [$LONG_NAME_9.] [$A$A] [a$A-b]
$ voxexpand
> [alpha] [alpha] [] [] [nine.] [alphaalpha] [aalpha-b]

=== references that are not valid stay as written
env A=alpha
< ${A ${A-x} $1 $-x ${} ${1} $
< $$A end $$
< ends with one dollar $
$ voxexpand
> ${A ${A-x} $1 $-x ${} ${1} $
> $alpha end $$
> ends with one dollar $

=== the value is copied as it is, with no second expansion
env A=$B and ${B}
env B=beta
< <$A>
$ voxexpand
> <$B and ${B}>

=== a dollar at the very end of the input, with and without a newline
$ printf 'x$' | voxexpand
> x$
>noeol
$ printf '$$' | voxexpand
> $$
>noeol
$ printf 'a${' | voxexpand
> a${
>noeol
$ printf '$A' | A=v voxexpand
> v
>noeol

=== names are ASCII: a byte above 127 ends a name
env A=alpha
$ printf '$A\303\251 ${A\303\251}\n' | voxexpand
>e alpha\xc3\xa9 ${A\xc3\xa9}

=== with SHELL-FORMAT only the variables it names are replaced
env A=alpha
env B=beta
env C=gamma
< $A ${A} $B ${B} $C ${C
$ voxexpand '$A ${C}'
> alpha alpha $B ${B} gamma ${C
< $A ${A} $B ${B} $C ${C
$ voxexpand 'no references here'
> $A ${A} $B ${B} $C ${C

=== --variables lists each referenced name in order, duplicates included
$ voxexpand --variables '${A}x$B$${C'
> A
> B
$ voxexpand -v '$A and $A, then $_z9${B}'
> A
> A
> _z9
> B
$ voxexpand -v 'nothing'

=== --variables does not read standard input
< $A
$ voxexpand -v 'plain' < /dev/null; echo done
> done

=== operand errors
$ voxexpand -v
2> voxexpand: missing arguments
? 1
$ voxexpand a b
2> voxexpand: too many arguments
? 1
$ voxexpand -v a b
2> voxexpand: too many arguments
? 1

=== options may follow the operand
$ voxexpand '$A' --variables
> A

=== an invalid option
$ voxexpand --bogus
2> voxexpand: unrecognized option '--bogus'
2> Try 'voxexpand --help' for more information.
? 1
$ voxexpand -x
2> voxexpand: invalid option -- 'x'
2> Try 'voxexpand --help' for more information.
? 1

=== a read error on standard input
$ mkdir d && voxexpand < d
2> voxexpand: error while reading "standard input": Is a directory
? 1

=== a write error on standard output
skip-unless test -w /dev/full
< $HOME
$ voxexpand > /dev/full
2> voxexpand: write error: No space left on device
? 1

=== --version before --help
$ voxexpand --help --version
> voxexpand (BRENX voxlate-runtime) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.

=== --help
$ voxexpand -h
> Usage: voxexpand [OPTION] [SHELL-FORMAT]
>
> Substitutes the values of environment variables.
>
> Operation mode:
>   -v, --variables             output the variables occurring in SHELL-FORMAT
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> In normal operation mode, standard input is copied to standard output,
> with references to environment variables of the form $VARIABLE or ${VARIABLE}
> being replaced with the corresponding values.  If a SHELL-FORMAT is given,
> only those environment variables that are referenced in SHELL-FORMAT are
> substituted; otherwise all environment variables references occurring in
> standard input are substituted.
>
> When --variables is used, standard input is ignored, and the output consists
> of the environment variables that are referenced in SHELL-FORMAT, one per line.
>
> Report bugs to <bugs@voxlate.brenx.example>.
