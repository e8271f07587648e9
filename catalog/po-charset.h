/* Charset names of catalogs.  Canonical names are pointers into one fixed
   table, so two encodings are the same when the pointers are equal.  */
#ifndef VOX_CATALOG_PO_CHARSET_H
#define VOX_CATALOG_PO_CHARSET_H

#include <cstddef>
#include <cstdint>

/* The canonical name of CHARSET (any case, common aliases), or none when
   it is not a known charset.  */
const char *po_charset_canonicalize (const char *charset);

extern const char *const po_charset_ascii;
extern const char *const po_charset_utf8;

/* Whether a canonical charset has bytes below 0x80 that are not ASCII
   characters (second bytes of multibyte characters, such as 0x5C in
   SHIFT_JIS): the PO lexer must then decode character by character.  */
bool po_is_charset_weird (const char *canon_charset);
/* The weird charsets that are East Asian double-byte encodings.  */
bool po_is_charset_weird_cjk (const char *canon_charset);

/* Gives the length in bytes of the character that starts at S, S[0] not
   NUL; an invalid or truncated sequence counts as 1 byte.  The string
   must be NUL-terminated (the NUL is never part of a character).  */
typedef size_t (*character_iterator_t) (const char *s);
/* The iterator for a canonical charset (or none: bytes).  */
character_iterator_t po_charset_character_iterator (const char *canon_charset);

/* The decoder behind the iterator: the length of the character that
   starts at S (N > 0 bytes available), 0 when the bytes are not a
   character of the charset, (size_t) -2 when N bytes end inside one.
   Bytes are examined in order, so a NUL-terminated string may be given
   with N as SIZE_MAX.  */
typedef size_t (*character_scanner_t) (const unsigned char *s, size_t n);
/* The scanner for a canonical charset (none: single bytes).  */
character_scanner_t po_charset_character_scanner (const char *canon_charset);

/* The scanner of UTF-8, inline for the lexer's sake: a well-formed
   sequence of 1 to 4 bytes, not overlong, not a surrogate, at most
   U+10FFFF.  */
inline size_t
po_charset_scan_utf8 (const unsigned char *s, size_t n)
{
  unsigned char c = s[0];
  if (c < 0x80)
    return 1;
  size_t len;
  uint32_t min;
  if (c >= 0xC2 && c <= 0xDF)
    len = 2, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF)
    len = 3, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4)
    len = 4, min = 0x10000;
  else
    return 0;
  uint32_t uc = c & (0x7F >> len);
  for (size_t i = 1; i < len; i++)
    {
      if (i >= n)
        return (size_t) -2;
      if ((s[i] & 0xC0) != 0x80)
        return 0;
      uc = (uc << 6) | (s[i] & 0x3F);
    }
  if (uc < min || uc > 0x10FFFF || (uc >= 0xD800 && uc <= 0xDFFF))
    return 0;
  return len;
}

/* The charset named by a header's Content-Type field: the text after
   "charset=" up to a blank, tab, newline or the end, as a new string, or
   none when the header names none.  */
char *po_header_charset (const char *header);

#endif
