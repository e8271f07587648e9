/* Object Pascal format strings (Format): "%" [index ":"] ["-"] [width]
   ["." precision] conversion, where width and precision may be "*" (an
   integer argument) and an index sets the argument that the directive
   and the following ones take.  Conversions are case-insensitive.  */
#include "catalog/format-common.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

namespace {

// Reads Object Pascal directives into a numbered_descr, whose argument list is then merged and
// later compared by shared functions. A running counter, next, ties the steps together: an index
// resets it, and a "*" or a conversion takes the number it holds and moves it on. Width, precision
// and conversion must therefore be read in string order. The descriptor goes to the caller on
// success and is deleted on failure.
enum
{
  PAT_INTEGER = 1,
  PAT_FLOAT = 2,
  PAT_STRING = 3,
  PAT_POINTER = 4
};

void *
pascal_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  numbered_descr *d = new numbered_descr;
  unsigned int next = 1;
  const char *p = string;
  char *reason = nullptr;
  auto add = [&] (unsigned int type) -> bool {
    if (next > FORMAT_ARG_MAX)
      {
        reason = invalid_argno_too_large (d->directives);
        return false;
      }
    // Recorded numbers are 1-based, so "%2:s %s" yields arguments 3 and 4: the index sets next to
    // 3 and the second directive carries on from there.
    d->args.push_back ({ next++, type });
    return true;
  };
  while (*p != '\0' && reason == nullptr)
    {
      if (*p != '%')
        {
          p++;
          continue;
        }
      fdi_set (fdi, string, p, FMTDIR_START);
      p++;
      if (*p == '%')
        {
          fdi_set (fdi, string, p, FMTDIR_END);
          p++;
          continue;
        }
      unsigned int number = ++d->directives;
      // Digits here may be an index or a width, and the ':' after them decides. Without it p stays
      // put and they are read again as the width.
      if (c_isdigit (*p))
        {
          const char *q = p;
          unsigned int n = format_parse_number (q);
          if (*q == ':')
            {
              // An n equal to FORMAT_ARG_MAX passes this test, but next then becomes one larger
              // and add() refuses it.
              if (n > FORMAT_ARG_MAX)
                {
                  reason = invalid_argno_too_large (number);
                  break;
                }
              /* Pascal counts arguments from 0.  */
              next = n + 1;
              p = q + 1;
            }
        }
      if (*p == '-')
        p++;
      bool bad = false;
      for (int part = 0; part < 2 && !bad; part++)
        {
          if (part == 1)
            {
              if (*p != '.')
                break;
              p++;
            }
          if (*p == '*')
            {
              if (!add (PAT_INTEGER))
                bad = true;
              p++;
            }
          else
            while (c_isdigit (*p))
              p++;
        }
      if (bad)
        break;
      unsigned int type;
      switch (c_tolower ((unsigned char) *p))
        {
        case 'd': case 'u': case 'x':
          type = PAT_INTEGER;
          break;
        case 'e': case 'f': case 'g': case 'n': case 'm':
          type = PAT_FLOAT;
          break;
        case 's':
          type = PAT_STRING;
          break;
        case 'p':
          type = PAT_POINTER;
          break;
        case '\0':
          reason = invalid_unterminated_directive ();
          // A break would leave just the switch, with type unset; continue goes back to the loop
          // test, which stops on reason.
          continue;
        default:
          reason = invalid_conversion_specifier (number, *p);
          continue;
        }
      if (!add (type))
        break;
      fdi_set (fdi, string, p, FMTDIR_END);
      p++;
    }
  unsigned int conflict;
  // Merging is skipped after a syntax error. A type conflict belongs to no single position, so it
  // gets no error mark.
  if (reason == nullptr && !numbered_args_merge (d->args, nullptr, &conflict))
    reason = invalid_incompatible_arg_types (conflict);
  else if (reason != nullptr)
    fdi_set (fdi, string, p, FMTDIR_ERROR);
  if (reason != nullptr)
    {
      delete d;
      *invalid_reason = reason;
      return nullptr;
    }
  return d;
}

}

formatstring_parser formatstring_pascal = {
  pascal_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};
