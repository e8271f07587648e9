# GtkBuilder files (root "interface"): any element marked
# translatable="yes" holds a message, with its context and comments
# attributes; XML comments right before it become extracted comments.

=== translatable elements with context and comments; the others yield nothing
file window.ui <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <requires lib="gtk" version="4.0"/>
  <object class="GtkWindow" id="main">
    <property name="title" translatable="yes" context="window" comments="The main title">Viewer</property>
    <property name="icon-name" translatable="no">viewer</property>
    <property name="tooltip-text">Not marked</property>
    <child>
      <object class="GtkButton">
        <property name="label" translatable="yes" comments="line one&#10;line two">_Open &amp; show</property>
        <property name="tooltip-markup" translatable="yes"><![CDATA[<b>Bold</b> text]]></property>
        <property name="label" translatable="yes"></property>
      </object>
    </child>
    <menu id="m">
      <item>
        <attribute name="label" translatable="yes" context="menu">Quit</attribute>
      </item>
    </menu>
  </object>
</interface>
EOF
$ xvoxlate --omit-header -o - window.ui
> #. The main title
> #: window.ui:5
> msgctxt "window"
> msgid "Viewer"
> msgstr ""
>
> #. line one
> #. line two
> #: window.ui:10
> msgid "_Open & show"
> msgstr ""
>
> #: window.ui:11
> msgid "<b>Bold</b> text"
> msgstr ""
>
> #: window.ui:17
> msgctxt "menu"
> msgid "Quit"
> msgstr ""

=== a translatable element that holds child elements is not extracted
file nested.ui <<EOF
<interface>
  <object class="GtkLabel" translatable="yes">outer <b>inner</b> text</object>
  <property translatable="yes">
    multi-line
    text kept as it is
  </property>
</interface>
EOF
$ xvoxlate --omit-header -o - nested.ui
> #: nested.ui:3
> msgid ""
> "\n"
> "    multi-line\n"
> "    text kept as it is\n"
> "  "
> msgstr ""

=== XML comments reach the next element only when it is extracted
file c.ui <<EOF
<interface>
  <!-- TRANSLATORS: shown in the header bar
       keep it short   -->
  <property name="title" translatable="yes">Title</property>
  <!-- dropped at the next start tag -->
  <object class="GtkBox">
    <property name="label" translatable="yes">Box label</property>
  </object>
  <!-- dropped at the end tag of the object -->
</interface>
EOF
$ xvoxlate --omit-header -c -o - c.ui
> #. TRANSLATORS: shown in the header bar
> #. keep it short
> #: c.ui:4
> msgid "Title"
> msgstr ""
>
> #: c.ui:7
> msgid "Box label"
> msgstr ""
$ xvoxlate --omit-header -cTRANSLATORS: -o - c.ui
> #. TRANSLATORS: shown in the header bar
> #. keep it short
> #: c.ui:4
> msgid "Title"
> msgstr ""
>
> #: c.ui:7
> msgid "Box label"
> msgstr ""
$ xvoxlate --omit-header -o - c.ui
> #: c.ui:4
> msgid "Title"
> msgstr ""
>
> #: c.ui:7
> msgid "Box label"
> msgstr ""

=== a comment after the root of one file does not reach the next file
file a.ui <<EOF
<interface><property translatable="yes">A</property></interface>
<!-- trailing comment of a.ui -->
EOF
file b.ui <<EOF
<interface><property translatable="yes">B</property></interface>
EOF
$ xvoxlate --omit-header -c -o - a.ui b.ui
> #: a.ui:1
> msgid "A"
> msgstr ""
>
> #: b.ui:1
> msgid "B"
> msgstr ""

=== a message found in two files and twice in one keeps every position and its comment once
file a.ui <<EOF
<interface>
  <!-- shared -->
  <property translatable="yes">Close</property>
  <!-- shared -->
  <property translatable="yes">Close</property>
</interface>
EOF
file b.ui <<EOF
<interface><property translatable="yes" context="dialog">Close</property>
<property translatable="yes">Close</property></interface>
EOF
$ xvoxlate --omit-header -c -o - a.ui b.ui
> #. shared
> #: a.ui:3 a.ui:5 b.ui:2
> msgid "Close"
> msgstr ""
>
> #: b.ui:1
> msgctxt "dialog"
> msgid "Close"
> msgstr ""

=== the document's declared encoding decides; --from-code does not apply
file -e latin1.ui <<EOF
<?xml version="1.0" encoding="ISO-8859-1"?>\n<interface><property translatable="yes">caf\xe9</property></interface>
EOF
file utf8.ui <<EOF
<interface><property translatable="yes">naïve</property></interface>
EOF
$ xvoxlate --from-code=ISO-8859-1 -o - latin1.ui utf8.ui | sed -n -e '/charset/p' -e '/^#:/,$p'
> "Content-Type: text/plain; charset=UTF-8\n"
> #: latin1.ui:2
> msgid "café"
> msgstr ""
>
> #: utf8.ui:1
> msgid "naïve"
> msgstr ""

=== -x keeps a message out; -k and -a do not change GtkBuilder files
file x.po <<EOF
msgid "Hidden"
msgstr ""
EOF
file x.ui <<EOF
<interface>
  <property translatable="yes">Hidden</property>
  <property translatable="yes">Shown</property>
  <label>not a GtkBuilder message</label>
</interface>
EOF
$ xvoxlate --omit-header -x x.po -a -k -klabel -o - x.ui
> #: x.ui:3
> msgid "Shown"
> msgstr ""
