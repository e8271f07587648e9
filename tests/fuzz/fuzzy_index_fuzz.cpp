/* Fuzz target of the fuzzy message index.  The first byte picks the
   charset and how many of the strings that follow (split at NUL bytes) are
   translated messages, some of them in a context; the others are queries.
   Each query is searched in the whole index and in the one built for the
   queries, with and without the heuristic cut, and without it the result
   must be the message that scoring every candidate in order finds: the
   one of the highest score above the threshold, ties going to more shared
   4-gram windows, then to the earlier message.  */
#include "catalog/fuzzy-score.h"
#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "merge/fuzzy-index.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{

const char *const charsets[] = { "UTF-8", "ASCII", "ISO-8859-1", "BIG5", "GB18030", "SHIFT_JIS",
                                  "EUC-JP" };

/* The 4-gram windows of S by the characters of ITERATOR, as the index
   sees them (a window of more than 16 bytes is passed over).  */
std::vector<std::string>
windows_of (const char *s, character_iterator_t iterator)
{
  std::vector<const char *> starts;
  for (const char *p = s; *p != '\0'; p += iterator (p))
    starts.push_back (p);
  starts.push_back (s + strlen (s));
  std::vector<std::string> out;
  for (size_t k = 0; k + 4 < starts.size (); k++)
    if (starts[k + 4] - starts[k] <= 16)
      out.push_back (std::string (starts[k], starts[k + 4]));
  return out;
}

/* The result for QUERY, of four characters or more, by its definition.  */
message *
search_by_definition (const message_list *mlp, character_iterator_t iterator,
                      const char *msgctxt, const char *query)
{
  std::vector<std::string> windows = windows_of (query, iterator);
  std::vector<std::pair<size_t, size_t>> order;
  for (size_t i = 0; i < mlp->nitems; i++)
    {
      const message *mp = mlp->item[i];
      std::vector<std::string> own = windows_of (mp->msgid, iterator);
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
      double score = fuzzy_search_goal_function (mlp->item[o.second], msgctxt, query, best_score);
      if (score > best_score)
        {
          best_score = score;
          best = mlp->item[o.second];
        }
    }
  return best;
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size < 2)
    return 0;
  const char *canon = po_charset_canonicalize (charsets[data[0] % 7]);
  character_iterator_t iterator = po_charset_character_iterator (canon);
  std::vector<std::string> strings;
  std::string cur;
  for (size_t i = 1; i < size; i++)
    if (data[i] == 0)
      {
        strings.push_back (cur);
        cur.clear ();
      }
    else
      cur += (char) data[i];
  strings.push_back (cur);
  size_t nmessages = std::min (strings.size () - 1, (size_t) (data[0] >> 3) + 1);

  message_list *mlp = message_list_alloc (false);
  for (size_t i = 0; i < nmessages; i++)
    {
      const std::string &s = strings[i];
      message *mp = message_alloc (i % 5 == 4 ? xstrdup ("ctx") : nullptr, xstrdup (s.c_str ()),
                                   nullptr, static_cast<const char *> (xmemdup ("t", 2)), 2,
                                   nullptr);
      message_list_append (mlp, mp);
    }
  std::vector<const char *> queries;
  for (size_t i = nmessages; i < strings.size (); i++)
    queries.push_back (strings[i].c_str ());

  message_fuzzy_index *whole = message_fuzzy_index_alloc (mlp, canon);
  message_fuzzy_index *restricted
    = message_fuzzy_index_alloc_for_queries (mlp, canon, queries.data (), queries.size (), 1);
  for (size_t q = 0; q < queries.size (); q++)
    {
      /* A short query of more than 12 bytes is not asked for.  */
      size_t chars = 0;
      for (const char *p = queries[q]; *p != '\0' && chars < 4; p += iterator (p))
        chars++;
      if (chars < 4 && strlen (queries[q]) > SHORT_QUERY_MAX_BYTES)
        continue;
      const char *msgctxt = q % 3 == 1 ? "ctx" : nullptr;
      message *found = message_fuzzy_index_search (whole, msgctxt, queries[q],
                                                   FUZZY_MATCH_THRESHOLD, false);
      if (message_fuzzy_index_search (restricted, msgctxt, queries[q], FUZZY_MATCH_THRESHOLD,
                                      false)
          != found)
        abort ();
      if (message_fuzzy_index_search (whole, msgctxt, queries[q], FUZZY_MATCH_THRESHOLD, true)
          != message_fuzzy_index_search (restricted, msgctxt, queries[q],
                                         FUZZY_MATCH_THRESHOLD, true))
        abort ();
      if (chars >= 4 && search_by_definition (mlp, iterator, msgctxt, queries[q]) != found)
        abort ();
    }
  message_fuzzy_index_free (whole);
  message_fuzzy_index_free (restricted);
  message_list_free (mlp, 0);
  return 0;
}
