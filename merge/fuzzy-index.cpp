/* The fuzzy message index: a table from 4-grams to the sorted positions of
   the messages containing them, plus buckets of short msgids by byte length.

   A search counts, for every message, the windows of the query whose
   4-gram it contains; the candidates are the messages with hits, ranked by
   hits (then position), and the result is the best-scoring one, ties going
   to the higher rank (see the candidates section below).  Since the score
   never exceeds 2·min(l1, l2)/(l1 + l2) for byte lengths l1 and l2, a
   candidate whose length alone cannot beat the best score so far is
   skipped without being scored, and short queries look only at the
   buckets of lengths that could still reach the threshold.  Searching
   only reads the index; its scratch space is the calling thread's own.  */
#include "merge/fuzzy-index.h"

#include "catalog/fuzzy-score.h"
#include "catalog/po-charset.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

/* ---------------------------------------------------------------------- */
/* Index lists.  */

index_list
new_index (uint32_t position)
{
  index_list list = static_cast<index_list> (xnmalloc (3, sizeof (uint32_t)));
  list[0] = 1;
  list[1] = 1;
  list[2] = position;
  return list;
}

/* Makes room for one more position; returns the list when it moved.  */
static index_list
grow_index (index_list list)
{
  uint32_t capacity = list[0];
  uint64_t new_capacity = 2 * (uint64_t) capacity - capacity / 64;
  if (new_capacity > UINT32_MAX - 2)
    xalloc_die ();
  index_list moved = static_cast<index_list> (
    xnrealloc (list, (size_t) new_capacity + 2, sizeof (uint32_t)));
  moved[0] = (uint32_t) new_capacity;
  return moved != list ? moved : nullptr;
}

index_list
addlast_index (index_list list, uint32_t position)
{
  uint32_t length = list[1];
  if (length > 0 && list[2 + length - 1] == position)
    return nullptr;
  index_list moved = nullptr;
  if (length == list[0])
    {
      moved = grow_index (list);
      if (moved)
        list = moved;
    }
  list[2 + length] = position;
  list[1] = length + 1;
  return moved;
}

index_list
add_index (index_list list, uint32_t position)
{
  uint32_t length = list[1];
  uint32_t *begin = list + 2;
  uint32_t *at = std::lower_bound (begin, begin + length, position);
  if (at != begin + length && *at == position)
    return nullptr;
  size_t slot = (size_t) (at - begin);
  index_list moved = nullptr;
  if (length == list[0])
    {
      moved = grow_index (list);
      if (moved)
        list = moved;
    }
  begin = list + 2;
  memmove (begin + slot + 1, begin + slot, (length - slot) * sizeof (uint32_t));
  begin[slot] = position;
  list[1] = length + 1;
  return moved;
}

/* ---------------------------------------------------------------------- */
/* The 4-gram table: open addressing with linear probing, keyed by the
   bytes of four characters (at most 16, since no character of a catalog
   charset is longer than 4 bytes; kept in two words).  */

namespace
{

constexpr size_t FOUR_GRAM_MAX_BYTES = 16;

struct four_gram_key
{
  uint64_t word[2];
  uint32_t length;
};

struct four_gram_entry
{
  uint64_t word[2];
  uint32_t length;              /* 0: empty slot */
  uint32_t hash;
  index_list list;
};

struct gram_table
{
  four_gram_entry *slots;
  size_t capacity;              /* a power of 2 */
  size_t count;
};

inline void
make_key (four_gram_key *key, const char *start, size_t length)
{
  key->word[0] = 0;
  key->word[1] = 0;
  memcpy (key->word, start, length);
  key->length = (uint32_t) length;
}

inline uint32_t
hash_key (const four_gram_key *key)
{
  uint64_t h = key->word[0] * 0x9E3779B97F4A7C15ull;
  h ^= (key->word[1] + key->length) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return (uint32_t) h;
}

inline bool
same_key (const four_gram_entry *e, const four_gram_key *key)
{
  return e->length == key->length && e->word[0] == key->word[0]
         && e->word[1] == key->word[1];
}

void
table_init (gram_table *table, size_t expected)
{
  size_t capacity = 16;
  while (capacity / 4 * 3 < expected)
    {
      if (capacity > SIZE_MAX / 2 / sizeof (four_gram_entry))
        xalloc_die ();
      capacity *= 2;
    }
  table->slots = static_cast<four_gram_entry *> (xcalloc (capacity, sizeof (four_gram_entry)));
  table->capacity = capacity;
  table->count = 0;
}

const four_gram_entry *
table_find (const gram_table *table, const four_gram_key *key, uint32_t hash)
{
  size_t mask = table->capacity - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
      const four_gram_entry *e = &table->slots[i];
      if (e->length == 0)
        return nullptr;
      if (e->hash == hash && same_key (e, key))
        return e;
    }
}

void
table_grow (gram_table *table)
{
  gram_table bigger;
  if (table->capacity > SIZE_MAX / 2 / sizeof (four_gram_entry))
    xalloc_die ();
  bigger.capacity = table->capacity * 2;
  bigger.slots = static_cast<four_gram_entry *> (xcalloc (bigger.capacity, sizeof (four_gram_entry)));
  bigger.count = table->count;
  size_t mask = bigger.capacity - 1;
  for (size_t j = 0; j < table->capacity; j++)
    if (table->slots[j].length != 0)
      {
        size_t i = table->slots[j].hash & mask;
        while (bigger.slots[i].length != 0)
          i = (i + 1) & mask;
        bigger.slots[i] = table->slots[j];
      }
  free (table->slots);
  *table = bigger;
}

/* Adds POSITION to the list of KEY, creating the entry when absent.  */
void
table_add (gram_table *table, const four_gram_key *key, uint32_t position)
{
  uint32_t hash = hash_key (key);
  size_t mask = table->capacity - 1;
  size_t i = hash & mask;
  for (;; i = (i + 1) & mask)
    {
      four_gram_entry *e = &table->slots[i];
      if (e->length == 0)
        break;
      if (e->hash == hash && same_key (e, key))
        {
          index_list moved = addlast_index (e->list, position);
          if (moved)
            e->list = moved;
          return;
        }
    }
  four_gram_entry *e = &table->slots[i];
  e->word[0] = key->word[0];
  e->word[1] = key->word[1];
  e->length = key->length;
  e->hash = hash;
  e->list = new_index (position);
  table->count++;
  if (table->count > table->capacity / 4 * 3)
    table_grow (table);
}

/* Calls VISIT with the byte range of every window of four consecutive
   characters of MSGID, first to last; returns the number of characters
   when it is below four (no window), else 4.  A window longer than a key
   (which no charset's iterator produces) is passed over, at building and
   searching alike.  */
template <typename Visit>
size_t
for_each_four_gram (const char *msgid, character_iterator_t iterator, Visit visit)
{
  const char *end[4];
  const char *p = msgid;
  for (size_t i = 0; i < 4; i++)
    {
      if (*p == '\0')
        return i;
      p += iterator (p);
      end[i] = p;
    }
  const char *start = msgid;
  for (;;)
    {
      if (end[3] - start <= (ptrdiff_t) FOUR_GRAM_MAX_BYTES)
        visit (start, (size_t) (end[3] - start));
      if (*p == '\0')
        return 4;
      start = end[0];
      end[0] = end[1];
      end[1] = end[2];
      end[2] = end[3];
      p += iterator (p);
      end[3] = p;
    }
}

inline bool
is_translated (const message *mp)
{
  return mp->msgstr != nullptr && mp->msgstr[0] != '\0';
}

} // namespace

struct candidate_info
{
  const char *msgid;
  const char *msgctxt;
  size_t msgid_length;
};

struct message_fuzzy_index
{
  message **message_array;
  size_t nmessages;
  character_iterator_t char_iterator;
  gram_table four_gram_table;
  unsigned int heuristic_candidates;
  message_list **short_msgid_buckets;
  /* What scoring needs of each message, side by side so that a search
     reads the message records only for the result: the msgid with its
     byte length (for the length bound of the score) and the context.  The
     msgids of translated messages are copied back to back in list order
     into MSGID_SPACE, so that scoring in position order reads memory
     front to back.  */
  candidate_info *info;
  char *msgid_space;
};

message_fuzzy_index *
message_fuzzy_index_alloc (const message_list *mlp, const char *canon_charset)
{
  const size_t n = mlp->nitems;
  if (n > UINT32_MAX)
    xalloc_die ();
  message_fuzzy_index *findex = static_cast<message_fuzzy_index *> (xzalloc (sizeof *findex));
  findex->message_array = mlp->item;
  findex->nmessages = n;
  findex->char_iterator = po_charset_character_iterator (canon_charset);
  findex->info = static_cast<candidate_info *> (xnmalloc (n > 0 ? n : 1, sizeof (candidate_info)));

  /* The table grows as needed; it starts at a few distinct 4-grams per
     message, which real catalogs with their shared vocabulary rarely
     exceed.  */
  table_init (&findex->four_gram_table, xsum (n, n));
  size_t space = 0;
  for (size_t i = 0; i < n; i++)
    {
      const message *mp = mlp->item[i];
      findex->info[i].msgid = mp->msgid;
      findex->info[i].msgctxt = mp->msgctxt;
      findex->info[i].msgid_length = strlen (mp->msgid);
      if (is_translated (mp))
        space = xsum3 (space, findex->info[i].msgid_length, 1);
    }
  findex->msgid_space = static_cast<char *> (xmalloc (space > 0 ? space : 1));
  char *copy = findex->msgid_space;
  for (size_t i = 0; i < n; i++)
    if (is_translated (mlp->item[i]))
      {
        memcpy (copy, mlp->item[i]->msgid, findex->info[i].msgid_length + 1);
        findex->info[i].msgid = copy;
        copy += findex->info[i].msgid_length + 1;
      }

  four_gram_key key;
  for (size_t i = 0; i < n; i++)
    {
      const message *mp = mlp->item[i];
      if (!is_translated (mp) || mp->msgid[0] == '\0')
        continue;
      for_each_four_gram (mp->msgid, findex->char_iterator,
                          [&] (const char *start, size_t length) {
                            make_key (&key, start, length);
                            table_add (&findex->four_gram_table, &key, (uint32_t) i);
                          });
    }
  /* Trim every list to its length.  */
  gram_table *table = &findex->four_gram_table;
  for (size_t j = 0; j < table->capacity; j++)
    {
      four_gram_entry *e = &table->slots[j];
      if (e->length != 0 && e->list[0] != e->list[1])
        {
          e->list[0] = e->list[1];
          e->list = static_cast<index_list> (xnrealloc (e->list, (size_t) e->list[1] + 2,
                                                        sizeof (uint32_t)));
        }
    }

  findex->heuristic_candidates = std::max (10u, (unsigned int) sqrt ((double) n));

  findex->short_msgid_buckets = static_cast<message_list **> (
    xnmalloc (SHORT_MSGID_MAX_BYTES + 1, sizeof (message_list *)));
  for (size_t l = 0; l <= SHORT_MSGID_MAX_BYTES; l++)
    findex->short_msgid_buckets[l] = message_list_alloc (false);
  for (size_t i = 0; i < n; i++)
    {
      message *mp = mlp->item[i];
      size_t l = findex->info[i].msgid_length;
      if (is_translated (mp) && l <= SHORT_MSGID_MAX_BYTES)
        message_list_append (findex->short_msgid_buckets[l], mp);
    }
  for (size_t l = 0; l <= SHORT_MSGID_MAX_BYTES; l++)
    {
      message_list *bucket = findex->short_msgid_buckets[l];
      if (bucket->nitems > 0 && bucket->nitems < bucket->nitems_max)
        {
          bucket->item = static_cast<message **> (
            xnrealloc (bucket->item, bucket->nitems, sizeof (message *)));
          bucket->nitems_max = bucket->nitems;
        }
    }
  return findex;
}

/* ---------------------------------------------------------------------- */
/* Candidates of one search.  The hits of every position are counted in a
   per-thread array as large as the message array (reset after each
   search), which costs one step per position of each index list.

   The result is the candidate of the highest score above the lower bound,
   ties going to the earlier one in candidate order (more hits first, then
   the earlier position).  With the heuristic only the first candidates in
   that order are scored, in that order.  Without it, the first few are
   scored in that order, which usually finds the best score early so that
   the length bound rules out most of the others; the rest are then scored
   in position order, which reads the msgids front to back, and replace the
   best one on a higher score, or on an equal score when they come earlier
   in candidate order.  */

/* Kept small: a common 4-gram makes nearly every message a candidate, and
   each thread keeps its candidate vector between searches.  The msgid, its
   length and context are read from the index's dense candidate_info
   array, in ascending position order.  */
struct mult_index
{
  uint32_t index;               /* position in the message array */
  unsigned int count;           /* shared 4-grams */
};

namespace
{

struct search_scratch
{
  std::vector<uint32_t> counts;         /* hits by position, all 0 between searches */
  std::vector<uint32_t> touched;        /* positions with hits, in first-hit order */
  std::vector<mult_index> by_position;
  std::vector<mult_index> sorted;
};

thread_local search_scratch scratch;

/* Up to this many messages the counts are gathered by scanning them all,
   which is cheaper than remembering the positions hit.  */
constexpr size_t DENSE_SCAN_MAX_MESSAGES = 1 << 18;

/* Queries longer than this count their repeated 4-grams first.  */
constexpr size_t LONG_QUERY_MIN_BYTES = 1024;

/* Candidates scored in candidate order before the others, without the
   heuristic.  */
constexpr size_t FIRST_ROUND_CANDIDATES = 32;

/* More hits first, then the earlier position.  */
bool
mult_index_less (const mult_index &a, const mult_index &b)
{
  if (a.count != b.count)
    return a.count > b.count;
  return a.index < b.index;
}

/* Collects the counted positions into S.BY_POSITION in ascending order,
   and clears the counts.  Without the heuristic cut the candidates whose length
   alone rules them out (a score bound of at most LOWER_BOUND against a
   query of QUERY_LENGTH bytes) are left out: they would be skipped anyway.
   With it they stay, since they take part in the cut.  */
void
collect_candidates (search_scratch &s, const candidate_info *info, size_t n,
                    bool keep_all, size_t query_length, double lower_bound)
{
  s.by_position.clear ();
  auto take = [&] (uint32_t pos) {
    unsigned int c = s.counts[pos];
    s.counts[pos] = 0;
    if (!keep_all
        && fuzzy_similarity_length_bound (info[pos].msgid_length, query_length) <= lower_bound)
      return;
    s.by_position.push_back (mult_index{ pos, c });
  };
  if (n <= DENSE_SCAN_MAX_MESSAGES || s.touched.size () > n / 8)
    {
      for (size_t pos = 0; pos < n; pos++)
        if (s.counts[pos] != 0)
          take ((uint32_t) pos);
    }
  else
    {
      std::sort (s.touched.begin (), s.touched.end ());
      for (uint32_t pos : s.touched)
        take (pos);
    }
  s.touched.clear ();
}

} // namespace

message *
message_fuzzy_index_search (const message_fuzzy_index *findex,
                            const char *msgctxt, const char *msgid,
                            double lower_bound, bool heuristic)
{
  message *best_mp = nullptr;
  double best_score = lower_bound;
  fuzzy_query *query = fuzzy_query_alloc (msgctxt, msgid);
  const size_t query_length = strlen (msgid);

  /* Scores a candidate with LOWER as its bound and makes it the result when
     it scores above LOWER and not below the best score.  */
  auto consider = [&] (message *mp, const char *candidate_msgctxt,
                       const char *candidate_msgid, size_t candidate_length, double lower) {
    double score = fuzzy_query_score (query, candidate_msgctxt, candidate_msgid,
                                      candidate_length, lower);
    if (score > lower && score >= best_score)
      {
        best_score = score;
        best_mp = mp;
        return true;
      }
    return false;
  };

  search_scratch &s = scratch;
  const size_t n = findex->nmessages;
  if (s.counts.size () < n)
    s.counts.resize (n, 0);
  /* Adds MULTIPLICITY hits to every position of LIST.  */
  auto count_hits = [&] (const index_list list, uint32_t multiplicity) {
    const uint32_t *pos = list + 2;
    const uint32_t *end = pos + list[1];
    uint32_t *counts = s.counts.data ();
    if (n <= DENSE_SCAN_MAX_MESSAGES)
      for (; pos < end; pos++)
        counts[*pos] += multiplicity;
    else
      for (; pos < end; pos++)
        {
          if (counts[*pos] == 0)
            s.touched.push_back (*pos);
          counts[*pos] += multiplicity;
        }
  };
  /* A long query repeats its 4-grams: each list is then walked once with
     the number of windows that found it, so that the work stays within
     the size of the index.  */
  const bool long_query = query_length > LONG_QUERY_MIN_BYTES;
  std::unordered_map<const four_gram_entry *, uint32_t> repeats;
  four_gram_key key;
  size_t nchars = for_each_four_gram (msgid, findex->char_iterator,
                                      [&] (const char *start, size_t length) {
                                        make_key (&key, start, length);
                                        const four_gram_entry *e = table_find (
                                          &findex->four_gram_table, &key, hash_key (&key));
                                        if (e == nullptr)
                                          return;
                                        if (long_query)
                                          repeats[e]++;
                                        else
                                          count_hits (e->list, 1);
                                      });
  for (const auto &r : repeats)
    count_hits (r.first->list, r.second);
  if (nchars >= 4)
    {
      collect_candidates (s, findex->info, n, heuristic, query_length, lower_bound);
      std::vector<mult_index> &cand = s.by_position;
      size_t first_round = heuristic ? findex->heuristic_candidates : FIRST_ROUND_CANDIDATES;
      first_round = std::min (first_round, cand.size ());
      s.sorted.resize (first_round);
      std::partial_sort_copy (cand.begin (), cand.end (), s.sorted.begin (), s.sorted.end (),
                              mult_index_less);
      const candidate_info *info = findex->info;
      const mult_index *best_m = nullptr;
      for (const mult_index &m : s.sorted)
        {
          const candidate_info &ci = info[m.index];
          if (fuzzy_similarity_length_bound (ci.msgid_length, query_length) > best_score
              && consider (findex->message_array[m.index], ci.msgctxt, ci.msgid, ci.msgid_length,
                           best_score))
            best_m = &m;
        }
      if (!heuristic && first_round < cand.size ())
        {
          const mult_index last_scored = s.sorted.back ();
          mult_index best_copy = {};
          if (best_m)
            best_copy = *best_m;
          const size_t ahead = 8;
          for (size_t j = 0; j < cand.size (); j++)
            {
              if (j + ahead < cand.size ())
                __builtin_prefetch (info[cand[j + ahead].index].msgid);
              const mult_index &m = cand[j];
              if (!mult_index_less (last_scored, m))
                continue;
              bool earlier = best_mp != nullptr && mult_index_less (m, best_copy);
              const candidate_info &ci = info[m.index];
              double bound = fuzzy_similarity_length_bound (ci.msgid_length, query_length);
              if (earlier ? bound < best_score : bound <= best_score)
                continue;
              /* Just below the best score, a score equal to it is exact.  */
              double lower = earlier ? std::nextafter (best_score, -HUGE_VAL) : best_score;
              if (consider (findex->message_array[m.index], ci.msgctxt, ci.msgid,
                            ci.msgid_length, lower))
                best_copy = m;
            }
        }
      fuzzy_query_free (query);
      return best_mp;
    }

  /* Fewer than four characters: the buckets of the byte lengths whose
     score could exceed the threshold.  */
  if (query_length > SHORT_QUERY_MAX_BYTES)
    abort ();
  const double f = 2.0 / FUZZY_MATCH_THRESHOLD - 1.0;
  size_t low = (size_t) ceil ((double) query_length / f);
  size_t high = (size_t) (int) ((double) query_length * f);
  if (high > SHORT_MSGID_MAX_BYTES)
    abort ();
  for (size_t l = low; l <= high; l++)
    {
      const message_list *bucket = findex->short_msgid_buckets[l];
      for (size_t j = 0; j < bucket->nitems; j++)
        if (fuzzy_similarity_length_bound (l, query_length) > best_score)
          consider (bucket->item[j], bucket->item[j]->msgctxt, bucket->item[j]->msgid, l,
                    best_score);
    }
  fuzzy_query_free (query);
  return best_mp;
}

void
message_fuzzy_index_free (message_fuzzy_index *findex)
{
  for (size_t l = 0; l <= SHORT_MSGID_MAX_BYTES; l++)
    message_list_free (findex->short_msgid_buckets[l], 1);
  free (findex->short_msgid_buckets);
  gram_table *table = &findex->four_gram_table;
  for (size_t j = 0; j < table->capacity; j++)
    if (table->slots[j].length != 0)
      free (table->slots[j].list);
  free (table->slots);
  free (findex->info);
  free (findex->msgid_space);
  free (findex);
}
