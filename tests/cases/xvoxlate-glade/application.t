# A GTK application's sources in one run: C files, GtkBuilder interface
# files, the desktop entry and the settings schema all go into one
# template, a message found in several of them with every position.

=== the template of a small GTK application
file po/POTFILES <<EOF
src/main.c
src/window.ui
src/prefs.ui
data/org.example.Notes.desktop.in
data/org.example.Notes.gschema.xml
EOF
file src/main.c <<EOF
#include "notes.h"

static void
on_save (GtkWidget *button, gpointer data)
{
  /* TRANSLATORS: shown when the note was written */
  notify (_("Note saved"));
  g_print (nvoxlate ("%d note", "%d notes", n), n);
}

static const char *labels[] = { N_("Quit"), C_("menu", "Preferences") };
EOF
file src/window.ui <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <object class="GtkApplicationWindow" id="window">
    <property name="title" translatable="yes">Notes</property>
    <child type="titlebar">
      <object class="GtkHeaderBar">
        <child>
          <object class="GtkButton" id="save">
            <!-- TRANSLATORS: shown when the note was written -->
            <property name="tooltip-text" translatable="yes">Note saved</property>
          </object>
        </child>
      </object>
    </child>
  </object>
  <menu id="app-menu">
    <section>
      <item>
        <attribute name="label" translatable="yes" context="menu">Preferences</attribute>
      </item>
      <item>
        <attribute name="label" translatable="yes">Quit</attribute>
      </item>
    </section>
  </menu>
</interface>
EOF
file src/prefs.ui <<EOF
<interface>
  <object class="GtkDialog" id="prefs">
    <property name="title" translatable="yes" comments="Window title">Préférences</property>
  </object>
</interface>
EOF
file data/org.example.Notes.desktop.in <<EOF
[Desktop Entry]
Name=Notes
Comment=Write down your notes
Keywords=note;text;
Exec=notes
EOF
file data/org.example.Notes.gschema.xml <<EOF
<schemalist>
  <schema id="org.example.Notes" path="/org/example/Notes/">
    <key name="font" type="s">
      <default l10n="messages">'Sans 12'</default>
      <summary>Font of the notes</summary>
    </key>
  </schema>
</schemalist>
EOF
$ xvoxlate -c -k_ -kN_ -kC_:1c,2 --from-code=UTF-8 --package-name=notes -f po/POTFILES -o po/notes.pot
$ grep -e '^"Project-Id' -e '^"Content-Type' po/notes.pot
> "Project-Id-Version: notes\n"
> "Content-Type: text/plain; charset=UTF-8\n"
$ sed -n '/^#\. TRANSLATORS/,$p' po/notes.pot
> #. TRANSLATORS: shown when the note was written
> #: src/main.c:7 src/window.ui:10
> msgid "Note saved"
> msgstr ""
>
> #: src/main.c:8
> #, c-format
> msgid "%d note"
> msgid_plural "%d notes"
> msgstr[0] ""
> msgstr[1] ""
>
> #: src/main.c:11 src/window.ui:22
> msgid "Quit"
> msgstr ""
>
> #: src/main.c:11 src/window.ui:19
> msgctxt "menu"
> msgid "Preferences"
> msgstr ""
>
> #: src/window.ui:4 data/org.example.Notes.desktop.in:2
> msgid "Notes"
> msgstr ""
>
> #. Window title
> #: src/prefs.ui:3
> msgid "Préférences"
> msgstr ""
>
> #: data/org.example.Notes.desktop.in:3
> msgid "Write down your notes"
> msgstr ""
>
> #: data/org.example.Notes.desktop.in:4
> msgid "note;text;"
> msgstr ""
>
> #: data/org.example.Notes.gschema.xml:4
> msgid "'Sans 12'"
> msgstr ""
>
> #: data/org.example.Notes.gschema.xml:5
> msgid "Font of the notes"
> msgstr ""

=== a Python GTK application: its sources and interface files in one template
file app.py <<EOF
from voxlate import voxlate as _, nvoxlate

class Window:
    def on_open(self):
        # TRANSLATORS: the title of the file chooser
        self.set_title(_("Open File"))
        self.status(nvoxlate("%d file", "%d files", n) % n)
EOF
file window.ui <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <object class="GtkButton" id="open">
    <!-- TRANSLATORS: the title of the file chooser -->
    <property name="label" translatable="yes">Open File</property>
    <property name="tooltip-text" translatable="yes" context="tooltip">Open File</property>
  </object>
</interface>
EOF
file app.desktop <<EOF
[Desktop Entry]
Name=Open File
EOF
$ xvoxlate -c --omit-header -o - app.py window.ui app.desktop
> #. TRANSLATORS: the title of the file chooser
> #: app.py:6 window.ui:5 app.desktop:2
> msgid "Open File"
> msgstr ""
>
> #: app.py:7
> #, python-format
> msgid "%d file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: window.ui:6
> msgctxt "tooltip"
> msgid "Open File"
> msgstr ""
