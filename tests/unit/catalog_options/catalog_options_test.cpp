/* The shared option handler: a row takes the shared effect by its long
   name, whatever its letter or code; the program's own codes come first;
   everything else is an invalid option.  */
#include "catalog/catalog-options.h"
#include "catalog/read-properties.h"
#include "catalog/write-stringtable.h"
#include "support/progname.h"

#include <gtest/gtest.h>
#include <getopt.h>
#include <string>
#include <vector>

namespace {

// Feeds option codes to catalog_options_apply and argument vectors to catalog_options_parse and
// catalog_options_two_inputs, then reads the effect from a catalog_options object or from
// process-wide settings. Calls that must end the program run inside EXPECT_EXIT, in a child
// process, so nothing they change reaches the test's own objects. The patterns given there are
// anchored at both ends, so extra text on stderr fails them too. SetUp resets the process-wide
// settings, while optind is set by the tests that depend on it.
const char usage_hint_text[] = "^Try 'tool --help' for more information.\n$";

class CatalogOptions : public testing::Test
{
protected:
  void SetUp () override
  {
    set_program_name ("tool");
    // The escape style is process-wide and one test turns it on through OPT_ESCAPE, so it has to
    // be off again before a test that expects it off.
    message_print_style_escape (false);
  }
};

/* A program whose -E is its own --extended-regexp, whose --escape is
   long-only and whose -o has two long names.  */
enum { OPT_ESCAPE = 128, OPT_STRINGTABLE_OUTPUT, OPT_COLOR, OPT_STYLE, OPT_OWN };
// getopt_long finds the end of the table by the all-zero last row. Codes from 128 up lie above the
// ASCII letters, so a long-only option cannot be mistaken for a short one.
const option table[] = {
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "escape", no_argument, nullptr, OPT_ESCAPE },
  { "extended-regexp", no_argument, nullptr, 'E' },
  { "force-po", no_argument, nullptr, 'f' },
  { "help", no_argument, nullptr, 'h' },
  { "input", required_argument, nullptr, 'i' },
  { "output", required_argument, nullptr, 'o' },
  { "output-file", required_argument, nullptr, 'o' },
  { "own", no_argument, nullptr, OPT_OWN },
  { "properties-input", no_argument, nullptr, 'P' },
  { "sort-by-file", no_argument, nullptr, 'F' },
  { "sort-output", no_argument, nullptr, 's' },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

TEST_F (CatalogOptions, ARowTakesTheEffectOfItsLongName)
{
  struct row
  {
    int code;
    const char *arg;
    bool (*check) (const catalog_options &s);
  };
  // Where two effects could be confused, the check also rules out the other one: 'F' finds the row
  // "sort-by-file" and must set sort_by_filepos while sort_by_msgid stays false. Code 0, which
  // getopt_long returns for an option that only stores a flag, must leave the defaults alone.
  const row rows[] = {
    { 'o', "out.po", [] (const catalog_options &s) { return std::string (s.output_file) == "out.po"; } },
    { 'i', "in.po", [] (const catalog_options &s) { return std::string (s.input_file) == "in.po"; } },
    { 'P', nullptr, [] (const catalog_options &s) { return s.input_syntax == &input_format_properties; } },
    { OPT_STRINGTABLE_OUTPUT, nullptr,
      [] (const catalog_options &s) { return s.output_syntax == &output_format_stringtable; } },
    { 's', nullptr, [] (const catalog_options &s) { return s.sort_by_msgid && !s.sort_by_filepos; } },
    { 'F', nullptr, [] (const catalog_options &s) { return s.sort_by_filepos && !s.sort_by_msgid; } },
    { 'f', nullptr, [] (const catalog_options &s) { return s.force_po == 1; } },
    { 'h', nullptr, [] (const catalog_options &s) { return s.do_help && !s.do_version; } },
    { 'V', nullptr, [] (const catalog_options &s) { return s.do_version && !s.do_help; } },
    { OPT_COLOR, "never", [] (const catalog_options &s) { return s.color_given && !s.style_given; } },
    { OPT_STYLE, "a.css", [] (const catalog_options &s) { return s.style_given && !s.color_given; } },
    { 0, nullptr, [] (const catalog_options &s) { return s.output_file == nullptr && !s.do_help; } },
  };
  for (const row &r : rows)
    {
      // A new object for each row, since the 'F' row would fail on the sort_by_msgid left behind
      // by the 's' row.
      catalog_options s;
      catalog_options_apply (table, r.code, r.arg, &s);
      EXPECT_TRUE (r.check (s)) << "code " << r.code;
    }

  catalog_options s;
  catalog_options_apply (table, OPT_ESCAPE, nullptr, &s);
  EXPECT_TRUE (message_print_style_escape_get ());
}

TEST_F (CatalogOptions, OtherCodesAreInvalidOptions)
{
  catalog_options s;
  /* -E is the program's --extended-regexp, not --escape; its own row and
     a code without a row end the same way.  */
  for (int code : { (int) 'E', (int) OPT_OWN, (int) '?', (int) 'w' })
    EXPECT_EXIT (catalog_options_apply (table, code, nullptr, &s), testing::ExitedWithCode (1),
                 usage_hint_text)
        << "code " << code;
  EXPECT_FALSE (message_print_style_escape_get ());
}

TEST_F (CatalogOptions, RefusedArgumentsEndThroughTheUsageHint)
{
  catalog_options s;
  // The first input file has to be accepted here in the parent; the child below inherits that
  // state and so sees "b.po" as the second one.
  catalog_options_apply (table, 'i', "a.po", &s);
  EXPECT_EXIT (catalog_options_apply (table, 'i', "b.po", &s), testing::ExitedWithCode (1),
               "^tool: at most one input file allowed\nTry 'tool --help' for more information.\n$");
  EXPECT_EXIT (catalog_options_apply (table, OPT_COLOR, "test", &s), testing::ExitedWithCode (1),
               usage_hint_text);
}

/* The program's own handler of the parse test: records what it saw and
   claims --own and -o, leaving the rest to the shared handler.  */
std::vector<std::string> own_seen;

bool
own_handler (int code, const char *arg)
{
  // 'o' also has a shared effect, so claiming it shows that this handler is asked first. Returning
  // false passes the code on.
  if (code != OPT_OWN && code != 'o')
    return false;
  // arg is read for 'o' only: --own takes no argument, and appending a null pointer to a string is
  // undefined.
  own_seen.push_back (code == 'o' ? std::string ("o=") + arg : "own");
  return true;
}

void
no_help ()
{
}

TEST_F (CatalogOptions, TheProgramsOwnCodesComeFirst)
{
  char prog[] = "tool", a1[] = "--own", a2[] = "-o", a3[] = "x.po", a4[] = "-s",
       a5[] = "--input=in.po", a6[] = "operand";
  char *argv[] = { prog, a1, a2, a3, a4, a5, a6, nullptr };
  own_seen.clear ();
  // getopt keeps its position in globals; with glibc, 0 makes it start afresh, whatever an earlier
  // parse left there.
  optind = 0;
  catalog_options s;
  // The count 7 leaves out the closing null. --own and -o x.po stop at own_handler, while -s and
  // --input=in.po fall through to the shared effects.
  catalog_options_parse (7, argv, "Ei:o:sFhVP", table, &s, own_handler, "Nobody", no_help);
  EXPECT_EQ (own_seen, (std::vector<std::string> { "own", "o=x.po" }));
  // Still null, because a code claimed by own_handler must not reach the shared handler as well.
  EXPECT_EQ (s.output_file, nullptr);
  EXPECT_TRUE (s.sort_by_msgid);
  EXPECT_STREQ (s.input_file, "in.po");
  EXPECT_STREQ (argv[optind], "operand");
}

TEST_F (CatalogOptions, TwoInputsExactly)
{
  char prog[] = "tool", a[] = "def.po", b[] = "ref.pot", c[] = "more.po";
  char *argv[] = { prog, a, b, c, nullptr };
  const char *def = nullptr, *ref = nullptr;
  // No parse runs before this call, so optind is put on the first operand by hand.
  optind = 1;
  // Only argc varies between the calls: 3 covers the program name and two operands, and leaves
  // "more.po" out of reach.
  catalog_options_two_inputs (3, argv, &def, &ref);
  EXPECT_STREQ (def, "def.po");
  EXPECT_STREQ (ref, "ref.pot");
  EXPECT_EXIT (catalog_options_two_inputs (1, argv, &def, &ref), testing::ExitedWithCode (1),
               "^tool: no input files given\nTry 'tool --help' for more information.\n$");
  // One operand and three operands share a message; having none, as above, gets its own.
  for (int argc : { 2, 4 })
    EXPECT_EXIT (catalog_options_two_inputs (argc, argv, &def, &ref),
                 testing::ExitedWithCode (1),
                 "^tool: exactly 2 input files required\nTry 'tool --help' for more information.\n$");
}

TEST_F (CatalogOptions, HelpLinesPrintInTheOrderGiven)
{
  testing::internal::CaptureStdout ();
  catalog_help ({ help_sort_by_file_long, help_directory });
  EXPECT_EQ (testing::internal::GetCapturedStdout (),
             "      --sort-by-file          sort output by file location\n"
             "  -D, --directory=DIRECTORY   add DIRECTORY to list for input files search\n");
}

} // namespace
