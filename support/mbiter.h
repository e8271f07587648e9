/* Character iterators over strings in the encoding of the current locale:
   mbuiter_multi walks a NUL-terminated string, mbiter_multi a string with
   an end pointer.  Basic bytes are classified by table lookup; everything
   else is decoded with mbrtowc and the iterator's shift state.

   Use: mbui_init, then mbui_avail (decodes, false at the terminating NUL),
   mbui_cur / mbui_cur_ptr, mbui_advance.  The bounded forms are mbi_*.  */
#ifndef VOX_SUPPORT_MBITER_H
#define VOX_SUPPORT_MBITER_H

#include "support/mbchar.h"

#include <cwchar>

struct mbuiter_multi
{
  bool shifted;         /* inside a multibyte sequence or shift state */
  mbstate_t state;      /* the conversion state, zero while !shifted */
  bool decoded;         /* cur has been decoded at this position */
  mbchar cur;
};

struct mbiter_multi
{
  const char *limit;    /* end pointer; never read at or past it */
  bool shifted;
  mbstate_t state;
  bool decoded;
  mbchar cur;
};

/* Decodes the current character, at most once per position.  */
void mbuiter_multi_next (mbuiter_multi *iter);
void mbiter_multi_next (mbiter_multi *iter);
void mbuiter_multi_copy (mbuiter_multi *dst, const mbuiter_multi *src);
void mbiter_multi_copy (mbiter_multi *dst, const mbiter_multi *src);
/* Moves the iterator by PTRDIFF after its string was moved that far.  */
void mbuiter_multi_reloc (mbuiter_multi *iter, ptrdiff_t ptrdiff);
void mbiter_multi_reloc (mbiter_multi *iter, ptrdiff_t ptrdiff);

typedef mbuiter_multi mbui_iterator;
typedef mbiter_multi mbi_iterator;

inline void
mbui_init (mbui_iterator &iter, const char *startptr)
{
  iter.cur.ptr = startptr;
  iter.shifted = false;
  memset (&iter.state, 0, sizeof iter.state);
  iter.decoded = false;
}

/* Decodes the current character; false when it is the terminating NUL.  */
inline bool
mbui_avail (mbui_iterator &iter)
{
  mbuiter_multi_next (&iter);
  return !mb_isnul (iter.cur);
}

inline void
mbui_advance (mbui_iterator &iter)
{
  mbuiter_multi_next (&iter);
  iter.cur.ptr += iter.cur.bytes;
  iter.decoded = false;
}

inline const mbchar &mbui_cur (const mbui_iterator &iter) { return iter.cur; }
inline const char *mbui_cur_ptr (const mbui_iterator &iter) { return iter.cur.ptr; }

inline void
mbi_init (mbi_iterator &iter, const char *startptr, size_t length)
{
  iter.cur.ptr = startptr;
  iter.limit = startptr + length;
  iter.shifted = false;
  memset (&iter.state, 0, sizeof iter.state);
  iter.decoded = false;
}

/* Decodes the current character; false when the end pointer is reached.  */
inline bool
mbi_avail (mbi_iterator &iter)
{
  if (iter.cur.ptr >= iter.limit)
    return false;
  mbiter_multi_next (&iter);
  return true;
}

inline void
mbi_advance (mbi_iterator &iter)
{
  mbiter_multi_next (&iter);
  iter.cur.ptr += iter.cur.bytes;
  iter.decoded = false;
}

inline const mbchar &mbi_cur (const mbi_iterator &iter) { return iter.cur; }
inline const char *mbi_cur_ptr (const mbi_iterator &iter) { return iter.cur.ptr; }

#endif
