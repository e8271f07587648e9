/* The fuzzy index against the one that scores every candidate
   (tests/probes/exhaustive-fuzzy-index.cpp, compiled here into the
   namespace exhaustive): on random catalogs of near-duplicates in every
   kind of charset, with invalid byte sequences in msgids and queries,
   contexts that differ (the score's mismatch factor), untranslated and
   short messages, lower bounds above the threshold (as the compendium
   search uses) and the heuristic cut, the whole index and the one built
   for the queries must return the very message the exhaustive one does.  */
#include "merge/fuzzy-index.h"

#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace exhaustive
{
// Compares three indexes built over one random message list: the whole one, the one restricted to
// the queries, and the exhaustive reference. A generator seeded per round produces msgids, and
// most queries are mutations of msgids already in the list, so close matches and ties are
// frequent. All indexes share the list's message objects, so equal pointers mean the same message
// was chosen. The list has to outlive the indexes and the results.
struct message_fuzzy_index;
// These signatures are written out by hand and have to match the definitions in the probe. message
// and message_list resolve to the global types, which lets one list serve both implementations.
message_fuzzy_index *message_fuzzy_index_alloc (const message_list *, const char *);
message *message_fuzzy_index_search (const message_fuzzy_index *, const char *, const char *,
                                     double, bool);
void message_fuzzy_index_free (message_fuzzy_index *);
}

namespace
{

/* Characters of a charset to build msgids from: valid multibyte ones and
   byte sequences that are not characters there.  */
struct charset_case
{
  const char *charset;
  std::vector<std::string> chars;
  // May be empty, unlike chars: word checks this one before drawing from it, but draws from chars
  // unconditionally.
  std::vector<std::string> invalid;
};

const charset_case CASES[] = {
  { "UTF-8",
    { "\xc3\xa9", "\xc3\xb6", "\xd0\x96", "\xe6\x96\x87", "\xe4\xbb\xb6", "\xe3\x81\x82",
      "\xf0\x9f\x98\x80", "\xe2\x82\xac" },
    { "\xff", "\x80", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80",
      "\xf0\x9f\x98", "\xbf\xbf" } },
  { "ASCII", { "\xe9", "\xf6", "\xa0", "\xff" }, { "\x80", "\x9f" } },
  { "ISO-8859-5", { "\xb6", "\xd6", "\xe0" }, {} },
  { "BIG5", { "\xa4\x40", "\xa4\x41", "\xa5\x5c", "\xb6\x7d", "\xb1\xd2" },
    { "\xa4", "\xfa\x40", "\x80" } },
  { "SHIFT_JIS", { "\x83\x41", "\x83\x5c", "\x95\x5c", "\x82\xa0", "\xb1", "\xdf" },
    { "\x83", "\x80", "\xa0", "\xfd" } },
  { "GB18030", { "\xc4\xe3", "\xba\xc3", "\x81\x30\x81\x30", "\x95\x32\x82\x36", "\x81\x40" },
    { "\x81\x30", "\x81\x30\x81", "\xff", "\x80" } },
  { "EUC-JP", { "\xa4\xa2", "\xb0\xa1", "\x8e\xb1", "\x8f\xb0\xa1" }, { "\x8e", "\x8f\xb0", "\xa4" } },
  { "EUC-TW", { "\xc4\xa1", "\x8e\xa2\xa1\xa1" }, { "\x8e\xa2", "\xc4" } },
  { "JOHAB", { "\x88\x61", "\xd9\x31", "\x84\x41" }, { "\x88", "\xd4\x41" } },
  { "EUC-KR", { "\xb0\xa1", "\xc7\xd1" }, { "\xb0" } },
};

const char *const WORDS[] = { "file", "open", "cannot", "the", "directory", "remove", "branch",
                              "commit", "not", "found", "is", "a", "to", "%s", "x" };

// All draws come from the one rng, in program order, so adding or moving a draw changes everything
// generated after it for the same seed.
struct generator
{
  // Held by reference, so the case has to outlive the generator; the entries of CASES do.
  const charset_case &cc;
  std::mt19937 rng;
  generator (const charset_case &c, unsigned seed) : cc (c), rng (seed) {}

  // Gives 0 to n - 1; n must not be 0, as the remainder would be undefined.
  size_t below (size_t n) { return (size_t) (rng () % n); }

  // One word in six is made of one to three characters of the charset. Where invalid sequences
  // exist, 1/6 * 1/3 = 1/18 of the words are one of those; the rest are plain ASCII words.
  std::string word ()
  {
    switch (below (6))
      {
      case 0:
        {
          std::string w;
          for (size_t k = 0, n = 1 + below (3); k < n; k++)
            w += cc.chars[below (cc.chars.size ())];
          return w;
        }
      case 1:
        if (!cc.invalid.empty () && below (3) == 0)
          return cc.invalid[below (cc.invalid.size ())];
        [[fallthrough]];
      default:
        return WORDS[below (sizeof WORDS / sizeof WORDS[0])];
      }
  }

  std::string sentence ()
  {
    std::string s;
    for (size_t k = 0, n = 1 + below (7); k < n; k++)
      s += (k ? " " : "") + word ();
    return s;
  }

  /* S with a few random edits at byte positions, which may cut a
     multibyte character.  */
  std::string mutate (std::string s)
  {
    for (size_t k = 0, n = 1 + below (3); k < n; k++)
      {
        // The position may equal the size, which insert takes as appending; erase needs a byte
        // there, hence its extra test.
        size_t at = s.empty () ? 0 : below (s.size () + 1);
        switch (below (5))
          {
          case 0:
            // erase stops at the end of the string, so a count of 2 on the last byte removes one.
            // A one-byte string can become empty.
            if (!s.empty () && at < s.size ())
              s.erase (at, 1 + below (2));
            break;
          case 1: s.insert (at, word ()); break;
          case 2: s.insert (at, " " + word ()); break;
          case 3: s = word () + " " + s; break;
          default: s += " " + word (); break;
          }
      }
    return s;
  }
};

/* A list that frees its messages at the end.  */
struct test_list
{
  message_list *mlp = message_list_alloc (false);
  ~test_list () { message_list_free (mlp, 0); }

  void add (const std::string &msgid, const char *msgstr, const char *msgctxt)
  {
    // A null msgstr is stored with length 0 and an empty one with length 1 for its NUL; both stand
    // for an untranslated message.
    size_t len = msgstr ? strlen (msgstr) + 1 : 0;
    message_list_append (
      mlp, message_alloc (msgctxt ? xstrdup (msgctxt) : nullptr, xstrdup (msgid.c_str ()),
                          nullptr,
                          msgstr ? static_cast<const char *> (xmemdup (msgstr, len)) : nullptr,
                          len, nullptr));
  }
};

/* The number of characters of S in the charset of ITERATOR.  */
size_t
characters (const std::string &s, character_iterator_t iterator)
{
  // The iterator returns how many bytes to advance, so an invalid sequence counts by whatever
  // steps the iterator takes through it.
  size_t n = 0;
  for (const char *p = s.c_str (); *p != '\0'; p += iterator (p))
    n++;
  return n;
}

// Runs six seeds for each of the ten charsets. Each round makes 150 queries with four lower
// bounds, with and without the heuristic: 1200 expected results, each checked against two indexes.
TEST (FuzzyIndexExhaustive, EveryCharsetFindsWhatScoringEveryCandidateFinds)
{
  for (const charset_case &cc : CASES)
    for (unsigned seed = 1; seed <= 6; seed++)
      {
        generator g (cc, seed * 7919);
        const char *canon = po_charset_canonicalize (cc.charset);
        ASSERT_NE (canon, nullptr) << cc.charset;
        character_iterator_t iterator = po_charset_character_iterator (canon);
        const char *contexts[] = { nullptr, "menu", "menu2" };

        std::vector<std::string> base;
        for (size_t i = 0, n = 20 + g.below (60); i < n; i++)
          base.push_back (g.sentence ());
        test_list list;
        // The header stays at position 0, and the query loop below skips it when it picks a msgid
        // to mutate.
        list.add ("", "header", nullptr);
        for (size_t copy = 1, copies = 1 + g.below (6); copy <= copies; copy++)
          for (const std::string &b : base)
            {
              // A quarter of the msgids repeat the base sentence as it is, so equal msgids can
              // occur; the others differ by a prefix such as "2: ".
              std::string id = g.below (4) == 0 ? b : std::to_string (copy) + ": " + b;
              if (g.below (10) == 0)
                id = g.mutate (id);
              // One message in twelve is untranslated, with an empty or a null msgstr.
              const char *msgstr = g.below (12) == 0 ? (g.below (2) ? "" : nullptr) : "t";
              list.add (id, msgstr, contexts[g.below (3) == 0 ? 1 + g.below (2) : 0]);
            }
        // Msgids of one to three equal letters are too short for 4-grams. Only nine such strings
        // exist and the short queries below have the same form, so exact hits are common.
        for (size_t k = 0; k < 8; k++)
          list.add (std::string (1 + g.below (3), "abc"[g.below (3)]), "s", nullptr);

        std::vector<std::string> queries;
        std::vector<const char *> query_contexts;
        for (size_t q = 0; q < 150; q++)
          {
            std::string s;
            // Of the 150 queries, 30 are new sentences, 30 are short ones and 90 are edited
            // msgids.
            switch (q % 5)
              {
              case 0: s = g.sentence (); break;
              case 1: s = std::string (1 + g.below (3), "abc"[g.below (3)]); break;
              default:
                s = g.mutate (list.mlp->item[1 + g.below (list.mlp->nitems - 1)]->msgid);
                break;
              }
            /* Fewer than four characters but more than twelve bytes
               cannot be asked.  */
            if (characters (s, iterator) < 4 && s.size () > SHORT_QUERY_MAX_BYTES)
              s += " more words";
            queries.push_back (s);
            query_contexts.push_back (contexts[g.below (3)]);
          }
        // Collected only once queries is complete: a push_back that reallocates moves the strings
        // and would leave earlier c_str pointers dangling.
        std::vector<const char *> query_ptrs;
        for (const std::string &q : queries)
          query_ptrs.push_back (q.c_str ());

        message_fuzzy_index *whole = message_fuzzy_index_alloc (list.mlp, canon);
        // This index is built for exactly these queries, so the loop below may search it for no
        // others.
        message_fuzzy_index *restricted = message_fuzzy_index_alloc_for_queries (
          list.mlp, canon, query_ptrs.data (), query_ptrs.size (), 4);
        exhaustive::message_fuzzy_index *reference
          = exhaustive::message_fuzzy_index_alloc (list.mlp, canon);
        size_t found = 0;
        for (size_t q = 0; q < queries.size (); q++)
          for (double lower : { FUZZY_MATCH_THRESHOLD, 0.7, 0.85, 0.95 })
            for (bool heuristic : { false, true })
              {
                const char *ctx = query_contexts[q];
                const char *id = queries[q].c_str ();
                message *expected
                  = exhaustive::message_fuzzy_index_search (reference, ctx, id, lower, heuristic);
                found += expected != nullptr;
                // Compares pointers rather than scores, so the choice among equally good
                // candidates is checked too. EXPECT lets the loop go on after a mismatch and reach
                // the frees.
                EXPECT_EQ (message_fuzzy_index_search (whole, ctx, id, lower, heuristic), expected)
                  << cc.charset << " seed " << seed << " lower " << lower << " heuristic "
                  << heuristic << ": " << queries[q];
                EXPECT_EQ (message_fuzzy_index_search (restricted, ctx, id, lower, heuristic),
                           expected)
                  << cc.charset << " seed " << seed << " (restricted): " << queries[q];
              }
        // Without this, a round in which every search returned null would pass. The count is over
        // the 1200 combinations, not over distinct queries.
        EXPECT_GT (found, 100u) << cc.charset << " seed " << seed;
        message_fuzzy_index_free (whole);
        message_fuzzy_index_free (restricted);
        exhaustive::message_fuzzy_index_free (reference);
      }
}

} // namespace
