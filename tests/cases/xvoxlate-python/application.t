# A Python application's sources and its GtkBuilder files in one
# template, with the options a Python project passes: a message found in
# both with every position, and the Python comment and flags kept.

=== a small PyGObject application
file FILELIST <<EOF
lib/app/window.py
lib/app/about.py
share/window.ui
EOF
file lib/app/window.py <<EOF
from app.i18n import _, nvoxlate


class Window:
    def update(self, n):
        # I18N: shown in the title bar
        self.set_title(_("Device manager"))
        self.status.set_text(nvoxlate("%(count)d device", "%(count)d devices", n) % {"count": n})
        self.label.set_markup(f"<b>{_('Receiver')}</b>")
        self.tooltip = _("Pairing {name}").format(name=self.name)
EOF
file lib/app/about.py <<EOF
# -*- coding: utf-8 -*-
ABOUT = _("Logitech devices — manager")
EOF
file share/window.ui <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<interface>
  <object class="GtkWindow" id="window">
    <property name="title" translatable="yes">Device manager</property>
    <child>
      <object class="GtkLabel">
        <property name="label" translatable="yes" comments="Column header">Receiver</property>
      </object>
    </child>
  </object>
</interface>
EOF
$ xvoxlate --package-name=app --from-code=UTF-8 --sort-by-file --add-comments=I18N -f FILELIST -o app.pot
$ sed -n '/^#: /,$p' app.pot
> #: lib/app/about.py:2
> msgid "Logitech devices — manager"
> msgstr ""
>
> #. I18N: shown in the title bar
> #: lib/app/window.py:7 share/window.ui:4
> msgid "Device manager"
> msgstr ""
>
> #: lib/app/window.py:8
> #, python-format
> msgid "%(count)d device"
> msgid_plural "%(count)d devices"
> msgstr[0] ""
> msgstr[1] ""
>
> #. Column header
> #: lib/app/window.py:9 share/window.ui:7
> msgid "Receiver"
> msgstr ""
>
> #: lib/app/window.py:10
> #, python-brace-format
> msgid "Pairing {name}"
> msgstr ""
