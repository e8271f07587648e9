/* Writing Java properties and NeXTstep strings files, reading them back,
   and the refusals for what the syntaxes cannot hold.  */
#include "catalog/catalog-equal.h"
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/write-catalog.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "support/progname.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using std::string;

namespace {

msgdomain_list *
read_text (const string &text, catalog_input_format_ty syntax)
{
  // The reader sees exactly size bytes from the string's own memory; the string must stay alive
  // until the stream is closed.
  FILE *fp = fmemopen (const_cast<char *> (text.data ()), text.size (), "r");
  msgdomain_list *mdlp = read_catalog_stream (fp, "in.po", "in.po", syntax);
  fclose (fp);
  return mdlp;
}

string
print_to_string (msgdomain_list *mdlp, catalog_output_format_ty syntax)
{
  // An array and not a pointer to a literal, because mkstemp writes the chosen name over the X's.
  char path[] = "/tmp/vox-write-XXXXXX";
  int fd = mkstemp (path);
  // Only the unique name is wanted: the writer is given the path and opens the file itself, so
  // this descriptor is closed first.
  close (fd);
  msgdomain_list_print (mdlp, path, syntax, true, false);
  // Binary mode and the loop below return the bytes as written, so the tests can compare exact
  // output.
  FILE *fp = fopen (path, "rb");
  string out;
  char buf[4096];
  size_t n;
  while ((n = fread (buf, 1, sizeof buf, fp)) > 0)
    out.append (buf, n);
  fclose (fp);
  unlink (path);
  return out;
}

/* A PO catalog in ISO-8859-1 with comments, positions, flags and an
   obsolete entry.  */
const string sample_po =
  "# Header comment\n"
  "msgid \"\"\n"
  "msgstr \"\"\n"
  "\"Project-Id-Version: demo 1.0\\n\"\n"
  "\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
  "\n"
  "# Translator says hi\n"
  "#. Extracted note\n"
  "#: src/main.c:12 src/util.c:7\n"
  "#, fuzzy, java-format\n"
  "msgid \"Open {0} file\"\n"
  "msgstr \"\xd6""ffne Datei {0}\"\n"
  "\n"
  "msgid \"key with spaces=and:signs#!\"\n"
  "msgstr \" leading blank, \\\"quotes\\\", tab\\tand\\nnewline \\\\ \xe9\"\n"
  "\n"
  "msgid \"untranslated\"\n"
  "msgstr \"\"\n"
  "\n"
  "#~ msgid \"gone\"\n"
  "#~ msgstr \"weg\"\n";

} // namespace

TEST (PropertiesWrite, ExactOutputAndRoundTrip)
{
  msgdomain_list *mdlp = read_text (sample_po, &input_format_po);
  string out = print_to_string (mdlp, &output_format_properties);
  EXPECT_EQ (out,
             "# Header comment\n"
             "=Project-Id-Version: demo 1.0\\nContent-Type: text/plain; charset=UTF-8\\n\n"
             "\n"
             "# Translator says hi\n"
             "#. Extracted note\n"
             "#: src/main.c:12 src/util.c:7\n"
             "#, fuzzy, java-format\n"
             "Open\\ {0}\\ file=\\u00D6ffne Datei {0}\n"
             "\n"
             "key\\ with\\ spaces\\=and\\:signs\\#\\!=\\ leading blank, \"quotes\", tab\\tand\\nnewline \\\\ \\u00E9\n"
             "\n"
             "untranslated=\n");
  msgdomain_list *back = read_text (out, &input_format_properties);
  /* Everything but the obsolete entry comes back.  */
  message_list *mlp = mdlp->item[0]->messages;
  // The next step deletes the last message unseen; this makes sure that it is the obsolete one,
  // the only entry the output leaves out.
  ASSERT_TRUE (mlp->item[mlp->nitems - 1]->obsolete);
  message_list_delete_nth (mlp, mlp->nitems - 1);
  EXPECT_TRUE (msgdomain_list_equal (mdlp, back, false));
}

TEST (PropertiesWrite, CharactersBeyondTheBasicPlaneAndControls)
{
  msgdomain_list *mdlp = read_text ("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                    "msgid \"smile\"\nmsgstr \"\xf0\x9f\x98\x80\\a\x7f\"\n",
                                    &input_format_po);
  string out = print_to_string (mdlp, &output_format_properties);
  // The search skips the header entry. U+1F600 does not fit in four hexadecimal digits and is
  // written as a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits give D83D and
  // lower ten DE00. The control characters 7 and 0x7F get escapes as well.
  EXPECT_EQ (out.substr (out.find ("smile")), "smile=\\uD83D\\uDE00\\u0007\\u007F\n");
  msgdomain_list *back = read_text (out, &input_format_properties);
  EXPECT_TRUE (msgdomain_list_equal (mdlp, back, false));
}

TEST (StringtableWrite, ExactOutputAndRoundTrip)
{
  msgdomain_list *mdlp = read_text (sample_po, &input_format_po);
  string out = print_to_string (mdlp, &output_format_stringtable);
  // Unlike the properties output, this keeps characters outside ASCII as UTF-8 and leaves blanks
  // and '=' alone, since keys are quoted; quotes, backslashes, tabs and line breaks need the
  // escapes.
  EXPECT_EQ (out,
             "/* Header comment */\n"
             "\"\" = \"Project-Id-Version: demo 1.0\\nContent-Type: text/plain; charset=UTF-8\\n\";\n"
             "\n"
             "/* Translator says hi */\n"
             "/*. Extracted note */\n"
             "/*: src/main.c:12 src/util.c:7 */\n"
             "/*, fuzzy, java-format */\n"
             "\"Open {0} file\" = \"\xc3\x96""ffne Datei {0}\";\n"
             "\n"
             "\"key with spaces=and:signs#!\" = \" leading blank, \\\"quotes\\\", tab\\tand\\nnewline \\\\ \xc3\xa9\";\n"
             "\n"
             "\"untranslated\" = \"\";\n");
  msgdomain_list *back = read_text (out, &input_format_stringtable);
  message_list *mlp = mdlp->item[0]->messages;
  // The obsolete entry comes last in the sample and is not in the output, so it has to go before
  // the two catalogs can be equal.
  message_list_delete_nth (mlp, mlp->nitems - 1);
  EXPECT_TRUE (msgdomain_list_equal (mdlp, back, false));
}

TEST (StringtableWrite, CommentHoldingACommentEnd)
{
  msgdomain_list *mdlp = read_text ("# see a.c */ here\n#\nmsgid \"k\"\nmsgstr \"\\001v\"\n", &input_format_po);
  string out = print_to_string (mdlp, &output_format_stringtable);
  EXPECT_EQ (out, "// see a.c */ here\n/* */\n\"k\" = \"\\001v\";\n");
  msgdomain_list *back = read_text (out, &input_format_stringtable);
  EXPECT_TRUE (msgdomain_list_equal (mdlp, back, false));
}

TEST (SyntaxWrite, Refusals)
{
  struct row
  {
    const char *po;
    catalog_output_format_ty syntax;
    const char *diagnostic;
  };
  // Each row is a PO text, the syntax to write it in, and a pattern for the error output. Neither
  // syntax has a place for a context or for plural forms, so the writer has to stop; writing on
  // would lose them silently.
  const row rows[] = {
    { "msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"b\"\n", &output_format_properties,
      "message catalog has context dependent translations,\n.*Try using the PO syntax instead" },
    { "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\nmsgstr[1] \"bs\"\n", &output_format_properties,
      "message catalog has plural form translations" },
    { "msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"b\"\n", &output_format_stringtable,
      "message catalog has context dependent translations" },
    { "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\nmsgstr[1] \"bs\"\n", &output_format_stringtable,
      "message catalog has plural form translations" },
    { "msgid \"a\"\nmsgstr \"b\"\ndomain \"other\"\nmsgid \"c\"\nmsgstr \"d\"\n", &output_format_stringtable,
      "several text domains" },
  };
  set_program_name ("unit_catalog_extra");
  for (const row &r : rows)
    {
      // Read in the parent process, so that only the writing can produce the exit that is checked.
      msgdomain_list *mdlp = read_text (r.po, &input_format_po);
      // The printing runs in a child process, so its exit leaves this loop free to go on with the
      // next row.
      EXPECT_EXIT (print_to_string (mdlp, r.syntax), testing::ExitedWithCode (1), r.diagnostic) << r.po;
    }
  /* An obsolete plural entry is simply left out.  */
  msgdomain_list *mdlp = read_text ("msgid \"a\"\nmsgstr \"b\"\n\n#~ msgid \"x\"\n#~ msgid_plural \"xs\"\n#~ msgstr[0] \"y\"\n",
                                    &input_format_po);
  // Plural forms lead to a refusal only in entries that would be written. The input has no header
  // entry, and none is made up for the output.
  EXPECT_EQ (print_to_string (mdlp, &output_format_properties), "a=b\n");
}
