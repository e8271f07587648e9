/* Character counting and substring search in the locale's encoding.  The
   search starts as a simple scan and hands over to the Knuth-Morris-Pratt
   algorithm when the scan has already done more work than building the
   table would cost; the needle is measured only as far as the comparisons
   made so far, so a very long needle is never measured up front.  */
#include "support/mbstr.h"
#include "support/mbiter.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Length of STRING counting its NUL, but at most MAXLEN: "abc" gives 4 with MAXLEN 6 and 2 with
// MAXLEN 2. Used as a decoding limit, it lets mbrtowc see the NUL but nothing after it.
size_t
strnlen1 (const char *string, size_t maxlen)
{
  const char *end = static_cast<const char *> (memchr (string, '\0', maxlen));
  if (end != nullptr)
    return end - string + 1;
  return maxlen;
}

size_t
mbslen (const char *string)
{
  // With one byte per character the byte count is the answer. Otherwise each invalid byte or
  // incomplete sequence counts as one character, as the iterator delivers it.
  if (MB_CUR_MAX == 1)
    return strlen (string);
  size_t count = 0;
  mbui_iterator iter;
  for (mbui_init (iter, string); mbui_avail (iter); mbui_advance (iter))
    count++;
  return count;
}

namespace {

/* A scratch block that lives on the stack below the small-buffer
   threshold and comes from mmalloca above it.  */
class scratch
{
public:
  // The block can be null when mmalloca fails, so callers test get () before using it.
  explicit scratch (size_t n)
  {
    if (n < SAFE_ALLOCA_MAX)
      block = small;
    else
      block = mmalloca (n);
  }
  // The inline buffer is part of the object and must not reach freea.
  ~scratch () { if (block != nullptr && block != small) freea (block); }
  scratch (const scratch &) = delete;
  scratch &operator= (const scratch &) = delete;
  void *get () const { return block; }

private:
  alignas (max_align_t) char small[SAFE_ALLOCA_MAX];
  void *block;
};

}

// Searches for the M bytes of NEEDLE, where M is at least 1. False means that the table could not
// be allocated and *RESULTP says nothing; true means that the search ran, with *RESULTP null when
// there is no match. The work is linear in both lengths because phaystack never moves back.
bool
knuth_morris_pratt (const char *haystack, const char *needle,
                    size_t m, const char **resultp)
{
  // Keeps the multiplication below from wrapping round to a block that is too small.
  if (m > SIZE_MAX / sizeof (size_t))
    return false;
  scratch mem (m * sizeof (size_t));
  size_t *table = static_cast<size_t *> (mem.get ());
  if (table == nullptr)
    return false;

  /* table[i] is the shift after a mismatch at needle position i: the
     smallest k > 0 with needle[k..i-1] a prefix of the needle.  */
  if (m > 1)
    table[1] = 1;
  // j is the length of the needle prefix that matches the bytes just before position i. For
  // "abab", table[2] is 2 and table[3] is 2: after "aba" fails at the last byte, a shift of 2
  // keeps one "a" matched.
  size_t j = 0;
  for (size_t i = 2; i < m; i++)
    {
      unsigned char b = needle[i - 1];
      for (;;)
        {
          if (b == static_cast<unsigned char> (needle[j]))
            {
              table[i] = i - ++j;
              break;
            }
          if (j == 0)
            {
              table[i] = i;
              break;
            }
          // Falls back to the next shorter prefix that can still match. The entry exists already
          // since 0 < j < i, and table[0] is never read.
          j = j - table[j];
        }
    }

  *resultp = nullptr;
  // From here j bytes of the needle match at rhaystack, and phaystack equals rhaystack + j.
  j = 0;
  const char *rhaystack = haystack;
  const char *phaystack = haystack;
  while (*phaystack != '\0')
    if (needle[j] == *phaystack)
      {
        j++;
        phaystack++;
        if (j == m)
          {
            *resultp = rhaystack;
            break;
          }
      }
    else if (j > 0)
      {
        // Moves the candidate start forward and drops as many matched bytes, so phaystack stays
        // put and is compared again with an earlier needle byte.
        rhaystack += table[j];
        j -= table[j];
      }
    else
      {
        rhaystack++;
        phaystack++;
      }
  return true;
}

// The same search by characters, with M counted here and the same meaning of the result. The
// needle is decoded into an array first, since the algorithm needs to index its characters.
bool
knuth_morris_pratt_multibyte (const char *haystack, const char *needle,
                              const char **resultp)
{
  size_t m = mbslen (needle);
  size_t unit = sizeof (mbchar) + sizeof (size_t);
  if (m > SIZE_MAX / unit)
    return false;
  scratch mem (m * unit);
  if (mem.get () == nullptr)
    return false;
  mbchar *needle_mbchars = static_cast<mbchar *> (mem.get ());
  // One block holds the M characters followed by the M shifts.
  size_t *table = reinterpret_cast<size_t *> (needle_mbchars + m);

  {
    mbui_iterator iter;
    size_t j = 0;
    for (mbui_init (iter, needle); mbui_avail (iter); mbui_advance (iter), j++)
      mb_copy (&needle_mbchars[j], &mbui_cur (iter));
  }

  if (m > 1)
    table[1] = 1;
  size_t j = 0;
  for (size_t i = 2; i < m; i++)
    {
      const mbchar &b = needle_mbchars[i - 1];
      for (;;)
        {
          if (same_character (b, needle_mbchars[j]))
            {
              table[i] = i - ++j;
              break;
            }
          if (j == 0)
            {
              table[i] = i;
              break;
            }
          j = j - table[j];
        }
    }

  *resultp = nullptr;
  j = 0;
  // Both iterators walk the haystack, rhaystack staying j characters behind phaystack. Each keeps
  // its own shift state.
  mbui_iterator rhaystack, phaystack;
  mbui_init (rhaystack, haystack);
  mbui_init (phaystack, haystack);
  while (mbui_avail (phaystack))
    if (same_character (needle_mbchars[j], mbui_cur (phaystack)))
      {
        j++;
        mbui_advance (phaystack);
        if (j == m)
          {
            *resultp = mbui_cur_ptr (rhaystack);
            break;
          }
      }
    else if (j > 0)
      {
        size_t count = table[j];
        j -= count;
        // Shifts are counted in characters, whose byte lengths vary, so the start has to be
        // advanced one at a time.
        for (; count > 0; count--)
          mbui_advance (rhaystack);
      }
    else
      {
        mbui_advance (rhaystack);
        mbui_advance (phaystack);
      }
  return true;
}

namespace {

const char *
mbsstr_multibyte (const char *haystack, const char *needle)
{
  mbui_iterator iter_needle;
  mbui_init (iter_needle, needle);
  if (!mbui_avail (iter_needle))
    return haystack;

  // Stays true until the table search has failed for lack of memory; the plain scan then finishes
  // the job.
  bool try_kmp = true;
  size_t outer_loop_count = 0;
  size_t comparison_count = 0;
  size_t last_ccount = 0;
  /* How far the needle is known to reach: advanced only by as many
     characters as comparisons were made since the last check.  */
  mbui_iterator iter_needle_last_ccount;
  mbui_init (iter_needle_last_ccount, needle);

  // b keeps the first needle character, while iter_needle stays on the second as the starting
  // point for each candidate.
  mbchar b;
  mb_copy (&b, &mbui_cur (iter_needle));
  mbui_advance (iter_needle);

  mbui_iterator iter_haystack;
  for (mbui_init (iter_haystack, haystack);; mbui_advance (iter_haystack))
    {
      if (!mbui_avail (iter_haystack))
        return nullptr;

      // Measuring starts after 10 positions and an average of 5 comparisons for each, for instance
      // 50 comparisons at 10 positions. Cheap scans never pay for it.
      if (try_kmp && outer_loop_count >= 10
          && comparison_count >= 5 * outer_loop_count)
        {
          size_t count = comparison_count - last_ccount;
          for (; count > 0 && mbui_avail (iter_needle_last_ccount); count--)
            mbui_advance (iter_needle_last_ccount);
          last_ccount = comparison_count;
          if (!mbui_avail (iter_needle_last_ccount))
            {
              const char *result;
              // Earlier starting positions have been ruled out, so the search can begin at the
              // current one.
              if (knuth_morris_pratt_multibyte (mbui_cur_ptr (iter_haystack),
                                                needle, &result))
                return result;
              try_kmp = false;
            }
        }

      outer_loop_count++;
      comparison_count++;
      if (same_character (mbui_cur (iter_haystack), b))
        {
          mbui_iterator rhaystack, rneedle;
          // Copying the iterator carries over its shift state, which a fresh start at the same
          // pointer would lose.
          mbuiter_multi_copy (&rhaystack, &iter_haystack);
          mbui_advance (rhaystack);
          mbuiter_multi_copy (&rneedle, &iter_needle);
          for (;; mbui_advance (rhaystack), mbui_advance (rneedle))
            {
              if (!mbui_avail (rneedle))
                return mbui_cur_ptr (iter_haystack);
              // The haystack ran out before the needle did; later starts have even fewer
              // characters left, so the whole search is over.
              if (!mbui_avail (rhaystack))
                return nullptr;
              comparison_count++;
              if (!same_character (mbui_cur (rhaystack), mbui_cur (rneedle)))
                break;
            }
        }
    }
}

}

const char *
mbsstr (const char *haystack, const char *needle)
{
  if (MB_CUR_MAX > 1)
    return mbsstr_multibyte (haystack, needle);

  if (*needle == '\0')
    return haystack;

  bool try_kmp = true;
  size_t outer_loop_count = 0;
  size_t comparison_count = 0;
  size_t last_ccount = 0;
  const char *needle_last_ccount = needle;

  // needle now points at the second byte, which is why the whole needle is needle - 1 below.
  char b = *needle++;
  for (;; haystack++)
    {
      if (*haystack == '\0')
        return nullptr;

      if (try_kmp && outer_loop_count >= 10
          && comparison_count >= 5 * outer_loop_count)
        {
          if (needle_last_ccount != nullptr)
            {
              // Steps over only as many bytes as there were new comparisons. After 50 comparisons
              // a needle of 30 bytes has been measured to its end, while one of 200 bytes waits
              // for a later round.
              needle_last_ccount +=
                strnlen (needle_last_ccount, comparison_count - last_ccount);
              if (*needle_last_ccount == '\0')
                needle_last_ccount = nullptr;
              last_ccount = comparison_count;
            }
          if (needle_last_ccount == nullptr)
            {
              /* The comparisons made so far are at least the needle's
                 length: building the table costs less than what the scan
                 has already spent.  */
              const char *result;
              if (knuth_morris_pratt (haystack, needle - 1, strlen (needle - 1),
                                      &result))
                return result;
              // No memory for the table: scan on from here without trying again.
              try_kmp = false;
            }
        }

      outer_loop_count++;
      comparison_count++;
      if (*haystack == b)
        {
          const char *rhaystack = haystack + 1;
          const char *rneedle = needle;
          for (;; rhaystack++, rneedle++)
            {
              if (*rneedle == '\0')
                return haystack;
              if (*rhaystack == '\0')
                return nullptr;
              comparison_count++;
              if (*rhaystack != *rneedle)
                break;
            }
        }
    }
}
