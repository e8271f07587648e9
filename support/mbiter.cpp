/* Decoding one character at a time for the string iterators, the basic
   character table and the width of a wide character.  */
#include "support/mbiter.h"
#include "support/mbstr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

const unsigned int is_basic_table[8] =
{
  0x00001A00,           /* '\t' '\v' '\f' */
  0xFFFFFFEF,           /* ' '..'?' except '$' */
  0xFFFFFFFE,           /* 'A'..'_' (not '@') */
  0x7FFFFFFE,           /* 'a'..'~' (not '`', not DEL) */
  0, 0, 0, 0
};

int
mb_width_aux (wint_t wc)
{
  int w = wcwidth (static_cast<wchar_t> (wc));
  if (w >= 0)
    return w;
  return iswcntrl (wc) ? 0 : 1;
}

namespace {

/* Decodes the bytes at CUR->ptr, of which at most AVAIL may be read; the
   iterator's shift state is only updated for a valid character.  An
   incomplete sequence takes the rest of the string: up to its NUL when
   NUL_TERMINATED, else all AVAIL bytes.  */
void
decode (bool *shifted, mbstate_t *state, mbchar *cur, size_t avail,
        bool nul_terminated)
{
  if (!*shifted && is_basic (*cur->ptr))
    {
      cur->bytes = 1;
      cur->wc = static_cast<unsigned char> (*cur->ptr);
      cur->valid = true;
      return;
    }
  *shifted = true;
  mbstate_t st = *state;
  size_t n = mbrtowc (&cur->wc, cur->ptr, avail, &st);
  if (n == static_cast<size_t> (-1))
    {
      cur->bytes = 1;
      cur->valid = false;
      return;
    }
  if (n == static_cast<size_t> (-2))
    {
      cur->bytes = nul_terminated ? strlen (cur->ptr) : avail;
      cur->valid = false;
      return;
    }
  *state = st;
  if (n == 0)
    {
      cur->bytes = 1;
      cur->wc = 0;
    }
  else
    cur->bytes = n;
  cur->valid = true;
  if (mbsinit (state))
    *shifted = false;
}

}

void
mbuiter_multi_next (mbuiter_multi *iter)
{
  if (iter->decoded)
    return;
  if (!iter->shifted && is_basic (*iter->cur.ptr))
    {
      iter->cur.bytes = 1;
      iter->cur.wc = static_cast<unsigned char> (*iter->cur.ptr);
      iter->cur.valid = true;
    }
  else
    decode (&iter->shifted, &iter->state, &iter->cur,
            strnlen1 (iter->cur.ptr, MB_CUR_MAX), true);
  iter->decoded = true;
}

void
mbiter_multi_next (mbiter_multi *iter)
{
  if (iter->decoded)
    return;
  if (iter->cur.ptr >= iter->limit)
    {
      /* Past the end: an empty, invalid character that advancing skips.  */
      iter->cur.bytes = 0;
      iter->cur.valid = false;
    }
  else
    {
      size_t rest = iter->limit - iter->cur.ptr;
      decode (&iter->shifted, &iter->state, &iter->cur, rest, false);
    }
  iter->decoded = true;
}

void
mbuiter_multi_copy (mbuiter_multi *dst, const mbuiter_multi *src)
{
  dst->shifted = src->shifted;
  if (src->shifted)
    dst->state = src->state;
  else
    memset (&dst->state, 0, sizeof dst->state);
  dst->decoded = src->decoded;
  mb_copy (&dst->cur, &src->cur);
}

void
mbiter_multi_copy (mbiter_multi *dst, const mbiter_multi *src)
{
  dst->limit = src->limit;
  dst->shifted = src->shifted;
  if (src->shifted)
    dst->state = src->state;
  else
    memset (&dst->state, 0, sizeof dst->state);
  dst->decoded = src->decoded;
  mb_copy (&dst->cur, &src->cur);
}

void
mbuiter_multi_reloc (mbuiter_multi *iter, ptrdiff_t ptrdiff)
{
  if (iter->cur.ptr != iter->cur.buf)
    iter->cur.ptr += ptrdiff;
}

void
mbiter_multi_reloc (mbiter_multi *iter, ptrdiff_t ptrdiff)
{
  if (iter->cur.ptr != iter->cur.buf)
    iter->cur.ptr += ptrdiff;
  iter->limit += ptrdiff;
}
