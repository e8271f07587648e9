/* Trimming of white space: bytes for which isspace holds in a locale of
   single-byte characters, valid characters for which iswspace holds
   otherwise (an invalid character is never white space).  */
#include "support/trim.h"
#include "support/mbiter.h"
#include "support/xalloc.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

char *
trim2 (const char *s, int how)
{
  char *d = strdup (s);
  if (d == nullptr)
    xalloc_die ();

  if (MB_CUR_MAX > 1)
    {
      mbi_iterator i;
      if (how != TRIM_TRAILING)
        {
          mbi_init (i, d, strlen (d));
          while (mbi_avail (i) && mb_isspace (mbi_cur (i)))
            mbi_advance (i);
          memmove (d, mbi_cur_ptr (i), strlen (mbi_cur_ptr (i)) + 1);
        }
      if (how != TRIM_LEADING)
        {
          /* The start of the latest run of white space that follows a
             non-white-space character, or none.  */
          char *run = nullptr;
          bool seen_non_space = false;
          for (mbi_init (i, d, strlen (d)); mbi_avail (i); mbi_advance (i))
            if (mb_isspace (mbi_cur (i)))
              {
                if (seen_non_space && run == nullptr)
                  run = const_cast<char *> (mbi_cur_ptr (i));
              }
            else
              {
                seen_non_space = true;
                run = nullptr;
              }
          if (run != nullptr)
            *run = '\0';
        }
    }
  else
    {
      if (how != TRIM_TRAILING)
        {
          char *p = d;
          while (*p != '\0' && isspace (static_cast<unsigned char> (*p)))
            p++;
          memmove (d, p, strlen (p) + 1);
        }
      if (how != TRIM_LEADING)
        {
          size_t len = strlen (d);
          while (len > 0 && isspace (static_cast<unsigned char> (d[len - 1])))
            len--;
          d[len] = '\0';
        }
    }
  return d;
}
