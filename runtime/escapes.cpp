/* Backslash escapes of the message lookup programs.  The expansion never
   makes a text longer, so the result fits in a block of the text's size.  */
#include "runtime/escapes.h"
#include "support/xalloc.h"

#include <cstring>

const char *
expand_escape (const char *str, bool *add_newline)
{
  static const char known[] = "abcfnrtv\\01234567";
  const char *cp = str;

  /* Find the first backslash that starts an escape; when there is none,
     the text stays as it is and nothing is allocated.  */
  for (;;)
    {
      while (cp[0] != '\0' && cp[0] != '\\')
        ++cp;
      if (cp[0] == '\0')
        return str;
      if (cp[1] != '\0' && strchr (known, cp[1]) != nullptr)
        break;
      ++cp;
    }

  char *retval = static_cast<char *> (xmalloc (strlen (str) + 1));
  size_t prefix = cp - str;
  memcpy (retval, str, prefix);
  char *rp = retval + prefix;

  while (*cp == '\\')
    {
      ++cp;
      switch (*cp)
        {
        case 'a': *rp++ = '\a'; ++cp; break;
        case 'b': *rp++ = '\b'; ++cp; break;
        case 'f': *rp++ = '\f'; ++cp; break;
        case 'n': *rp++ = '\n'; ++cp; break;
        case 'r': *rp++ = '\r'; ++cp; break;
        case 't': *rp++ = '\t'; ++cp; break;
        case 'v': *rp++ = '\v'; ++cp; break;
        case '\\': *rp++ = '\\'; ++cp; break;
        case '0': case '1': case '2': case '3':
        case '4': case '5': case '6': case '7':
          {
            unsigned int ch = *cp++ - '0';
            for (int more = 0; more < 2 && *cp >= '0' && *cp <= '7'; ++more)
              ch = ch * 8 + (*cp++ - '0');
            *rp++ = (char) (ch & 0xff);
          }
          break;
        case 'c':
          if (add_newline != nullptr)
            {
              *add_newline = false;
              ++cp;
              break;
            }
          [[fallthrough]];
        default:
          /* Not an escape: the backslash stays, and what follows it is
             copied as ordinary text.  */
          *rp++ = '\\';
          break;
        }
      while (*cp != '\0' && *cp != '\\')
        *rp++ = *cp++;
    }
  *rp = '\0';
  return retval;
}
