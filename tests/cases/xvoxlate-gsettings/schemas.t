# Settings schemas: summaries and descriptions with their white space
# collapsed, defaults with an l10n attribute trimmed at both ends and with
# their context; XML comments before them become extracted comments.

=== summaries, descriptions and each form of localised default
file org.example.viewer.gschema.xml <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<schemalist>
  <schema id="org.example.viewer" path="/org/example/viewer/">
    <key name="zoom" type="s">
      <!-- TRANSLATORS: a unit of length -->
      <default l10n="messages" context="unit">
        'pixels'
          indented second line
      </default>
      <summary>
        The   zoom
        unit
      </summary>
      <description>How the	zoom level is   measured.</description>
    </key>
    <key name="title" type="s">
      <default l10n="">'Untitled'  </default>
      <summary context="ignored">Title</summary>
    </key>
    <key name="size" type="i">
      <default>10</default>
      <summary>S    </summary>
    </key>
  </schema>
</schemalist>
EOF
$ xvoxlate --omit-header -c -o - org.example.viewer.gschema.xml
> #. TRANSLATORS: a unit of length
> #: org.example.viewer.gschema.xml:6
> msgctxt "unit"
> msgid ""
> "'pixels'\n"
> "          indented second line"
> msgstr ""
>
> #: org.example.viewer.gschema.xml:10
> msgid "The zoom unit"
> msgstr ""
>
> #: org.example.viewer.gschema.xml:14
> msgid "How the zoom level is measured."
> msgstr ""
>
> #: org.example.viewer.gschema.xml:17
> msgid "'Untitled'"
> msgstr ""
>
> #: org.example.viewer.gschema.xml:18
> msgid "Title"
> msgstr ""
>
> #: org.example.viewer.gschema.xml:22
> msgid "S"
> msgstr ""

=== a comment reaches only a translatable element that follows it directly
file c.gschema.xml <<EOF
<schemalist>
  <!-- dropped at the schema's start tag -->
  <schema id="c">
    <key name="k" type="b">
      <!-- kept
           over two lines -->
      <summary>Kept</summary>
      <!-- dropped at the default's start tag -->
      <default>true</default>
      <description>Plain</description>
    </key>
  </schema>
</schemalist>
EOF
$ xvoxlate --omit-header -c -o - c.gschema.xml
> #. kept
> #. over two lines
> #: c.gschema.xml:7
> msgid "Kept"
> msgstr ""
>
> #: c.gschema.xml:10
> msgid "Plain"
> msgstr ""

=== a blank text without context warns as an empty msgid but is not filed
# Filed, it would merge into the header entry: the header keeps no
# position and no comment.
file blank.gschema.xml <<EOF
<schemalist>
  <schema id="b">
    <key name="k" type="s">
      <!-- a comment for nothing -->
      <description>
      </description>
      <summary>	</summary>
      <default l10n="messages">   </default>
      <default l10n="messages" context="ctx">   </default>
      <summary>After</summary>
    </key>
  </schema>
</schemalist>
EOF
$ xvoxlate -c -o out.pot blank.gschema.xml
2> blank.gschema.xml:5: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                               voxlate("") returns the header entry with
2>                               meta information, not the empty string.
2> blank.gschema.xml:7: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                               voxlate("") returns the header entry with
2>                               meta information, not the empty string.
2> blank.gschema.xml:8: warning: Empty msgid.  It is reserved by BRENX voxlate:
2>                               voxlate("") returns the header entry with
2>                               meta information, not the empty string.
$ sed -n '1,/^msgid ""/p' out.pot | grep '^#[.:]' || echo header without position or comment
> header without position or comment
$ sed -n '/^#: /,$p' out.pot
> #: blank.gschema.xml:9
> msgctxt "ctx"
> msgid ""
> msgstr ""
>
> #: blank.gschema.xml:10
> msgid "After"
> msgstr ""
$ xvoxlate --omit-header -c -o - blank.gschema.xml
> #: blank.gschema.xml:9
> msgctxt "ctx"
> msgid ""
> msgstr ""
>
> #: blank.gschema.xml:10
> msgid "After"
> msgstr ""

=== as for any empty msgid, an exclusion file with a header silences the warning
file x.pot <<EOF
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"
EOF
file blank.gschema.xml <<EOF
<schemalist><summary> </summary><summary>Kept</summary></schemalist>
EOF
$ xvoxlate -x x.pot -o - blank.gschema.xml | sed -n '/^#: /,$p'
> #: blank.gschema.xml:1
> msgid "Kept"
> msgstr ""

=== the XML errors of Glade files, with the same wording
file bad.gschema.xml <<EOF
<schemalist>
  <schema id="x">
    <summary>Never closed
  </schema>
</schemalist>
EOF
file old.po <<EOF
old contents
EOF
$ xvoxlate -o old.po bad.gschema.xml
2> bad.gschema.xml:4:5: mismatched tag
? 1
= old.po <<EOF
old contents
EOF
$ python3 -c "n=200001; print('<schemalist>' + '<a>' * n + '</a>' * n + '</schemalist>')" > deep.gschema.xml
$ xvoxlate -o old.po deep.gschema.xml
2> deep.gschema.xml:1: too deeply nested: more than 200000 levels
? 1

=== -k and -a do not apply to settings schemas
file k.gschema.xml <<EOF
<schemalist><label>not a schema text</label><summary>Summary</summary></schemalist>
EOF
$ xvoxlate --omit-header -a -klabel -o - k.gschema.xml
> #: k.gschema.xml:1
> msgid "Summary"
> msgstr ""
