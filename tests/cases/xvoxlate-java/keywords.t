# Keywords of the Java scanner: the default methods of VoxlateResource
# and of any object, dotted names matched whole and by their suffixes,
# -k, -a, and the java-format flags.

=== the default keywords, with contexts and plurals
file A.java <<EOF
class A {
  void f (java.util.ResourceBundle b, int n) {
    s = VoxlateResource.voxlate (b, "Hello");
    s = VoxlateResource.nvoxlate (b, "one file", "many files", n);
    s = VoxlateResource.pvoxlate (b, "menu", "Open");
    s = VoxlateResource.npvoxlate (b, "menu", "one item", "many items", n);
    s = i18n.voxlate ("Object hello");
    s = i18n.nvoxlate ("one dog", "many dogs", n);
    s = i18n.pvoxlate ("verb", "Save");
    s = i18n.npvoxlate ("noun", "one save", "many saves", n);
    s = bundle.getString ("key.name");
  }
}
EOF
$ xvoxlate --omit-header -o - A.java
> #: A.java:3
> msgid "Hello"
> msgstr ""
>
> #: A.java:4
> msgid "one file"
> msgid_plural "many files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.java:5
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: A.java:6
> msgctxt "menu"
> msgid "one item"
> msgid_plural "many items"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.java:7
> msgid "Object hello"
> msgstr ""
>
> #: A.java:8
> msgid "one dog"
> msgid_plural "many dogs"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.java:9
> msgctxt "verb"
> msgid "Save"
> msgstr ""
>
> #: A.java:10
> msgctxt "noun"
> msgid "one save"
> msgid_plural "many saves"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.java:11
> msgid "key.name"
> msgstr ""

=== a package path before the class matches through the suffix; other classes match by the method
file B.java <<EOF
s = org.brenx.voxlate.VoxlateResource.voxlate (b, "through the package");
s = Other.voxlate (b, "bundle argument");
s = voxlate ("plain call");
s = a.b.c.getString ("deep object");
s = VoxlateResource . voxlate (b, "spaced dots");
s = VoxlateResource.
      voxlate (b, "dot at line end");
s = VoxlateResource.voxlate. (b, "dot before the parenthesis");
EOF
$ xvoxlate --omit-header -o - B.java
> #: B.java:1
> msgid "through the package"
> msgstr ""
>
> #: B.java:3
> msgid "plain call"
> msgstr ""
>
> #: B.java:4
> msgid "deep object"
> msgstr ""
>
> #: B.java:5
> msgid "spaced dots"
> msgstr ""
>
> #: B.java:7
> msgid "dot at line end"
> msgstr ""

=== -k adds keywords, dotted ones too; -k alone drops the defaults
file C.java <<EOF
s = tr ("first");
s = Messages.get (2, "second");
s = voxlate ("default");
s = other.get ("not Messages");
s = x.Messages.get (2, "suffix of a longer name");
EOF
$ xvoxlate --omit-header -o - --keyword=tr -kMessages.get:2 C.java
> #: C.java:1
> msgid "first"
> msgstr ""
>
> #: C.java:2
> msgid "second"
> msgstr ""
>
> #: C.java:3
> msgid "default"
> msgstr ""
>
> #: C.java:5
> msgid "suffix of a longer name"
> msgstr ""
$ xvoxlate --omit-header -o - -k -ktr C.java
> #: C.java:1
> msgid "first"
> msgstr ""
$ xvoxlate --omit-header -o - -k C.java
2> xvoxlate: xvoxlate cannot work without keywords to look for
2> Try 'xvoxlate --help' for more information.
? 1

=== -a extracts every string, with the comments before it
file D.java <<EOF
// first comment
x = "one";
y = f ("two" + "three", 'c');
EOF
$ xvoxlate --omit-header -o - -a -c D.java
> #. first comment
> #: D.java:2
> msgid "one"
> msgstr ""
>
> #: D.java:3
> msgid "twothree"
> msgstr ""

=== java-format: MessageFormat calls, the pass-through of the default keywords, --flag
file E.java <<EOF
s = MessageFormat.format (voxlate ("{0} files in {1}"), n, dir);
s = MessageFormat.format (voxlate ("no placeholders"), n);
s = java.text.MessageFormat.format ("{0} direct", n);
s = voxlate ("{0} guessed");
s = MessageFormat.format (voxlate ("{0"));
s = myFormat (voxlate ("no braces, through --flag"));
s = new MessageFormat (voxlate ("{1} constructed"));
EOF
$ xvoxlate --omit-header -o - E.java
2> E.java:5: warning: Although being used in a format string position, the msgid is not a valid Java format string. Reason: The string ends in the middle of a directive.
> #: E.java:1
> #, java-format
> msgid "{0} files in {1}"
> msgstr ""
>
> #: E.java:2
> #, java-format
> msgid "no placeholders"
> msgstr ""
>
> #: E.java:4
> #, java-format
> msgid "{0} guessed"
> msgstr ""
>
> #: E.java:5
> msgid "{0"
> msgstr ""
>
> #: E.java:6
> msgid "no braces, through --flag"
> msgstr ""
>
> #: E.java:7
> #, java-format
> msgid "{1} constructed"
> msgstr ""
$ xvoxlate --omit-header -o - --flag=myFormat:1:java-format E.java 2>/dev/null | grep -B 1 "through --flag"
> #, java-format
> msgid "no braces, through --flag"
$ xvoxlate --omit-header -o - --flag=voxlate:1:no-java-format E.java
> #: E.java:1
> #, no-java-format
> msgid "{0} files in {1}"
> msgstr ""
>
> #: E.java:2
> #, no-java-format
> msgid "no placeholders"
> msgstr ""
>
> #: E.java:4
> #, no-java-format
> msgid "{0} guessed"
> msgstr ""
>
> #: E.java:5
> #, no-java-format
> msgid "{0"
> msgstr ""
>
> #: E.java:6
> #, no-java-format
> msgid "no braces, through --flag"
> msgstr ""
>
> #: E.java:7
> #, no-java-format
> msgid "{1} constructed"
> msgstr ""
