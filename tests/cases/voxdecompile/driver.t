# The command line of voxdecompile: help, option and mode errors, standard
# input, several inputs into one catalog, duplicates and output options.

=== --help and --version
$ voxdecompile --help
> Usage: voxdecompile [OPTION] [FILE]...
>
> Convert binary message catalog to Uniforum style .po file.
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Operation mode:
>   -j, --java                  Java mode: input is a Java ResourceBundle class
>       --csharp                C# mode: input is a .NET .dll file
>       --csharp-resources      C# resources mode: input is a .NET .resources file
>       --tcl                   Tcl mode: input is a tcl/msgcat .msg file
>
> Input file location:
>   FILE ...                    input .mo files
> If no input file is given or if it is -, standard input is read.
>
> Input file location in Java mode:
>   -r, --resource=RESOURCE     resource name
>   -l, --locale=LOCALE         locale name, either language or language_COUNTRY
> The class name is determined by appending the locale name to the resource name,
> separated with an underscore.  The class is located using the CLASSPATH.
>
> Input file location in C# mode:
>   -r, --resource=RESOURCE     resource name
>   -l, --locale=LOCALE         locale name, either language or language_COUNTRY
>   -d DIRECTORY                base directory for locale dependent .dll files
> The -l and -d options are mandatory.  The .dll file is located in a
> subdirectory of the specified directory whose name depends on the locale.
>
> Input file location in Tcl mode:
>   -l, --locale=LOCALE         locale name, either language or language_COUNTRY
>   -d DIRECTORY                base directory of .msg message catalogs
> The -l and -d options are mandatory.  The .msg file is located in the
> specified directory.
>
> Output file location:
>   -o, --output-file=FILE      write output to specified file
> The results are written to standard output if no output file is specified
> or if it is -.
>
> Output details:
>       --color                 use colors and other text attributes always
>       --color=WHEN            use colors and other text attributes if WHEN.
>                               WHEN may be 'always', 'never', 'auto', or 'html'.
>       --style=STYLEFILE       specify CSS style rule file for --color
>   -e, --no-escape             do not use C escapes in output (default)
>   -E, --escape                use C escapes in output, no extended chars
>       --force-po              write PO file even if empty
>   -i, --indent                write indented output style
>       --strict                write strict uniforum style
>   -p, --properties-output     write out a Java .properties file
>       --stringtable-output    write out a NeXTstep/BRENXstep .strings file
>   -w, --width=NUMBER          set output page width
>       --no-wrap               do not break long message lines, longer than
>                               the output page width, into several lines
>   -s, --sort-output           generate sorted output
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>   -v, --verbose               increase verbosity level
>
> Report bugs to <bugs@voxlate.brenx.example>.
$ voxdecompile -V | sed -n "1p;\$p"
> voxdecompile (BRENX voxlate-tools) 0.1.0
> Written by Ulrich Varga.

=== option and mode errors
$ voxdecompile --java --tcl
2> voxdecompile: --java and --tcl are mutually exclusive
? 1
$ voxdecompile --tcl --csharp-resources --csharp
2> voxdecompile: --csharp and --csharp-resources are mutually exclusive
? 1
$ voxdecompile --java x.class
2> voxdecompile: --java and explicit file names are mutually exclusive
? 1
$ voxdecompile --csharp -l de -d . x.dll
2> voxdecompile: --csharp and explicit file names are mutually exclusive
? 1
$ voxdecompile --csharp -d .
2> voxdecompile: --csharp requires a "-l locale" specification
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile --tcl -l de
2> voxdecompile: --tcl requires a "-d directory" specification
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile -r res a.mo
2> voxdecompile: --resource is only valid with --java or --csharp
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile --csharp-resources -l de a.resources
2> voxdecompile: --locale is only valid with --java or --csharp
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile -x
2> voxdecompile: invalid option -- 'x'
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile --color=sometimes a.mo
2> voxdecompile: option '--color': invalid argument 'sometimes'
2> Try 'voxdecompile --help' for more information.
? 1
$ voxdecompile missing.mo
2> voxdecompile: error while opening "missing.mo" for reading: No such file or directory
? 1
$ mkdir d && voxdecompile d
2> voxdecompile: error while reading "d": Is a directory
? 1

=== standard input, several files in order, sorting, -d ignored
file one.po <<EOF
msgid "zebra"
msgstr "Zebra"

msgid "apple"
msgstr "Apfel"
EOF
file two.po <<EOF
msgid "mango"
msgstr "Mango"
EOF
$ voxcompile -o one.mo one.po && voxcompile -o two.mo two.po && voxdecompile < two.mo && voxdecompile - < two.mo | cmp - two.po
> msgid "mango"
> msgstr "Mango"
$ voxdecompile two.mo one.mo
> msgid "mango"
> msgstr "Mango"
>
> msgid "apple"
> msgstr "Apfel"
>
> msgid "zebra"
> msgstr "Zebra"
$ voxdecompile -d nowhere -s -o out.po two.mo one.mo
= out.po <<EOF
msgid "apple"
msgstr "Apfel"

msgid "mango"
msgstr "Mango"

msgid "zebra"
msgstr "Zebra"
EOF

=== a message defined by several inputs: the first kept, the others named
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

msgid "one"
msgstr "eins"

msgctxt "menu"
msgid "Open"
msgstr "Öffnen"
EOF
file b.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: fr\n"

msgid "one"
msgstr "un"

msgid "two"
msgstr "deux"

msgctxt "menu"
msgid "Open"
msgstr "Ouvrir"
EOF
$ voxcompile -o a.mo a.po && voxcompile -o b.mo b.po && voxdecompile -o all.po a.mo b.mo b.mo && voxcompile -o all.mo all.po && cat all.po
2> voxdecompile: warning: the header entry of "a.mo" is also defined in "b.mo", "b.mo"; the first definition is kept
2> voxdecompile: warning: message "Open" in context "menu" of "a.mo" is also defined in "b.mo", "b.mo"; the first definition is kept
2> voxdecompile: warning: message "one" of "a.mo" is also defined in "b.mo", "b.mo"; the first definition is kept
2> voxdecompile: warning: message "two" of "b.mo" is also defined in "b.mo"; the first definition is kept
> msgid ""
> msgstr ""
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language: de\n"
>
> msgctxt "menu"
> msgid "Open"
> msgstr "Öffnen"
>
> msgid "one"
> msgstr "eins"
>
> msgid "two"
> msgstr "deux"

=== output syntaxes and layout options
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: de\n"

msgid "a long message that is wider than the page when the page is narrow"
msgstr "Grüße"
EOF
$ voxcompile -o a.mo a.po && voxdecompile -p a.mo
> =Content-Type: text/plain; charset=UTF-8\nLanguage: de\n
>
> a\ long\ message\ that\ is\ wider\ than\ the\ page\ when\ the\ page\ is\ narrow=Gr\u00FC\u00DFe
$ voxdecompile --stringtable-output a.mo
> "" = "Content-Type: text/plain; charset=UTF-8\nLanguage: de\n";
>
> "a long message that is wider than the page when the page is narrow" = "Grüße";
$ voxdecompile -w 30 -E a.mo
> msgid ""
> msgstr ""
> "Content-Type: text/plain; "
> "charset=UTF-8\n"
> "Language: de\n"
>
> msgid ""
> "a long message that is "
> "wider than the page when "
> "the page is narrow"
> msgstr "Gr\303\274\303\237e"
$ voxdecompile -w x a.mo | cmp - a.po && voxdecompile -w 30 --no-wrap a.mo | cmp - a.po
$ printf 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n' | voxcompile -o h.mo - && voxdecompile h.mo && voxdecompile --force-po h.mo
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
