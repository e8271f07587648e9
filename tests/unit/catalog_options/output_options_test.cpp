/* The shared effects of the catalog tools' input and output options:
   what each accepts, what it sets, and how a refused value ends.  */
#include "catalog/output-options.h"
#include "catalog/write-catalog.h"
#include "support/progname.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>
#include <getopt.h>
#include <climits>
#include <string>
#include <vector>

namespace {

// Calls the option handlers directly with accepted and refused values, and compares the
// process-wide setting, the pointer or the message order that results. Refused values end the
// process, so they run in a child under EXPECT_EXIT, where the whole of stderr is matched,
// including whether the usage hint follows the message. Page width, location style and colour test
// mode outlive a single call, so the tests set or reset them where a later check depends on the
// starting value. The sorting test builds its own small message list for every combination of
// flags.
class OutputOptions : public testing::Test
{
protected:
  void SetUp () override
  {
    set_program_name ("tool");
    message_page_width_set (79);
  }
};

TEST_F (OutputOptions, WidthTakesTheDigitsItCanRead)
{
  struct row
  {
    const char *arg;
    size_t width;
  };
  // Three outcomes are told apart: a readable number is taken, a small one is raised to 20, and a
  // missing or negative one leaves 79. The twenty nines overflow long, where strtol returns
  // LONG_MAX.
  const row rows[] = {
    { "30", 30 },
    { "40x", 40 },               /* trailing characters ignored */
    { " 25", 25 },               /* strtol's leading blanks and sign */
    { "+25", 25 },
    { "5", 20 },                 /* the writer's narrowest page */
    { "99999999999999999999", (size_t) LONG_MAX },
    { "x", 79 },                 /* no digit: unchanged */
    { "", 79 },
    { "-", 79 },
    { "-5", 79 },                /* negative: unchanged */
  };
  for (const row &r : rows)
    {
      // Without this reset, "x" would be compared with the LONG_MAX left by the row before it, and
      // an unchanged width could not be recognised.
      message_page_width_set (79);
      handle_output_width_option (r.arg);
      EXPECT_EQ (message_page_width_get (), r.width) << "'" << r.arg << "'";
    }
}

TEST_F (OutputOptions, AddLocationSetsTheStyleOrEnds)
{
  struct row
  {
    const char *arg;
    filepos_comment_type type;
  };
  // A null argument is the option given without a value and means the same as "full". The order
  // matters: each row's style differs from the one before, so a call that did nothing would be
  // noticed.
  const row rows[] = {
    { "never", filepos_comment_none },
    { nullptr, filepos_comment_full },
    { "file", filepos_comment_file },
    { "full", filepos_comment_full },
  };
  for (const row &r : rows)
    {
      handle_add_location_option (r.arg);
      EXPECT_EQ (message_print_style_filepos_get (), r.type) << (r.arg ? r.arg : "(none)");
    }
  // An empty string is refused although null is accepted, and the match is case-sensitive.
  for (const char *bad : { "lines", "", "FULL" })
    EXPECT_EXIT (handle_add_location_option (bad), testing::ExitedWithCode (1),
                 "^tool: option '--add-location': invalid argument '" + std::string (bad)
                     + "'\nTry 'tool --help' for more information.\n$");
}

TEST_F (OutputOptions, ColorRefusesBadValuesAndTheTestUnlessAllowed)
{
  // There is nothing to compare for these values: the test goes on only if none of them ends the
  // process.
  for (const char *good : { "always", "never", "auto", "html" })
    handle_color_output_option (good, false);
  handle_color_output_option (nullptr, false);
  EXPECT_EXIT (handle_color_output_option ("purple", true), testing::ExitedWithCode (1),
               "^tool: option '--color': invalid argument 'purple'\n"
               "Try 'tool --help' for more information.\n$");
  // With the flag false, "test" ends with the usage hint alone, without the "invalid argument"
  // message that "purple" gets.
  EXPECT_EXIT (handle_color_output_option ("test", false), testing::ExitedWithCode (1),
               "^Try 'tool --help' for more information.\n$");
  EXPECT_FALSE (color_test_mode);
  handle_color_output_option ("test", true);
  EXPECT_TRUE (color_test_mode);
  // The mode is process-wide, so it is switched off for whatever runs next.
  color_test_mode = false;
}

TEST_F (OutputOptions, BothSortsAreRefused)
{
  check_sort_options (true, false);
  check_sort_options (false, true);
  check_sort_options (false, false);
  // Unlike the other refusals here, this one ends after its message, with no usage hint.
  EXPECT_EXIT (check_sort_options (true, true), testing::ExitedWithCode (1),
               "^tool: --sort-output and --sort-by-file are mutually exclusive\n$");
}

/* The msgids of the one domain, in order.  */
std::vector<std::string>
order_of (const msgdomain_list *mdlp)
{
  std::vector<std::string> r;
  const message_list *mlp = mdlp->item[0]->messages;
  for (size_t j = 0; j < mlp->nitems; j++)
    r.push_back (mlp->item[j]->msgid);
  return r;
}

TEST_F (OutputOptions, SortByFileWinsOverSortByMsgid)
{
  struct row
  {
    bool by_msgid, by_filepos;
    std::vector<std::string> order;
  };
  // The three possible results all differ, so each reveals which sort ran. By file, a.c, m.c, z.c
  // gives c, a, b; with both flags set the result is the same, not a, b, c.
  const row rows[] = {
    { false, false, { "b", "c", "a" } },
    { true, false, { "a", "b", "c" } },
    { false, true, { "c", "a", "b" } },
    { true, true, { "c", "a", "b" } },
  };
  for (const row &r : rows)
    {
      // The list is sorted in place, so every row needs one in the original order b, c, a.
      msgdomain_list *mdlp = msgdomain_list_alloc (false);
      /* b at z.c:1, c at a.c:1, a at m.c:1.  */
      const char *const entries[][2] = { { "b", "z.c" }, { "c", "a.c" }, { "a", "m.c" } };
      for (const auto &e : entries)
        {
          // This position is the same for all messages and cannot order them; the sort by file has
          // to use the positions added by message_comment_filepos.
          filepos pos = { "test.po", 1 };
          message *mp = message_alloc (nullptr, xstrdup (e[0]), nullptr, xstrdup (""), 1, &pos);
          message_comment_filepos (mp, e[1], 1);
          message_list_append (mdlp->item[0]->messages, mp);
        }
      msgdomain_list_sort_as_requested (mdlp, r.by_msgid, r.by_filepos);
      EXPECT_EQ (order_of (mdlp), r.order) << r.by_msgid << r.by_filepos;
    }
}

TEST_F (OutputOptions, OneInputFileAtMost)
{
  // Null means that no input file has been given yet; once it is set, another one is refused.
  const char *input = nullptr;
  handle_input_file_option (&input, "a.po");
  EXPECT_STREQ (input, "a.po");
  EXPECT_EXIT (handle_input_file_option (&input, "b.po"), testing::ExitedWithCode (1),
               "^tool: at most one input file allowed\nTry 'tool --help' for more information.\n$");

  char prog[] = "tool", a[] = "a.po", b[] = "b.po";
  char *argv[] = { prog, a, b, nullptr };
  optind = 1;
  // With no operand the result is "-", the usual name for standard input, rather than null.
  EXPECT_STREQ (single_input_operand (1, argv), "-");
  EXPECT_STREQ (single_input_operand (2, argv), "a.po");
  EXPECT_EXIT (single_input_operand (3, argv), testing::ExitedWithCode (1),
               "^tool: at most one input file allowed\nTry 'tool --help' for more information.\n$");
}

} // namespace
