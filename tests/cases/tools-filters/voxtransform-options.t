# voxtransform's command line: help and version, usage errors, and the
# input and output options it shares with the other catalog tools.

=== --help
$ voxtransform --help
> Usage: voxtransform [OPTION] FILTER [FILTER-OPTION]
>
> Applies a filter to all translations of a translation catalog.
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Input file location:
>   -i, --input=INPUTFILE       input PO file
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If no input file is given or if it is -, standard input is read.
>
> Output file location:
>   -o, --output-file=FILE      write output to specified file
> The results are written to standard output if no output file is specified
> or if it is -.
>
> The FILTER can be any program that reads a translation from standard input
> and writes a modified translation to standard output.
>
> Useful FILTER-OPTIONs when the FILTER is 'sed':
>   -e, --expression=SCRIPT     add SCRIPT to the commands to be executed
>   -f, --file=SCRIPTFILE       add the contents of SCRIPTFILE to the commands
>                                 to be executed
>   -n, --quiet, --silent       suppress automatic printing of pattern space
>
> Input file syntax:
>   -P, --properties-input      input file is in Java .properties syntax
>       --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax
>
> Output details:
>       --color                 use colors and other text attributes always
>       --color=WHEN            use colors and other text attributes if WHEN.
>       --style=STYLEFILE       specify CSS style rule file for --color
>       --no-escape             do not use C escapes in output (default)
>   -E, --escape                use C escapes in output, no extended chars
>       --force-po              write PO file even if empty
>       --indent                indented output style
>       --keep-header           keep header entry unmodified, don't filter it
>       --no-location           suppress '#: filename:line' lines
>   -n, --add-location          preserve '#: filename:line' lines (default)
>       --strict                strict Uniforum output style
>   -p, --properties-output     write out a Java .properties file
>       --stringtable-output    write out a NeXTstep/BRENXstep .strings file
>   -w, --width=NUMBER          set output page width
>       --no-wrap               do not break long message lines, longer than
>                               the output page width, into several lines
>   -s, --sort-output           generate sorted output
>   -F, --sort-by-file          sort output by file location
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.

=== --version wins over --help and needs no filter
$ voxtransform -h --version
> voxtransform (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Tomas Ferrer.

=== usage errors
$ voxtransform </dev/null
2> voxtransform: missing filter name
? 1
$ voxtransform -i a.po -i b.po cat
2> voxtransform: at most one input file allowed
2> Try 'voxtransform --help' for more information.
? 1
$ voxtransform -s -F cat
2> voxtransform: --sort-output and --sort-by-file are mutually exclusive
? 1
$ voxtransform -x cat
2> voxtransform: invalid option -- 'x'
2> Try 'voxtransform --help' for more information.
? 1
$ voxtransform --color=test cat
2> Try 'voxtransform --help' for more information.
? 1
$ voxtransform --add-location=sometimes cat
2> voxtransform: option '--add-location': invalid argument 'sometimes'
2> Try 'voxtransform --help' for more information.
? 1
$ voxtransform -n lines cat
2> voxtransform: option '--add-location': invalid argument 'lines'
2> Try 'voxtransform --help' for more information.
? 1

=== an input file that is missing or malformed is reported by the reader
file bad.po <<EOF
msgid "x"
EOF
$ voxtransform -i bad.po cat
2> bad.po:1: missing 'msgstr' section
2> voxtransform: found 1 fatal error
? 1
$ voxtransform -i missing.po cat
2> voxtransform: error while opening "missing.po" for reading: No such file or directory
? 1

=== sorting, locations, page width and the other output syntaxes
file s.po <<EOF
#: z.c:2
msgid "zebra"
msgstr "zebra zebra zebra"

#: a.c:9
msgid "apple"
msgstr "jabuka jabuka jabuka"
EOF
$ voxtransform -i s.po -s --no-location -w 20 tr a-z A-Z
> msgid "apple"
> msgstr ""
> "JABUKA JABUKA "
> "JABUKA"
>
> msgid "zebra"
> msgstr ""
> "ZEBRA ZEBRA ZEBRA"
$ voxtransform -i s.po -F -p cat
> #: a.c:9
> apple=jabuka jabuka jabuka
>
> #: z.c:2
> zebra=zebra zebra zebra
$ mkdir d && mv s.po d && voxtransform -D d -i s.po -o - --stringtable-output head -c 3
> /*: z.c:2 */
> "zebra" = "zeb";
>
> /*: a.c:9 */
> "apple" = "jab";

=== properties and strings input
file t.strings <<EOF
"k" = "v";
EOF
file t.properties <<EOF
key=value
EOF
$ voxtransform --stringtable-input -i t.strings tr v w
> msgid "k"
> msgstr "w"
$ voxtransform -P -i t.properties tr a-z A-Z
> msgid "key"
> msgstr "VALUE"
