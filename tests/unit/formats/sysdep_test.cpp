/* The system-dependent parts of C format strings, which the binary
   catalog stores as segments.  */
#include "catalog/format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/* The intervals as "start-end" words.  */
std::string
intervals (const char *s, bool translated)
{
  interval *v = nullptr;
  size_t n = 99;
  get_sysdep_c_format_directives (s, translated, &v, &n);
  std::string out;
  for (size_t i = 0; i < n; i++)
    {
      if (!out.empty ())
        out += " ";
      out += std::to_string (v[i].startpos) + "-" + std::to_string (v[i].endpos);
    }
  free (v);
  return out;
}

TEST (SysdepDirectives, Intervals)
{
  struct { const char *s; bool translated; const char *expected; } table[] = {
    { "%d files", false, "" },
    { "%<PRId64> files", false, "1-9" },
    { "%s: %<PRIuMAX> of %5<PRIxLEAST16>", false, "5-14 20-33" },
    { "%Id", true, "1-2" },
    { "%Id", false, "" },                     /* not valid in a msgid */
    { "%I<PRId64>", true, "1-2 2-10" },
    { "%<PRId64> %y", false, "" },            /* invalid string: nothing */
    { "%1$<PRIu32> %2$s", false, "3-11" },
    { "%@ %<PRIu8>", false, "4-11" },         /* accepted for Objective C */
  };
  for (const auto &t : table)
    EXPECT_EQ (intervals (t.s, t.translated), t.expected) << t.s;
}

}
