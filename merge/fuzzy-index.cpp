/* The fuzzy message index: a table from 4-grams to the sorted positions of
   the messages containing them, plus buckets of short msgids by byte length.

   A search counts, for every message, the windows of the query whose
   4-gram it contains; the candidates are the messages with hits, ranked by
   hits (then position), and the result is the best-scoring one, ties going
   to the higher rank (see the candidates section below).  The score of a
   candidate is bounded by its length and by its hits; one whose bound
   cannot beat the best score so far is skipped without being scored, the
   search ends when no hit count left can, and short queries look only at
   the buckets of lengths that could still reach the threshold.  Searching
   only reads the index; its scratch space is the calling thread's own.  */
#include "merge/fuzzy-index.h"

#include "catalog/fuzzy-score.h"
#include "catalog/po-charset.h"
#include "support/xalloc.h"

#include <omp.h>
#if defined __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

/* The entry of KEY; when absent, a new one without a list (*ADDED set),
   which stays where it is until table_grow_when_full moves the slots.  */
four_gram_entry *
table_probe (gram_table *table, const four_gram_key *key, bool *added)
{
  uint32_t hash = hash_key (key);
  size_t mask = table->capacity - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask)
    {
      four_gram_entry *e = &table->slots[i];
      if (e->length == 0)
        {
          e->word[0] = key->word[0];
          e->word[1] = key->word[1];
          e->length = key->length;
          e->hash = hash;
          e->list = nullptr;
          table->count++;
          *added = true;
          return e;
        }
      if (e->hash == hash && same_key (e, key))
        {
          *added = false;
          return e;
        }
    }
}

/* Keeps the table at most three quarters full.  */
void
table_grow_when_full (gram_table *table)
{
  if (table->count > table->capacity / 4 * 3)
    table_grow (table);
}

/* Adds POSITION to the list of KEY, creating the entry when absent.  */
void
table_add (gram_table *table, const four_gram_key *key, uint32_t position)
{
  bool added;
  four_gram_entry *e = table_probe (table, key, &added);
  if (added)
    e->list = new_index (position);
  else if (index_list moved = addlast_index (e->list, position))
    e->list = moved;
  table_grow_when_full (table);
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
  /* Every charset's characters that start with an ASCII byte are that
     byte.  */
  auto step = [iterator] (const char *q) -> size_t {
    return (unsigned char) *q < 0x80 ? 1 : iterator (q);
  };
  const char *end[4];
  const char *p = msgid;
  for (size_t i = 0; i < 4; i++)
    {
      if (*p == '\0')
        return i;
      p += step (p);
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
      p += step (p);
      end[3] = p;
    }
}

inline bool
is_translated (const message *mp)
{
  return mp->msgstr != nullptr && mp->msgstr[0] != '\0';
}

} // namespace

/* ---------------------------------------------------------------------- */
/* Byte histograms: the LCS of two strings never exceeds the sum over the
   byte values of the smaller of their two counts, nor does it when byte
   values are gathered into buckets; 64 buckets keep letters and spaces
   apart, which bounds the score of two msgids far more tightly than their
   lengths do, for the price of a few vector instructions.  */

namespace
{

constexpr size_t HISTOGRAM_BUCKETS = 64;
/* Longer msgids, whose counts may not fit a byte, have none.  */
constexpr size_t HISTOGRAM_MAX_BYTES = 255;

struct histogram_buckets
{
  uint8_t of[256];
  constexpr histogram_buckets () : of ()
  {
    for (int c = 0; c < 256; c++)
      {
        if (c >= 'a' && c <= 'z')
          of[c] = (uint8_t) (c - 'a');
        else if (c >= 'A' && c <= 'Z')
          of[c] = (uint8_t) (26 + c - 'A');
        else if (c >= '0' && c <= '9')
          of[c] = (uint8_t) (52 + (c - '0') % 6);
        else if (c == ' ')
          of[c] = 58;
        else
          of[c] = (uint8_t) (59 + c % 5);
      }
  }
};

constexpr histogram_buckets BUCKETS;

/* The histogram of the LENGTH bytes at S into H; all zero when S is too
   long.  */
void
make_histogram (uint8_t *h, const char *s, size_t length)
{
  memset (h, 0, HISTOGRAM_BUCKETS);
  if (length > HISTOGRAM_MAX_BYTES)
    return;
  for (size_t i = 0; i < length; i++)
    h[BUCKETS.of[(unsigned char) s[i]]]++;
}

/* The sum of the smaller counts of histograms A and B.  */
inline size_t
histogram_common (const uint8_t *a, const uint8_t *b)
{
#if defined __SSE2__
  __m128i sum = _mm_setzero_si128 ();
  for (size_t k = 0; k < HISTOGRAM_BUCKETS; k += 16)
    {
      __m128i x = _mm_loadu_si128 (reinterpret_cast<const __m128i *> (a + k));
      __m128i y = _mm_loadu_si128 (reinterpret_cast<const __m128i *> (b + k));
      sum = _mm_add_epi64 (sum, _mm_sad_epu8 (_mm_min_epu8 (x, y), _mm_setzero_si128 ()));
    }
  return (size_t) _mm_cvtsi128_si64 (sum) + (size_t) _mm_cvtsi128_si64 (_mm_unpackhi_epi64 (sum, sum));
#else
  size_t sum = 0;
  for (size_t k = 0; k < HISTOGRAM_BUCKETS; k++)
    sum += std::min (a[k], b[k]);
  return sum;
#endif
}

} // namespace

struct candidate_info
{
  const char *msgid;
  const char *msgctxt;
  size_t msgid_length;
  bool translated;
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
     byte length (for the length bound of the score), the context and
     whether it is translated.  The whole index copies the msgids of
     translated messages back to back in list order into MSGID_SPACE, so
     that scoring in position order reads memory front to back.  */
  candidate_info *info;
  char *msgid_space;
  /* The byte length of each msgid, packed for the candidate filters (at
     most UINT32_MAX: a longer one is read from INFO).  */
  uint32_t *lengths;
  /* The byte histogram of each msgid (HISTOGRAM_BUCKETS counts), for
     msgids of at most HISTOGRAM_MAX_BYTES bytes.  */
  uint8_t *histograms;
  /* Whether the charset keeps every 4-gram of a query found inside a
     msgid one of the msgid's own 4-grams (UTF-8 and single-byte charsets),
     which the bound by shared 4-grams relies on; and whether it is
     UTF-8.  */
  bool grams_self_synchronizing;
  bool utf8;
};

namespace
{

/* A list at least this long is scanned on several threads when an index
   is built for given queries.  */
constexpr size_t PARALLEL_SCAN_MIN_MESSAGES = 2048;

/* The record and what every index has: the message array, the iterator,
   the heuristic cut and the candidate info (filled by the caller).  */
message_fuzzy_index *
index_start (const message_list *mlp, const char *canon_charset)
{
  const size_t n = mlp->nitems;
  if (n > UINT32_MAX)
    xalloc_die ();
  message_fuzzy_index *findex = static_cast<message_fuzzy_index *> (xzalloc (sizeof *findex));
  findex->message_array = mlp->item;
  findex->nmessages = n;
  findex->char_iterator = po_charset_character_iterator (canon_charset);
  findex->utf8 = findex->char_iterator == po_charset_character_iterator (po_charset_utf8);
  findex->grams_self_synchronizing
    = findex->utf8 || findex->char_iterator == po_charset_character_iterator (po_charset_ascii);
  findex->info = static_cast<candidate_info *> (xnmalloc (n > 0 ? n : 1, sizeof (candidate_info)));
  /* One cache line each.  */
  const size_t nhistograms = n > 0 ? n : 1;
  if (nhistograms > SIZE_MAX / HISTOGRAM_BUCKETS)
    xalloc_die ();
  findex->histograms = static_cast<uint8_t *> (
    aligned_alloc (HISTOGRAM_BUCKETS, nhistograms * HISTOGRAM_BUCKETS));
  if (findex->histograms == nullptr)
    xalloc_die ();
  findex->lengths = static_cast<uint32_t *> (xnmalloc (n > 0 ? n : 1, sizeof (uint32_t)));
  findex->heuristic_candidates = std::max (10u, (unsigned int) sqrt ((double) n));
  return findex;
}

void
fill_info (message_fuzzy_index *findex, size_t i, const message *mp)
{
  candidate_info *ci = &findex->info[i];
  ci->msgid = mp->msgid;
  ci->msgctxt = mp->msgctxt;
  ci->msgid_length = strlen (mp->msgid);
  ci->translated = is_translated (mp);
  findex->lengths[i] = (uint32_t) std::min<size_t> (ci->msgid_length, UINT32_MAX);
  make_histogram (findex->histograms + i * HISTOGRAM_BUCKETS, mp->msgid, ci->msgid_length);
}

/* Trims every 4-gram list to its length.  */
void
trim_lists (gram_table *table)
{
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
}

/* The short-msgid buckets, filled when FILL is set, else left empty.  */
void
make_buckets (message_fuzzy_index *findex, bool fill)
{
  findex->short_msgid_buckets = static_cast<message_list **> (
    xnmalloc (SHORT_MSGID_MAX_BYTES + 1, sizeof (message_list *)));
  for (size_t l = 0; l <= SHORT_MSGID_MAX_BYTES; l++)
    findex->short_msgid_buckets[l] = message_list_alloc (false);
  if (!fill)
    return;
  for (size_t i = 0; i < findex->nmessages; i++)
    {
      size_t l = findex->info[i].msgid_length;
      if (findex->info[i].translated && l <= SHORT_MSGID_MAX_BYTES)
        message_list_append (findex->short_msgid_buckets[l], findex->message_array[i]);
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
}

/* Enters KEY with no list yet unless present.  */
void
table_intern (gram_table *table, const four_gram_key *key)
{
  bool added;
  table_probe (table, key, &added);
  table_grow_when_full (table);
}

/* The bit of a 4-gram hash in the filter of a restricted table: other
   bits than those that choose the slot.  */
inline uint32_t
filter_hash (uint32_t hash)
{
  return (hash >> 16) | (hash << 16);
}

/* A window of a message found in a restricted table: the entry's slot and
   the message's position.  */
struct gram_hit
{
  uint32_t slot;
  uint32_t position;
};

} // namespace

message_fuzzy_index *
message_fuzzy_index_alloc (const message_list *mlp, const char *canon_charset)
{
  message_fuzzy_index *findex = index_start (mlp, canon_charset);
  const size_t n = findex->nmessages;

  /* The table grows as needed; it starts at a few distinct 4-grams per
     message, which real catalogs with their shared vocabulary rarely
     exceed.  */
  table_init (&findex->four_gram_table, xsum (n, n));
  size_t space = 0;
  for (size_t i = 0; i < n; i++)
    {
      fill_info (findex, i, mlp->item[i]);
      if (findex->info[i].translated)
        space = xsum3 (space, findex->info[i].msgid_length, 1);
    }
  findex->msgid_space = static_cast<char *> (xmalloc (space > 0 ? space : 1));
  char *copy = findex->msgid_space;
  for (size_t i = 0; i < n; i++)
    if (findex->info[i].translated)
      {
        memcpy (copy, mlp->item[i]->msgid, findex->info[i].msgid_length + 1);
        findex->info[i].msgid = copy;
        copy += findex->info[i].msgid_length + 1;
      }

  four_gram_key key;
  for (size_t i = 0; i < n; i++)
    {
      const message *mp = mlp->item[i];
      if (!findex->info[i].translated || mp->msgid[0] == '\0')
        continue;
      for_each_four_gram (mp->msgid, findex->char_iterator,
                          [&] (const char *start, size_t length) {
                            make_key (&key, start, length);
                            table_add (&findex->four_gram_table, &key, (uint32_t) i);
                          });
    }
  trim_lists (&findex->four_gram_table);
  make_buckets (findex, true);
  return findex;
}

message_fuzzy_index *
message_fuzzy_index_alloc_for_queries (const message_list *mlp, const char *canon_charset,
                                       const char *const *queries, size_t nqueries,
                                       int threads)
{
  message_fuzzy_index *findex = index_start (mlp, canon_charset);
  const size_t n = findex->nmessages;
  gram_table *table = &findex->four_gram_table;
  table_init (table, xsum (nqueries, nqueries));
  bool short_query = false;
  four_gram_key key;
  for (size_t q = 0; q < nqueries; q++)
    if (for_each_four_gram (queries[q], findex->char_iterator,
                            [&] (const char *start, size_t length) {
                              make_key (&key, start, length);
                              table_intern (table, &key);
                            })
        < 4)
      short_query = true;
  /* Most windows of the list are in no query: a table at most half full
     and a filter of a bit per 4-gram hash, sixteen times as many bits as
     4-grams, turn most of them away after one look.  */
  while (table->count > table->capacity / 2)
    table_grow (table);
  size_t filter_bits = 4096;
  while (filter_bits < 16 * table->count)
    filter_bits *= 2;
  std::vector<uint64_t> filter (filter_bits / 64, 0);
  const uint32_t filter_mask = (uint32_t) (filter_bits - 1);
  for (size_t j = 0; j < table->capacity; j++)
    if (table->slots[j].length != 0)
      {
        uint32_t bit = filter_hash (table->slots[j].hash) & filter_mask;
        filter[bit / 64] |= (uint64_t) 1 << (bit % 64);
      }

  /* Each thread scans a contiguous range of the list, in order, and notes
     the windows whose 4-gram a query has; concatenated in range order the
     notes list the positions of every 4-gram in ascending order.  */
  int team = n >= PARALLEL_SCAN_MIN_MESSAGES ? std::max (1, threads) : 1;
  std::vector<std::vector<gram_hit>> hits ((size_t) team);
  const character_iterator_t iterator = findex->char_iterator;
  #pragma omp parallel num_threads (team)
  {
    size_t t = (size_t) omp_get_thread_num ();
    size_t nt = (size_t) omp_get_num_threads ();
    std::vector<gram_hit> &mine = hits[t];
    four_gram_key k;
    for (size_t i = n * t / nt; i < n * (t + 1) / nt; i++)
      {
        const message *mp = mlp->item[i];
        fill_info (findex, i, mp);
        if (!findex->info[i].translated || mp->msgid[0] == '\0')
          continue;
        for_each_four_gram (mp->msgid, iterator, [&] (const char *start, size_t length) {
          make_key (&k, start, length);
          uint32_t hash = hash_key (&k);
          uint32_t bit = filter_hash (hash) & filter_mask;
          if ((filter[bit / 64] >> (bit % 64) & 1) == 0)
            return;
          if (const four_gram_entry *e = table_find (table, &k, hash))
            mine.push_back (gram_hit{ (uint32_t) (e - table->slots), (uint32_t) i });
        });
      }
  }

  std::vector<uint32_t> count (table->capacity, 0);
  for (const std::vector<gram_hit> &v : hits)
    for (const gram_hit &h : v)
      count[h.slot]++;
  for (size_t j = 0; j < table->capacity; j++)
    {
      four_gram_entry *e = &table->slots[j];
      if (e->length == 0)
        continue;
      e->list = static_cast<index_list> (xnmalloc ((size_t) count[j] + 2, sizeof (uint32_t)));
      e->list[0] = count[j];
      e->list[1] = 0;
    }
  for (const std::vector<gram_hit> &v : hits)
    for (const gram_hit &h : v)
      {
        index_list list = table->slots[h.slot].list;
        uint32_t length = list[1];
        /* A 4-gram repeated in one msgid is listed once.  */
        if (length == 0 || list[2 + length - 1] != h.position)
          {
            list[2 + length] = h.position;
            list[1] = length + 1;
          }
      }
  hits.clear ();
  trim_lists (table);
  make_buckets (findex, short_query);
  return findex;
}

/* ---------------------------------------------------------------------- */
/* Candidates of one search.  The hits of every position are counted in a
   per-thread array as large as the message array, beside a bitmap of the
   positions hit (both clear between searches), which costs one step per
   position of each index list walked.

   The result is the candidate of the highest score above the lower bound,
   ties going to the earlier one in candidate order (more hits first, then
   the earlier position).  With the heuristic only the first candidates in
   that order are scored.  Without it every candidate is considered in that
   order, but one is scored only when its bounds (by length, by hits and by
   byte histogram) beat the best score so far, and the search stops at the
   first hit count whose bound cannot.  Only the candidates that can win
   need exact hits: the lists of the rarest 4-grams are walked first, a
   few candidates scored, and the score they reach tells how many hits the
   result has at least; the lists of the common 4-grams are then only
   looked up for the candidates that can still reach it.

   The bound of a candidate follows from its length and from its hits.
   Take a longest common subsequence of L bytes between the query (M bytes,
   W windows) and a candidate (N bytes).  A window of the query all of
   whose bytes are in it, with no candidate byte between their images, is
   one of the candidate's 4-grams: the charset must guarantee that, which
   UTF-8 (for a valid query) and single-byte charsets do.  Each of the
   M - L query bytes left out spoils at most 4 windows, each of the at most
   N - L runs of candidate bytes left out at most 3 (4 when they may fall
   inside a character), so the hits C satisfy C >= W - 4(M - L) - g(N - L)
   with g = 3 or 4, that is L <= (C - W + 4M + gN) / (4 + g).  */

/* Kept small: a common 4-gram makes nearly every message a candidate, and
   each thread keeps its candidate vector between searches.  The msgid, its
   length and context are read from the index's dense candidate_info
   array.  */
struct mult_index
{
  uint32_t index;               /* position in the message array */
  unsigned int count;           /* shared 4-grams */
};

namespace
{

/* A 4-gram of a query: its list and the number of windows that have it.  */
struct gram_use
{
  index_list list;
  uint32_t windows;
};

struct search_scratch
{
  std::vector<gram_use> grams;
  std::vector<uint32_t> counts;         /* hits by position, all 0 between searches */
  std::vector<uint64_t> touched;        /* a bit for each position with hits, idem */
  std::vector<mult_index> by_position;  /* the candidates, in position order */
  std::vector<mult_index> sorted;       /* the same by hits, then position */
  std::vector<uint32_t> level_start;    /* by hit count, into SORTED */
  std::vector<uint32_t> fill;
  std::vector<uint32_t> seeds;
  std::vector<uint32_t> kept;
};

thread_local search_scratch scratch;

/* The search stops when the bound of the hits left is below the best
   score by at least this margin, which covers the rounding of the bound
   (the candidates are still each checked exactly).  */
constexpr double STOP_MARGIN = 1e-9;

/* More hits first, then the earlier position.  */
bool
mult_index_less (const mult_index &a, const mult_index &b)
{
  if (a.count != b.count)
    return a.count > b.count;
  return a.index < b.index;
}

/* The bound of the score of strings of TOTAL bytes with an LCS of at most
   LCS bytes, as the score itself is computed.  */
inline double
lcs_score_bound (size_t lcs, size_t total)
{
  return 2.0 * (double) lcs / (double) total;
}

/* The bound of a candidate's score from its length and hits (see above).  */
struct score_bounds
{
  size_t query_length;
  size_t windows;
  size_t gap_cost;              /* g, or 0 when the hits bound nothing */

  /* The largest LCS with a candidate of LENGTH bytes and HITS hits.  */
  size_t lcs_of (unsigned int hits, size_t length) const
  {
    size_t lcs = std::min (length, query_length);
    if (gap_cost != 0)
      {
        size_t num = hits + 4 * query_length + gap_cost * length;
        num = num > windows ? num - windows : 0;
        lcs = std::min (lcs, gap_cost == 4 ? num / 8 : num / 7);
      }
    return lcs;
  }

  double of (unsigned int hits, size_t length) const
  {
    return lcs_score_bound (lcs_of (hits, length), length + query_length);
  }

  /* The largest bound of any candidate with at most HITS hits: the bound
     as a function of the length is piecewise monotone, so its maximum is
     at a point where the pieces meet.  */
  double ceiling (unsigned int hits) const
  {
    if (gap_cost == 0)
      return 1.0;
    const double m = (double) query_length, g = (double) gap_cost;
    const double a = (double) hits - (double) windows + 4.0 * m;
    auto at = [&] (double n) {
      if (!(n > 0.0))
        return 0.0;
      double lcs = std::min (std::min ((a + g * n) / (4.0 + g), m), n);
      return 2.0 * lcs / (m + n);
    };
    return std::max (std::max (at (a / 4.0), at (m)), at (((4.0 + g) * m - a) / g));
  }

  /* The fewest hits whose ceiling is not below SCORE (with the margin),
     WINDOWS + 1 when there are none: a candidate with fewer hits scores
     below SCORE.  */
  unsigned int hits_needed (double score) const
  {
    unsigned int low = 1, high = (unsigned int) windows + 1;
    while (low < high)
      {
        unsigned int mid = low + (high - low) / 2;
        if (ceiling (mid) + STOP_MARGIN > score)
          high = mid;
        else
          low = mid + 1;
      }
    return low;
  }
};

/* What a window left out of the common subsequence may spoil in the
   windows of MSGID (see above): 3 when every character is a byte, 4 in a
   valid UTF-8 query with longer characters, 0 (no bound) otherwise.  */
size_t
gap_cost_of (const message_fuzzy_index *findex, const char *msgid)
{
  if (!findex->grams_self_synchronizing)
    return 0;
  bool multibyte = false;
  for (const char *p = msgid; *p != '\0';)
    {
      if ((unsigned char) *p < 0x80 || !findex->utf8)
        {
          p++;
          continue;
        }
      size_t len = findex->char_iterator (p);
      if (len == 1)
        return 0;
      multibyte = true;
      p += len;
    }
  return multibyte ? 4 : 3;
}

/* Adds the windows of G as hits to every position of its list.  */
void
count_hits (search_scratch &s, const gram_use &g)
{
  const uint32_t *pos = g.list + 2;
  const uint32_t *end = pos + g.list[1];
  uint32_t *counts = s.counts.data ();
  uint64_t *touched = s.touched.data ();
  for (; pos < end; pos++)
    {
      touched[*pos / 64] |= (uint64_t) 1 << (*pos % 64);
      counts[*pos] += g.windows;
    }
}

/* Calls VISIT with every position that has hits, in ascending order, among
   N messages; VISIT returns whether the position stays counted.  */
template <typename Visit>
void
for_each_touched (search_scratch &s, size_t n, Visit visit)
{
  uint64_t *touched = s.touched.data ();
  for (size_t w = 0; w < (n + 63) / 64; w++)
    for (uint64_t bits = touched[w]; bits != 0; bits &= bits - 1)
      {
        uint32_t pos = (uint32_t) (w * 64 + (size_t) __builtin_ctzll (bits));
        if (!visit (pos))
          touched[w] &= ~((uint64_t) 1 << (pos % 64));
      }
}

/* Candidates whose histogram is fetched ahead of their turn.  */
constexpr size_t PREFETCH_AHEAD = 8;

/* Candidates taken to find a first good score.  */
constexpr size_t SEED_CANDIDATES = 4;

/* The SEED_CANDIDATES counted positions of the most hits so far, among N
   messages.  */
std::vector<uint32_t> &
best_touched (search_scratch &s, size_t n)
{
  std::vector<uint32_t> &best = s.seeds;
  best.clear ();
  const uint32_t *counts = s.counts.data ();
  for_each_touched (s, n, [&] (uint32_t pos) {
    if (best.size () == SEED_CANDIDATES && counts[best.back ()] >= counts[pos])
      return true;
    if (best.size () < SEED_CANDIDATES)
      best.push_back (pos);
    else
      best.back () = pos;
    for (size_t j = best.size () - 1; j > 0 && counts[best[j - 1]] < counts[best[j]]; j--)
      std::swap (best[j - 1], best[j]);
    return true;
  });
  return best;
}

/* A list is looked up by galloping, rather than walked, when it is more
   than this many times as long as the positions looked up.  */
constexpr size_t GALLOP_MIN_RATIO = 8;

/* What rules a candidate out before it is scored, without the heuristic
   cut: fewer than MIN_HITS hits, or a bound (by length, hits or byte
   histogram) below a score that the result reaches (REACHED) or at most
   LOWER_BOUND.  The bounds are compared with a little less than these
   scores, so that rounding never leaves out a candidate that may win; the
   candidates kept are checked exactly before they are scored.  */
struct candidate_filter
{
  const message_fuzzy_index *findex;
  const score_bounds *bounds;
  const uint8_t *query_histogram;       /* or none */
  unsigned int min_hits;
  double wanted;                        /* 0 when nothing is wanted */
  /* The lengths whose bound alone, 2 min (l, m) / (l + m) for a query of
     m bytes, could keep a candidate: from LOW to HIGH, exclusive.  */
  double low, high;

  candidate_filter (const message_fuzzy_index *f, const score_bounds *b, const uint8_t *qh,
                    double lower_bound, double reached, unsigned int hits)
    : findex (f), bounds (b), query_histogram (qh), min_hits (hits), wanted (0.0),
      low (-1.0), high (HUGE_VAL)
  {
    const double w = std::max (lower_bound, reached) - STOP_MARGIN;
    if (w > 0.0)
      {
        const double m = (double) bounds->query_length;
        wanted = w;
        low = w * m / (2.0 - w);
        high = m * (2.0 - w) / w;
      }
  }

  /* Whether the message at POS with at most HITS hits may be the result.  */
  bool may_win (uint32_t pos, unsigned int hits) const
  {
    if (hits < min_hits)
      return false;
    size_t length = findex->lengths[pos];
    if (length == UINT32_MAX)
      length = findex->info[pos].msgid_length;
    else if (!((double) length > low && (double) length < high))
      return false;
    if (wanted == 0.0)
      return true;
    const double total = (double) (length + bounds->query_length);
    if (2.0 * (double) bounds->lcs_of (hits, length) < wanted * total)
      return false;
    if (query_histogram != nullptr && length <= HISTOGRAM_MAX_BYTES
        && 2.0 * (double) histogram_common (query_histogram,
                                            findex->histograms
                                            + (size_t) pos * HISTOGRAM_BUCKETS)
             < wanted * total)
      return false;
    return true;
  }
};

/* Collects the counted positions among N messages into S.BY_POSITION in
   ascending order, and clears the counts; without the heuristic cut
   (KEEP_ALL) FILTER leaves out those that cannot be the result.  With it
   they stay, since they take part in the cut.  */
void
collect_candidates (search_scratch &s, size_t n, bool keep_all, const candidate_filter &filter)
{
  s.by_position.clear ();
  uint32_t *counts = s.counts.data ();
  for_each_touched (s, n, [&] (uint32_t pos) {
    unsigned int c = counts[pos];
    counts[pos] = 0;
    if (keep_all || filter.may_win (pos, c))
      s.by_position.push_back (mult_index{ pos, c });
    return false;
  });
}

/* Completes the hits of the counted positions among N messages with the
   4-grams from S.GRAMS[FROM] on, which have REST windows, leaving out (and
   clearing) the positions that FILTER rules out even with all of them.  */
void
complete_counts (search_scratch &s, size_t n, size_t from, size_t rest,
                 const candidate_filter &filter)
{
  uint32_t *counts = s.counts.data ();
  std::vector<uint32_t> &kept = s.kept;
  kept.clear ();
  for_each_touched (s, n, [&] (uint32_t pos) {
    if (!filter.may_win (pos, (unsigned int) (counts[pos] + rest)))
      {
        counts[pos] = 0;
        return false;
      }
    kept.push_back (pos);
    return true;
  });
  if (rest == 0 || kept.empty ())
    return;
  for (size_t k = from; k < s.grams.size (); k++)
    {
      const gram_use &g = s.grams[k];
      const uint32_t *p = g.list + 2;
      const uint32_t *end = p + g.list[1];
      if ((size_t) (end - p) <= GALLOP_MIN_RATIO * kept.size ())
        {
          /* A list not much longer than the positions is walked.  */
          for (; p < end; p++)
            counts[*p] += counts[*p] != 0 ? g.windows : 0;
          continue;
        }
      for (uint32_t pos : kept)
        {
          /* Galloping: the positions ascend.  */
          size_t step = 1;
          while (p + step < end && p[step] < pos)
            step *= 2;
          p = std::lower_bound (p, std::min (p + step + 1, end), pos);
          if (p == end)
            break;
          if (*p == pos)
            counts[*p] += g.windows;
        }
    }
}

/* Orders S.BY_POSITION into S.SORTED by hits, descending, each level in
   position order: the candidates of c hits are S.SORTED[S.LEVEL_START[c]]
   up to S.SORTED[S.LEVEL_START[c - 1]], for c from 1 to MAX_HITS.  */
void
sort_by_hits (search_scratch &s, unsigned int max_hits)
{
  s.level_start.assign ((size_t) max_hits + 1, 0);
  for (const mult_index &m : s.by_position)
    s.level_start[m.count]++;
  uint32_t at = 0;
  for (size_t c = (size_t) max_hits + 1; c-- > 0;)
    {
      uint32_t size = s.level_start[c];
      s.level_start[c] = at;
      at += size;
    }
  s.sorted.resize (s.by_position.size ());
  s.fill.assign (s.level_start.begin (), s.level_start.end ());
  for (const mult_index &m : s.by_position)
    s.sorted[s.fill[m.count]++] = m;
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

  /* Scores a candidate and makes it the result when it scores above the
     best score.  */
  auto consider = [&] (message *mp, const char *candidate_msgctxt,
                       const char *candidate_msgid, size_t candidate_length) {
    double score = fuzzy_query_score (query, candidate_msgctxt, candidate_msgid,
                                      candidate_length, best_score);
    if (score > best_score)
      {
        best_score = score;
        best_mp = mp;
      }
  };

  search_scratch &s = scratch;
  const size_t n = findex->nmessages;
  if (s.counts.size () < n)
    {
      s.counts.resize (n, 0);
      s.touched.resize ((n + 63) / 64, 0);
    }
  /* The distinct 4-grams of the query that the index has, each with the
     number of windows that have it, rarest first: each list is walked
     once, so that the work stays within the size of the index even for a
     long query that repeats its 4-grams.  */
  four_gram_key key;
  size_t windows = 0;
  s.grams.clear ();
  size_t nchars = for_each_four_gram (msgid, findex->char_iterator,
                                      [&] (const char *start, size_t length) {
                                        windows++;
                                        make_key (&key, start, length);
                                        const four_gram_entry *e = table_find (
                                          &findex->four_gram_table, &key, hash_key (&key));
                                        if (e != nullptr)
                                          s.grams.push_back (gram_use{ e->list, 1 });
                                      });
  std::sort (s.grams.begin (), s.grams.end (),
             [] (const gram_use &a, const gram_use &b) { return a.list < b.list; });
  size_t distinct = 0;
  for (const gram_use &g : s.grams)
    if (distinct > 0 && s.grams[distinct - 1].list == g.list)
      s.grams[distinct - 1].windows++;
    else
      s.grams[distinct++] = g;
  s.grams.resize (distinct);
  std::sort (s.grams.begin (), s.grams.end (), [] (const gram_use &a, const gram_use &b) {
    return a.list[1] != b.list[1] ? a.list[1] < b.list[1] : a.list < b.list;
  });
  size_t found_windows = 0;
  for (const gram_use &g : s.grams)
    found_windows += g.windows;

  if (nchars >= 4)
    {
      const score_bounds bounds = { query_length, windows, gap_cost_of (findex, msgid) };
      uint8_t query_histogram[HISTOGRAM_BUCKETS];
      const bool histogram = query_length <= HISTOGRAM_MAX_BYTES;
      make_histogram (query_histogram, msgid, query_length);
      const candidate_info *info = findex->info;
      unsigned int min_hits = 0;
      double reached = lower_bound;
      size_t walked = 0;
      if (!heuristic && bounds.gap_cost != 0 && s.grams.size () > 1)
        {
          /* The rarest 4-grams first, a quarter of the windows: the best
             of the candidates with the most hits so far gives a score
             that the result reaches, hence the hits that a candidate
             needs to reach it too.  A candidate with that many hits has
             one among the rarest 4-grams that leave fewer windows
             outside; their lists give the candidates, whose hits in the
             others are then looked up.  */
          size_t covered = 0;
          while (walked < s.grams.size () && covered * 4 < found_windows)
            {
              count_hits (s, s.grams[walked]);
              covered += s.grams[walked++].windows;
            }
          for (uint32_t pos : best_touched (s, n))
            {
              const candidate_info &ci = info[pos];
              double score = fuzzy_query_score (query, ci.msgctxt, ci.msgid, ci.msgid_length,
                                                reached);
              if (score > reached)
                reached = score;
            }
          min_hits = bounds.hits_needed (reached);
          size_t rest = found_windows - covered;
          while (walked < s.grams.size () && rest >= min_hits)
            {
              count_hits (s, s.grams[walked]);
              rest -= s.grams[walked++].windows;
            }
          complete_counts (s, n, walked, rest,
                           candidate_filter (findex, &bounds, histogram ? query_histogram : nullptr,
                                             lower_bound, reached, min_hits));
        }
      else
        for (const gram_use &g : s.grams)
          count_hits (s, g);
      collect_candidates (s, n, heuristic,
                          candidate_filter (findex, &bounds, histogram ? query_histogram : nullptr,
                                             lower_bound, reached, min_hits));
      const std::vector<mult_index> &cand = s.by_position;
      auto try_candidate = [&] (const mult_index &m) {
        const candidate_info &ci = info[m.index];
        if (!(bounds.of (m.count, ci.msgid_length) > best_score))
          return;
        if (histogram && ci.msgid_length <= HISTOGRAM_MAX_BYTES
            && !(lcs_score_bound (histogram_common (query_histogram,
                                                    findex->histograms
                                                    + (size_t) m.index * HISTOGRAM_BUCKETS),
                                  ci.msgid_length + query_length)
                 > best_score))
          return;
        consider (findex->message_array[m.index], ci.msgctxt, ci.msgid, ci.msgid_length);
      };
      if (heuristic)
        {
          size_t first = std::min ((size_t) findex->heuristic_candidates, cand.size ());
          s.sorted.resize (first);
          std::partial_sort_copy (cand.begin (), cand.end (), s.sorted.begin (),
                                  s.sorted.end (), mult_index_less);
          for (const mult_index &m : s.sorted)
            try_candidate (m);
        }
      else if (!cand.empty ())
        {
          unsigned int max_hits = 0;
          for (const mult_index &m : cand)
            max_hits = std::max (max_hits, m.count);
          sort_by_hits (s, max_hits);
          for (unsigned int c = max_hits; c > 0; c--)
            {
              if (bounds.ceiling (c) + STOP_MARGIN <= best_score)
                break;
              for (uint32_t j = s.level_start[c]; j < s.level_start[c - 1]; j++)
                {
                  if (j + PREFETCH_AHEAD < s.level_start[0])
                    __builtin_prefetch (findex->histograms
                                        + (size_t) s.sorted[j + PREFETCH_AHEAD].index
                                            * HISTOGRAM_BUCKETS);
                  try_candidate (s.sorted[j]);
                }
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
          consider (bucket->item[j], bucket->item[j]->msgctxt, bucket->item[j]->msgid, l);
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
  free (findex->histograms);
  free (findex->lengths);
  free (findex);
}
