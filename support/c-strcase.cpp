/*
 * Compares strings byte by byte after ASCII lowercasing, and forwards substring searches to
 * strstr.
 */
#include "support/c-strcase.h"
#include "support/c-ctype.h"

#include <cstring>

int
c_strcasecmp (const char *s1, const char *s2)
{
  if (s1 == s2)
    return 0;
  // Unsigned bytes keep values above 127 positive, so c_tolower leaves them unchanged and they
  // sort after ASCII.
  const unsigned char *p1 = reinterpret_cast<const unsigned char *> (s1);
  const unsigned char *p2 = reinterpret_cast<const unsigned char *> (s2);
  unsigned char c1, c2;
  do
    {
      c1 = c_tolower (*p1++);
      c2 = c_tolower (*p2++);
      // Testing c1 is enough: if only c2 is null, the bytes differ and the loop ends.
      if (c1 == '\0')
        break;
    }
  while (c1 == c2);
  return c1 - c2;
}

int
c_strncasecmp (const char *s1, const char *s2, size_t n)
{
  if (s1 == s2 || n == 0)
    return 0;
  const unsigned char *p1 = reinterpret_cast<const unsigned char *> (s1);
  const unsigned char *p2 = reinterpret_cast<const unsigned char *> (s2);
  unsigned char c1, c2;
  do
    {
      c1 = c_tolower (*p1++);
      c2 = c_tolower (*p2++);
      // N is counted after a pair is read, so "abc" and "ABD" with N 2 compare equal.
      if (--n == 0 || c1 == '\0')
        break;
    }
  while (c1 == c2);
  return c1 - c2;
}

const char *
c_strstr (const char *haystack, const char *needle)
{
  return strstr (haystack, needle);
}

const char *
rpl_strstr (const char *haystack, const char *needle)
{
  return strstr (haystack, needle);
}
