/* The fuzzy message index as its definition reads, without any shortcut:
   a table from every 4-gram of every translated msgid to the positions of
   the messages containing it, and a search that counts the shared 4-grams
   of every message window by window, orders all messages with hits by
   hits (then position), and scores every one of them in that order (only
   the first max(10, sqrt(n)) with the heuristic), the first of the
   highest score above the bound winning.  Short queries score every
   message of the byte-length buckets that could reach the threshold.

   Linked into voxupdate in place of the real index (as the test program
   voxupdate-exhaustive), it gives the output that the real index must
   match byte for byte, whatever bounds and early ends the real one uses.
   It is slow on purpose: nothing here may share code with the real index,
   except the score and the charsets' character iterators.  Compiled with
   EXHAUSTIVE_INDEX_NAMESPACE defined, its names go into that namespace, so
   that a test can hold both indexes side by side.  */
#include "merge/fuzzy-index.h"

#include "catalog/fuzzy-score.h"
#include "catalog/po-charset.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef EXHAUSTIVE_INDEX_NAMESPACE
namespace EXHAUSTIVE_INDEX_NAMESPACE
{
#endif

struct message_fuzzy_index
{
  const message_list *mlp;
  character_iterator_t iterator;
  std::unordered_map<std::string, std::vector<uint32_t>> four_grams;
  unsigned int heuristic_candidates;
  std::vector<std::vector<message *>> short_buckets;
};

namespace
{

bool
is_translated (const message *mp)
{
  return mp->msgstr != nullptr && mp->msgstr[0] != '\0';
}

/* The windows of four consecutive characters of S, first to last, each
   as its bytes; none when S has fewer than four characters.  */
std::vector<std::string>
windows_of (const char *s, character_iterator_t iterator, size_t *nchars)
{
  std::vector<const char *> starts;
  for (const char *p = s; *p != '\0'; p += iterator (p))
    starts.push_back (p);
  *nchars = starts.size ();
  starts.push_back (s + strlen (s));
  std::vector<std::string> out;
  for (size_t k = 0; k + 4 < starts.size (); k++)
    out.emplace_back (starts[k], starts[k + 4]);
  return out;
}

message_fuzzy_index *
build_index (const message_list *mlp, const char *canon_charset)
{
  message_fuzzy_index *findex = new message_fuzzy_index;
  findex->mlp = mlp;
  findex->iterator = po_charset_character_iterator (canon_charset);
  for (size_t i = 0; i < mlp->nitems; i++)
    {
      const message *mp = mlp->item[i];
      if (!is_translated (mp) || mp->msgid[0] == '\0')
        continue;
      size_t nchars;
      for (const std::string &w : windows_of (mp->msgid, findex->iterator, &nchars))
        {
          std::vector<uint32_t> &list = findex->four_grams[w];
          if (list.empty () || list.back () != i)
            list.push_back ((uint32_t) i);
        }
    }
  findex->heuristic_candidates
    = std::max (10u, (unsigned int) (int) sqrt ((double) mlp->nitems));
  findex->short_buckets.resize (SHORT_MSGID_MAX_BYTES + 1);
  for (size_t i = 0; i < mlp->nitems; i++)
    {
      message *mp = mlp->item[i];
      size_t l = strlen (mp->msgid);
      if (is_translated (mp) && l <= SHORT_MSGID_MAX_BYTES)
        findex->short_buckets[l].push_back (mp);
    }
  return findex;
}

} // namespace

message_fuzzy_index *
message_fuzzy_index_alloc (const message_list *mlp, const char *canon_charset)
{
  return build_index (mlp, canon_charset);
}

/* The whole index: it answers every query.  */
message_fuzzy_index *
message_fuzzy_index_alloc_for_queries (const message_list *mlp, const char *canon_charset,
                                       const char *const *, size_t, int)
{
  return build_index (mlp, canon_charset);
}

message *
message_fuzzy_index_search (const message_fuzzy_index *findex, const char *msgctxt,
                            const char *msgid, double lower_bound, bool heuristic)
{
  message *best = nullptr;
  double best_score = lower_bound;
  auto consider = [&] (message *mp) {
    double score = fuzzy_search_goal_function (mp, msgctxt, msgid, best_score);
    if (score > best_score)
      {
        best_score = score;
        best = mp;
      }
  };
  size_t nchars;
  std::vector<std::string> windows = windows_of (msgid, findex->iterator, &nchars);
  if (nchars >= 4)
    {
      std::vector<unsigned int> hits (findex->mlp->nitems, 0);
      for (const std::string &w : windows)
        if (auto it = findex->four_grams.find (w); it != findex->four_grams.end ())
          for (uint32_t pos : it->second)
            hits[pos]++;
      std::vector<std::pair<unsigned int, uint32_t>> order;   /* (hits, position) */
      for (size_t i = 0; i < hits.size (); i++)
        if (hits[i] > 0)
          order.emplace_back (hits[i], (uint32_t) i);
      std::sort (order.begin (), order.end (), [] (const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      if (heuristic && order.size () > findex->heuristic_candidates)
        order.resize (findex->heuristic_candidates);
      for (const auto &o : order)
        consider (findex->mlp->item[o.second]);
      return best;
    }
  size_t l = strlen (msgid);
  if (l > SHORT_QUERY_MAX_BYTES)
    abort ();
  const double f = 2.0 / FUZZY_MATCH_THRESHOLD - 1.0;
  size_t low = (size_t) ceil ((double) l / f);
  size_t high = (size_t) (int) ((double) l * f);
  if (high > SHORT_MSGID_MAX_BYTES)
    abort ();
  for (size_t b = low; b <= high; b++)
    for (message *mp : findex->short_buckets[b])
      consider (mp);
  return best;
}

void
message_fuzzy_index_free (message_fuzzy_index *findex)
{
  delete findex;
}

#ifdef EXHAUSTIVE_INDEX_NAMESPACE
}
#endif
