/* Counting and searching in strings in the encoding of the current
   locale.  In a locale whose characters are single bytes everything works
   on bytes.  */
#ifndef VOX_SUPPORT_MBSTR_H
#define VOX_SUPPORT_MBSTR_H

#include <cstddef>

/* 1 + the offset of the first NUL within MAXLEN bytes, or MAXLEN.  */
size_t strnlen1 (const char *string, size_t maxlen);

/* Number of characters; an invalid byte, and an incomplete sequence at the
   end, count as one character each.  */
size_t mbslen (const char *string);

/* The first occurrence of NEEDLE in HAYSTACK, or none; an empty needle
   gives HAYSTACK.  A simple scan, switching to the Knuth-Morris-Pratt
   search once it turns out to be slow.  */
const char *mbsstr (const char *haystack, const char *needle);
inline char *
mbsstr (char *haystack, const char *needle)
{
  return const_cast<char *> (mbsstr (static_cast<const char *> (haystack), needle));
}

/* Knuth-Morris-Pratt search of the NEEDLE_LEN bytes of NEEDLE (at least
   one) in HAYSTACK: false when the table cannot be allocated, else true
   with *RESULTP the first occurrence or none.  */
bool knuth_morris_pratt (const char *haystack, const char *needle,
                         size_t needle_len, const char **resultp);
/* The same on characters of the locale's encoding; NEEDLE is not empty.  */
bool knuth_morris_pratt_multibyte (const char *haystack, const char *needle,
                                   const char **resultp);

#endif
