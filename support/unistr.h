/* UTF-8 and UTF-16 character codecs.  The one-unit cases are inline; the
   characters of several code units go to the _aux functions.  Decoders
   never fail: an ill-formed sequence gives U+FFFD and the length of its
   longest valid prefix (at least 1).  */
#ifndef VOX_SUPPORT_UNISTR_H
#define VOX_SUPPORT_UNISTR_H

#include <cstddef>
#include <cstdint>

typedef uint32_t ucs4_t;

int u8_mbtouc_aux (ucs4_t *puc, const uint8_t *s, size_t n);
int u8_mbtouc_unsafe_aux (ucs4_t *puc, const uint8_t *s, size_t n);
int u16_mbtouc_aux (ucs4_t *puc, const uint16_t *s, size_t n);
int u8_uctomb_aux (uint8_t *s, ucs4_t uc, ptrdiff_t n);

/* Decodes the first character of the N (at least 1) bytes at S into *PUC;
   returns the number of bytes it takes.  */
inline int
u8_mbtouc (ucs4_t *puc, const uint8_t *s, size_t n)
{
  uint8_t c = *s;
  if (c < 0x80)
    {
      *puc = c;
      return 1;
    }
  return u8_mbtouc_aux (puc, s, n);
}

/* As u8_mbtouc; kept apart for callers that know their input is valid.  */
inline int
u8_mbtouc_unsafe (ucs4_t *puc, const uint8_t *s, size_t n)
{
  uint8_t c = *s;
  if (c < 0x80)
    {
      *puc = c;
      return 1;
    }
  return u8_mbtouc_unsafe_aux (puc, s, n);
}

/* Decodes the first character of the N (at least 1) units at S.  */
inline int
u16_mbtouc (ucs4_t *puc, const uint16_t *s, size_t n)
{
  uint16_t c = *s;
  if (c < 0xd800 || c >= 0xe000)
    {
      *puc = c;
      return 1;
    }
  return u16_mbtouc_aux (puc, s, n);
}

/* Decodes strictly: the length, or -1 for an invalid sequence and -2 for a
   sequence cut short by the end of the N bytes (*PUC is then U+FFFD).  */
int u8_mbtoucr (ucs4_t *puc, const uint8_t *s, size_t n);

/* Stores UC in UTF-8 at S, which has room for N bytes; returns the number
   of bytes written, -1 when UC is not a Unicode scalar value, -2 when the
   room does not suffice.  */
inline int
u8_uctomb (uint8_t *s, ucs4_t uc, ptrdiff_t n)
{
  if (uc < 0x80 && n > 0)
    {
      s[0] = static_cast<uint8_t> (uc);
      return 1;
    }
  return u8_uctomb_aux (s, uc, n);
}

#endif
