# voxsift: the shared output options, the input syntaxes, the input search
# path, and the --help and --version texts.

=== output syntaxes, sorting and location comments
file o.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#: z.c:9
msgid "zebra"
msgstr "Zebra"

#: b.c:2 a.c:7
msgid "apple sauce with a long name that goes past the page width when it is written"
msgstr "Apfelmus"

#: m.c:1
msgid "mango"
msgstr "Mangö"

#: q.c:1
msgid "quince"
msgstr "Quitte"
EOF
$ voxsift -K -e a -p o.po
> =Content-Type: text/plain; charset=UTF-8\n
>
> #: z.c:9
> zebra=Zebra
>
> #: b.c:2 a.c:7
> apple\ sauce\ with\ a\ long\ name\ that\ goes\ past\ the\ page\ width\ when\ it\ is\ written=Apfelmus
>
> #: m.c:1
> mango=Mang\u00F6
$ voxsift -K -e a --stringtable-output -o out.strings o.po
= out.strings <<EOF
"" = "Content-Type: text/plain; charset=UTF-8\n";

/*: z.c:9 */
"zebra" = "Zebra";

/*: b.c:2 a.c:7 */
"apple sauce with a long name that goes past the page width when it is written" = "Apfelmus";

/*: m.c:1 */
"mango" = "Mangö";
EOF
$ voxsift -K -e a --sort-output --no-location o.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid ""
> "apple sauce with a long name that goes past the page width when it is written"
> msgstr "Apfelmus"
>
> msgid "mango"
> msgstr "Mangö"
>
> msgid "zebra"
> msgstr "Zebra"
$ voxsift -K -e a --sort-by-file -n file -o - o.po
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> #: a.c b.c
> msgid ""
> "apple sauce with a long name that goes past the page width when it is written"
> msgstr "Apfelmus"
>
> #: m.c
> msgid "mango"
> msgstr "Mangö"
>
> #: z.c
> msgid "zebra"
> msgstr "Zebra"
$ voxsift -K -e apple --escape --strict --indent o.po
> msgid   ""
> msgstr  "Content-Type: text/plain; charset=UTF-8\n"
>
> # File: b.c, line: 2
> # File: a.c, line: 7
> msgid   "apple sauce with a long name that goes past the page width when it "
>         "is written"
> msgstr  "Apfelmus"

=== -w takes the digits it can read; --no-wrap keeps lines whole
file o.po <<EOF
msgid "apple sauce with a long name that goes past the page width when it is written"
msgstr "Apfelmus"
EOF
$ voxsift -v -w 40 o.po
> msgid ""
> "apple sauce with a long name that "
> "goes past the page width when it is "
> "written"
> msgstr "Apfelmus"
$ voxsift -v --width=40x o.po
> msgid ""
> "apple sauce with a long name that "
> "goes past the page width when it is "
> "written"
> msgstr "Apfelmus"
$ voxsift -v -w x o.po
> msgid ""
> "apple sauce with a long name that goes past the page width when it is written"
> msgstr "Apfelmus"
$ voxsift -v -w 40 --no-wrap o.po
> msgid "apple sauce with a long name that goes past the page width when it is written"
> msgstr "Apfelmus"

=== properties and strings input; standard input; the -D search path
file sub/in.properties <<EOF
# a comment
greeting=Hallo
farewell=Tsch\u00fcss
EOF
file sub/in.strings <<EOF
"greeting" = "Hallo";
"farewell" = "Servus";
EOF
$ voxsift -P -D sub -K -e far in.properties
> msgid "farewell"
> msgstr "Tschüss"
$ voxsift --stringtable-input -T -e Hal -p < sub/in.strings
> greeting=Hallo
$ voxsift --stringtable-input -v -T -e Hal --directory=sub in.strings
> msgid "farewell"
> msgstr "Servus"
# the search path holds the current directory only when no -D is given
$ voxsift -v -P in.properties
2> voxsift: error while opening "in.properties" for reading: No such file or directory
? 1

=== --help and --version print their texts, --version first
$ voxsift --help
> Usage: voxsift [OPTION] [INPUTFILE]
>
> Extracts all messages of a translation catalog that match a given pattern
> or belong to some given source files.
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Input file location:
>   INPUTFILE                   input PO file
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If no input file is given or if it is -, standard input is read.
>
> Output file location:
>   -o, --output-file=FILE      write output to specified file
> The results are written to standard output if no output file is specified
> or if it is -.
>
> Message selection:
>   [-N SOURCEFILE]... [-M DOMAINNAME]...
>   [-J MSGCTXT-PATTERN] [-K MSGID-PATTERN] [-T MSGSTR-PATTERN]
>   [-C COMMENT-PATTERN] [-X EXTRACTED-COMMENT-PATTERN]
> A message is selected if it comes from one of the specified source files,
> or if it comes from one of the specified domains,
> or if -J is given and its context (msgctxt) matches MSGCTXT-PATTERN,
> or if -K is given and its key (msgid or msgid_plural) matches MSGID-PATTERN,
> or if -T is given and its translation (msgstr) matches MSGSTR-PATTERN,
> or if -C is given and the translator's comment matches COMMENT-PATTERN,
> or if -X is given and the extracted comment matches
> EXTRACTED-COMMENT-PATTERN.
>
> When more than one selection criterion is specified, the set of selected
> messages is the union of the selected messages of each criterion.
>
> MSGCTXT-PATTERN or MSGID-PATTERN or MSGSTR-PATTERN or COMMENT-PATTERN or
> EXTRACTED-COMMENT-PATTERN syntax:
>   [-E | -F] [-e PATTERN | -f FILE]...
> PATTERNs are basic regular expressions by default, or extended regular
> expressions if -E is given, or fixed strings if -F is given.
>
>   -N, --location=SOURCEFILE   select messages extracted from SOURCEFILE
>   -M, --domain=DOMAINNAME     select messages belonging to domain DOMAINNAME
>   -J, --msgctxt               start of patterns for the msgctxt
>   -K, --msgid                 start of patterns for the msgid
>   -T, --msgstr                start of patterns for the msgstr
>   -C, --comment               start of patterns for the translator's comment
>   -X, --extracted-comment     start of patterns for the extracted comment
>   -E, --extended-regexp       PATTERN is an extended regular expression
>   -F, --fixed-strings         PATTERN is a set of newline-separated strings
>   -e, --regexp=PATTERN        use PATTERN as a regular expression
>   -f, --file=FILE             obtain PATTERN from FILE
>   -i, --ignore-case           ignore case distinctions
>   -v, --invert-match          output only the messages that do not match any
>                               selection criterion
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
>       --escape                use C escapes in output, no extended chars
>       --force-po              write PO file even if empty
>       --indent                indented output style
>       --no-location           suppress '#: filename:line' lines
>   -n, --add-location[=TYPE]   preserve '#: filename:line' lines (default)
>       --strict                strict Uniforum output style
>   -p, --properties-output     write out a Java .properties file
>       --stringtable-output    write out a NeXTstep/BRENXstep .strings file
>   -w, --width=NUMBER          set output page width
>       --no-wrap               do not break long message lines, longer than
>                               the output page width, into several lines
>       --sort-output           generate sorted output
>       --sort-by-file          sort output by file location
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.
$ voxsift -K -e '[' --help --version
> voxsift (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Mirek Dvorsky.
$ voxsift -h t.po t.po | head -1
> Usage: voxsift [OPTION] [INPUTFILE]

=== a full output device is a write error
file t.po <<EOF
msgid "a"
msgstr "b"
EOF
skip-unless test -w /dev/full
$ voxsift -v t.po > /dev/full
2> voxsift: write error: No space left on device
? 1
$ voxsift -v -o /dev/full t.po
2> voxsift: error while writing "/dev/full" file: No space left on device
? 1
