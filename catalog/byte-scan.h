/* Block scans over text: the first byte of a range that belongs to a small
   set of stop bytes, looked for 16 bytes at a time with SSE2 and 8 at a
   time (bit tricks on a word) elsewhere, so that the plain runs that make
   up most of a catalog cost a few instructions per block rather than a
   few per byte.  The scans also tell whether a byte of 0x80 or above came
   before the stop, which is what the PO lexer and writer need to know to
   skip the charset decoding of pure ASCII runs.  Nothing beyond END is
   read.  */
#ifndef VOX_CATALOG_BYTE_SCAN_H
#define VOX_CATALOG_BYTE_SCAN_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace byte_scan {

/* The word-at-a-time form: a byte of X equal to C gives 0x80 in its
   position of the result, and only such bytes do (no carries cross the
   bytes, so the result is exact, not just a hint).  */
inline uint64_t
equal_bytes (uint64_t x, unsigned char c)
{
  const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
  uint64_t y = x ^ (0x0101010101010101ULL * c);
  return ~(((y & low7) + low7) | y) & ~low7;
}

/* The bytes of X below 0x20, marked as in equal_bytes.  */
inline uint64_t
control_bytes (uint64_t x)
{
  const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
  /* A byte b < 0x80 reaches 0x80 when b + 0x60 does; bytes from 0x80 up
     are never control bytes.  */
  return ~(((x & low7) + 0x6060606060606060ULL) | x) & ~low7;
}

/* The index of the first marked byte of a non-zero mark word.  */
inline unsigned
first_marked (uint64_t marks)
{
  if constexpr (std::endian::native == std::endian::little)
    return (unsigned) std::countr_zero (marks) / 8;
  else
    return (unsigned) std::countl_zero (marks) / 8;
}

/* The marks of the bytes before the first one of MARKS (all bytes when
   MARKS is zero), as a mask over the word's bytes.  */
inline uint64_t
before_first (uint64_t marks)
{
  if (marks == 0)
    return ~(uint64_t) 0;
  unsigned n = first_marked (marks) * 8;
  if (n == 0)
    return 0;
  if constexpr (std::endian::native == std::endian::little)
    return ~(uint64_t) 0 >> (64 - n);
  else
    return ~(uint64_t) 0 << (64 - n);
}

inline uint64_t
load_word (const char *p)
{
  uint64_t w;
  memcpy (&w, p, sizeof w);
  return w;
}

/* The tail of a scan, byte by byte.  */
template <typename ByteStop>
inline const char *
find_bytes (const char *p, const char *end, bool *high, ByteStop bstop)
{
  for (; p < end; p++)
    {
      unsigned char c = (unsigned char) *p;
      if (bstop (c))
        return p;
      if (c >= 0x80)
        *high = true;
    }
  return end;
}

/* The marks of the bytes of a word loaded SKIP bytes before the place a
   scan has reached (1 to 7): the bytes before it are left out.  */
inline uint64_t
from_byte (unsigned skip)
{
  if constexpr (std::endian::native == std::endian::little)
    return ~(uint64_t) 0 << (8 * skip);
  else
    return ~(uint64_t) 0 >> (8 * skip);
}

/* Finds in [P, END) the first byte that WSTOP marks in a word (or BSTOP
   accepts, for texts shorter than a word) and sets *HIGH when a byte of
   0x80 or above comes before it.  The last word of a text of a word or
   more is loaded to end at END, overlapping what was scanned, so that no
   byte is looked at alone.  The portable form, also what the tests check
   the vector form against.  */
template <typename WordStop, typename ByteStop>
inline const char *
find_words (const char *p, const char *end, bool *high, WordStop wstop, ByteStop bstop)
{
  const uint64_t high_bits = 0x8080808080808080ULL;
  if (end - p < 8)
    return find_bytes (p, end, high, bstop);
  for (;;)
    {
      uint64_t keep = ~(uint64_t) 0;
      const char *at = p;
      if (end - p < 8)
        {
          if (p == end)
            return end;
          at = end - 8;
          keep = from_byte ((unsigned) (p - at));
        }
      uint64_t w = load_word (at);
      uint64_t stops = wstop (w) & keep;
      uint64_t highs = w & high_bits & keep;
      if (stops != 0)
        {
          if (highs & before_first (stops))
            *high = true;
          return at + first_marked (stops);
        }
      if (highs != 0)
        *high = true;
      if (at != p)
        return end;
      p += 8;
    }
}

#if defined(__SSE2__)
/* The same with VSTOP giving the stop bytes of a vector of 16 (0xFF in
   their lanes); a text shorter than a vector goes by words.  */
template <typename VectorStop, typename WordStop, typename ByteStop>
inline const char *
find_vectors (const char *p, const char *end, bool *high, VectorStop vstop, WordStop wstop,
              ByteStop bstop)
{
  if (end - p < 16)
    return find_words (p, end, high, wstop, bstop);
  for (;;)
    {
      unsigned keep = 0xFFFF;
      const char *at = p;
      if (end - p < 16)
        {
          if (p == end)
            return end;
          at = end - 16;
          keep = (0xFFFFu << (p - at)) & 0xFFFF;
        }
      __m128i v = _mm_loadu_si128 (reinterpret_cast<const __m128i *> (at));
      unsigned stops = (unsigned) _mm_movemask_epi8 (vstop (v)) & keep;
      unsigned highs = (unsigned) _mm_movemask_epi8 (v) & keep;
      if (stops != 0)
        {
          unsigned i = (unsigned) std::countr_zero (stops);
          if (highs & ((1u << i) - 1))
            *high = true;
          return at + i;
        }
      if (highs != 0)
        *high = true;
      if (at != p)
        return end;
      p += 16;
    }
}
#endif

inline bool
is_string_stop (unsigned char c)
{
  return c == '"' || c == '\\' || c == '\n';
}

inline uint64_t
string_stops (uint64_t w)
{
  return equal_bytes (w, '"') | equal_bytes (w, '\\') | equal_bytes (w, '\n');
}

inline bool
is_escape_stop (unsigned char c)
{
  return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

inline uint64_t
escape_stops (uint64_t w)
{
  return control_bytes (w) | equal_bytes (w, 0x7F) | equal_bytes (w, '"') | equal_bytes (w, '\\');
}

/* The end of a run of a quoted PO string: the first quote, backslash or
   newline of [P, END), or END.  */
inline const char *
find_string_stop (const char *p, const char *end, bool *high)
{
#if defined(__SSE2__)
  return find_vectors (p, end, high, [] (__m128i v) {
    return _mm_or_si128 (_mm_or_si128 (_mm_cmpeq_epi8 (v, _mm_set1_epi8 ('"')),
                                       _mm_cmpeq_epi8 (v, _mm_set1_epi8 ('\\'))),
                         _mm_cmpeq_epi8 (v, _mm_set1_epi8 ('\n')));
  }, string_stops, is_string_stop);
#else
  return find_words (p, end, high, string_stops, is_string_stop);
#endif
}

/* The end of a run that a PO string can hold as it is: the first
   backslash, quote or control byte (below 0x20, or 0x7F) of [P, END), or
   END.  */
inline const char *
find_escape_stop (const char *p, const char *end, bool *high)
{
#if defined(__SSE2__)
  return find_vectors (p, end, high, [] (__m128i v) {
    /* A signed compare: bytes from 0x80 up are negative, so only
       0x00-0x1F are both below 0x20 and above -1.  */
    __m128i ctl = _mm_and_si128 (_mm_cmplt_epi8 (v, _mm_set1_epi8 (0x20)),
                                 _mm_cmpgt_epi8 (v, _mm_set1_epi8 (-1)));
    return _mm_or_si128 (_mm_or_si128 (ctl, _mm_cmpeq_epi8 (v, _mm_set1_epi8 (0x7F))),
                         _mm_or_si128 (_mm_cmpeq_epi8 (v, _mm_set1_epi8 ('"')),
                                       _mm_cmpeq_epi8 (v, _mm_set1_epi8 ('\\'))));
  }, escape_stops, is_escape_stop);
#else
  return find_words (p, end, high, escape_stops, is_escape_stop);
#endif
}

} // namespace byte_scan

#endif
