# Glade 2 files (root "glade-interface"): property and atkproperty
# elements marked translatable="yes" hold messages; context="yes" means
# the text is CONTEXT|MSGID; the description of an atkaction is filed at
# once.

=== translatable properties, comments, contexts and accessibility texts
file dialog.glade <<EOF
<?xml version="1.0" standalone="no"?>
<!DOCTYPE glade-interface SYSTEM "glade-2.0.dtd">
<glade-interface>
  <widget class="GtkDialog" id="dialog">
    <property name="title" translatable="yes" comments="note">Preferences</property>
    <property name="visible" translatable="no">True</property>
    <property name="label" translatable="yes" context="yes">menu|_Open</property>
    <property name="label" translatable="yes" context="no">a|b</property>
    <child>
      <widget class="GtkLabel" id="l">
        <property name="label" translatable="yes" context="yes" comments="unused">No context here</property>
        <accessibility>
          <!-- before the action -->
          <atkaction action_name="click" description="Activates the label"/>
          <atkaction action_name="press" description=""/>
          <atkproperty name="AtkObject::accessible-name" translatable="yes" comments="screen readers">Label</atkproperty>
          <atkrelation target="x" type="labelled-by"/>
        </accessibility>
      </widget>
    </child>
    <label translatable="yes">not a property</label>
  </widget>
</glade-interface>
EOF
$ xvoxlate --omit-header -c -o - dialog.glade
2> dialog.glade:11: Missing context for the string extracted from 'property' element
> #. note
> #: dialog.glade:5
> msgid "Preferences"
> msgstr ""
>
> #: dialog.glade:7
> msgctxt "menu"
> msgid "_Open"
> msgstr ""
>
> #: dialog.glade:8
> msgid "a|b"
> msgstr ""
>
> #. before the action
> #: dialog.glade:14
> msgid "Activates the label"
> msgstr ""
>
> #. screen readers
> #: dialog.glade:16
> msgid "Label"
> msgstr ""

=== only the first bar separates the context
file bars.glade <<EOF
<glade-interface>
<property translatable="yes" context="yes">a|b|c</property>
<property translatable="yes" context="yes">|no context</property>
<property translatable="yes" context="yes">empty msgid|</property>
</glade-interface>
EOF
$ xvoxlate --omit-header -o - bars.glade
> #: bars.glade:2
> msgctxt "a"
> msgid "b|c"
> msgstr ""
>
> #: bars.glade:3
> msgctxt ""
> msgid "no context"
> msgstr ""
>
> #: bars.glade:4
> msgctxt "empty msgid"
> msgid ""
> msgstr ""
