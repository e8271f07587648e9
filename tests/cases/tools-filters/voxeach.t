# voxeach: a command run once per translation form, with the VOXEACH_
# variables; the highest exit status wins; the built-in command 0.

=== --help and --version
$ voxeach --help
> Usage: voxeach [OPTION] COMMAND [COMMAND-OPTION]
>
> Applies a command to all translations of a translation catalog.
> The COMMAND can be any program that reads a translation from standard
> input.  It is invoked once for each translation.  Its output becomes
> voxeach's output.  voxeach's return code is the maximum return code
> across all invocations.
>
> A special builtin command called '0' outputs the translation, followed by a
> null byte.  The output of "voxeach 0" is suitable as input for "xargs -0".
>
> Mandatory arguments to long options are mandatory for short options too.
>
> Input file location:
>   -i, --input=INPUTFILE       input PO file
>   -D, --directory=DIRECTORY   add DIRECTORY to list for input files search
> If no input file is given or if it is -, standard input is read.
>
> Input file syntax:
>   -P, --properties-input      input file is in Java .properties syntax
>       --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>
> Report bugs to <bugs@voxlate.brenx.example>.
$ voxeach --version 0
> voxeach (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Tomas Ferrer.

=== usage errors
$ voxeach < /dev/null
2> voxeach: missing command name
? 1
$ voxeach -i a.po -i b.po cat
2> voxeach: at most one input file allowed
2> Try 'voxeach --help' for more information.
? 1
$ voxeach -o out cat
2> voxeach: invalid option -- 'o'
2> Try 'voxeach --help' for more information.
? 1

=== the built-in 0: every form with its NUL, header and untranslated entries included
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "file"
msgid_plural "files"
msgstr[0] "datoteka"
msgstr[1] "datoteke"

msgid "untranslated"
msgstr ""

msgid "last"
msgstr "zadnji"
EOF
$ voxeach -i a.po 0 | tr '\000\n' '@|'
> Content-Type: text/plain; charset=UTF-8|@datoteka@datoteke@@zadnji@
>noeol
$ voxeach -i a.po 0 ignored arguments | tr '\000\n' '@|'
> Content-Type: text/plain; charset=UTF-8|@datoteka@datoteke@@zadnji@
>noeol
$ voxeach < a.po 0 | xargs -0 printf '[%s]'
> [Content-Type: text/plain; charset=UTF-8
> ][datoteka][datoteke][][zadnji]
>noeol
$ voxeach -i a.po 0 > /dev/full
2> voxeach: write to stdout failed: No space left on device
? 1

=== the VOXEACH_ variables and one run per form, in catalog order
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#| msgctxt "was"
#| msgid "old"
msgctxt "menu"
msgid "Open"
msgstr "Otvori"

msgid "one"
msgid_plural "many"
msgstr[0] "jedan"
msgstr[1] "mnogo"
EOF
file show.sh <<EOF
printf '%s|%s|%s|%s|%s|%s|%s|%s: %s\n' "$VOXEACH_MSGID" "${VOXEACH_MSGCTXT-none}" \
  "${VOXEACH_MSGID_PLURAL-none}" "${VOXEACH_PLURAL_FORM-none}" "$VOXEACH_LOCATION" \
  "${VOXEACH_PREV_MSGCTXT-none}" "${VOXEACH_PREV_MSGID-none}" \
  "${VOXEACH_PREV_MSGID_PLURAL-none}" "$(cat)"
EOF
$ voxeach -i a.po sh show.sh
> |none|none|none|a.po:1|none|none|none: Content-Type: text/plain; charset=UTF-8
> Open|menu|none|none|a.po:8|was|old|none: Otvori
> one|none|many|0|a.po:11|none|none|none: jedan
> one|none|many|1|a.po:11|none|none|none: mnogo

=== the exit status is the highest of all runs; options after the command are its own
file a.po <<EOF
msgid "a"
msgstr "0"

msgid "b"
msgstr "3"

msgid "c"
msgstr "1"
EOF
$ voxeach -i a.po sh -c 'exit $(cat)'
? 3
$ voxeach -i a.po sh -c 'read n; echo "run $n"; exit $n' -i ignored
> run 0
> run 3
> run 1
? 3
$ voxeach -i a.po true
$ voxeach -i a.po sh -c 'yes | head -n 1'
> y
> y
> y
$ voxeach -i a.po printf '<%s>' -i
>noeol
> <-i><-i><-i>

=== a command that cannot be run or dies ends the tool
file a.po <<EOF
msgid "a"
msgstr "x"

msgid "b"
msgstr "y"
EOF
$ voxeach -i a.po no-such-command-here
2> voxeach: no-such-command-here subprocess failed: No such file or directory
? 1
$ voxeach -i a.po sh -c 'cat; kill -9 $$'
>noeol
> x
2> voxeach: sh subprocess got fatal signal 9
? 1

=== properties and strings input
file a.properties <<EOF
k=value
EOF
file a.strings <<EOF
"k" = "other";
EOF
$ voxeach -P -i a.properties 0 | tr '\000' '@'
> value@
>noeol
$ mkdir d && mv a.strings d && voxeach --stringtable-input -D d -i a.strings cat
>noeol
> other
