/* The fuzzy message index: its index lists, the short-msgid bucket
   windows, the candidate order, the heuristic cut, charset-aware 4-grams,
   agreement with scoring every candidate on near-duplicates and with a
   brute-force search over a real catalog, and the index built for given
   queries.  */
#include "merge/fuzzy-index.h"

#include "catalog/fuzzy-score.h"
#include "support/xalloc.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/read-catalog.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

/* Frees a catalog as read, with its domains and messages.  */
void
free_catalog (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
}

/* A list that frees its messages at the end of the test.  */
struct test_list
{
  message_list *mlp = message_list_alloc (false);
  ~test_list () { message_list_free (mlp, 0); }

  message *add (const std::string &msgid, const char *msgstr = "x",
                const char *msgctxt = nullptr)
  {
    size_t len = msgstr ? strlen (msgstr) + 1 : 0;
    message *mp = message_alloc (msgctxt ? xstrdup (msgctxt) : nullptr, xstrdup (msgid.c_str ()),
                                 nullptr,
                                 msgstr ? static_cast<const char *> (xmemdup (msgstr, len)) : nullptr,
                                 len, nullptr);
    message_list_append (mlp, mp);
    return mp;
  }
};

struct index_holder
{
  message_fuzzy_index *findex;
  index_holder (const message_list *mlp, const char *charset)
    : findex (message_fuzzy_index_alloc (mlp, po_charset_canonicalize (charset))) {}
  ~index_holder () { message_fuzzy_index_free (findex); }
  message *search (const std::string &msgid, double lower = FUZZY_MATCH_THRESHOLD,
                   bool heuristic = false, const char *msgctxt = nullptr)
  {
    return message_fuzzy_index_search (findex, msgctxt, msgid.c_str (), lower, heuristic);
  }
};

TEST (IndexList, AppendsInOrderAndGrowsGeometrically)
{
  index_list list = new_index (7);
  EXPECT_EQ (list[0], 1u);
  EXPECT_EQ (list[1], 1u);
  EXPECT_EQ (list[2], 7u);
  EXPECT_EQ (addlast_index (list, 7), nullptr);
  EXPECT_EQ (list[1], 1u);
  std::vector<uint32_t> capacities;
  for (uint32_t pos = 8; pos < 8 + 200; pos++)
    {
      index_list moved = addlast_index (list, pos);
      if (moved)
        list = moved;
      if (capacities.empty () || capacities.back () != list[0])
        capacities.push_back (list[0]);
    }
  EXPECT_EQ (list[1], 201u);
  /* 1 -> 2 -> 4 -> ... -> 64 -> 127 -> 253.  */
  EXPECT_EQ (capacities, (std::vector<uint32_t>{ 2, 4, 8, 16, 32, 64, 127, 253 }));
  for (uint32_t k = 0; k < list[1]; k++)
    ASSERT_EQ (list[2 + k], 7 + k);
  free (list);
}

TEST (IndexList, AddIndexInsertsSortedWithoutDuplicates)
{
  index_list list = new_index (50);
  for (uint32_t pos : { 10u, 70u, 50u, 30u, 10u, 90u, 0u, 70u })
    {
      index_list moved = add_index (list, pos);
      if (moved)
        list = moved;
    }
  std::vector<uint32_t> got (list + 2, list + 2 + list[1]);
  EXPECT_EQ (got, (std::vector<uint32_t>{ 0, 10, 30, 50, 70, 90 }));
  free (list);
}

/* Short queries search the buckets of byte lengths ceil(l / f) to
   (int) (l * f), f = 2 / 0.6 - 1.  Each query is repeated bytes of one
   character (fewer than four characters), each list one candidate made of
   the same bytes, so that any scored candidate scores above 0.  */
TEST (FuzzyIndex, ShortQueriesSearchTheirBucketWindow)
{
  struct { std::string query; size_t low, high; } cases[] = {
    { "a", 1, 2 },
    { "aa", 1, 4 },
    { "aaa", 2, 7 },
    { "\xc3\xa4\xc3\xa4\xc3\xa4", 3, 14 },
    { "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", 6, 28 },
  };
  for (const auto &c : cases)
    for (size_t l = 1; l <= SHORT_MSGID_MAX_BYTES; l++)
      {
        test_list list;
        std::string candidate;
        while (candidate.size () < l)
          candidate += c.query;
        candidate.resize (l);
        list.add (candidate);
        index_holder index (list.mlp, "UTF-8");
        bool expect_found = l >= c.low && l <= c.high;
        EXPECT_EQ (index.search (c.query, 0.0) != nullptr, expect_found)
          << c.query.size () << "-byte query, " << l << "-byte candidate";
      }
}

TEST (FuzzyIndex, EmptyQuerySearchesTheHeaderBucketOnly)
{
  test_list list;
  message *header = list.add ("", "Content-Type: text/plain; charset=UTF-8\n");
  list.add ("a");
  index_holder index (list.mlp, "UTF-8");
  EXPECT_EQ (index.search ("", 0.0), header);
}

TEST (FuzzyIndex, CatalogOfShortMsgidsHasNoFourGrams)
{
  test_list list;
  list.add ("abc");
  list.add ("ab");
  list.add ("x");
  index_holder index (list.mlp, "ASCII");
  EXPECT_EQ (index.search ("abcd", 0.0), nullptr);
  EXPECT_EQ (index.search ("abcabc", 0.0), nullptr);
  EXPECT_NE (index.search ("abd", 0.0), nullptr);
}

TEST (FuzzyIndex, UntranslatedMessagesAreNeverReturned)
{
  test_list list;
  list.add ("Open the file", nullptr);
  list.add ("Open the file", "");
  list.add ("abc", "");
  list.add ("abc", nullptr);
  index_holder index (list.mlp, "UTF-8");
  EXPECT_EQ (index.search ("Open the file", 0.0), nullptr);
  EXPECT_EQ (index.search ("abc", 0.0), nullptr);
  message *translated = list.add ("Open the files");
  index_holder index2 (list.mlp, "UTF-8");
  EXPECT_EQ (index2.search ("Open the file", 0.0), translated);
}

TEST (FuzzyIndex, TiesGoToMoreSharedFourGramsThenToTheEarlier)
{
  /* Both candidates score 14/16 against the query; the first shares one
     4-gram with it, the second four.  */
  test_list list;
  message *few = list.add ("abcdXfgh");
  message *many = list.add ("abcdefgX");
  message *many_later = list.add ("abcdefgY");
  index_holder index (list.mlp, "ASCII");
  EXPECT_DOUBLE_EQ (fuzzy_search_goal_function (few, nullptr, "abcdefgh", 0.0),
                    fuzzy_search_goal_function (many, nullptr, "abcdefgh", 0.0));
  EXPECT_EQ (index.search ("abcdefgh"), many);
  (void) many_later;
  /* The bound is strict: a candidate scoring exactly the bound is none.  */
  EXPECT_EQ (index.search ("abcdefgh", 14.0 / 16), nullptr);
}

/* The same order holds deep in a long candidate list: first many decoys
   that share every 4-gram of the query but score lower (16/26: their
   length still lets them compete), then the tied candidates in the order
   given.  */
TEST (FuzzyIndex, TiesAreResolvedTheSameAmongManyCandidates)
{
  struct { std::vector<std::string> tied; size_t expected; } cases[] = {
    /* Equal scores (16/18, reaching the length bound); the second shares
       more 4-grams.  */
    { { "abcdXYefgh", "abcdefghXY" }, 1 },
    { { "abcdefghXY", "abcdXYefgh" }, 0 },
    /* Equal scores and equal counts: the earlier.  */
    { { "abcdefgXYZ", "abcdefgZYX" }, 0 },
    /* A higher score wins whatever the counts.  */
    { { "abcdXefgh", "abcdefghXYZ" }, 0 },
  };
  for (size_t decoys : { 5u, 40u, 300u })
    for (const auto &c : cases)
      {
        test_list list;
        for (size_t d = 0; d < decoys; d++)
          {
            std::string num = std::to_string (d);
            list.add ("abcdefgh" + std::string (10 - num.size (), '-') + num);
          }
        std::vector<message *> tied;
        for (const std::string &t : c.tied)
          tied.push_back (list.add (t));
        index_holder index (list.mlp, "ASCII");
        EXPECT_EQ (index.search ("abcdefgh"), tied[c.expected])
          << decoys << " decoys, " << c.tied[0] << " / " << c.tied[1];
      }
}

TEST (FuzzyIndex, CharsetDecidesWhatAFourGramIs)
{
  /* "äöü" is three characters in UTF-8 (not indexed by 4-grams) but six in
     a single-byte charset; the query has four UTF-8 characters.  */
  test_list list;
  message *mp = list.add ("\xc3\xa4\xc3\xb6\xc3\xbc");
  std::string query = "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4";
  index_holder utf8 (list.mlp, "UTF-8");
  index_holder latin1 (list.mlp, "ISO-8859-1");
  EXPECT_EQ (utf8.search (query), nullptr);
  EXPECT_EQ (latin1.search (query), mp);

  /* 4-grams of 4-byte characters are 16-byte keys.  */
  test_list emoji;
  message *e = emoji.add ("\xf0\x9f\x98\x80\xf0\x9f\x98\x81\xf0\x9f\x98\x82\xf0\x9f\xa4\xa3x");
  emoji.add ("\xf0\x9f\x98\x80\xf0\x9f\x98\x81\xf0\x9f\x98\x82\xf0\x9f\xa4\xa4x");
  index_holder eindex (emoji.mlp, "UTF-8");
  EXPECT_EQ (eindex.search ("\xf0\x9f\x98\x80\xf0\x9f\x98\x81\xf0\x9f\x98\x82\xf0\x9f\xa4\xa3y", 0.0), e);
}

TEST (FuzzyIndex, ContextMismatchLosesToAnEqualMsgidInContext)
{
  test_list list;
  message *other = list.add ("Open the file", "x", "menu");
  message *same = list.add ("Open the file", "y", "dialog");
  index_holder index (list.mlp, "UTF-8");
  EXPECT_EQ (index.search ("Open the file", 0.6, false, "dialog"), same);
  EXPECT_EQ (index.search ("Open the file", 0.6, false, "menu"), other);
  EXPECT_EQ (index.search ("Open the file", 0.6, false, nullptr), other);
}

/* With the heuristic, only the max(10, sqrt(n)) candidates sharing the
   most 4-grams are scored.  Decoys contain the whole query and a long tail
   (many shared 4-grams, a low score); the target differs in one word (fewer
   shared 4-grams, a high score).  */
void
check_heuristic_cut (size_t n, size_t limit)
{
  const std::string query = "the quick brown fox jumps over";
  for (size_t decoys : { limit - 1, limit })
    {
      test_list list;
      std::vector<message *> decoy;
      for (size_t d = 0; d < decoys; d++)
        decoy.push_back (list.add (query + " " + std::string (200, (char) ('0' + d % 10))
                                   + std::to_string (d)));
      message *target = list.add ("the quick brown cat jumps over");
      /* Weak candidates share only "the " and score little.  */
      for (size_t w = 0; list.mlp->nitems < n && w < 300; w++)
        list.add ("the " + std::string (60, '#') + std::to_string (w));
      for (size_t f = 0; list.mlp->nitems < n; f++)
        list.add ("#" + std::to_string (f) + "#");
      ASSERT_EQ (list.mlp->nitems, n);
      index_holder index (list.mlp, "ASCII");
      EXPECT_EQ (index.search (query, 0.0, false), target);
      message *cut = index.search (query, 0.0, true);
      if (decoys < limit)
        EXPECT_EQ (cut, target) << n << " messages, " << decoys << " decoys";
      else
        EXPECT_EQ (cut, decoy[0]) << n << " messages, " << decoys << " decoys";
    }
}

TEST (FuzzyIndex, HeuristicScoresOnlyTheBestCandidates)
{
  check_heuristic_cut (10000, 100);
  check_heuristic_cut (50, 10);
  check_heuristic_cut (150, 12);
}

/* Long queries (their repeated 4-grams are counted per distinct 4-gram)
   find the same as short ones would: the closest message, and a candidate
   order in which every window of the query counts, repeated or not.  */
TEST (FuzzyIndex, LongQueriesWithRepeatedFourGrams)
{
  std::string phrase;
  while (phrase.size () < 3000)
    phrase += "the quick brown fox jumps over the lazy dog; ";
  test_list list;
  list.add ("the quick brown fox");
  message *alpha = list.add (phrase + "alpha");
  list.add (phrase + "omega");
  list.add ("lazy dog; the quick brown fox jumps over the lazy dog");
  index_holder index (list.mlp, "UTF-8");
  EXPECT_EQ (index.search (phrase + "alphx"), alpha);

  /* Repeaters hold the phrase once (about 2950 windows of the query find
     them) and score low; the target holds the unique part of the query
     (about 300 windows) and scores higher.  With the heuristic's 10
     candidates, 10 repeaters push the target out, 9 do not.  */
  std::string unique;
  for (int i = 0; unique.size () < 300; i++)
    unique += "W" + std::to_string (1000 + i * 7919) + " ";
  const std::string query = phrase + unique;
  for (size_t repeaters : { 9u, 10u })
    {
      test_list cands;
      std::vector<message *> rep;
      for (size_t r = 0; r < repeaters; r++)
        rep.push_back (cands.add (phrase.substr (0, 200) + "#" + std::to_string (r)));
      message *target = cands.add (unique + "#");
      index_holder cindex (cands.mlp, "UTF-8");
      ASSERT_GT (fuzzy_search_goal_function (target, nullptr, query.c_str (), 0.0),
                 fuzzy_search_goal_function (rep[0], nullptr, query.c_str (), 0.0));
      EXPECT_EQ (cindex.search (query, 0.0, false), target);
      EXPECT_EQ (cindex.search (query, 0.0, true), repeaters < 10 ? target : rep[0])
        << repeaters << " repeaters";
    }
}

/* Concurrent searches of one index find what serial ones do (each thread
   keeps its own scratch space, whatever sizes of index it searched
   before).  */
TEST (FuzzyIndex, ConcurrentSearchesAgreeWithSerialOnes)
{
  static const char *const words[] = { "file", "open", "cannot", "the", "directory", "remove",
                                       "branch", "commit", "not", "found", "is", "a", "to" };
  std::mt19937 rng (7);
  auto sentence = [&] () {
    std::string s;
    for (size_t k = 0, n = 1 + rng () % 8; k < n; k++)
      s += (k ? " " : "") + std::string (words[rng () % 13]);
    return s;
  };
  test_list big, small;
  for (int i = 0; i < 3000; i++)
    big.add (sentence ());
  for (int i = 0; i < 50; i++)
    small.add (sentence ());
  index_holder big_index (big.mlp, "UTF-8");
  index_holder small_index (small.mlp, "UTF-8");
  std::vector<std::string> queries;
  for (int i = 0; i < 400; i++)
    queries.push_back (sentence () + (i % 3 ? "" : "s"));
  std::vector<message *> expected;
  for (size_t i = 0; i < queries.size (); i++)
    expected.push_back ((i % 2 ? small_index : big_index).search (queries[i], 0.6, i % 4 == 1));
  std::vector<int> wrong (8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; t++)
    threads.emplace_back ([&, t] () {
      for (size_t k = 0; k < queries.size (); k++)
        {
          size_t i = (k * 7 + (size_t) t * 31) % queries.size ();
          if ((i % 2 ? small_index : big_index).search (queries[i], 0.6, i % 4 == 1) != expected[i])
            wrong[t]++;
        }
    });
  for (auto &th : threads)
    th.join ();
  for (int t = 0; t < 8; t++)
    EXPECT_EQ (wrong[t], 0) << "thread " << t;
}

/* The best score among the messages that the index can see: for a query
   of at least four characters those sharing a 4-gram with it (found
   through GRAM_OWNERS), else those of at most 28 bytes.  */
double
brute_force_best (const message_list *mlp,
                  const std::map<std::string, std::set<size_t>> &gram_owners,
                  const std::string &query, const std::set<std::string> &query_grams)
{
  std::set<size_t> candidates;
  if (!query_grams.empty ())
    {
      for (const std::string &g : query_grams)
        if (auto it = gram_owners.find (g); it != gram_owners.end ())
          candidates.insert (it->second.begin (), it->second.end ());
    }
  else
    for (size_t i = 0; i < mlp->nitems; i++)
      if (strlen (mlp->item[i]->msgid) <= SHORT_MSGID_MAX_BYTES)
        candidates.insert (i);
  double best = FUZZY_MATCH_THRESHOLD;
  for (size_t i : candidates)
    {
      const message *mp = mlp->item[i];
      if (mp->msgstr == nullptr || mp->msgstr[0] == '\0')
        continue;
      double s = fuzzy_search_goal_function (mp, nullptr, query.c_str (), best);
      if (s > best)
        best = s;
    }
  return best;
}

std::set<std::string>
utf8_four_grams (const char *s)
{
  std::set<std::string> out;
  character_iterator_t it = po_charset_character_iterator (po_charset_utf8);
  std::vector<const char *> starts;
  for (const char *p = s; *p != '\0'; p += it (p))
    starts.push_back (p);
  starts.push_back (s + strlen (s));
  for (size_t k = 0; k + 4 < starts.size (); k++)
    out.insert (std::string (starts[k], starts[k + 4]));
  return out;
}

/* The four-grams of S by the characters of CHARSET, each window counted
   (a repeated 4-gram as often as it occurs).  */
std::vector<std::string>
four_gram_windows (const char *s, const char *charset)
{
  character_iterator_t it = po_charset_character_iterator (po_charset_canonicalize (charset));
  std::vector<const char *> starts;
  for (const char *p = s; *p != '\0'; p += it (p))
    starts.push_back (p);
  starts.push_back (s + strlen (s));
  std::vector<std::string> out;
  for (size_t k = 0; k + 4 < starts.size (); k++)
    out.push_back (std::string (starts[k], starts[k + 4]));
  return out;
}

/* What the search must find, by its definition: every translated message
   sharing a 4-gram with the query is scored, in the order of more shared
   windows first, then the earlier message, and the first of the highest
   score above the bound wins.  */
message *
search_by_definition (const message_list *mlp, const char *charset, const char *msgctxt,
                      const std::string &query)
{
  std::vector<std::string> windows = four_gram_windows (query.c_str (), charset);
  std::vector<std::pair<size_t, size_t>> order;   /* (-hits, position) */
  for (size_t i = 0; i < mlp->nitems; i++)
    {
      const message *mp = mlp->item[i];
      if (mp->msgstr == nullptr || mp->msgstr[0] == '\0' || mp->msgid[0] == '\0')
        continue;
      std::vector<std::string> own = four_gram_windows (mp->msgid, charset);
      std::set<std::string> grams (own.begin (), own.end ());
      size_t hits = 0;
      for (const std::string &w : windows)
        hits += grams.count (w);
      if (hits > 0)
        order.push_back ({ SIZE_MAX - hits, i });
    }
  std::sort (order.begin (), order.end ());
  message *best = nullptr;
  double best_score = FUZZY_MATCH_THRESHOLD;
  for (const auto &o : order)
    {
      message *mp = mlp->item[o.second];
      double score = fuzzy_search_goal_function (mp, msgctxt, query.c_str (), best_score);
      if (score > best_score)
        {
          best_score = score;
          best = mp;
        }
    }
  return best;
}

/* A catalog of near-duplicates, as when a catalog holds several copies of
   another one told apart by a prefix: the bounds that spare most scoring
   (by length, by shared 4-grams, by byte histogram) and the early end of
   the search must find the very message, ties included, that scoring
   every candidate in order finds, in the whole index and in the one built
   for the queries.  Queries in UTF-8 with and without longer characters
   and with a stray byte, and in a charset whose second bytes may be ASCII
   (no bound by shared 4-grams there).  */
TEST (FuzzyIndex, NearDuplicatesFindWhatScoringEveryCandidateFinds)
{
  struct charset_case
  {
    const char *charset;
    std::vector<std::string> words;
  } cases[] = {
    { "UTF-8", { "file", "open", "cannot", "the", "directory", "remove", "branch", "commit",
                 "not", "found", "is", "a", "to", "Datei", "\xc3\xb6" "ffnen", "gel\xc3\xb6scht",
                 "\xe6\x96\x87\xe4\xbb\xb6", "x\xff" } },
    { "BIG5", { "file", "open", "cannot", "the", "\xa4\x40\xa4\x41", "\xa5\x5c",
                "\xb6\x7d\xb1\xd2", "branch", "commit", "not" } },
  };
  for (const charset_case &cc : cases)
    {
      std::mt19937 rng (2028);
      auto sentence = [&] () {
        std::string s;
        for (size_t k = 0, n = 2 + rng () % 7; k < n; k++)
          s += (k ? " " : "") + cc.words[rng () % cc.words.size ()];
        return s;
      };
      std::vector<std::string> base;
      for (int i = 0; i < 60; i++)
        base.push_back (sentence ());
      test_list list;
      for (int copy = 1; copy <= 6; copy++)
        for (size_t i = 0; i < base.size (); i++)
          list.add (std::to_string (copy) + ": " + base[i], "x",
                    i % 7 == 3 ? "menu" : nullptr);
      const char *canon = po_charset_canonicalize (cc.charset);
      std::vector<std::string> queries;
      std::vector<const char *> contexts;
      for (int q = 0; q < 240; q++)
        {
          std::string s = base[rng () % base.size ()];
          switch (q % 4)
            {
            case 0: s += " " + cc.words[rng () % cc.words.size ()]; break;
            case 1: s = cc.words[rng () % cc.words.size ()] + " " + s; break;
            case 2: s.erase (rng () % s.size (), 1 + rng () % 3); break;
            default: s = sentence (); break;
            }
          if (q % 3 != 0)
            s = std::to_string (1 + rng () % 6) + ": " + s;
          queries.push_back (s);
          contexts.push_back (q % 5 == 2 ? "menu" : nullptr);
        }
      std::vector<const char *> query_ptrs;
      for (const std::string &q : queries)
        query_ptrs.push_back (q.c_str ());
      message_fuzzy_index *whole = message_fuzzy_index_alloc (list.mlp, canon);
      message_fuzzy_index *restricted = message_fuzzy_index_alloc_for_queries (
        list.mlp, canon, query_ptrs.data (), query_ptrs.size (), 4);
      size_t found = 0;
      for (size_t q = 0; q < queries.size (); q++)
        {
          message *expected = search_by_definition (list.mlp, cc.charset, contexts[q], queries[q]);
          if (expected != nullptr)
            found++;
          EXPECT_EQ (message_fuzzy_index_search (whole, contexts[q], queries[q].c_str (),
                                                 FUZZY_MATCH_THRESHOLD, false),
                     expected)
            << cc.charset << ": " << queries[q];
          EXPECT_EQ (message_fuzzy_index_search (restricted, contexts[q], queries[q].c_str (),
                                                 FUZZY_MATCH_THRESHOLD, false),
                     expected)
            << cc.charset << ": " << queries[q];
        }
      EXPECT_GT (found, queries.size () / 2) << cc.charset;
      message_fuzzy_index_free (whole);
      message_fuzzy_index_free (restricted);
    }
}

/* The index built for the msgids of a template that a real catalog lacks
   (scanned on several threads: the catalog is long enough) finds for each
   of them what the whole index finds, with and without the heuristic
   cut, and short queries still see their buckets.  */
TEST (CorpusFuzzyIndex, IndexForQueriesFindsWhatTheWholeIndexFinds)
{
  REQUIRE_CORPUS ();
  std::string dir = corpus_dir ();
  msgdomain_list *def_catalog = read_catalog_file ((dir + "/po/git.it.po").c_str (), &input_format_po);
  msgdomain_list *ref_catalog = read_catalog_file ((dir + "/pot/git.pot").c_str (), &input_format_po);
  message_list *def = def_catalog->item[0]->messages;
  message_list *ref = ref_catalog->item[0]->messages;
  std::vector<const char *> queries = { "Tag", "ok" };
  for (size_t j = 0; j < ref->nitems; j++)
    if (message_list_search (def, ref->item[j]->msgctxt, ref->item[j]->msgid) == nullptr)
      queries.push_back (ref->item[j]->msgid);
  ASSERT_GT (queries.size (), 300u);
  message_fuzzy_index *whole = message_fuzzy_index_alloc (def, po_charset_utf8);
  message_fuzzy_index *restricted
    = message_fuzzy_index_alloc_for_queries (def, po_charset_utf8, queries.data (), queries.size (),
                                             8);
  size_t found = 0;
  for (const char *q : queries)
    for (bool heuristic : { false, true })
      {
        message *expected = message_fuzzy_index_search (whole, nullptr, q, FUZZY_MATCH_THRESHOLD,
                                                        heuristic);
        found += expected != nullptr;
        EXPECT_EQ (message_fuzzy_index_search (restricted, nullptr, q, FUZZY_MATCH_THRESHOLD,
                                               heuristic),
                   expected)
          << q;
      }
  EXPECT_GT (found, 200u);
  message_fuzzy_index_free (whole);
  message_fuzzy_index_free (restricted);
  free_catalog (def_catalog);
  free_catalog (ref_catalog);
}

TEST (CorpusFuzzyIndex, FindsTheBruteForceBestOnARealCatalog)
{
  REQUIRE_CORPUS ();
  std::string dir = corpus_dir ();
  msgdomain_list *def_catalog = read_catalog_file ((dir + "/po/git.it.po").c_str (), &input_format_po);
  msgdomain_list *ref_catalog = read_catalog_file ((dir + "/pot/git.pot").c_str (), &input_format_po);
  message_list *def = def_catalog->item[0]->messages;
  message_list *ref = ref_catalog->item[0]->messages;
  ASSERT_GT (def->nitems, 4000u);
  ASSERT_GT (ref->nitems, 4000u);

  std::map<std::string, std::set<size_t>> gram_owners;
  for (size_t i = 0; i < def->nitems; i++)
    for (const std::string &g : utf8_four_grams (def->item[i]->msgid))
      gram_owners[g].insert (i);
  message_fuzzy_index *findex = message_fuzzy_index_alloc (def, po_charset_utf8);

  size_t queries = 0, found = 0;
  for (size_t j = 0; j < ref->nitems; j++)
    {
      const message *rp = ref->item[j];
      if (message_list_search (def, rp->msgctxt, rp->msgid) != nullptr
          || rp->msgctxt != nullptr)
        continue;
      queries++;
      std::string query = rp->msgid;
      double expected = brute_force_best (def, gram_owners, query, utf8_four_grams (rp->msgid));
      message *got = message_fuzzy_index_search (findex, nullptr, rp->msgid,
                                                 FUZZY_MATCH_THRESHOLD, false);
      if (expected > FUZZY_MATCH_THRESHOLD)
        {
          ASSERT_NE (got, nullptr) << query;
          EXPECT_DOUBLE_EQ (fuzzy_search_goal_function (got, nullptr, rp->msgid, 0.0), expected)
            << query;
          found++;
        }
      else
        EXPECT_EQ (got, nullptr) << query;
    }
  message_fuzzy_index_free (findex);
  free_catalog (def_catalog);
  free_catalog (ref_catalog);
  /* The catalog is older than the template: many messages changed a bit.  */
  EXPECT_GT (queries, 300u);
  EXPECT_GT (found, 100u);
  std::printf ("%zu queries, %zu fuzzy matches\n", queries, found);
}

} // namespace
