# YCP marks messages with "_(" only: the first literal inside is the
# msgid, a literal after the first comma the plural; adjacent literals
# inside are joined.  There are no keywords: -k and -a change nothing,
# --flag does.

=== the construct with a msgid, with a plural, and what it ignores
file c.ycp <<EOF
{
  _("Hello");
  _ ("blank before the parenthesis");
  _("%1 file", "%1 files", n);
  _("msgid", "plural", "third", n);
  _(x, "after another first argument");
  _("a" "b" "c");
  f (_("nested"), "plain");
  _(f ("x"), "y");
  _("line\nbreak\ttab\\ \"quote\" \q end \
continued");
}
EOF
$ xvoxlate --omit-header -o - c.ycp
> #: c.ycp:2
> msgid "Hello"
> msgstr ""
>
> #: c.ycp:4
> #, ycp-format
> msgid "%1 file"
> msgid_plural "%1 files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.ycp:5
> msgid "msgid"
> msgid_plural "plural"
> msgstr[0] ""
> msgstr[1] ""
>
> #: c.ycp:7
> msgid "abc"
> msgstr ""
>
> #: c.ycp:8
> msgid "nested"
> msgstr ""
>
> #: c.ycp:10
> msgid ""
> "line\n"
> "break\ttab\\ \"quote\" q end continued"
> msgstr ""

=== sformat and the y2 logging calls give ycp-format; --flag adds more; -k and -a change nothing
file f.ycp <<EOF
s = sformat (_("no directive"), 1);
y2error (_("logged"));
mine (_("by --flag"));
other (_("none"));
t = "not marked";
EOF
$ xvoxlate --omit-header -o - --flag=mine:1:ycp-format f.ycp
> #: f.ycp:1
> #, ycp-format
> msgid "no directive"
> msgstr ""
>
> #: f.ycp:2
> #, ycp-format
> msgid "logged"
> msgstr ""
>
> #: f.ycp:3
> #, ycp-format
> msgid "by --flag"
> msgstr ""
>
> #: f.ycp:4
> msgid "none"
> msgstr ""
$ xvoxlate --omit-header -o - --flag=mine:1:ycp-format f.ycp > plain.po && xvoxlate --omit-header -o - --flag=mine:1:ycp-format -k -kother -a f.ycp | cmp - plain.po && echo same
> same

=== comments: "#" only at the start of a line, "//" and block comments
file k.ycp <<EOF
{
    # TRANSLATORS: greeting  
    _("Hello");
    x = 1; # not a comment
    _("Hash in the middle");
    // slash comment
    _("Slash");
    /* block
       comment */
    _("Block");
    # dropped
    y = 2;
    _("No comment");
}
EOF
$ xvoxlate --omit-header -o - -c k.ycp
> #. TRANSLATORS: greeting  
> #: k.ycp:3
> msgid "Hello"
> msgstr ""
>
> #: k.ycp:5
> msgid "Hash in the middle"
> msgstr ""
>
> #. slash comment
> #: k.ycp:7
> msgid "Slash"
> msgstr ""
>
> #. block
> #. comment
> #: k.ycp:10
> msgid "Block"
> msgstr ""
>
> #: k.ycp:13
> msgid "No comment"
> msgstr ""

=== CR LF line ends read like LF ones: comment lines keep no carriage return
file -e w.ycp <<EOF
{\r
  # TRANSLATORS: hash\r
  _("Hash");\r
  // slash\r
  _("Slash");\r
  /* block\r
     two */\r
  _("Block");\r
}\r
EOF
$ xvoxlate --omit-header -o - -c w.ycp
> #. TRANSLATORS: hash
> #: w.ycp:3
> msgid "Hash"
> msgstr ""
>
> #. slash
> #: w.ycp:5
> msgid "Slash"
> msgstr ""
>
> #. block
> #. two
> #: w.ycp:8
> msgid "Block"
> msgstr ""
