# The option skeleton the six catalog tools share: help and version texts,
# usage errors, the sort check, the shared output options.

=== help of voxmark: own selection and attribute sections, first wording of the output lines
$ voxmark --help
> Usage: voxmark [OPTION] [INPUTFILE]
>
> Filters the messages of a translation catalog according to their attributes,
> and manipulates the attributes.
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
>       --translated            keep translated, remove untranslated messages
>       --untranslated          keep untranslated, remove translated messages
>       --no-fuzzy              remove 'fuzzy' marked messages
>       --only-fuzzy            keep 'fuzzy' marked messages
>       --no-obsolete           remove obsolete #~ messages
>       --only-obsolete         keep obsolete #~ messages
>
> Attribute manipulation:
>       --set-fuzzy             set all messages 'fuzzy'
>       --clear-fuzzy           set all messages non-'fuzzy'
>       --set-obsolete          set all messages obsolete
>       --clear-obsolete        set all messages non-obsolete
>       --previous              when setting 'fuzzy', keep previous msgids
>                               of translated messages.
>       --clear-previous        remove the "previous msgid" from all messages
>       --empty                 when removing 'fuzzy', also set msgstr empty
>       --only-file=FILE.po     manipulate only entries listed in FILE.po
>       --ignore-file=FILE.po   manipulate only entries not listed in FILE.po
>       --fuzzy                 synonym for --only-fuzzy --clear-fuzzy
>       --obsolete              synonym for --only-obsolete --clear-obsolete
>
> Input file syntax:
>   -P, --properties-input      input file is in Java .properties syntax
>       --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax
>
> Output details:
>       --color                 use colors and other text attributes always
>       --color=WHEN            use colors and other text attributes if WHEN.
>                               WHEN may be 'always', 'never', 'auto', or 'html'.
>       --style=STYLEFILE       specify CSS style rule file for --color
>   -e, --no-escape             do not use C escapes in output (default)
>   -E, --escape                use C escapes in output, no extended chars
>       --force-po              write PO file even if empty
>   -i, --indent                write the .po file using indented style
>       --no-location           do not write '#: filename:line' lines
>   -n, --add-location          generate '#: filename:line' lines (default)
>       --strict                write out strict Uniforum conforming .po file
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

=== help of voxcharset: conversion target section, second wording of the output lines
$ voxcharset -h
> Usage: voxcharset [OPTION] [INPUTFILE]
>
> Converts a translation catalog to a different character encoding.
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
> Conversion target:
>   -t, --to-code=NAME          encoding for output
> The default encoding is the current locale's encoding.
>
> Input file syntax:
>   -P, --properties-input      input file is in Java .properties syntax
>       --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax
>
> Output details:
>       --color                 use colors and other text attributes always
>       --color=WHEN            use colors and other text attributes if WHEN.
>                               WHEN may be 'always', 'never', 'auto', or 'html'.
>       --style=STYLEFILE       specify CSS style rule file for --color
>   -e, --no-escape             do not use C escapes in output (default)
>   -E, --escape                use C escapes in output, no extended chars
>       --force-po              write PO file even if empty
>   -i, --indent                indented output style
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

=== the own sections of the other tools
$ voxshared --help | sed -n '/^Find/,/^cumulated/p;/^Input file location/,/^$/p;/^Message selection/,/^$/p;/omit-header/p'
> Find messages which are common to two or more of the specified PO files.
> By using the --more-than option, greater commonality may be requested
> before messages are printed.  Conversely, the --less-than option may be
> used to specify less commonality before messages are printed (i.e.
> --less-than=2 will only print the unique messages).  Translations,
> comments and extracted comments will be preserved, but only from the first
> PO file to define them.  File positions from all PO files will be
> cumulated.
> Input file location:
>   INPUTFILE ...               input files
>   -f, --files-from=FILE       get list of input files from FILE
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If input file is -, standard input is read.
>
> Message selection:
>   -<, --less-than=NUMBER      print messages with less than this many
>                               definitions, defaults to infinite if not set
>   ->, --more-than=NUMBER      print messages with more than this many
>                               definitions, defaults to 1 if not set
>   -u, --unique                shorthand for --less-than=2, requests
>                               that only unique messages be printed
>
>       --omit-header           don't write header with 'msgid ""' entry
$ voxjoin --help | sed -n '1p;/^Input file location/,/^$/p;/^Message selection/,/^$/p;/^Output details/,/--color /p'
> Usage: voxjoin [OPTION] [INPUTFILE]...
> Input file location:
>   INPUTFILE ...               input files
>   -f, --files-from=FILE       get list of input files from FILE
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If input file is -, standard input is read.
>
> Message selection:
>   -<, --less-than=NUMBER      print messages with less than this many
>                               definitions, defaults to infinite if not set
>   ->, --more-than=NUMBER      print messages with more than this many
>                               definitions, defaults to 0 if not set
>   -u, --unique                shorthand for --less-than=2, requests
>                               that only unique messages be printed
>
> Output details:
>   -t, --to-code=NAME          encoding for output
>       --use-first             use first available translation for each
>                               message, don't merge several translations
>       --lang=CATALOGNAME      set 'Language' field in the header entry
>       --color                 use colors and other text attributes always
$ voxdedupe --help | sed -n '1,/^$/p;/^Message selection/,/^$/p;/^Output details/,/--color /p'
> Usage: voxdedupe [OPTION] [INPUTFILE]
>
> Message selection:
>   -d, --repeated              print only duplicates
>   -u, --unique                print only unique messages, discard duplicates
>
> Output details:
>   -t, --to-code=NAME          encoding for output
>       --use-first             use first available translation for each
>                               message, don't merge several translations
>       --color                 use colors and other text attributes always
$ voxmirror --help | sed -n '1,/^$/p;/^Input file location/,/^$/p;/^Output details/,/--color /p;/indent/p'
> Usage: voxmirror [OPTION] INPUTFILE
>
> Input file location:
>   INPUTFILE                   input PO or POT file
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If input file is -, standard input is read.
>
> Output details:
>       --lang=CATALOGNAME      set 'Language' field in the header entry
>       --color                 use colors and other text attributes always
>   -i, --indent                indented output style

=== version text, and --version before --help
$ voxjoin --help --version
> voxjoin (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.
$ for p in voxmark voxshared voxjoin voxdedupe voxcharset voxmirror; do $p -V | head -1; done
> voxmark (BRENX voxlate-tools) 0.1.0
> voxshared (BRENX voxlate-tools) 0.1.0
> voxjoin (BRENX voxlate-tools) 0.1.0
> voxdedupe (BRENX voxlate-tools) 0.1.0
> voxcharset (BRENX voxlate-tools) 0.1.0
> voxmirror (BRENX voxlate-tools) 0.1.0

=== usage errors: both sorts, an invalid option, a bad --color or --add-location argument, the colour test
file a.po <<EOF
msgid "a"
msgstr "A"
EOF
$ for p in voxshared voxjoin voxdedupe voxmirror; do $p -s a.po --sort-by-file b.po; echo "$p $?"; done 2>&1
> voxshared: --sort-output and --sort-by-file are mutually exclusive
> voxshared 1
> voxjoin: --sort-output and --sort-by-file are mutually exclusive
> voxjoin 1
> voxdedupe: at most one input file allowed
> Try 'voxdedupe --help' for more information.
> voxdedupe 1
> voxmirror: exactly one input file required
> Try 'voxmirror --help' for more information.
> voxmirror 1
$ for p in voxmark voxdedupe voxcharset voxmirror; do $p -F --sort-output a.po; echo "$p $?"; done 2>&1
> voxmark: --sort-output and --sort-by-file are mutually exclusive
> voxmark 1
> voxdedupe: --sort-output and --sort-by-file are mutually exclusive
> voxdedupe 1
> voxcharset: --sort-output and --sort-by-file are mutually exclusive
> voxcharset 1
> voxmirror: --sort-output and --sort-by-file are mutually exclusive
> voxmirror 1
$ voxdedupe -x a.po
2> voxdedupe: invalid option -- 'x'
2> Try 'voxdedupe --help' for more information.
? 1
$ voxmark --color=sometimes a.po
2> voxmark: option '--color': invalid argument 'sometimes'
2> Try 'voxmark --help' for more information.
? 1
$ voxmirror --color=test a.po
2> Try 'voxmirror --help' for more information.
? 1
$ voxmark --add-location=lines a.po
2> voxmark: option '--add-location': invalid argument 'lines'
2> Try 'voxmark --help' for more information.
? 1

=== the shared output options reach the writer
file a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#: src/a.c:10 src/a.c:20
msgid "a long message that is going to be wrapped at a narrow page width"
msgstr "ä"
EOF
$ voxmark -w 30 --no-location -E a.po
> msgid ""
> msgstr ""
> "Content-Type: text/plain; "
> "charset=UTF-8\n"
>
> msgid ""
> "a long message that is "
> "going to be wrapped at a "
> "narrow page width"
> msgstr "\303\244"
$ voxmark -w x -n --add-location=file -e a.po | sed -n 3,5p
>
> #: src/a.c
> msgid "a long message that is going to be wrapped at a narrow page width"
$ voxmark --width=30 --no-wrap a.po | sed -n 5p
> msgid "a long message that is going to be wrapped at a narrow page width"
$ voxmark -p a.po
> =Content-Type: text/plain; charset=UTF-8\n
>
> #: src/a.c:10 src/a.c:20
> a\ long\ message\ that\ is\ going\ to\ be\ wrapped\ at\ a\ narrow\ page\ width=\u00E4
$ voxmark -o out.po a.po && cmp out.po a.po

=== the input syntax options and the directory list
file in/a.properties <<EOF
# greeting
hello=Hallo
EOF
file in/a.strings <<EOF
"hello" = "Hallo";
EOF
$ voxmark -D in -P a.properties
> # greeting
> msgid "hello"
> msgstr "Hallo"
$ voxmark --stringtable-input --directory=in a.strings
> msgid "hello"
> msgstr "Hallo"
