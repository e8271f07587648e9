// The XML reading loop that the Glade and settings-schema scanners share,
// driven by recording rules, and the white-space normalisation of the
// settings-schema scanner.
#include "extractor/x-gsettings.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-xml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Collapsing turns each inner run of white space into one space and drops the runs at both ends.
// Trimming drops only the outer runs, so the newline and indentation between 'ten' and next
// survive.
TEST (NormalizeWhitespace, Modes)
{
  struct
  {
    const char *text;
    whitespace_mode mode;
    const char *expected;
  } cases[] = {
    { "  a  b \n", ws_preserve, "  a  b \n" },
    { "\n\t  The   size\n   of\tthings \n", ws_collapse, "The size of things" },
    { "\n  'ten'\n    next  \n  ", ws_trim, "'ten'\n    next" },
    { " \t\n ", ws_collapse, "" },
    { " \t\n ", ws_trim, "" },
    { "", ws_collapse, "" },
    { "a   ", ws_collapse, "a" },
    { "a   ", ws_trim, "a" },
    /* A carriage return or a form feed is not white space here.  */
    { "\ra\f", ws_collapse, "\ra\f" },
  };
  for (const auto &c : cases)
    {
      char *result = normalize_whitespace (c.text, c.mode);
      EXPECT_STREQ (result, c.expected) << "text: \"" << c.text << "\" mode " << c.mode;
      free (result);
    }
}

/* What the recording rules saw: one line per call.  */
std::vector<std::string> events;

// Brackets around each line keep an empty comment line visible as "[]"; without any saved comment
// the result is empty.
std::string
comment_lines ()
{
  std::string s;
  if (savable_comment != nullptr)
    for (size_t i = 0; i < savable_comment->contents.nitems; i++)
      s += std::string ("[") + savable_comment->contents.item[i] + "]";
  return s;
}

/* Extracts every element whose "x" attribute is present; remembers it as
   the context, so that the loop's release of owned texts is exercised.  */
void
record_start (xml_element *e, const char *name, const char **attributes)
{
  const char *x = xml_attribute (attributes, "x");
  e->extract = x != nullptr;
  if (x != nullptr)
    e->context = strdup (x);
  events.push_back ("start " + std::string (name) + " depth " + std::to_string (xml_depth ())
                    + " line " + std::to_string (xml_current_line ()) + " comments "
                    + comment_lines ());
}

void
record_end (xml_element *e, const char *name)
{
  // The context can be appended without a null check, because the loop calls this only for
  // elements that record_start marked for extraction, and those have a context.
  events.push_back ("end " + std::string (name) + " line " + std::to_string (e->line_number)
                    + " text [" + e->text + "] context " + e->context + " comments "
                    + comment_lines ());
}

const xml_element_rules recording_rules = { record_start, record_end };

std::vector<std::string>
read_text (const char *text)
{
  events.clear ();
  FILE *fp = fmemopen (const_cast<char *> (text), strlen (text), "r");
  // The second name is the one that error messages show, as the syntax error test below expects.
  xml_read_file (fp, "real.xml", "shown.xml", &recording_rules);
  fclose (fp);
  return events;
}

TEST (XmlLoop, ElementsTextAndComments)
{
  std::vector<std::string> got = read_text (
    "<r>\n"
    "  <!--  first line  \n\t second\t\n\n  -->\n"
    "  <a x=\"c1\">text &amp; more</a>\n"
    "  <!-- dropped -->\n"
    "  <b><c x=\"c2\">inner</c></b>\n"
    "  <d x=\"c3\">with <e/> child</d>\n"
    "  <f x=\"c4\"></f>\n"
    "</r>\n");
  std::vector<std::string> expected = {
    "start r depth 1 line 1 comments ",
    "start a depth 2 line 6 comments [first line][second][][]",
    "end a line 6 text [text & more] context c1 comments [first line][second][][]",
    "start b depth 2 line 8 comments [dropped]",
    "start c depth 3 line 8 comments ",
    "end c line 8 text [inner] context c2 comments ",
    "start d depth 2 line 9 comments ",
    "start e depth 3 line 9 comments ",
    "start f depth 2 line 10 comments ",
  };
  EXPECT_EQ (got, expected);
  EXPECT_EQ (savable_comment, nullptr);
}

TEST (XmlLoop, EachFileStartsWithoutComments)
{
  read_text ("<r/><!-- after the root -->");
  // No element follows this comment, so it is still pending after the read; the next read must
  // discard it before its root starts.
  EXPECT_NE (savable_comment, nullptr);
  std::vector<std::string> got = read_text ("<r x=\"y\">t</r>");
  std::vector<std::string> expected = {
    "start r depth 1 line 1 comments ",
    "end r line 1 text [t] context y comments ",
  };
  EXPECT_EQ (got, expected);
}

TEST (XmlLoopDeathTest, SyntaxErrorNamesThePlace)
{
  // Column 8 counts from 1 and is the "b" of the closing tag, after two spaces, "<a>" and "</".
  EXPECT_EXIT (read_text ("<r>\n  <a></b>\n</r>\n"), testing::ExitedWithCode (1),
               "shown.xml:2:8: mismatched tag\n$");
}

} // namespace
