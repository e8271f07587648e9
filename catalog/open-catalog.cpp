/* Opening of input catalogs along the directory list.  */
#include "catalog/open-catalog.h"
#include "catalog/dir-list.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Tries the input name against each directory in turn and stops at the first open that succeeds or
// fails for a reason other than a missing file. The name stored for the caller is a new string on
// every path, standard input included.
FILE *
open_catalog_file (const char *input_name, char **real_file_name_p, bool exit_on_error)
{
  if (strcmp (input_name, "-") == 0)
    {
      *real_file_name_p = xstrdup (_("<stdin>"));
      return stdin;
    }
  FILE *fp = nullptr;
  if (input_name[0] == '/')
    {
      *real_file_name_p = xstrdup (input_name);
      fp = fopen (input_name, "r");
    }
  else
    {
      *real_file_name_p = xstrdup (input_name);
      int saved_errno = ENOENT;
      for (int j = 0; dir_list_nth (j) != nullptr; j++)
        {
          const char *dir = dir_list_nth (j);
          // For "." the name stays bare, so messages show "de.po" and not "./de.po".
          char *name = (dir[0] == '.' && dir[1] == '\0')
                       ? xstrdup (input_name)
                       : xconcatenated_filename (dir, input_name, nullptr);
          fp = fopen (name, "r");
          if (fp != nullptr || errno != ENOENT)
            {
              if (fp == nullptr)
                saved_errno = errno;
              // The candidate replaces the name as given and now belongs to the caller, so the
              // break must skip the free below.
              free (*real_file_name_p);
              *real_file_name_p = name;
              if (fp != nullptr)
                break;
              /* A file that exists but cannot be opened is the answer.  */
              errno = saved_errno;
              break;
            }
          free (name);
        }
      if (fp == nullptr && errno == ENOENT)
        errno = saved_errno;
    }
  if (fp == nullptr && exit_on_error)
    error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), *real_file_name_p);
  return fp;
}
