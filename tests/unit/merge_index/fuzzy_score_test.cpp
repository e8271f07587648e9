/* The fuzzy score: exact against a dynamic-programming LCS, within its
   length bound, and with an early exit that never changes a decision.  */
#include "catalog/fuzzy-score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Computes the longest common subsequence length with the quadratic recurrence, keeping two rows.
// After i rounds prev[j] holds the length for the first i bytes of a and the first j of b. For
// "ab" and "ba" the rows are 0 0 1, then 0 1 1, so the result is 1.
size_t
reference_lcs (const std::string &a, const std::string &b)
{
  std::vector<size_t> prev (b.size () + 1, 0), cur (b.size () + 1, 0);
  for (size_t i = 1; i <= a.size (); i++)
    {
      for (size_t j = 1; j <= b.size (); j++)
        cur[j] = a[i - 1] == b[j - 1] ? prev[j - 1] + 1 : std::max (prev[j], cur[j - 1]);
      // The finished row becomes prev, which is why the result is read from prev; with an empty a
      // it is still all zeros. The old row needs no clearing, since cells 1 and up are overwritten
      // and cell 0 stays 0.
      std::swap (prev, cur);
    }
  return prev[b.size ()];
}

double
reference_score (const std::string &a, const std::string &b)
{
  // Two empty strings count as identical, which also avoids dividing zero by zero.
  size_t total = a.size () + b.size ();
  return total == 0 ? 1.0 : 2.0 * (double) reference_lcs (a, b) / (double) total;
}

// The default bound of -1 lies below every possible score, so a call without one must return the
// exact value.
double
score (const std::string &a, const std::string &b, double lower = -1.0)
{
  return fuzzy_string_similarity (a.data (), a.size (), b.data (), b.size (), 1.0, lower);
}

/* Random strings over a small alphabet, with a related second string (a
   copy with edits), so that scores spread over the whole range.  */
struct pair_generator
{
  // The fixed seed gives each test that constructs a generator the same sequence on every run, so
  // a failing pair can be reproduced.
  std::mt19937 rng{20261221};

  // The alphabet must be from 1 to 26 to stay within 'a' to 'z'.
  std::string random_string (size_t len, int alphabet)
  {
    std::string s;
    for (size_t i = 0; i < len; i++)
      s += (char) ('a' + rng () % alphabet);
    return s;
  }

  // The edit count is an upper limit on the real difference: a replacement can draw the letter
  // already there, and an erase or replacement at the end position does nothing.
  std::string edited (const std::string &s, size_t edits, int alphabet)
  {
    std::string t = s;
    for (size_t e = 0; e < edits; e++)
      {
        // The end position is included so that an insertion can append; an empty string leaves 0
        // as the only position.
        size_t at = t.empty () ? 0 : rng () % (t.size () + 1);
        switch (rng () % 3)
          {
          case 0: t.insert (at, 1, (char) ('a' + rng () % alphabet)); break;
          case 1: if (at < t.size ()) t.erase (at, 1); break;
          default: if (at < t.size ()) t[at] = (char) ('a' + rng () % alphabet); break;
          }
      }
    return t;
  }

  std::pair<std::string, std::string> next (size_t max_len)
  {
    int alphabet = 2 + (int) (rng () % 25);
    std::string a = random_string (rng () % (max_len + 1), alphabet);
    // One pair in three is unrelated. The + 2 keeps the modulus nonzero for an empty a, which then
    // gets 0 or 1 edits. Insertions can take b past max_len: 70 bytes with 36 edits may reach 106.
    std::string b = (rng () % 3 == 0) ? random_string (rng () % (max_len + 1), alphabet)
                                      : edited (a, rng () % (a.size () / 2 + 2), alphabet);
    return { a, b };
  }
};

TEST (FuzzyScore, KnownValues)
{
  // Expected values are twice the common length over the summed lengths. "Save as..." has 10 bytes
  // and shares all 4 of "Save", giving 8 / 14.
  struct { const char *a, *b; double expected; } cases[] = {
    { "", "", 1.0 },
    { "abc", "abc", 1.0 },
    { "abc", "", 0.0 },
    { "abc", "xyz", 0.0 },
    { "abc", "abd", 4.0 / 6 },
    { "open file", "open the file", 18.0 / 22 },
    { "ab", "ba", 2.0 / 4 },
    { "Save as...", "Save", 8.0 / 14 },
  };
  for (const auto &c : cases)
    {
      EXPECT_DOUBLE_EQ (score (c.a, c.b), c.expected) << c.a << " / " << c.b;
      EXPECT_DOUBLE_EQ (score (c.b, c.a), c.expected) << c.b << " / " << c.a;
    }
}

TEST (FuzzyScore, ExactAndBoundedOnRandomPairs)
{
  pair_generator gen;
  for (int round = 0; round < 3000; round++)
    {
      /* Mostly short strings; some cross the one-word and four-word
         boundaries of the bit-parallel recurrence.  */
      size_t max_len = round % 10 == 0 ? 300 : 70;
      auto [a, b] = gen.next (max_len);
      double expected = reference_score (a, b);
      double got = score (a, b);
      ASSERT_DOUBLE_EQ (got, expected) << a << " / " << b;
      // A common subsequence is no longer than the shorter string, so lengths 4 and 10 allow at
      // most 8 / 14. The bound must not fall below a real score, or it would rule out valid
      // matches.
      ASSERT_LE (got, fuzzy_similarity_length_bound (a.size (), b.size ()));
      ASSERT_EQ (score (a, a), 1.0);
    }
}

TEST (FuzzyScore, LongStringsTakeTheBoundedDiffPath)
{
  pair_generator gen;
  for (int round = 0; round < 6; round++)
    {
      std::string a = gen.random_string (4100 + round * 500, 4 + round);
      std::string b = gen.edited (a, 40 + round * 300, 4 + round);
      // Deletions can shorten b to 4096 bytes or less; padding to 4097 keeps both strings above
      // that length.
      if (b.size () <= 4096)
        b += gen.random_string (4097 - b.size (), 4);
      double expected = reference_score (a, b);
      EXPECT_DOUBLE_EQ (score (a, b), expected);
      // The bounds just below and exactly at the expected score test both sides of the comparison;
      // a score equal to the bound does not count as above it.
      for (double lower : { 0.0, 0.6, expected - 1e-9, expected, 0.99 })
        {
          double got = score (a, b, lower);
          if (expected > lower)
            EXPECT_DOUBLE_EQ (got, expected) << lower;
          else
            EXPECT_LE (got, lower);
        }
    }
}

TEST (FuzzyScore, EarlyExitNeverChangesTheDecision)
{
  pair_generator gen;
  for (int round = 0; round < 3000; round++)
    {
      auto [a, b] = gen.next (round % 10 == 0 ? 400 : 80);
      double exact = score (a, b);
      // Subtracting 1e-12 gives a bound that the exact score barely beats. The random bound draws
      // from the same generator as the pairs, so removing it would change all later pairs.
      double lowers[] = { 0.0, 0.3, 0.6, 0.9, exact, exact - 1e-12,
                          (double) (gen.rng () % 1000) / 1000.0 };
      for (double lower : lowers)
        {
          double got = score (a, b, lower);
          // Above the bound the result must equal the unbounded one bit for bit. Otherwise any
          // value not above the bound will do, since an early exit need not know the true score.
          if (exact > lower)
            ASSERT_EQ (got, exact) << a << " / " << b << " bound " << lower;
          else
            ASSERT_LE (got, lower) << a << " / " << b << " bound " << lower;
        }
    }
}

TEST (FuzzyScore, ContextMismatchLowersTheScore)
{
  message m = {};
  m.msgid = "Open the file";
  // An empty context is different from no context, so "" against null takes the mismatch factor.
  struct { const char *mctxt, *qctxt; double factor; } cases[] = {
    { nullptr, nullptr, 1.0 },
    { "menu", "menu", 1.0 },
    { "menu", nullptr, FUZZY_CONTEXT_MISMATCH_FACTOR },
    { nullptr, "menu", FUZZY_CONTEXT_MISMATCH_FACTOR },
    { "menu", "dialog", FUZZY_CONTEXT_MISMATCH_FACTOR },
    { "", nullptr, FUZZY_CONTEXT_MISMATCH_FACTOR },
  };
  for (const auto &c : cases)
    {
      m.msgctxt = c.mctxt;
      EXPECT_DOUBLE_EQ (fuzzy_search_goal_function (&m, c.qctxt, "Open the file", 0.0), c.factor);
      // The factor multiplies the text score, so the two effects can be checked as a product.
      EXPECT_DOUBLE_EQ (fuzzy_search_goal_function (&m, c.qctxt, "Open a file", 0.0),
                        c.factor * reference_score ("Open the file", "Open a file"));
    }
  /* A mismatched context below the bound exits like any low score.  */
  m.msgctxt = "menu";
  EXPECT_LE (fuzzy_search_goal_function (&m, nullptr, "Open the file", 0.995), 0.995);
}

TEST (FuzzyScore, PreparedQueryScoresAsTheGoalFunction)
{
  pair_generator gen;
  const char *contexts[] = { nullptr, "menu", "dialog" };
  for (int round = 0; round < 1500; round++)
    {
      auto [a, b] = gen.next (round % 50 == 0 ? 5000 : round % 5 == 0 ? 200 : 70);
      message m = {};
      m.msgid = a.c_str ();
      m.msgctxt = contexts[round % 3];
      // Dividing by 3 first makes this index change more slowly than the message's, so nine
      // successive rounds cover all nine context combinations.
      const char *qctxt = contexts[(round / 3) % 3];
      fuzzy_query *q = fuzzy_query_alloc (qctxt, b.c_str ());
      double exact = fuzzy_search_goal_function (&m, qctxt, b.c_str (), -1.0);
      // One query serves all these bounds, so state left over from an earlier call would show up
      // as a wrong score. nextafter gives the closest double below a positive exact score.
      for (double lower : { -1.0, 0.0, 0.6, exact, std::nextafter (exact, 0.0), 0.95 })
        {
          double got = fuzzy_query_score (q, m.msgctxt, m.msgid, a.size (), lower);
          if (exact > lower)
            ASSERT_EQ (got, exact) << a << " / " << b << " bound " << lower;
          else
            ASSERT_LE (got, lower) << a << " / " << b << " bound " << lower;
        }
      fuzzy_query_free (q);
    }
}

TEST (FuzzyScore, ConcurrentCallsAgree)
{
  pair_generator gen;
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<double> expected;
  for (int i = 0; i < 400; i++)
    {
      pairs.push_back (gen.next (i % 4 == 0 ? 600 : 100));
      expected.push_back (score (pairs.back ().first, pairs.back ().second));
    }
  // Each thread writes only its own slot and the vector is never resized while they run, so the
  // counters need no lock.
  std::vector<int> mismatches (8, 0);
  std::vector<std::thread> threads;
  // t is captured by value because the loop changes it while threads run; the rest is captured by
  // reference and outlives them through the joins below.
  for (int t = 0; t < 8; t++)
    threads.emplace_back ([&, t] () {
      // Thread t uses the bound 0.1 * t, from 0 to 0.7, and counts a difference only where the
      // serial score lies above it.
      for (int rep = 0; rep < 5; rep++)
        for (size_t i = 0; i < pairs.size (); i++)
          if (score (pairs[i].first, pairs[i].second, 0.0 + 0.1 * t) != expected[i]
              && expected[i] > 0.1 * t)
            mismatches[t]++;
    });
  // All threads must be joined before the counters are read.
  for (auto &th : threads)
    th.join ();
  for (int t = 0; t < 8; t++)
    EXPECT_EQ (mismatches[t], 0) << "thread " << t;
}

} // namespace
