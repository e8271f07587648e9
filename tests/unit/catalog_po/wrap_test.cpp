/* The line breaks of new and changed strings, one rule per row: where the
   writer may break a string that does not fit and where it may not, as
   the most recent real catalogs show; and the lines that an unchanged
   string keeps.  Each row is a msgid written alone at a page width that
   forces a decision at the place the rule is about.  */
#include "catalog/layout.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "support/xalloc.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace test_util;

namespace {

/* The lines of the msgid entry of a catalog holding MSGID alone,
   written at WIDTH.  */
std::string
written (const char *msgid, size_t width, bool c_format = false, const char *msgstr = "")
{
  msgdomain_list *mdlp = msgdomain_list_alloc (false);
  mdlp->encoding = po_charset_utf8;
  message_list *mlp = msgdomain_list_sublist (mdlp, MESSAGE_DOMAIN_DEFAULT, true);
  message *mp = message_alloc (nullptr, xstrdup (msgid), nullptr, xstrdup (msgstr),
                               strlen (msgstr) + 1, nullptr);
  if (c_format)
    mp->format_flags[format_c] = yes;
  message_list_append (mlp, mp);
  message_page_width_set (width);
  std::string out = temp_dir () + "/wrap.po";
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  message_page_width_set (79);
  std::string text = read_file (out);
  /* Without the flag line and the msgstr.  */
  if (c_format)
    text.erase (0, text.find ('\n') + 1);
  return text.substr (0, text.find ("\nmsgstr") + 1);
}

struct rule_case
{
  const char *rule;
  const char *msgid;
  size_t width;
  const char *expected;
};

TEST (WrapRules, EachRuleOnASmallCase)
{
  const rule_case rows[] = {
    { "no break between . and a letter: the line breaks at the slash",
      "override the defaults of /etc/login.defs now", 40,
      "msgid \"\"\n\"override the defaults of /etc/\"\n\"login.defs now\"\n" },
    { "no break between : and a letter",
      "text before a placeholder <_:replaceable-1/>", 40,
      "msgid \"\"\n\"text before a placeholder \"\n\"<_:replaceable-1/>\"\n" },
    { "a break between ; and a symbol such as <",
      "--root</option>&nbsp;<replaceable>CHROOT_DIR</replaceable>", 40,
      "msgid \"\"\n\"--root</option>&nbsp;\"\n\"<replaceable>CHROOT_DIR</replaceable>\"\n" },
    { "no break after a hyphen that starts a word",
      "only for the named users (with options -r, -m)", 46,
      "msgid \"\"\n\"only for the named users (with options -r, \"\n\"-m)\"\n" },
    { "a break after the second hyphen of --",
      "the option <option>--user</option>", 28,
      "msgid \"\"\n\"the option <option>--\"\n\"user</option>\"\n" },
    { "no break between a letter and an escaped quote",
      "set it to (\"none\"=disabled)", 24,
      "msgid \"\"\n\"set it to \"\n\"(\\\"none\\\"=disabled)\"\n" },
    { "a break before an escaped quote after a comma",
      "fields separated by \",\".", 27,
      "msgid \"\"\n\"fields separated by \\\",\"\n\"\\\".\"\n" },
    { "a break before ( after a quote and a space",
      "the \"name\" (which can be long)", 21,
      "msgid \"\"\n\"the \\\"name\\\" \"\n\"(which can be long)\"\n" },
    { "no break between a letter and %",
      "plural=n%10>=2 && n%10<=4", 22,
      "msgid \"\"\n\"plural=n%10>=2 && \"\n\"n%10<=4\"\n" },
    { "a break after / before a letter",
      "see /usr/share/doc/package for details", 28,
      "msgid \"\"\n\"see /usr/share/doc/\"\n\"package for details\"\n" },
    { "no break inside ${",
      "insert a reference ${var} here", 27,
      "msgid \"\"\n\"insert a reference \"\n\"${var} here\"\n" },
    { "no break inside $(",
      "insert a command $(cmd) here", 25,
      "msgid \"\"\n\"insert a command \"\n\"$(cmd) here\"\n" },
    { "no break between ] and +",
      "an array a[i]+b[j] sum", 20,
      "msgid \"\"\n\"an array \"\n\"a[i]+b[j] sum\"\n" },
    { "no break between } and an escaped backslash",
      "the path {dir}\\file here", 20,
      "msgid \"\"\n\"the path \"\n\"{dir}\\\\file here\"\n" },
    { "Thai only at spaces",
      "ข้อความภาษาไทยยาว มากมาย", 22,
      "msgid \"\"\n\"ข้อความภาษาไทยยาว \"\n\"มากมาย\"\n" },
    { "a break between two ideographs",
      "新しい値を入力してください", 20,
      "msgid \"\"\n\"新しい値を入力して\"\n\"ください\"\n" },
    { "never a break before an escaped newline",
      "a line that ends in a space \n", 31,
      "msgid \"\"\n\"a line that ends in a \"\n\"space \\n\"\n" },
    { "no opportunity at all: the string stays on its keyword's line",
      "pw_Name:pw_Passwort:pw_UID:pw_GID:pw_Gecos:pw_Verzeichnis:pw_Shell", 40,
      "msgid \"pw_Name:pw_Passwort:pw_UID:pw_GID:pw_Gecos:pw_Verzeichnis:pw_Shell\"\n" },
    { "a line ends after each newline",
      "first\nsecond", 79,
      "msgid \"\"\n\"first\\n\"\n\"second\"\n" },
  };
  for (const rule_case &r : rows)
    EXPECT_EQ (written (r.msgid, r.width), r.expected) << r.rule;
}

TEST (WrapRules, NoBreakInsideACFormatDirective)
{
  /* The algorithm alone would break after "%." (before a symbol).  */
  const char *msgid = "the values of %.*s units";
  EXPECT_EQ (written (msgid, 20, false), "msgid \"\"\n\"the values of %.\"\n\"*s units\"\n");
  EXPECT_EQ (written (msgid, 20, true), "msgid \"\"\n\"the values of \"\n\"%.*s units\"\n");
}

/* Reads CONTENT as a catalog and writes it back with the current
   settings.  */
std::string
round_trip (const std::string &content, const char *name = "in.po")
{
  std::string path = write_file (name, content);
  recording rec;
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  std::string out = temp_dir () + "/out.po";
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  return read_file (out);
}

TEST (KeptLines, AStringKeepsItsLinesWhileTheyFit)
{
  /* Broken where no rule of ours would break, and begun on the keyword
     line: written back as it was.  */
  const std::string kept =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "#: a.c:1\n"
    "#: b.c:2 c.c:3\n"
    "msgid \"one two \"\n"
    "\"three\"\n"
    "msgstr \"eins\\nzwei\"\n"
    "\n"
    "#~ msgid \"\"\n"
    "#~ \"gone \"\n"
    "#~ \"away\"\n"
    "#~ msgstr \"weg\"\n";
  EXPECT_EQ (round_trip (kept), kept);
}

TEST (KeptLines, ALineTooWideIsWrappedAnew)
{
  message_page_width_set (20);
  std::string out = round_trip ("msgid \"short\"\n"
                                "\"a line that is far too wide now\"\n"
                                "msgstr \"\"\n");
  message_page_width_set (79);
  EXPECT_EQ (out, "msgid \"\"\n\"shorta line that \"\n\"is far too wide \"\n\"now\"\n"
                  "msgstr \"\"\n");
}

TEST (KeptLines, ChangedTextIsWrappedByTheRules)
{
  std::string path = write_file ("c.po", "msgid \"one \"\n\"two\"\nmsgstr \"x \"\n\"y\"\n");
  recording rec;
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  message *mp = mdlp->item[0]->messages->item[0];
  free (const_cast<char *> (mp->msgstr));
  mp->msgstr = xstrdup ("x z");
  mp->msgstr_len = 4;
  std::string out = temp_dir () + "/c-out.po";
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  EXPECT_EQ (read_file (out), "msgid \"one \"\n\"two\"\nmsgstr \"x z\"\n");
}

TEST (KeptLines, AChangedStringKeepsTheBreaksOfItsUnchangedLines)
{
  /* A header broken by older rules; a tool changes one of its fields.  */
  std::string path = write_file ("h.po",
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"POT-Creation-Date: 2023-01-25 17:22+0100\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n\"\n"
    "\"%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\\n\"\n"
    "\"X-Note: a line broken \"\n"
    "\"where it fits\"\n");
  recording rec;
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  message *mp = mdlp->item[0]->messages->item[0];
  auto set_msgstr = [&] (const std::string &text) {
    free (const_cast<char *> (mp->msgstr));
    mp->msgstr = xstrdup (text.c_str ());
    mp->msgstr_len = text.size () + 1;
  };
  const std::string plural = "Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : "
                             "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\n";
  set_msgstr ("POT-Creation-Date: 2030-01-01 00:00+0000\n"
              "Content-Type: text/plain; charset=UTF-8\n" + plural
              + "X-Note: a line broken where it fits");
  std::string out = temp_dir () + "/h-out.po";
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  EXPECT_EQ (read_file (out),
             "msgid \"\"\n"
             "msgstr \"\"\n"
             "\"POT-Creation-Date: 2030-01-01 00:00+0000\\n\"\n"
             "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
             "\"Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n\"\n"
             "\"%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\\n\"\n"
             "\"X-Note: a line broken \"\n"
             "\"where it fits\"\n");
  /* A changed line is broken by the rules; so is one too wide now, and
     one that moved to the first line, which begins after the keyword's
     empty string.  */
  set_msgstr (plural + "X-Note: a line broken where it fits, longer\n");
  message_page_width_set (70);
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  message_page_width_set (79);
  EXPECT_EQ (read_file (out),
             "msgid \"\"\n"
             "msgstr \"\"\n"
             "\"Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 \"\n"
             "\"&& n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\\n\"\n"
             "\"X-Note: a line broken where it fits, longer\\n\"\n");
  /* The first line of a string that began on its keyword's line is not
     kept apart from it.  */
  path = write_file ("k.po", "msgid \"x\"\nmsgstr \"one \"\n\"two\\n\"\n\"three\"\n");
  mdlp = read_catalog_file (path.c_str (), &input_format_po);
  mp = mdlp->item[0]->messages->item[0];
  set_msgstr ("one two\nfour");
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  EXPECT_EQ (read_file (out), "msgid \"x\"\nmsgstr \"\"\n\"one two\\n\"\n\"four\"\n");
}

TEST (KeptLines, ObsoleteStateAndPositionsMustBeTheSame)
{
  std::string path = write_file ("o.po", "#: a.c:1\n#: b.c:2\nmsgid \"one \"\n\"two\"\nmsgstr \"x\"\n");
  recording rec;
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  message *mp = mdlp->item[0]->messages->item[0];
  std::string out = temp_dir () + "/o-out.po";
  /* Another position: the "#:" lines are filled anew.  */
  message_comment_filepos (mp, "c.c", 3);
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  EXPECT_EQ (read_file (out), "#: a.c:1 b.c:2 c.c:3\nmsgid \"one \"\n\"two\"\nmsgstr \"x\"\n");
  /* Made obsolete: its lines get the prefix, so they are made anew.  */
  mp->obsolete = true;
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  EXPECT_EQ (read_file (out), "#~ msgid \"one two\"\n#~ msgstr \"x\"\n");
}

} // namespace
