# The root element decides the dialect; any other root is reported and
# the file yields nothing, without failing the run.

=== a root element of another name
file other.ui <<EOF
<?xml version="1.0"?>
<!-- a comment -->

<gresources>
  <property translatable="yes">Not extracted</property>
  <label>Not extracted</label>
</gresources>
EOF
file good.ui <<EOF
<interface><property translatable="yes">Extracted</property></interface>
EOF
$ xvoxlate --omit-header -o - other.ui good.ui
2> other.ui:4: The root element <gresources> is not allowed in a valid Glade file
> #: good.ui:1
> msgid "Extracted"
> msgstr ""

=== roots are case-sensitive
file upper.glade <<EOF
<Interface><property translatable="yes">x</property></Interface>
EOF
$ xvoxlate --omit-header --force-po -o - upper.glade
2> upper.glade:1: The root element <Interface> is not allowed in a valid Glade file
