/* C# format strings (String.Format): "{index[,alignment][:format]}", with
   "{{" and "}}" for braces.  Unused arguments are allowed.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

namespace {

// Scans a C# format string once from left to right and reduces it to the argument numbers its
// directives use. Each directive is checked part by part: index, optional alignment, optional
// format text, closing brace. The first error sets reason and ends the loop with p where scanning
// stopped, so that the common exit can mark that byte, free the descriptor and hand the reason to
// the caller. On success the merged descriptor is returned, to be compared and freed through the
// slots of formatstring_csharp.
void *
csharp_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  numbered_descr *d = new numbered_descr;
  const char *p = string;
  char *reason = nullptr;
  while (*p != '\0' && reason == nullptr)
    {
      if (*p == '{')
        {
          if (p[1] == '{')
            {
              p += 2;
              continue;
            }
          fdi_set (fdi, string, p, FMTDIR_START);
          unsigned int number = ++d->directives;
          p++;
          if (!(*p >= '0' && *p <= '9'))
            {
              reason = (*p == '\0' ? invalid_unterminated_directive ()
                        : xasprintf (_("In the directive number %u, '{' is not followed by an argument number."), number));
              break;
            }
          unsigned int n = format_parse_number (p);
          // The number saturates just above the limit, so a digit string of any length is refused
          // here instead of wrapping round to a small index.
          if (n > FORMAT_ARG_MAX)
            {
              reason = invalid_argno_too_large (number);
              break;
            }
          d->args.push_back ({ n, 0 });
          while (*p == ' ')
            p++;
          if (*p == ',')
            {
              p++;
              while (*p == ' ')
                p++;
              if (*p == '-')
                p++;
              if (!(*p >= '0' && *p <= '9'))
                {
                  reason = (*p == '\0' ? invalid_unterminated_directive ()
                            : xasprintf (_("In the directive number %u, ',' is not followed by a number."), number));
                  break;
                }
              while (*p >= '0' && *p <= '9')
                p++;
              while (*p == ' ')
                p++;
            }
          if (*p == ':')
            {
              p++;
              // The format text itself is not checked. An opening brace stops the scan too, so
              // "{0:a{b}" is refused below at its second '{'.
              while (*p != '\0' && *p != '}' && *p != '{')
                p++;
            }
          if (*p != '}')
            {
              reason = (*p == '\0' ? invalid_unterminated_directive ()
                        : xasprintf (_("The directive number %u ends with an invalid character '%c' instead of '}'."),
                                     number, *p));
              break;
            }
          fdi_set (fdi, string, p, FMTDIR_END);
          p++;
        }
      else if (*p == '}')
        {
          if (p[1] == '}')
            {
              p += 2;
              continue;
            }
          reason = (d->directives == 0
                    ? xstrdup (_("The string starts in the middle of a directive: found '}' without matching '{'."))
                    : xasprintf (_("The string contains a lone '}' after directive number %u."), d->directives));
        }
      else
        p++;
    }
  if (reason != nullptr)
    {
      fdi_set (fdi, string, p, FMTDIR_ERROR);
      delete d;
      *invalid_reason = reason;
      return nullptr;
    }
  unsigned int conflict;
  // Every type is 0, so repeated numbers cannot clash and the result can be ignored. The call is
  // still needed, because the check slot expects a sorted list without repeats.
  numbered_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_csharp = {
  csharp_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};
