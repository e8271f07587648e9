# voxtranslit: standard input to standard output, Serbian Cyrillic turned
# into Latin script, in the locale's encoding.

=== --help and --version
$ voxtranslit --help
> Usage: voxtranslit [OPTION]
>
> Recode Serbian text from Cyrillic to Latin script.
> The input text is read from standard input.  The converted text is output to
> standard output.
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.
$ LC_ALL=C.UTF-8 voxtranslit -h -V
> voxtranslit (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Mira Jovanović and Tomas Ferrer.

=== usage errors; an operand fails before any input is read
$ voxtranslit --input=x
2> voxtranslit: unrecognized option '--input=x'
2> Try 'voxtranslit --help' for more information.
? 1
$ voxtranslit file.txt < /dev/full
2> voxtranslit: too many arguments
? 1
$ voxtranslit -- -
2> voxtranslit: too many arguments
? 1

=== lines in a UTF-8 locale
env LC_ALL=C.UTF-8
< Љубав ЉУБАВ Џ ЏИН AЉ
< Ђорђе, чаша, шишмиш; Й и ы остају.
$ voxtranslit
> Ljubav LJUBAV Dž DŽIN ALJ
> Đorđe, čaša, šišmiš; Й i ы ostaju.
$ voxtranslit < /dev/null
$ printf 'прва\n\nтрећа без краја' | voxtranslit
> prva
>
> treća bez kraja
>noeol
$ printf 'ж\377\320\nд\320' | voxtranslit | od -An -c
>  305 276 377 320  \n   d 320

=== a long line
env LC_ALL=C.UTF-8
$ i=0; while [ $i -lt 2000 ]; do printf 'љубав '; i=$((i+1)); done > in.txt && echo >> in.txt && voxtranslit < in.txt > out.txt && sed 's/љубав/ljubav/g' in.txt | cmp - out.txt && echo same
> same

=== read and write errors are reported
$ voxtranslit < .
2> voxtranslit: error while reading "standard input": Is a directory
? 1
$ echo abc | voxtranslit > /dev/full
2> voxtranslit: write error: No space left on device
? 1

=== a single-byte Cyrillic locale: through UTF-8 and back
locale sr_ME.ISO-8859-5
env LC_ALL=
env LC_MESSAGES=C
env LC_CTYPE=sr_ME.ISO-8859-5
file -e in1.txt <<EOF
\xA9\xE3\xD1\xD0\xD2 \xC2\xD0\xDC\xDE
EOF
file -e in2.txt <<EOF
\xB8\xD4\xD8
\xC7\xD0\xE8\xD0
\xE1\xDB\xD5\xD4\xD5\xE5\xD0
EOF
$ voxtranslit < in1.txt
> Ljubav Tamo
$ voxtranslit < in2.txt
> Idi
2> voxtranslit: error while converting from "UTF-8" encoding to "ISO-8859-5" encoding: Invalid or incomplete multibyte or wide character
? 1

=== input that is not valid in the locale's encoding
locale sr_ME.CP1251
env LC_ALL=
env LC_MESSAGES=C
env LC_CTYPE=sr_ME.CP1251
file -e in.txt <<EOF
\x8A\xF3\xE1\xE0\xE2
a\x98b
EOF
$ voxtranslit < in.txt
> Ljubav
2> voxtranslit: input is not valid in "CP1251" encoding: Invalid or incomplete multibyte or wide character
? 1
