# Glade 1 files (root "GTK-Interface"): the texts of elements with
# chosen names are messages: label, title, text, format, copyright,
# comments, preview_text and tooltip by default; -k adds a name, -k alone
# drops the defaults, -a takes every element with text.

=== the default element names
file old.glade <<EOF
<?xml version="1.0"?>
<GTK-Interface>
<project>
  <name>demo</name>
</project>
<widget>
  <class>GtkWindow</class>
  <title>Demo window</title>
  <widget>
    <class>GtkLabel</class>
    <label>Hello</label>
    <text>Some text</text>
    <format>%d items</format>
    <copyright>(C) Someone</copyright>
    <comments>A comment</comments>
    <preview_text>abc</preview_text>
    <tooltip>Tip</tooltip>
    <label></label>
    <caption>not a default name</caption>
  </widget>
</widget>
</GTK-Interface>
EOF
$ xvoxlate --omit-header -o - old.glade
> #: old.glade:8
> msgid "Demo window"
> msgstr ""
>
> #: old.glade:11
> msgid "Hello"
> msgstr ""
>
> #: old.glade:12
> msgid "Some text"
> msgstr ""
>
> #: old.glade:13
> msgid "%d items"
> msgstr ""
>
> #: old.glade:14
> msgid "(C) Someone"
> msgstr ""
>
> #: old.glade:15
> msgid "A comment"
> msgstr ""
>
> #: old.glade:16
> msgid "abc"
> msgstr ""
>
> #: old.glade:17
> msgid "Tip"
> msgstr ""

=== -k adds element names; -k alone drops the defaults
file k.glade <<EOF
<GTK-Interface>
<widget><label>Hello</label><caption>Caption</caption><item:1>odd name</item:1></widget>
</GTK-Interface>
EOF
$ xvoxlate --omit-header -kcaption -o - k.glade
> #: k.glade:2
> msgid "Hello"
> msgstr ""
>
> #: k.glade:2
> msgid "Caption"
> msgstr ""
$ xvoxlate --omit-header -k -kcaption -o - k.glade
> #: k.glade:2
> msgid "Caption"
> msgstr ""
# The name is taken as it is, not as a keyword specification.
$ xvoxlate --omit-header -k -kitem:1 -o - k.glade
> #: k.glade:2
> msgid "odd name"
> msgstr ""

=== -a extracts every element with text, only in Glade 1
file a.glade <<EOF
<GTK-Interface>
<widget>
  <class>GtkLabel</class>
  <name>label1</name>
  <empty></empty>
</widget>
</GTK-Interface>
EOF
file a.ui <<EOF
<interface><class>GtkLabel</class></interface>
EOF
$ xvoxlate --omit-header -a -o - a.glade a.ui
> #: a.glade:3
> msgid "GtkLabel"
> msgstr ""
>
> #: a.glade:4
> msgid "label1"
> msgstr ""
