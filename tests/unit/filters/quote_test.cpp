// The conversion of ASCII quotation marks into Unicode ones.
#include "tools/filters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string
quote (const std::string &in, bool bold)
{
  char *result;
  size_t length;
  convert_ascii_quote_to_unicode (in.c_str (), in.size (), &result, &length,
                                  bold);
  EXPECT_EQ (result[length], '\0');
  std::string out (result, length);
  free (result);
  return out;
}

struct quote_case
{
  const char *input;
  const char *plain;
  const char *bold;
};

#define B1 "\x1B[1m"
#define B0 "\x1B[0m"

const quote_case cases[] = {
  { "", "", "" },
  { "no quotes", "no quotes", "no quotes" },
  { "say \"hello\" now", "say “hello” now", "say “" B1 "hello" B0 "” now" },
  { "\"hello\"", "“hello”", "“" B1 "hello" B0 "”" },
  // An empty pair stays ASCII.
  { "x \"\" y", "x \"\" y", "x \"\" y" },
  { "`file'", "‘file’", "‘" B1 "file" B0 "’" },
  { "see `a' and `b'", "see ‘a’ and ‘b’", "see ‘" B1 "a" B0 "’ and ‘" B1 "b" B0 "’" },
  // A second grave accent restarts the quotation.
  { "``x'", "`‘x’", "`‘" B1 "x" B0 "’" },
  { "don't", "don't", "don't" },
  { "see 'x' now", "see ‘x’ now", "see ‘" B1 "x" B0 "’ now" },
  // Rule (a): after a space, closing at the end or before a newline.
  { "see 'x'", "see ‘x’", "see ‘" B1 "x" B0 "’" },
  { "see 'x'\nmore", "see ‘x’\nmore", "see ‘" B1 "x" B0 "’\nmore" },
  // Rule (b): at the start of the text or a line, closing before a space.
  { "'x' is", "‘x’ is", "‘" B1 "x" B0 "’ is" },
  { "a\n'x' is", "a\n‘x’ is", "a\n‘" B1 "x" B0 "’ is" },
  // Neither rule: a text that is only a quoted word, or a closing
  // apostrophe inside a word.
  { "'x'", "'x'", "'x'" },
  { "see 'x'y z", "see 'x'y z", "see 'x'y z" },
  { "'x'\n", "'x'\n", "'x'\n" },
  // An apostrophe ends an open double quotation, which stays ASCII.
  { "\"it's\" done", "\"it's\" done", "\"it's\" done" },
  // A double quote inside a grave quotation is plain text.
  { "`a \"b' c", "‘a \"b’ c", "‘" B1 "a \"b" B0 "’ c" },
  // Unclosed quotations are copied unchanged.
  { "open \"end", "open \"end", "open \"end" },
  { "`open", "`open", "`open" },
  // Invalid UTF-8 passes through.
  { "\xFF \"\xC3\" \x80", "\xFF “\xC3” \x80", "\xFF “" B1 "\xC3" B0 "” \x80" },
};

TEST (QuoteFilter, Table)
{
  for (const quote_case &c : cases)
    {
      EXPECT_EQ (quote (c.input, false), c.plain) << c.input;
      EXPECT_EQ (quote (c.input, true), c.bold) << c.input;
    }
}

TEST (QuoteFilter, EntryPointsSelectBold)
{
  std::string in = "a \"b\"";
  char *result;
  size_t length;
  ascii_quote_to_unicode (in.c_str (), in.size (), &result, &length);
  EXPECT_EQ (std::string (result, length), "a “b”");
  free (result);
  ascii_quote_to_unicode_bold (in.c_str (), in.size (), &result, &length);
  EXPECT_EQ (std::string (result, length), "a “" B1 "b" B0 "”");
  free (result);
}

TEST (QuoteFilter, ManyQuotesFillTheBound)
{
  // Every quotation mark at its largest: pairs of double quotes around
  // one letter, bold.
  std::string in, expected;
  for (int i = 0; i < 5000; i++)
    {
      in += "\"x\"";
      expected += "“" B1 "x" B0 "”";
    }
  EXPECT_EQ (quote (in, true), expected);
}

} // namespace
