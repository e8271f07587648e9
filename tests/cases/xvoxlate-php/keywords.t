# PHP keywords, format flags (php-format through printf and sprintf, and
# --flag), brackets, comments, -k and -a.

=== the default keywords; brackets nest like parentheses
file k.php <<EOF
<?php
echo _('Hello');
echo voxlate("Plain");
echo dvoxlate("dom", "Domain");
echo dcnvoxlate("dom", "one file", "%d files", $n, LC_MESSAGES);
echo $table[_("in brackets")];
echo f($a[0], _("after brackets"));
echo _(("in extra parentheses"));
echo npvoxlate("not", "a default");
EOF
$ xvoxlate --omit-header -o - k.php
> #: k.php:2
> msgid "Hello"
> msgstr ""
>
> #: k.php:3
> msgid "Plain"
> msgstr ""
>
> #: k.php:4
> msgid "Domain"
> msgstr ""
>
> #: k.php:5
> #, php-format
> msgid "one file"
> msgid_plural "%d files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: k.php:6
> msgid "in brackets"
> msgstr ""
>
> #: k.php:7
> msgid "after brackets"
> msgstr ""

=== printf and sprintf pass php-format through; --flag adds keywords of its own
file f.php <<EOF
<?php
printf(_("no directive"));
echo sprintf(_("%s named"), $x);
echo myfmt(_("mine"));
echo other(_("other"));
EOF
$ xvoxlate --omit-header -o - --flag=myfmt:1:php-format f.php
> #: f.php:2
> #, php-format
> msgid "no directive"
> msgstr ""
>
> #: f.php:3
> #, php-format
> msgid "%s named"
> msgstr ""
>
> #: f.php:4
> #, php-format
> msgid "mine"
> msgstr ""
>
> #: f.php:5
> msgid "other"
> msgstr ""

=== -k and -a
file a.php <<EOF
<?php
_("default");
tr("mine");
$x = "plain" . 'joined';
EOF
$ xvoxlate --omit-header -o - -k -ktr a.php
> #: a.php:3
> msgid "mine"
> msgstr ""
$ xvoxlate --omit-header -o - -a a.php
> #: a.php:2
> msgid "default"
> msgstr ""
>
> #: a.php:3
> msgid "mine"
> msgstr ""
>
> #: a.php:4
> msgid "plainjoined"
> msgstr ""

=== comments: directly before a call they reach it; followed by other code they do not
file c.php <<EOF
<?php
// TRANSLATORS: greeting
echo _("Hello");
# dropped
$x = 1;
echo _("No comment");
/* block
 * comment */
echo _("Block");
EOF
$ xvoxlate --omit-header -o - -c c.php
> #. TRANSLATORS: greeting
> #: c.php:3
> msgid "Hello"
> msgstr ""
>
> #: c.php:6
> msgid "No comment"
> msgstr ""
>
> #. block
> #. * comment
> #: c.php:9
> msgid "Block"
> msgstr ""

=== CR LF line ends read like LF ones: comment lines keep no carriage return
file -e w.php <<EOF
<?php\r
// TRANSLATORS: line\r
echo _("Line");\r
/* block\r
   two */\r
echo _("Block");\r
EOF
$ xvoxlate --omit-header -o - -c w.php
> #. TRANSLATORS: line
> #: w.php:3
> msgid "Line"
> msgstr ""
>
> #. block
> #. two
> #: w.php:6
> msgid "Block"
> msgstr ""
