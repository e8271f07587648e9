/* expand_escape: the escapes of the lookup programs' -e option.  */
#include "runtime/escapes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct escape_case
{
  const char *input;
  // A std::string makes EXPECT_EQ compare the text and not the addresses.
  std::string expected;
  bool newline_after;   /* *add_newline afterwards, starting from true */
};

TEST (ExpandEscape, Table)
{
  // Octal 501 is 321, and 321 - 256 = 65 is the letter A. A \c clears the flag and is dropped, but
  // the text behind it stays.
  const escape_case cases[] = {
    { "a\\tb", "a\tb", true },
    { "\\a\\b\\f\\n\\r\\t\\v", "\a\b\f\n\r\t\v", true },
    { "x\\\\y", "x\\y", true },
    { "\\101\\102", "AB", true },
    { "\\0101", std::string ("\b") + "1", true },     /* three digits at most */
    { "\\501", "A", true },                           /* low 8 bits of 0501 */
    { "\\7x", "\ax", true },
    { "\\q\\n", "\\q\n", true },                      /* unknown escape kept */
    { "\\n\\", "\n\\", true },                        /* final backslash kept */
    { "a\\cb", "ab", false },
    { "\\c", "", false },
  };
  for (const escape_case &c : cases)
    {
      bool add_newline = true;
      EXPECT_EQ (expand_escape (c.input, &add_newline), c.expected) << c.input;
      EXPECT_EQ (add_newline, c.newline_after) << c.input;
    }
}

TEST (ExpandEscape, OctalZeroEndsTheText)
{
  bool add_newline = true;
  // The escape yields a NUL byte, so "here" lies behind the end of the C string.
  EXPECT_STREQ (expand_escape ("cut\\0here", &add_newline), "cut");
}

TEST (ExpandEscape, WithoutNewlineFlagBackslashCStays)
{
  // With no flag to clear, \c is kept like an unknown escape, while \t is still expanded.
  EXPECT_STREQ (expand_escape ("a\\cb\\t", nullptr), "a\\cb\t");
}

TEST (ExpandEscape, NothingToExpandGivesTheTextItself)
{
  const char *texts[] = { "", "plain", "a\\qb", "end\\", "\\x\\y" };
  for (const char *t : texts)
    {
      bool add_newline = true;
      // Compares addresses: the input pointer itself comes back, so a caller must not free the
      // result blindly.
      EXPECT_EQ (expand_escape (t, &add_newline), t) << t;
      EXPECT_TRUE (add_newline);
    }
}

}
