/* The fuzzy similarity score: twice the longest common subsequence of bytes
   over the sum of the lengths, scaled down for a context mismatch.

   The common prefix and suffix are stripped first (they are part of some
   longest common subsequence), then the rest is measured with the
   bit-parallel LCS recurrence (one machine word per 64 bytes of the shorter
   string) or, for very long strings, with a difference search bounded by
   the largest number of edits that could still beat the lower bound.  All
   scratch space lives on the caller's stack or in local blocks.  */
#include "catalog/fuzzy-score.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

double
score_of (size_t lcs, size_t total, double factor)
{
  return (2.0 * (double) lcs / (double) total) * factor;
}

/* Strings whose shorter side has at most this many bytes go through the
   bit-parallel recurrence.  */
constexpr size_t BITPARALLEL_MAX_BYTES = 4096;
/* How often (in bytes of the second string) the recurrence checks whether
   the bound is still reachable, for strings of more and of fewer than 129
   bytes.  */
constexpr size_t BITPARALLEL_CHECK_INTERVAL = 64;
constexpr size_t FEW_WORDS_CHECK_INTERVAL = 16;
/* Mask rows kept on the stack: the 256 byte values plus the empty row, for
   shorter strings of up to 4 words.  */
constexpr size_t STACK_MASK_WORDS = 257 * 4;

/* Sum over byte values of the smaller of the two counts: an upper bound of
   the LCS, cheap next to the LCS itself for long strings.  */
size_t
histogram_bound (const unsigned char *a, size_t m, const unsigned char *b, size_t n)
{
  size_t ca[256] = {};
  size_t cb[256] = {};
  for (size_t i = 0; i < m; i++)
    ca[a[i]]++;
  for (size_t j = 0; j < n; j++)
    cb[b[j]]++;
  size_t sum = 0;
  for (int c = 0; c < 256; c++)
    sum += std::min (ca[c], cb[c]);
  return sum;
}

} // namespace

/* The bit-parallel form of a string A of M bytes: for each byte value the
   mask of its positions in A (row 0 is the empty mask of absent bytes),
   and the state vector of the recurrence.  */
struct lcs_masks
{
  uint16_t row_of[256];
  size_t m;
  size_t words;
  uint64_t *masks;
  uint64_t *v;
  uint64_t stack_masks[STACK_MASK_WORDS];
  uint64_t stack_v[4];
  std::vector<uint64_t> heap_masks;
  std::vector<uint64_t> heap_v;
};

namespace
{

void
lcs_masks_build (lcs_masks *lm, const unsigned char *a, size_t m)
{
  lm->m = m;
  lm->words = (m + 63) / 64;
  memset (lm->row_of, 0, sizeof lm->row_of);
  size_t rows = 1;
  for (size_t i = 0; i < m; i++)
    if (lm->row_of[a[i]] == 0)
      lm->row_of[a[i]] = (uint16_t) rows++;
  lm->masks = lm->stack_masks;
  if (rows * lm->words > STACK_MASK_WORDS)
    {
      lm->heap_masks.resize (rows * lm->words);
      lm->masks = lm->heap_masks.data ();
    }
  memset (lm->masks, 0, rows * lm->words * sizeof (uint64_t));
  for (size_t i = 0; i < m; i++)
    lm->masks[lm->row_of[a[i]] * lm->words + i / 64] |= (uint64_t) 1 << (i % 64);
  lm->v = lm->stack_v;
  if (lm->words > 4)
    {
      lm->heap_v.resize (lm->words);
      lm->v = lm->heap_v.data ();
    }
}

/* Counting bits: the processor's instruction (HARDWARE), else a sequence
   of shifts and masks rather than the compiler's library call.  */
template <bool hardware>
inline size_t
popcount64 (uint64_t x)
{
  if constexpr (hardware)
    return (size_t) __builtin_popcountll (x);
  else
    {
      x = x - ((x >> 1) & 0x5555555555555555ull);
      x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
      x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
      return (size_t) ((x * 0x0101010101010101ull) >> 56);
    }
}

/* The LCS of the string of LM (M > 0 bytes) and B (N bytes) when it is at
   least NEED; otherwise some value below NEED.  */
template <bool hardware>
__attribute__ ((always_inline)) inline size_t
lcs_masks_run_with (lcs_masks *lm, const unsigned char *b, size_t n, size_t need)
{
  const size_t m = lm->m;
  const size_t words = lm->words;
  const uint16_t *row_of = lm->row_of;
  const uint64_t *masks = lm->masks;
  uint64_t *v = lm->v;
  for (size_t w = 0; w < words; w++)
    v[w] = ~(uint64_t) 0;
  const uint64_t last_mask = (m % 64 == 0) ? ~(uint64_t) 0 : (((uint64_t) 1 << (m % 64)) - 1);

  auto current_lcs = [&] () {
    size_t ones = 0;
    for (size_t w = 0; w + 1 < words; w++)
      ones += popcount64<hardware> (v[w]);
    ones += popcount64<hardware> (v[words - 1] & last_mask);
    return m - ones;
  };

  if (words == 1)
    {
      uint64_t v0 = ~(uint64_t) 0;
      for (size_t j = 0; j < n; j++)
        {
          uint64_t u = v0 & masks[row_of[b[j]]];
          v0 = (v0 + u) | (v0 - u);
          if ((j + 1) % FEW_WORDS_CHECK_INTERVAL == 0)
            {
              size_t lcs = m - popcount64<hardware> (v0 & last_mask);
              if (lcs + (n - j - 1) < need)
                return lcs;
            }
        }
      return m - popcount64<hardware> (v0 & last_mask);
    }

  if (words == 2)
    {
      uint64_t v0 = ~(uint64_t) 0, v1 = ~(uint64_t) 0;
      auto lcs_now = [&] () {
        return m - popcount64<hardware> (v0)
               - popcount64<hardware> (v1 & last_mask);
      };
      for (size_t j = 0; j < n; j++)
        {
          const uint64_t *row = masks + row_of[b[j]] * 2;
          uint64_t u0 = v0 & row[0];
          uint64_t u1 = v1 & row[1];
          uint64_t sum0 = v0 + u0;
          uint64_t sum1 = v1 + u1 + (sum0 < v0);
          v0 = sum0 | (v0 - u0);
          v1 = sum1 | (v1 - u1);
          if ((j + 1) % FEW_WORDS_CHECK_INTERVAL == 0 && lcs_now () + (n - j - 1) < need)
            return lcs_now ();
        }
      return lcs_now ();
    }

  for (size_t j = 0; j < n; j++)
    {
      const uint64_t *row = masks + row_of[b[j]] * words;
      unsigned carry = 0;
      for (size_t w = 0; w < words; w++)
        {
          uint64_t vw = v[w];
          uint64_t u = vw & row[w];
          /* V + U with the carry of the lower words; V - U needs no borrow
             since U is a subset of V.  */
          uint64_t sum = vw + u;
          unsigned c1 = sum < vw;
          uint64_t sum2 = sum + carry;
          unsigned c2 = sum2 < sum;
          carry = c1 | c2;
          v[w] = sum2 | (vw & ~u);
        }
      if ((j + 1) % BITPARALLEL_CHECK_INTERVAL == 0)
        {
          size_t lcs = current_lcs ();
          if (lcs + (n - j - 1) < need)
            return lcs;
        }
    }
  return current_lcs ();
}

#if (defined __x86_64__ || defined __i386__) && !defined __POPCNT__
/* The processor's bit count only where it has one, chosen once at run
   time, so that the programs also run on processors without it.  */
__attribute__ ((target ("popcnt"))) size_t
lcs_masks_run_popcnt (lcs_masks *lm, const unsigned char *b, size_t n, size_t need)
{
  return lcs_masks_run_with<true> (lm, b, n, need);
}

size_t
lcs_masks_run_portable (lcs_masks *lm, const unsigned char *b, size_t n, size_t need)
{
  return lcs_masks_run_with<false> (lm, b, n, need);
}

using lcs_masks_run_fn = size_t (*) (lcs_masks *, const unsigned char *, size_t, size_t);

lcs_masks_run_fn
choose_lcs_masks_run ()
{
  __builtin_cpu_init ();
  return __builtin_cpu_supports ("popcnt") ? lcs_masks_run_popcnt : lcs_masks_run_portable;
}

size_t
lcs_masks_run (lcs_masks *lm, const unsigned char *b, size_t n, size_t need)
{
  static const lcs_masks_run_fn run = choose_lcs_masks_run ();
  return run (lm, b, n, need);
}
#else
size_t
lcs_masks_run (lcs_masks *lm, const unsigned char *b, size_t n, size_t need)
{
  return lcs_masks_run_with<true> (lm, b, n, need);
}
#endif

/* The LCS of A (M bytes) and B (N bytes), M <= N, M > 0, when it is at
   least NEED; otherwise some value below NEED.  */
size_t
lcs_bitparallel (const unsigned char *a, size_t m, const unsigned char *b, size_t n,
                 size_t need)
{
  lcs_masks lm;
  lcs_masks_build (&lm, a, m);
  return lcs_masks_run (&lm, b, n, need);
}

/* The LCS of A (M bytes) and B (N bytes) through the greedy shortest-edit
   search, when it is at least NEED; otherwise some value below NEED.  The
   number of edits D and the LCS are tied by D = M + N - 2·LCS.  */
size_t
lcs_bounded_diff (const unsigned char *a, size_t m, const unsigned char *b, size_t n,
                  size_t need)
{
  const ptrdiff_t pm = (ptrdiff_t) m;
  const ptrdiff_t pn = (ptrdiff_t) n;
  const ptrdiff_t dmax = (ptrdiff_t) (m + n - 2 * need);
  ptrdiff_t cap = std::min<ptrdiff_t> (dmax, 64);
  std::vector<ptrdiff_t> v ((size_t) (2 * cap + 3), 0);
  ptrdiff_t off = cap + 1;
  for (ptrdiff_t d = 0; d <= dmax; d++)
    {
      if (d > cap)
        {
          ptrdiff_t ncap = std::min<ptrdiff_t> (dmax, 2 * cap + 1);
          std::vector<ptrdiff_t> nv ((size_t) (2 * ncap + 3), 0);
          for (ptrdiff_t k = -cap - 1; k <= cap + 1; k++)
            nv[(size_t) (k + ncap + 1)] = v[(size_t) (k + off)];
          v.swap (nv);
          cap = ncap;
          off = cap + 1;
        }
      for (ptrdiff_t k = -d; k <= d; k += 2)
        {
          ptrdiff_t x;
          if (k == -d || (k != d && v[(size_t) (off + k - 1)] < v[(size_t) (off + k + 1)]))
            x = v[(size_t) (off + k + 1)];
          else
            x = v[(size_t) (off + k - 1)] + 1;
          ptrdiff_t y = x - k;
          while (x < pm && y < pn && a[x] == b[y])
            x++, y++;
          v[(size_t) (off + k)] = x;
          if (x >= pm && y >= pn)
            return (m + n - (size_t) d) / 2;
        }
    }
  return need > 0 ? need - 1 : 0;
}

} // namespace

double
fuzzy_similarity_length_bound (size_t l1, size_t l2)
{
  size_t total = l1 + l2;
  if (total == 0)
    return 1.0;
  return score_of (std::min (l1, l2), total, 1.0);
}

/* Sets *K to the smallest LCS whose score is above LOWER_BOUND; false when
   not even the length bound is.  A bound that is negative or not a number
   excludes nothing.  */
static bool
smallest_winning_lcs (size_t total, size_t shorter, double factor, double lower_bound,
                      size_t *k)
{
  *k = 0;
  if (!(lower_bound >= 0.0))
    return true;
  double estimate = lower_bound * (double) total / (2.0 * factor);
  size_t n = estimate >= (double) shorter ? shorter : (size_t) estimate;
  while (n > 0 && score_of (n - 1, total, factor) > lower_bound)
    n--;
  while (n <= shorter && !(score_of (n, total, factor) > lower_bound))
    n++;
  *k = n;
  return n <= shorter;
}

double
fuzzy_string_similarity (const char *s1, size_t l1, const char *s2, size_t l2,
                         double factor, double lower_bound)
{
  const size_t total = l1 + l2;
  if (total == 0)
    return factor;
  size_t k;
  if (!smallest_winning_lcs (total, std::min (l1, l2), factor, lower_bound, &k))
    return 0.0;

  const unsigned char *a = reinterpret_cast<const unsigned char *> (s1);
  const unsigned char *b = reinterpret_cast<const unsigned char *> (s2);
  size_t m = l1, n = l2;
  size_t common = 0;
  while (m > 0 && n > 0 && *a == *b)
    a++, b++, m--, n--, common++;
  while (m > 0 && n > 0 && a[m - 1] == b[n - 1])
    m--, n--, common++;
  if (m > n)
    {
      std::swap (a, b);
      std::swap (m, n);
    }

  size_t need = k > common ? k - common : 0;
  size_t lcs = 0;
  if (m > 0)
    {
      if (need > m)
        return 0.0;
      if (need > 0 && m + n >= 512 && histogram_bound (a, m, b, n) < need)
        return 0.0;
      if (m <= BITPARALLEL_MAX_BYTES)
        lcs = lcs_bitparallel (a, m, b, n, need);
      else
        lcs = lcs_bounded_diff (a, m, b, n, need);
      if (lcs < need)
        return 0.0;
    }
  return score_of (common + lcs, total, factor);
}

static double
context_factor (const char *wanted, const char *candidate)
{
  if (wanted == nullptr ? candidate != nullptr
                        : candidate == nullptr || strcmp (wanted, candidate) != 0)
    return FUZZY_CONTEXT_MISMATCH_FACTOR;
  return 1.0;
}

double
fuzzy_search_goal_function (const message *mp, const char *msgctxt,
                            const char *msgid, double lower_bound)
{
  return fuzzy_string_similarity (mp->msgid, strlen (mp->msgid), msgid, strlen (msgid),
                                  context_factor (msgctxt, mp->msgctxt), lower_bound);
}

struct fuzzy_query
{
  const char *msgctxt;
  const char *msgid;
  size_t length;
  bool prepared;                /* the masks of MSGID are built */
  lcs_masks masks;
};

fuzzy_query *
fuzzy_query_alloc (const char *msgctxt, const char *msgid)
{
  fuzzy_query *q = new fuzzy_query;
  q->msgctxt = msgctxt;
  q->msgid = msgid;
  q->length = strlen (msgid);
  q->prepared = q->length > 0 && q->length <= BITPARALLEL_MAX_BYTES;
  if (q->prepared)
    lcs_masks_build (&q->masks, reinterpret_cast<const unsigned char *> (msgid), q->length);
  return q;
}

double
fuzzy_query_score (fuzzy_query *q, const char *msgctxt, const char *msgid,
                   size_t msgid_length, double lower_bound)
{
  double factor = context_factor (q->msgctxt, msgctxt);
  if (!q->prepared || msgid_length == 0)
    return fuzzy_string_similarity (msgid, msgid_length, q->msgid, q->length,
                                    factor, lower_bound);
  const size_t total = msgid_length + q->length;
  size_t k;
  if (!smallest_winning_lcs (total, std::min (msgid_length, q->length), factor,
                             lower_bound, &k))
    return 0.0;
  size_t lcs = lcs_masks_run (&q->masks, reinterpret_cast<const unsigned char *> (msgid),
                              msgid_length, k);
  if (lcs < k)
    return 0.0;
  return score_of (lcs, total, factor);
}

void
fuzzy_query_free (fuzzy_query *q)
{
  delete q;
}
