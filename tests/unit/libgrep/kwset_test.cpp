/* The keyword-set searcher against a naive leftmost-longest search: fixed
   tables of tricky sets, then random sets over small alphabets, searched
   from every start offset of the text, with and without case folding.  */
#include "tools/libgrep/kwset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Maps only A to Z, so "C" (67) becomes 67 - 65 + 97 = 99, "c". All other bytes, those above 127
// included, map to themselves whatever the locale.
struct fold_table_holder
{
  unsigned char table[256];
  fold_table_holder ()
  {
    for (int c = 0; c < 256; c++)
      table[c] = static_cast<unsigned char> (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
const fold_table_holder ascii_fold;

struct expected_match
{
  bool found;
  // The offset counts from the start of the search, not of the text, as kwsexec sees only the part
  // it is given. All three are 0 when nothing was found.
  size_t offset, length, index;
};

/* The leftmost start where some keyword occurs, the longest keyword there,
   and the first keyword index with that text.  */
expected_match
naive_search (const std::vector<std::string> &keywords, const unsigned char *fold,
              const std::string &text, size_t from)
{
  // Goes through unsigned char, since a negative char would index before the table.
  auto f = [fold] (char c) { unsigned char u = c; return fold ? fold[u] : u; };
  // Includes the position just past the last byte, where an empty keyword can still match.
  for (size_t s = from; s <= text.size (); s++)
    {
      expected_match best = { false, 0, 0, 0 };
      for (size_t k = 0; k < keywords.size (); k++)
        {
          const std::string &w = keywords[k];
          // s never exceeds the text's size, so the subtraction cannot wrap, and text[s + i] below
          // stays within the string.
          if (w.size () > text.size () - s)
            continue;
          size_t i = 0;
          while (i < w.size () && f (w[i]) == f (text[s + i]))
            i++;
          if (i < w.size ())
            continue;
          // Strictly longer, so that among equal keywords the first index is kept. Two keywords of
          // the same length that match here have the same text, at least after folding.
          if (!best.found || w.size () > best.length)
            best = { true, s - from, w.size (), k };
        }
      // Starts are tried from left to right, so the first one with any match is the leftmost.
      if (best.found)
        return best;
    }
  return { false, 0, 0, 0 };
}

/* Builds the set and compares the searches from many start offsets.  */
void
check_against_naive (const std::vector<std::string> &keywords, const std::string &text,
                     bool fold, const std::string &label)
{
  const unsigned char *table = fold ? ascii_fold.table : nullptr;
  // The calls have a fixed order: allocate, add the keywords, prepare once, then search as often
  // as wanted. kwsincr and kwsprep return null on success and a message otherwise.
  kwset *kws = kwsalloc (table);
  ASSERT_NE (kws, nullptr);
  for (const std::string &w : keywords)
    ASSERT_EQ (kwsincr (kws, w.data (), w.size ()), nullptr);
  ASSERT_EQ (kwsprep (kws), nullptr);
  /* Every start offset of short texts; of long ones, a spread of starts
     and the last few.  */
  const size_t step = text.size () > 200 ? 17 : 1;
  const size_t tail = text.size () > 20 ? text.size () - 20 : 0;
  // For a text of 300 bytes the starts are 0, 17, and so on to 272, then min (289, 280) = 280, and
  // from there every one up to 300. Clamping to tail keeps a long step from jumping into the last
  // 20 starts. The end itself is searched too, as an empty rest.
  for (size_t from = 0; from <= text.size (); from = from < tail ? std::min (from + step, tail) : from + 1)
    {
      expected_match want = naive_search (keywords, table, text, from);
      // Filled with 99 so that a field kwsexec leaves unset is likely to show up as a mismatch.
      keyword_match got = { 99, 99, 99 };
      size_t offset = kwsexec (kws, text.data () + from, text.size () - from, &got);
      SCOPED_TRACE (label + (fold ? " (folded)" : "") + " from " + std::to_string (from));
      if (!want.found)
        {
          // SIZE_MAX is the answer for no match; it cannot be confused with a real offset, and the
          // match fields are not looked at.
          ASSERT_EQ (offset, SIZE_MAX);
          continue;
        }
      ASSERT_EQ (offset, want.offset);
      ASSERT_EQ (got.match_offset, want.offset);
      ASSERT_EQ (got.match_length, want.length);
      ASSERT_EQ (got.keyword_index, want.index);
    }
  kwsfree (kws);
}

struct kw_case
{
  const char *name;
  std::vector<std::string> keywords;
  std::string text;
};

std::string
repeat (const std::string &s, size_t n)
{
  std::string r;
  for (size_t i = 0; i < n; i++)
    r += s;
  return r;
}

} // namespace

TEST (Kwset, TrickyCasesAgainstNaive)
{
  const std::string long_kw = repeat ("ab", 150) + "c";       // 301 bytes, over 255
  const std::string long_kw2 = repeat ("abcabd", 50);         // 300 bytes
  // In "zabcdez" the keyword "cd" is complete one byte before "abcde", yet "abcde" starts at 1 and
  // must win, so a search may not stop at the first keyword it completes. In "xabcdex" both "ab"
  // and "abcd" start at 1, and the longer is wanted. In "xxcdab" the match "cd" must report index
  // 1, not 3.
  std::vector<kw_case> cases = {
    { "empty keyword alone", { "" }, "abc" },
    { "empty keyword, empty text", { "" }, "" },
    { "empty among others", { "bc", "", "abc" }, "xxabcx" },
    { "no keyword fits", { "abcdef" }, "abc" },
    { "duplicates keep the first index", { "ab", "cd", "ab", "cd" }, "xxcdab" },
    { "duplicates only", { "ab", "ab" }, "aabab" },
    { "one byte", { "b" }, "aaab" },
    { "one byte twice", { "b", "b" }, "aaab" },
    { "overlapping, longest at the leftmost start", { "ab", "abcd", "bc", "bcde" }, "xabcdex" },
    { "a later-ending keyword starts earlier", { "cd", "abcde" }, "zabcdez" },
    { "suffix keywords", { "he", "she", "his", "hers" }, "ushers and his hershe" },
    { "nested", { "a", "aa", "aaa", "aaaa" }, "baaaaab" },
    { "periodic text", { "abab", "baba" }, repeat ("ab", 40) },
    { "single keyword, periodic", { "aab" }, repeat ("a", 100) + "ab" + repeat ("a", 30) + "aab" },
    { "long keyword", { long_kw }, repeat ("ab", 400) + long_kw + repeat ("ab", 40) },
    { "long keyword absent", { long_kw }, repeat ("ab", 700) },
    { "long keywords", { long_kw, long_kw2, "abd" }, repeat ("abcabd", 120) + long_kw },
    { "bytes above 127", { "\xe9t\xe9", "\xff", "\x80\x81" }, "caf\xe9t\xe9 \x80\x81\xff" },
    { "case differs", { "Abc", "ABD" }, "xxabcxABCxabd" },
    { "keyword at the very end", { "xyz", "yz" }, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxyz" },
    { "keyword at the very start", { "aaa", "b" }, "aaab" },
  };
  for (const kw_case &c : cases)
    for (bool fold : { false, true })
      check_against_naive (c.keywords, c.text, fold, c.name);
}

TEST (Kwset, RandomSetsAgainstNaive)
{
  // A fixed seed repeats the same sets in each run, so the round number in a failure's label is
  // enough to find the case again.
  std::mt19937 rng (12345);
  const std::string alphabets[] = { "ab", "abC", "aB\xe9", "abcdefgh" };
  for (int round = 0; round < 400; round++)
    {
      const std::string &alpha = alphabets[round % 4];
      auto pick = [&] (size_t n) {
        std::string s;
        for (size_t i = 0; i < n; i++)
          s += alpha[rng () % alpha.size ()];
        return s;
      };
      std::vector<std::string> keywords;
      // Every third round has 1 to 3 keywords, the others 1 to 40.
      size_t count = 1 + rng () % (round % 3 == 0 ? 3 : 40);
      // About one keyword in thirty is empty; the others have 1 to 7 bytes. Over these small
      // alphabets that gives many duplicates, prefixes and overlaps.
      for (size_t k = 0; k < count; k++)
        keywords.push_back (pick (rng () % 30 == 0 ? 0 : 1 + rng () % 7));
      std::string text = pick (rng () % 150);
      // Odd rounds fold, and the alphabet is chosen by round % 4, so folding is paired only with
      // "abC" and "abcdefgh". A change to either modulus changes these pairs.
      bool fold = round % 2 == 1;
      check_against_naive (keywords, text, fold, "round " + std::to_string (round));
      // A fatal assertion returns only from the helper it is in, so without this check the
      // remaining rounds would still run.
      if (HasFatalFailure ())
        return;
    }
}

static void
many_keywords_against_naive (const std::string &alpha)
{
  std::mt19937 rng (777);
  auto pick = [&] (size_t n) {
    std::string s;
    for (size_t i = 0; i < n; i++)
      s += alpha[rng () % alpha.size ()];
    return s;
  };
  std::vector<std::string> keywords;
  // Keywords have 4 to 12 bytes, long enough that purely random text would seldom contain one from
  // the wide alphabet.
  for (int k = 0; k < 3000; k++)
    keywords.push_back (pick (4 + rng () % 9));
  /* Random text with a keyword planted every so often, so that the
     search finds matches over either alphabet.  */
  std::string text;
  // One step in four plants a keyword, the others add 1 to 20 random bytes. The text ends at 3000
  // bytes or a little over, since the last piece is not cut.
  while (text.size () < 3000)
    text += rng () % 4 == 0 ? keywords[rng () % keywords.size ()] : pick (1 + rng () % 20);
  /* Checking every start offset against 3000 keywords is slow; a few
     hundred starts spread over the text are enough.  */
  for (bool fold : { false, true })
    {
      const unsigned char *table = fold ? ascii_fold.table : nullptr;
      kwset *kws = kwsalloc (table);
      for (const std::string &w : keywords)
        ASSERT_EQ (kwsincr (kws, w.data (), w.size ()), nullptr);
      ASSERT_EQ (kwsprep (kws), nullptr);
      for (size_t from = 0; from < text.size (); from += 7)
        {
          expected_match want = naive_search (keywords, table, text, from);
          // Left without initial values, so its fields are read only after a match was found.
          keyword_match got;
          size_t offset = kwsexec (kws, text.data () + from, text.size () - from, &got);
          SCOPED_TRACE ("from " + std::to_string (from) + (fold ? " folded" : ""));
          ASSERT_EQ (offset != SIZE_MAX, want.found);
          if (want.found)
            {
              ASSERT_EQ (offset, want.offset);
              ASSERT_EQ (got.match_length, want.length);
              ASSERT_EQ (got.keyword_index, want.index);
            }
        }
      kwsfree (kws);
    }
}

/* Many keywords over a small alphabet (few links per trie node, long
   matches) and over a wide one with bytes above 127 (nodes with dozens of
   links, looked up through their index).  */
TEST (Kwset, ManyKeywordsAgainstNaive)
{
  // Forty-eight distinct bytes: a to z, A to J, and F0 to FB. With folding, A to J fall together
  // with a to j, so keywords that were different can become equal.
  std::string wide;
  for (int c = 0; c < 48; c++)
    wide += static_cast<char> (c < 26 ? 'a' + c : c < 36 ? 'A' + c - 26 : 0xf0 + c - 36);
  for (const std::string &alpha : { std::string ("abcdEFG"), wide })
    {
      many_keywords_against_naive (alpha);
      if (HasFatalFailure ())
        return;
    }
}

// An empty set differs from a set holding the empty keyword: it can be prepared, but matches
// nothing, not even in an empty text. The match pointer may be null here, as there is nothing to
// store.
TEST (Kwset, NoKeywordsNeverMatches)
{
  kwset *kws = kwsalloc (nullptr);
  ASSERT_EQ (kwsprep (kws), nullptr);
  EXPECT_EQ (kwsexec (kws, "abc", 3, nullptr), SIZE_MAX);
  EXPECT_EQ (kwsexec (kws, "", 0, nullptr), SIZE_MAX);
  kwsfree (kws);
}
