/* One character of a string in the encoding of the current locale.  A
   record either points into the string it was taken from or, after a copy
   that had to own its bytes, into its own buffer.  Invalid and incomplete
   byte sequences are characters too: they are not valid, compare by their
   bytes and belong to no character class.  */
#ifndef VOX_SUPPORT_MBCHAR_H
#define VOX_SUPPORT_MBCHAR_H

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <cwctype>

struct mbchar
{
  const char *ptr;      /* first byte of the character */
  size_t bytes;         /* number of bytes */
  bool valid;           /* the bytes form a valid character */
  wchar_t wc;           /* the wide character, when valid */
  char buf[24];         /* room for the bytes of an owned copy */
};

/* The bytes that are a whole character in every supported encoding:
   tab, vertical tab, form feed and ' '..'~' except '$', '@' and '`'.  */
extern const unsigned int is_basic_table[8];

inline bool
is_basic (char c)
{
  unsigned char b = static_cast<unsigned char> (c);
  return (is_basic_table[b >> 5] >> (b & 31)) & 1;
}

inline const char *mb_ptr (const mbchar &mbc) { return mbc.ptr; }
inline size_t mb_len (const mbchar &mbc) { return mbc.bytes; }
inline bool mb_isnul (const mbchar &mbc) { return mbc.valid && mbc.wc == 0; }
inline bool mb_isalnum (const mbchar &mbc) { return mbc.valid && iswalnum (mbc.wc); }
inline bool mb_isspace (const mbchar &mbc) { return mbc.valid && iswspace (mbc.wc); }

/* Column width of a wide character; one without a width counts 0 when it
   is a control character, else 1.  */
int mb_width_aux (wint_t wc);

inline int
mb_width (const mbchar &mbc)
{
  return mbc.valid ? mb_width_aux (mbc.wc) : 1;
}

/* Equal wide characters when both are valid, else equal bytes.  */
inline bool
same_character (const mbchar &a, const mbchar &b)
{
  if (a.valid && b.valid)
    return a.wc == b.wc;
  return a.bytes == b.bytes && memcmp (a.ptr, b.ptr, a.bytes) == 0;
}

/* Copies SRC into DST; bytes that SRC holds in its own buffer are copied
   into DST's buffer.  */
inline void
mb_copy (mbchar *dst, const mbchar *src)
{
  if (src->ptr == src->buf)
    {
      memcpy (dst->buf, src->buf, src->bytes);
      dst->ptr = dst->buf;
    }
  else
    dst->ptr = src->ptr;
  dst->bytes = src->bytes;
  dst->valid = src->valid;
  if (src->valid)
    dst->wc = src->wc;
}

#endif
