# voxcompile --java/--java2 then voxdecompile --java: the catalog comes back
# through the helper class brenx.voxlate.DumpResource, sorted by key.

=== both layouts: header, context, plural forms, escapes, characters beyond U+FFFF
skip-unless command -v javac && command -v java && test -f "$BINDIR/../share/voxlate.jar"
file a.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "hello"
msgstr "hallo"

msgctxt "menu"
msgid "file"
msgstr "Datei \"q\" \\ 😀 é\ttab"

msgid "one"
msgid_plural "many"
msgstr[0] "eins"
msgstr[1] "viele"

msgid "Aa"
msgstr "gleicher Hash wie BB"

msgid "BB"
msgstr "gleicher Hash wie Aa"
EOF
file expected.po <<EOF
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Aa"
msgstr "gleicher Hash wie BB"

msgid "BB"
msgstr "gleicher Hash wie Aa"

msgid "hello"
msgstr "hallo"

msgctxt "menu"
msgid "file"
msgstr "Datei \"q\" \\ 😀 é\ttab"

msgid "one"
msgid_plural "many"
msgstr[0] "eins"
msgstr[1] "viele"
EOF
$ voxcompile -j -r com.example.App -l de -d one a.po && voxcompile --java2 -r com.example.App -l de -d two a.po && find one two -name '*.class' | sort && ls -A .tmp
> one/com/example/App_de.class
> two/com/example/App_de$1.class
> two/com/example/App_de.class
$ export VOXLATEJAR="$BINDIR/../share/voxlate.jar" JAVA=java; CLASSPATH=one voxdecompile --java -r com.example.App -l de -o one.po && CLASSPATH=two voxdecompile -j -r com.example.App -l de -o two.po && cmp expected.po one.po && cmp expected.po two.po

=== no -r dumps the bundle Messages; no -l the class without locale suffix
skip-unless command -v javac && command -v java && test -f "$BINDIR/../share/voxlate.jar"
file a.po <<EOF
msgid "a"
msgstr "x"
EOF
$ voxcompile --java2 -d cls a.po && voxcompile --java2 -l fr -d cls a.po && ls cls
> Messages$1.class
> Messages.class
> Messages_fr$1.class
> Messages_fr.class
$ export VOXLATEJAR="$BINDIR/../share/voxlate.jar" JAVA=java CLASSPATH=cls; voxdecompile --java && voxdecompile -j -l fr -p
> msgid "a"
> msgstr "x"
> a=x

=== input in another charset is converted to UTF-8 first
skip-unless command -v javac && command -v java && test -f "$BINDIR/../share/voxlate.jar"
file -e a.po <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=ISO-8859-1\\n"

msgid "gr\xfc\xdf"
msgstr "\xe9t\xe9"
EOF
$ voxcompile --java -d cls a.po && VOXLATEJAR="$BINDIR/../share/voxlate.jar" CLASSPATH=cls voxdecompile --java
> msgid ""
> msgstr "Content-Type: text/plain; charset=UTF-8\n"
>
> msgid "grüß"
> msgstr "été"

=== many messages: initialisers in parts, every message found again
skip-unless command -v javac && command -v java && test -f "$BINDIR/../share/voxlate.jar"
file make.sh <<EOF
i=1; while [ $i -le 3001 ]; do printf 'msgid "m%d"\nmsgstr "t%d"\n\n' $i $i; i=$((i+1)); done > m.po
EOF
$ sh make.sh && voxcompile -j -d one m.po && voxcompile --java2 -d two m.po && export VOXLATEJAR="$BINDIR/../share/voxlate.jar"; CLASSPATH=one voxdecompile -j -s -o one.po && CLASSPATH=two voxdecompile -j -s -o two.po && cmp one.po two.po && grep -c '^msgid' one.po && grep -A1 'msgid "m2999"' two.po
> 3001
> msgid "m2999"
> msgstr "t2999"

=== a class that does not load: the helper's failure ends the program
skip-unless command -v java && test -f "$BINDIR/../share/voxlate.jar"
$ VOXLATEJAR="$BINDIR/../share/voxlate.jar" JAVA=java CLASSPATH=. voxdecompile --java -r Nothing -l de
2> DumpResource: cannot load Nothing_de: java.lang.ClassNotFoundException: Nothing_de
2> voxdecompile: java subprocess failed with exit code 1
? 1

=== a class that is not a resource bundle
skip-unless command -v javac && command -v java && test -f "$BINDIR/../share/voxlate.jar"
file Plain.java <<EOF
public class Plain { }
EOF
$ javac -d . Plain.java && VOXLATEJAR="$BINDIR/../share/voxlate.jar" JAVA=java CLASSPATH=. voxdecompile --java -r Plain
2> DumpResource: Plain is not a resource bundle
2> voxdecompile: java subprocess failed with exit code 1
? 1

=== no virtual machine
$ mkdir empty && PATH="$PWD/empty:$BINDIR" voxdecompile --java
2> voxdecompile: Java virtual machine not found, try setting $JAVA
? 1
