# --flag: the grammar, and the format flags that keyword positions give
# (--debug shows whether a flag was declared or guessed).

=== syntax errors are fatal
file a.c <<EOF
EOF
$ xvoxlate --flag=f:0:c-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:0:c-format
? 1
$ xvoxlate --flag=f:1x:c-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1x:c-format
? 1
$ xvoxlate --flag=:1:c-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: :1:c-format
? 1
$ xvoxlate --flag=f::c-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f::c-format
? 1
$ xvoxlate --flag=f:1:c a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1:c
? 1
$ xvoxlate --flag=f:1:pass-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1:pass-format
? 1
$ xvoxlate --flag=f:1:cobol-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1:cobol-format
? 1
$ xvoxlate --flag=f:1:C-format a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1:C-format
? 1
$ xvoxlate --flag=f:1 a.c
2> xvoxlate: A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: f:1
? 1

=== accepted forms that change nothing here
file a.c <<EOF
voxlate("%d x");
EOF
$ xvoxlate --debug --flag=f:1:smalltalk-format --flag=f:1:pascal-format --flag=a:b:1:c-format --flag=f:2:qt-plural-format --omit-header -o - a.c
> #: a.c:1
> #, possible-c-format
> msgid "%d x"
> msgstr ""

=== declared, guessed, refused and invalid format strings
file f.c <<EOF
myprintf(voxlate("%d items"));
myprintf(voxlate("100% %y"));
puts(voxlate("%d plain"));
nof(voxlate("%d never"));
puts(voxlate("50% %y"));
EOF
$ xvoxlate --debug --flag=myprintf:1:c-format --flag=nof:1:no-c-format --omit-header -o - f.c
2> f.c:2: warning: Although being used in a format string position, the msgid is not a valid C format string. Reason: In the directive number 1, the character '%' is not a valid conversion specifier.
> #: f.c:1
> #, c-format
> msgid "%d items"
> msgstr ""
>
> #: f.c:2
> #, impossible-c-format
> msgid "100% %y"
> msgstr ""
>
> #: f.c:3
> #, possible-c-format
> msgid "%d plain"
> msgstr ""
>
> #: f.c:4
> #, no-c-format
> msgid "%d never"
> msgstr ""
>
> #: f.c:5
> #, impossible-c-format
> msgid "50% %y"
> msgstr ""

=== a declared flag wins over a guess on later occurrences
file f.c <<EOF
puts(voxlate("%d items"));
myprintf(voxlate("%d items"));
EOF
$ xvoxlate --debug --flag=myprintf:1:c-format --omit-header -o - f.c
> #: f.c:1 f.c:2
> #, possible-c-format
> msgid "%d items"
> msgstr ""

=== a declared flag is checked when a later occurrence has a format context
file f.c <<EOF
/* xvoxlate: c-format */
voxlate("%y");
EOF
file g.c <<EOF
printf(voxlate("%y"));
EOF
$ xvoxlate --debug --omit-header -o - f.c
> #: f.c:2
> #, c-format
> msgid "%y"
> msgstr ""
$ xvoxlate --debug --omit-header -o - f.c g.c
2> g.c:1: warning: Although declared as such, the msgid is not a valid C format string. Reason: In the directive number 1, the character 'y' is not a valid conversion specifier.
> #: f.c:2 g.c:1
> #, impossible-c-format
> msgid "%y"
> msgstr ""
