# PHP files are HTML with embedded code: only the code between an opening
# tag ("<?", "<?php", "<?=", "<%", "<%=", a script tag whose language is
# php) and a closing tag ("?>", "%>", a closing script tag) is scanned.

=== HTML is skipped; each kind of opening and closing tag
file h.php <<EOF
<p>_("text before")</p> << <<?php echo _("after double angle"); ?>
<SCRIPT Language = 'php' > echo _('single quoted'); </script >
<script language=php>echo _("bare");</ script>
<script language="PHP">echo _("upper-case PHP is not php");</script>
<% echo _("asp tags"); %>
<%= _("asp echo") %>
<scriptlanguage="php">_("no blank after script")</script>
<? echo _("short tag") ?> <p>_("html again")</p>
<?php echo _("never closed");
EOF
$ xvoxlate --omit-header -o - h.php
> #: h.php:1
> msgid "after double angle"
> msgstr ""
>
> #: h.php:2
> msgid "single quoted"
> msgstr ""
>
> #: h.php:3
> msgid "bare"
> msgstr ""
>
> #: h.php:5
> msgid "asp tags"
> msgstr ""
>
> #: h.php:6
> msgid "asp echo"
> msgstr ""
>
> #: h.php:8
> msgid "short tag"
> msgstr ""
>
> #: h.php:9
> msgid "never closed"
> msgstr ""

=== a closing tag in a line comment ends the code; in a block comment it does not
file c.php <<EOF
<?php
// note ?> <p>_("html")</p> <?php echo _("code again");
/* block ?> comment */
echo _("after block");
# hash ?>
_("html too")
EOF
$ xvoxlate --omit-header -o - -c c.php
> #. note
> #: c.php:2
> msgid "code again"
> msgstr ""
>
> #. block ?> comment
> #: c.php:4
> msgid "after block"
> msgstr ""

=== HTML holds no code: a comment before it reaches the first call after it, as across blank lines
file t.php <<EOF
<?php // TRANSLATORS: the page title ?>
<html>
<head>
<title><?= _("Title") ?></title>
<?php
// TRANSLATORS: the heading
?>
<h1><?php echo _("Heading"); ?></h1>
<?php f(); ?>
<p><?php echo _("No comment"); ?></p>
EOF
$ xvoxlate --omit-header -o - -c t.php
> #. TRANSLATORS: the page title
> #: t.php:4
> msgid "Title"
> msgstr ""
>
> #. TRANSLATORS: the heading
> #: t.php:8
> msgid "Heading"
> msgstr ""
>
> #: t.php:10
> msgid "No comment"
> msgstr ""
