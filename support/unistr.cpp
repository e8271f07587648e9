/* The multi-unit paths of the UTF-8 and UTF-16 codecs.  Only shortest
   forms of scalar values (no surrogates, nothing above U+10FFFF) decode.  */
#include "support/unistr.h"

namespace {

inline bool
is_cont (uint8_t b)
{
  return (b ^ 0x80) < 0x40;
}

/* Length of the sequence that lead byte C announces (0: C cannot start
   one).  */
inline int
sequence_length (uint8_t c)
{
  if (c >= 0xc2 && c < 0xe0)
    return 2;
  if (c >= 0xe0 && c < 0xf0)
    return 3;
  if (c >= 0xf0 && c < 0xf5)
    return 4;
  return 0;
}

/* Whether B can follow the lead byte C: the lead-specific ranges rule out
   overlong forms, surrogates and values beyond U+10FFFF.  */
inline bool
second_byte_ok (uint8_t c, uint8_t b)
{
  if (!is_cont (b))
    return false;
  switch (c)
    {
    case 0xe0: return b >= 0xa0;
    case 0xed: return b < 0xa0;
    case 0xf0: return b >= 0x90;
    case 0xf4: return b < 0x90;
    default: return true;
    }
}

/* Decodes S: the length with *PUC set, else -(number of bytes of the
   longest valid prefix) with INCOMPLETE telling whether the prefix ran
   into the end of the N bytes.  */
int
decode (ucs4_t *puc, const uint8_t *s, size_t n, bool *incomplete)
{
  uint8_t c = s[0];
  *incomplete = false;
  if (c < 0x80)
    {
      *puc = c;
      return 1;
    }
  int len = sequence_length (c);
  if (len == 0)
    return -1;
  if (n < 2)
    {
      *incomplete = true;
      return -1;
    }
  if (!second_byte_ok (c, s[1]))
    return -1;
  for (int i = 2; i < len; i++)
    {
      if (static_cast<size_t> (i) >= n)
        {
          *incomplete = true;
          return -i;
        }
      if (!is_cont (s[i]))
        return -i;
    }
  ucs4_t uc;
  switch (len)
    {
    case 2:
      uc = (static_cast<ucs4_t> (c & 0x1f) << 6) | (s[1] ^ 0x80);
      break;
    case 3:
      uc = (static_cast<ucs4_t> (c & 0x0f) << 12)
           | (static_cast<ucs4_t> (s[1] ^ 0x80) << 6) | (s[2] ^ 0x80);
      break;
    default:
      uc = (static_cast<ucs4_t> (c & 0x07) << 18)
           | (static_cast<ucs4_t> (s[1] ^ 0x80) << 12)
           | (static_cast<ucs4_t> (s[2] ^ 0x80) << 6) | (s[3] ^ 0x80);
      break;
    }
  *puc = uc;
  return len;
}

}

int
u8_mbtouc_aux (ucs4_t *puc, const uint8_t *s, size_t n)
{
  bool incomplete;
  int r = decode (puc, s, n, &incomplete);
  if (r > 0)
    return r;
  *puc = 0xfffd;
  return -r;
}

int
u8_mbtouc_unsafe_aux (ucs4_t *puc, const uint8_t *s, size_t n)
{
  return u8_mbtouc_aux (puc, s, n);
}

int
u8_mbtoucr (ucs4_t *puc, const uint8_t *s, size_t n)
{
  bool incomplete;
  int r = decode (puc, s, n, &incomplete);
  if (r > 0)
    return r;
  *puc = 0xfffd;
  return incomplete ? -2 : -1;
}

int
u16_mbtouc_aux (ucs4_t *puc, const uint16_t *s, size_t n)
{
  uint16_t c = s[0];
  if (c < 0xdc00 && n >= 2 && s[1] >= 0xdc00 && s[1] < 0xe000)
    {
      *puc = 0x10000 + ((static_cast<ucs4_t> (c - 0xd800) << 10) | (s[1] - 0xdc00));
      return 2;
    }
  if (c < 0xd800 || c >= 0xe000)
    {
      *puc = c;
      return 1;
    }
  *puc = 0xfffd;
  return 1;
}

int
u8_uctomb_aux (uint8_t *s, ucs4_t uc, ptrdiff_t n)
{
  int count;
  if (uc < 0x80)
    count = 1;
  else if (uc < 0x800)
    count = 2;
  else if (uc < 0x10000)
    {
      if (uc >= 0xd800 && uc < 0xe000)
        return -1;
      count = 3;
    }
  else if (uc < 0x110000)
    count = 4;
  else
    return -1;
  if (n < count)
    return -2;
  switch (count)
    {
    case 1:
      s[0] = static_cast<uint8_t> (uc);
      break;
    case 2:
      s[0] = static_cast<uint8_t> (0xc0 | (uc >> 6));
      s[1] = static_cast<uint8_t> (0x80 | (uc & 0x3f));
      break;
    case 3:
      s[0] = static_cast<uint8_t> (0xe0 | (uc >> 12));
      s[1] = static_cast<uint8_t> (0x80 | ((uc >> 6) & 0x3f));
      s[2] = static_cast<uint8_t> (0x80 | (uc & 0x3f));
      break;
    default:
      s[0] = static_cast<uint8_t> (0xf0 | (uc >> 18));
      s[1] = static_cast<uint8_t> (0x80 | ((uc >> 12) & 0x3f));
      s[2] = static_cast<uint8_t> (0x80 | ((uc >> 6) & 0x3f));
      s[3] = static_cast<uint8_t> (0x80 | (uc & 0x3f));
      break;
    }
  return count;
}
