/* The three matchers through their records: which line of a buffer they
   report (offset and length), for basic, extended and fixed patterns, with
   and without case folding, in single-byte and UTF-8 locales; and the
   error an invalid regular expression gives.  */
#include "tools/libgrep/libgrep.h"
#include "tools/libgrep/m-fgrep.h"
#include "tools/libgrep/m-regex.h"
#include "support/progname.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

const bool program_name_set = (set_program_name ("unit_libgrep"), true);

/* Switches the whole locale for one scope.  */
struct locale_scope
{
  explicit locale_scope (const char *name) { ok = setlocale (LC_ALL, name) != nullptr; }
  ~locale_scope () { setlocale (LC_ALL, "C"); }
  bool ok;
};

enum kind { G, E, F };

const matcher *
matcher_of (kind k)
{
  return k == G ? &matcher_grep : k == E ? &matcher_egrep : &matcher_fgrep;
}

const char *
kind_name (kind k)
{
  return k == G ? "basic" : k == E ? "extended" : "fixed";
}

struct match_case
{
  kind k;
  std::string patterns;   // newline-separated, as the tool hands them over
  bool ignore_case;
  std::string buffer;
  size_t offset;          // NO_MATCH when nothing matches
  size_t line_length;
};

/* Compiles, runs once and compares offset and reported length.  */
void
run_cases (const std::vector<match_case> &cases, bool whole_words = false,
           bool whole_lines = false, bool exact = false)
{
  for (const match_case &c : cases)
    {
      SCOPED_TRACE (std::string (kind_name (c.k)) + " /" + c.patterns + "/ on \"" + c.buffer + "\""
                    + (c.ignore_case ? " -i" : ""));
      const matcher *m = matcher_of (c.k);
      void *compiled = m->compile (c.patterns.data (), c.patterns.size (), c.ignore_case,
                                   whole_words, whole_lines, '\n');
      size_t line_length = 12345;
      size_t offset = m->execute (compiled, c.buffer.data (), c.buffer.size (), &line_length, exact);
      EXPECT_EQ (offset, c.offset);
      if (c.offset != NO_MATCH)
        {
          EXPECT_EQ (line_length, c.line_length);
        }
      m->free (compiled);
    }
}

} // namespace

TEST (Matchers, RegularExpressions)
{
  /* The regular-expression matchers report the line without its newline.  */
  run_cases ({
    { G, "a\\+b", false, "xaab", 0, 4 },
    { G, "a+b", false, "aab", NO_MATCH, 0 },
    { G, "a+b", false, "xa+b", 0, 4 },
    { E, "a+b", false, "xaab", 0, 4 },
    { E, "a+b", false, "a+b", NO_MATCH, 0 },
    { G, "x\\{2\\}", false, "one\naxxb", 4, 4 },
    { G, "x{2}", false, "xx", NO_MATCH, 0 },
    { E, "x{2}", false, "one\naxxb", 4, 4 },
    { E, "a{1", false, "za{1", 0, 4 },
    { G, "\\(ab\\)\\1", false, "xabab", 0, 5 },
    { E, "(ab)+c", false, "ababc", 0, 5 },
    { G, "(ab)", false, "x(ab)", 0, 5 },
    { G, "a\\|z", false, "yyz", 0, 3 },
    { E, "a|z", false, "yyz", 0, 3 },
    { G, "[[:digit:]]", false, "abc\nx9", 4, 2 },
    { E, "[^a]", false, "aa\naab", 3, 3 },
    /* Anchors hold at each line.  */
    { G, "^b", false, "ab\nba", 3, 2 },
    { E, "a$", false, "ab\nba", 3, 2 },
    { G, "^$", false, "a\n\nb", 2, 0 },
    { G, "a^b", false, "xa^b", 0, 4 },
    { E, "a^b", false, "a^b", NO_MATCH, 0 },
    /* No match across lines.  */
    { E, "a.b", false, "a\nb", NO_MATCH, 0 },
    /* An empty buffer has no line.  */
    { G, "", false, "", NO_MATCH, 0 },
    { G, "^$", false, "", NO_MATCH, 0 },
    { E, "", false, "", NO_MATCH, 0 },
    /* Several patterns; an empty one matches unless it is the last.  */
    { G, "a\nb", false, "xb", 0, 2 },
    { E, "q\nb", false, "xa\nyb", 3, 2 },
    { G, "a\n", false, "xyz", NO_MATCH, 0 },
    { G, "\na", false, "xyz", 0, 3 },
    { G, "a\n\nb", false, "xyz", 0, 3 },
    { G, "", false, "xyz", 0, 3 },
    /* Case folding.  */
    { G, "abc", true, "xABC", 0, 4 },
    { G, "abc", false, "xABC", NO_MATCH, 0 },
    { E, "A[B-C]+", true, "-abcb", 0, 5 },
    { G, "[[:upper:]]x", true, "ax", 0, 2 },
    /* Alternations of plain words, alone or grouped.  */
    { E, "(foo|bar)", true, "x\nxBAR", 2, 4 },
    { E, "(foo|bar)", false, "x\nxBAR", NO_MATCH, 0 },
    { E, "(foo|bar)", false, "fo\nar", NO_MATCH, 0 },
    { E, "zz\nfoo|b-r", false, "a\nxb-r", 2, 4 },
    { G, "\\(foo\\|bar\\)", false, "a\nbar", 2, 3 },
    { G, "foo\\|bar", true, "a\nBaR", 2, 3 },
    { G, "foo|bar", false, "bar\nfoo|bar", 4, 7 },
    { G, "(foo|bar)", false, "bar\n(foo|bar)", 4, 9 },
    { E, "(a)|(b)", false, "xb", 0, 2 },
    { E, "foo|", false, "xyz", 0, 3 },
    { E, "ab\nc.d", false, "cxd", 0, 3 },
  });
}

TEST (Matchers, FixedStrings)
{
  /* The fixed-string matcher reports the line with its newline.  */
  run_cases ({
    { F, "foo\nbar", false, "xx\nabar\nyy", 3, 5 },
    { F, "foo\nbar", false, "xx\nabar", 3, 4 },
    { F, "a.b", false, "axb\na.b", 4, 3 },
    { F, "^a", false, "x^a", 0, 3 },
    { F, "b\nc", false, "a\nbc\nc", 2, 3 },
    { F, "zz", false, "a\nb", NO_MATCH, 0 },
    /* An empty keyword matches everything, the empty buffer included.  */
    { F, "", false, "", 0, 0 },
    { F, "", false, "abc\n", 0, 4 },
    { F, "\nzz", false, "abc", 0, 3 },
    { F, "zz\n", false, "abc", NO_MATCH, 0 },
    /* Keywords hold no newline, so nothing matches across lines.  */
    { F, "a\nb", false, "x\ny", NO_MATCH, 0 },
    /* Case folding, also for a single keyword.  */
    { F, "Hello", true, "x\nsay hELLO\n", 2, 10 },
    { F, "Hello", false, "x\nsay hELLO\n", NO_MATCH, 0 },
    { F, "ab\nCD", true, "..cd..", 0, 6 },
    /* A single keyword longer than 255 bytes.  */
    { F, std::string (300, 'k') + "!", false, "a\n" + std::string (400, 'k') + "!\n", 2, 402 },
  });
}

TEST (Matchers, FixedStringsInUtf8)
{
  locale_scope loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  const std::string e_acute = "\xc3\xa9";
  const std::string many = std::string (5000, 'a');
  run_cases ({
    /* The keyword's byte sits inside a character: no match.  */
    { F, "\xa9", false, "caf" + e_acute, NO_MATCH, 0 },
    /* A later occurrence on a character boundary is a match.  */
    { F, "\xa9", false, "caf" + e_acute + "\n\xa9", 6, 1 },
    { F, "\xa9" "x", false, e_acute + "x\n" + e_acute + "\xa9x", 4, 4 },
    /* Rejected matches far from the search start.  */
    { F, "\xa9", false, many + e_acute + many + e_acute + "\xa9", 0, 10005 },
    { F, "\xa9\xc3", false, e_acute + e_acute + e_acute, NO_MATCH, 0 },
    { F, e_acute, false, "caf" + e_acute, 0, 5 },
    { F, "b", true, "\xc3" "B", 0, 2 },
  });
  /* Regular expressions match whole characters.  */
  run_cases ({
    { E, "caf\xc3\xa9|th\xc3\xa9", true, "x\nCAF\xc3\xa9", 2, 5 },
    { E, "caf\xc3\xa9|th\xc3\xa9", false, "x\nCAF\xc3\xa9", NO_MATCH, 0 },
    { G, "caf.$", false, "caf\xc3\xa9", 0, 5 },
  });
}

TEST (Matchers, FixedStringsInSingleByteLocale)
{
  /* Without a multibyte encoding every byte starts a character.  */
  run_cases ({
    { F, "\xa9", false, "caf\xc3\xa9", 0, 5 },
  });
}

TEST (Matchers, ExactMatch)
{
  /* With the exact flag, the match itself is reported.  */
  run_cases ({
    { F, "bar\nba", false, "xx\nabarb", 4, 3 },
    { G, "b\\+", false, "xx\nabbbc", 4, 3 },
    { E, "c\nb+", false, "xx\nabbbc", 4, 3 },
  }, false, false, true);
}

TEST (Matchers, WholeWordsAndLines)
{
  /* A shorter keyword at the same start may be the whole word.  */
  run_cases ({
    { F, "a\na-", false, "xa-y a-x", 5, 1 },
    { E, "a-?", false, "xa-y a-x", 5, 1 },
    { G, "ab", false, "xab ab", 4, 2 },
    { F, "ab", false, "xab abc", NO_MATCH, 0 },
  }, true, false, true);
  run_cases ({
    { F, "ab\nabc", false, "xabc\nabc\nab", 5, 4 },
    { E, "ab|abc", false, "xabc\nabc\nab", 5, 3 },
    { G, "b", false, "ab\nbb", NO_MATCH, 0 },
  }, false, true, false);
}

TEST (Matchers, InvalidRegularExpression)
{
  struct
  {
    kind k;
    std::string patterns;
    const char *message;
  } cases[] = {
    { G, "a\\(", "Unmatched \\( or \\\\\\(" },
    { E, "(a", "Unmatched \\( or \\\\\\(" },
    { E, "a)", "Unmatched \\) or \\\\\\)" },
    { G, "[b", "Unmatched \\[, \\[\\^, \\[:, \\[\\., or \\[=" },
    { E, "ok\n[b\nok", "Unmatched \\[, \\[\\^, \\[:, \\[\\., or \\[=" },
    { G, "a\\{1", "Unmatched \\\\\\{" },
    { G, "\\(a\\)\\2", "Invalid back reference" },
    { E, "a\\", "Trailing backslash" },
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.patterns);
      const matcher *m = matcher_of (c.k);
      EXPECT_EXIT (m->compile (c.patterns.data (), c.patterns.size (), false, false, false, '\n'),
                   testing::ExitedWithCode (1),
                   std::string ("^unit_libgrep: ") + c.message + "\n$");
    }
}

TEST (Matchers, ValidForOneSyntaxOnly)
{
  /* What one syntax rejects, the other takes as plain characters.  */
  for (const char *p : { "a\\(", "a\\{1" })
    {
      void *compiled = matcher_egrep.compile (p, strlen (p), false, false, false, '\n');
      matcher_egrep.free (compiled);
    }
  for (const char *p : { "(a", "a)" })
    {
      void *compiled = matcher_grep.compile (p, strlen (p), false, false, false, '\n');
      size_t len;
      EXPECT_EQ (matcher_grep.execute (compiled, p, strlen (p), &len, false), 0u) << p;
      matcher_grep.free (compiled);
    }
}

TEST (Matchers, CharacterStarts)
{
  locale_scope loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  struct
  {
    std::string buffer;
    std::string lengths;
  } cases[] = {
    { "a\xc3\xa9\xa9\xc3", std::string ("\1\2\0\1\1", 5) },
    { "\xe4\xb8\xadx", std::string ("\3\0\0\1", 4) },
    { "\xc3\xc3\xa9", std::string ("\1\2\0", 3) },
    { std::string ("a\0b", 3), std::string ("\1\1\1", 3) },
    { "\xf0\x9f\x98\x80\xf0\x9f", std::string ("\4\0\0\0\1\1", 6) },
  };
  for (const auto &c : cases)
    {
      char *lengths = check_multibyte_string (c.buffer.data (), c.buffer.size ());
      EXPECT_EQ (std::string (lengths, c.buffer.size ()), c.lengths);
      free (lengths);
    }
}
