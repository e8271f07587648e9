# Vala keywords: the defaults (glib-style and separate contexts, plurals,
# no "voxlate"), dotted names, a keyword directly followed by a literal,
# -k, -a, and --flag, which has no effect in Vala sources.

=== the default keywords
file k.vala <<EOF
void main () {
    print (_("Hello"));
    print (GLib._("Dotted"));
    print (dpvoxlate ("dom", "ctx|Open"));
    print (dpvoxlate ("dom", "no context"));
    print (dpvoxlate2 ("dom", "menu", "Save"));
    print (dnvoxlate ("dom", "one file", "%d files", n));
    print (Q_("q"), N_("n"), NC_("verb", "Run"));
    print (voxlate ("not a default keyword"));
    print (_ "without parentheses");
    print (_(("in extra parentheses")));
}
EOF
$ xvoxlate --omit-header -o - k.vala
2> k.vala:5: warning: missing context for keyword 'dpvoxlate'
> #: k.vala:2
> msgid "Hello"
> msgstr ""
>
> #: k.vala:3
> msgid "Dotted"
> msgstr ""
>
> #: k.vala:4
> msgctxt "ctx"
> msgid "Open"
> msgstr ""
>
> #: k.vala:5
> msgid "no context"
> msgstr ""
>
> #: k.vala:6
> msgctxt "menu"
> msgid "Save"
> msgstr ""
>
> #: k.vala:7
> #, c-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.vala:8
> msgid "q"
> msgstr ""
>
> #: k.vala:8
> msgid "n"
> msgstr ""
>
> #: k.vala:8
> msgctxt "verb"
> msgid "Run"
> msgstr ""
>
> #: k.vala:10
> msgid "without parentheses"
> msgstr ""

=== -k without a word drops the defaults; a name with "::" is ignored
file k.vala <<EOF
print (_("default"));
print (voxlate ("mine"));
print (b ("qualified"));
EOF
$ xvoxlate --omit-header -o - -k -kvoxlate -kA::b k.vala
> #: k.vala:2
> msgid "mine"
> msgstr ""

=== -a extracts every ordinary and verbatim literal, never templates
file a.vala <<EOF
var s = "plain\t" + "joined";
var v = """verbatim\t""";
var t = @"template $x";
f ("ctx", "two");
EOF
$ xvoxlate --omit-header -o - -a a.vala
> #: a.vala:1
> msgid "plain\tjoined"
> msgstr ""
>
> #: a.vala:2
> msgid "verbatim\\t"
> msgstr ""
>
> #: a.vala:4
> msgid "ctx"
> msgstr ""
>
> #: a.vala:4
> msgid "two"
> msgstr ""

=== --flag and the printf entry give no format flag in Vala; guessing still does
file f.vala <<EOF
printf (_("plain text"));
myfmt (_("%s named"));
print (_("%d guessed"));
EOF
$ xvoxlate --omit-header -o - --flag=myfmt:1:no-c-format f.vala
> #: f.vala:1
> msgid "plain text"
> msgstr ""
>
> #: f.vala:2
> #, c-format
> msgid "%s named"
> msgstr ""
>
> #: f.vala:3
> #, c-format
> msgid "%d guessed"
> msgstr ""
