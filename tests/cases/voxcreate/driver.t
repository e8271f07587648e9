# voxcreate: the command line, the template search, the target locale,
# the output file and bad input.  Most cases use --no-translator and a
# template that names its project, so that no helper script is run.

=== the template is the only .pot file of the current directory
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"

msgid "Save"
msgstr ""
EOF
$ voxcreate --no-translator -l de
2> Created de.po.
$ grep -c Save de.po
> 1
# A file named .pot alone, directories and other names do not count.
$ rm de.po && touch .pot notes.pot.txt && mkdir sub.pot.d
$ voxcreate --no-translator -l fr
2> Created fr.po.

=== several templates or none: the user must say which one
file a.pot <<EOF
msgid "A"
msgstr ""
EOF
file b.pot <<EOF
msgid "B"
msgstr ""
EOF
$ voxcreate --no-translator -l de
2> voxcreate: Found more than one .pot file.
2>            Please specify the input .pot file through the --input option.
2> Try 'voxcreate --help' for more information.
? 1
$ voxcreate --no-translator -l de -i b.pot -o - 2>/dev/null | grep '^msgid "B"'
> msgid "B"
$ mkdir empty && cd empty && voxcreate --no-translator -l de
2> voxcreate: Found no .pot file in the current directory.
2>            Please specify the input .pot file through the --input option.
2> Try 'voxcreate --help' for more information.
? 1
$ ls empty

=== the target locale: -l, else the message locale of the environment, never "C"
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
"Content-Type: text/plain; charset=CHARSET\n"
EOF
$ voxcreate --no-translator
2> voxcreate: You are in a language indifferent environment.  Please set
2>            your LANG environment variable, as described in your system's
2>            documentation.  This is necessary so you can test your translations.
? 1
$ voxcreate --no-translator -l de
2> Created de.po.
unset LC_ALL
$ LANG=C voxcreate --no-translator
2> voxcreate: You are in a language indifferent environment.  Please set
2>            your LANG environment variable, as described in your system's
2>            documentation.  This is necessary so you can test your translations.
? 1
$ voxcreate --no-translator
2> voxcreate: You are in a language indifferent environment.  Please set
2>            your LANG environment variable, as described in your system's
2>            documentation.  This is necessary so you can test your translations.
? 1
$ ls
> app.pot
> de.po
locale pl_PL.UTF-8
env LANG=pl_PL.UTF-8
$ voxcreate --no-translator
2> Created pl.po.
$ grep -e Language -e charset pl.po
> "Content-Type: text/plain; charset=UTF-8\n"
> "Language-Team: none\n"
> "Language: pl\n"
# LC_ALL comes first, then LC_MESSAGES, then LANG.
$ LC_MESSAGES=pt_BR voxcreate --no-translator
2> Created pt_BR.po.
$ LC_ALL=C LC_MESSAGES=pt_BR voxcreate --no-translator
2> voxcreate: You are in a language indifferent environment.  Please set
2>            your LANG environment variable, as described in your system's
2>            documentation.  This is necessary so you can test your translations.
? 1

=== catalog names: the codeset goes, a principal territory goes, other territories and modifiers stay
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
EOF
$ for l in de_DE.UTF-8 pt_BR de_AT de_DE.UTF-8@euro sr_RS@latin pt_PT.ISO-8859-1 zh_CN.GB2312 en_US; do voxcreate --no-translator -l $l 2>&1; done
> Created de.po.
> Created pt_BR.po.
> Created de_AT.po.
> Created de_DE@euro.po.
> Created sr_RS@latin.po.
> Created pt.po.
> Created zh_CN.po.
> Created en_US.po.
$ grep -h '^"Language:' de.po de_DE@euro.po sr_RS@latin.po zh_CN.po
> "Language: de\n"
> "Language: de_DE@euro\n"
> "Language: sr_RS@latin\n"
> "Language: zh_CN\n"

=== an existing catalog under the default name is never overwritten; -o overwrites
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"

msgid "Save"
msgstr ""
EOF
file de.po <<EOF
msgid "Save"
msgstr "Speichern"
EOF
$ voxcreate --no-translator -l de_DE.UTF-8
2> voxcreate: Output file de.po already exists.
2>            Please specify the locale through the --locale option or
2>            the output .po file through the --output-file option.
? 1
= de.po <<EOF
msgid "Save"
msgstr "Speichern"
EOF
$ voxcreate --no-translator -l de -o de.po
2> Created de.po.
$ grep -c Speichern de.po
> 0
? 1
# The test comes before the template is read.
$ voxcreate --no-translator -l de -i missing.pot
2> voxcreate: Output file de.po already exists.
2>            Please specify the locale through the --locale option or
2>            the output .po file through the --output-file option.
? 1

=== standard input and standard output
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"

msgid "Save"
msgstr ""
EOF
< msgid ""
< msgstr ""
< "Project-Id-Version: piped 2.0\n"
< "Content-Type: text/plain; charset=ASCII\n"
$ voxcreate --no-translator -l it -i - -o -
> msgid ""
> msgstr ""
> "Project-Id-Version: piped 2.0\n"
> "Content-Type: text/plain; charset=ASCII\n"
> "Last-Translator: Automatically generated\n"
> "Language-Team: none\n"
> "Language: it\n"
> "MIME-Version: 1.0\n"
> "Content-Transfer-Encoding: 8bit\n"
> "Plural-Forms: nplurals=2; plural=(n != 1);\n"
2> Created -.
? 0
$ ls
> app.pot

=== output syntaxes and page width
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"

msgid "Save the current document under a new name and keep working on it"
msgstr ""
EOF
$ voxcreate --no-translator -l en -o - -w 40 2>/dev/null | sed '1,/^$/d'
> msgid ""
> "Save the current document under a new "
> "name and keep working on it"
> msgstr ""
> "Save the current document under a new "
> "name and keep working on it"
$ voxcreate --no-translator -l en -o - -w 40 --no-wrap 2>/dev/null | sed -n '/^msgid "S/,$p'
> msgid "Save the current document under a new name and keep working on it"
> msgstr "Save the current document under a new name and keep working on it"
# A width without digits is ignored.
$ voxcreate --no-translator -l en -o - --width=x 2>/dev/null | sed -n '/^msgid "S/,$p'
> msgid "Save the current document under a new name and keep working on it"
> msgstr "Save the current document under a new name and keep working on it"
$ voxcreate --no-translator -l en -p -o en.properties 2>/dev/null && grep '^Save' en.properties
> Save\ the\ current\ document\ under\ a\ new\ name\ and\ keep\ working\ on\ it=Save the current document under a new name and keep working on it
$ voxcreate --no-translator -l en --stringtable-output -o - 2>/dev/null | grep '^"Save'
> "Save the current document under a new name and keep working on it" = "Save the current document under a new name and keep working on it";

=== Java properties and NeXTstep strings templates
file app.properties <<EOF
Save=
Open\ file=
EOF
file app.strings <<EOF
"Quit" = "";
EOF
$ voxcreate --no-translator -l de -P -i app.properties -o - 2>/dev/null | grep '^msgid'
> msgid ""
> msgid "Save"
> msgid "Open file"
$ voxcreate --no-translator -l de --stringtable-input -i app.strings -o - 2>/dev/null | grep '^msgid'
> msgid ""
> msgid "Quit"

=== bad input: a template with syntax errors, an output that cannot be created; nothing is written
file bad.pot <<EOF
msgid "unterminated
msgstr ""
EOF
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
EOF
$ voxcreate --no-translator -l de -i bad.pot
2> bad.pot:1: end-of-line within string
2> voxcreate: found 1 fatal error
? 1
$ voxcreate --no-translator -l de -i missing.pot
2> voxcreate: error while opening "missing.pot" for reading: No such file or directory
? 1
$ touch file && voxcreate --no-translator -l de -i app.pot -o file/de.po
2> voxcreate: cannot create output file "file/de.po": Not a directory
? 1
$ ls
> app.pot
> bad.pot
> file

=== an unwritable directory: refused, nothing left behind
# Run as an unprivileged user when the tests run as root.
skip-unless test "$(id -u)" != 0 || command -v setpriv
file app.pot <<EOF
msgid ""
msgstr ""
"Project-Id-Version: app 1.0\n"
EOF
$ mkdir ro && cp app.pot ro/ && chmod 555 ro && chmod 755 .
$ cd ro && if test "$(id -u)" = 0; then setpriv --reuid=65534 --regid=65534 --clear-groups voxcreate --no-translator -l de; else voxcreate --no-translator -l de; fi 2>&1 | sed 's/"[^"]*de.po[^"]*"/NAME/'
> voxcreate: cannot create output file NAME: Permission denied
$ ls -A ro
> app.pot

=== usage errors
$ voxcreate -l de extra
2> voxcreate: too many arguments
? 1
$ voxcreate -i a.pot --input=b.pot
2> voxcreate: at most one input file allowed
2> Try 'voxcreate --help' for more information.
? 1
$ voxcreate --color=sometimes
2> voxcreate: option '--color': invalid argument 'sometimes'
2> Try 'voxcreate --help' for more information.
? 1
$ voxcreate --color=test
2> Try 'voxcreate --help' for more information.
? 1
$ voxcreate -x
2> voxcreate: invalid option -- 'x'
2> Try 'voxcreate --help' for more information.
? 1

=== version and help
$ voxcreate -V -h
> voxcreate (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Ulrich Varga.
$ voxcreate --help extra
> Usage: voxcreate [OPTION]
>
> Creates a new PO file, initializing the meta information with values from the
> user's environment.
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Input file location:
>   -i, --input=INPUTFILE       input POT file
> If no input file is given, the current directory is searched for the POT file.
> If it is -, standard input is read.
>
> Output file location:
>   -o, --output-file=FILE      write output to specified PO file
> If no output file is given, it depends on the --locale option or the user's
> locale setting.  If it is -, the results are written to standard output.
>
> Input file syntax:
>   -P, --properties-input      input file is in Java .properties syntax
>       --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax
>
> Output details:
>   -l, --locale=LL_CC          set target locale
>       --no-translator         assume the PO file is automatically generated
>       --color                 use colors and other text attributes always
>       --color=WHEN            use colors and other text attributes if WHEN.
>                               WHEN may be 'always', 'never', 'auto', or 'html'.
>       --style=STYLEFILE       specify CSS style rule file for --color
>   -p, --properties-output     write out a Java .properties file
>       --stringtable-output    write out a NeXTstep/BRENXstep .strings file
>   -w, --width=NUMBER          set output page width
>       --no-wrap               do not break long message lines, longer than
>                               the output page width, into several lines
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.
