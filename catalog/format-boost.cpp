/* Boost format strings (boost::format): "%N%" positional markers,
   "%|spec|" directives with a printf body whose conversion is optional,
   and printf directives "%spec" with optional "N$".  Values are written
   with the stream operators, so conversions do not constrain the
   argument's type: only argument numbers are compared.  Numbered and
   unnumbered directives cannot be mixed.  */
#include "catalog/format-common.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>

namespace {

// Walks the string once, turning each directive into an argument number that is recorded with type
// 0. Any error sets the reason and breaks out of the loop, so the partly built description is
// deleted in one place and the reason handed to the caller. On success the collected arguments are
// merged and the description returned.
void *
boost_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  numbered_descr *d = new numbered_descr;
  unsigned int unnumbered = 0;
  bool numbered = false;
  const char *p = string;
  char *reason = nullptr;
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
      // Numbers directives from 1 for the messages; "%%" has already been skipped and does not
      // count.
      unsigned int directive = ++d->directives;
      unsigned int number = 0;
      bool bars = false;
      if (c_isdigit (*p))
        {
          // Reads ahead with q because the digits may be a width: in "%5d" no '%' or '$' follows
          // the 5, so p stays put and the width loop below takes it.
          const char *q = p;
          unsigned int n = format_parse_number (q);
          if (*q == '%' || *q == '$')
            {
              if (n == 0)
                {
                  reason = invalid_argno_0 (directive);
                  break;
                }
              if (n > FORMAT_ARG_MAX)
                {
                  reason = invalid_argno_too_large (directive);
                  break;
                }
              number = n;
              p = q + 1;
              // "%2%" is complete here, whereas "%2$s" still has its flags, width and conversion
              // to read.
              if (*q == '%')
                goto got_directive;
            }
        }
      else if (*p == '|')
        {
          bars = true;
          p++;
          if (c_isdigit (*p))
            {
              const char *q = p;
              unsigned int n = format_parse_number (q);
              // Between bars only '$' makes the digits an argument number; in "%|5|" the 5 is a
              // width.
              if (*q == '$')
                {
                  if (n == 0)
                    {
                      reason = invalid_argno_0 (directive);
                      break;
                    }
                  if (n > FORMAT_ARG_MAX)
                    {
                      reason = invalid_argno_too_large (directive);
                      break;
                    }
                  number = n;
                  p = q + 1;
                }
            }
        }
      // The test for the terminator is needed because strchr also finds '\0', which would carry p
      // past the end of the string.
      while (*p != '\0' && strchr ("-+ 0#'_=", *p) != nullptr)
        p++;
      while (c_isdigit (*p))
        p++;
      if (*p == '.')
        {
          p++;
          while (c_isdigit (*p))
            p++;
        }
      while (*p != '\0' && strchr ("hlLqjzt", *p) != nullptr)
        p++;
      // The conversion may be left out only between bars, so "%|5|" passes and "%5" is
      // unterminated.
      if (*p != '\0' && strchr ("diouxXeEfFgGaAcCsSpn", *p) != nullptr)
        p++;
      else if (!bars)
        {
          reason = *p == '\0' ? invalid_unterminated_directive ()
                              : invalid_conversion_specifier (directive, *p);
          break;
        }
      if (bars)
        {
          if (*p != '|')
            {
              reason = (*p == '\0' ? invalid_unterminated_directive ()
                        : xasprintf (_("The directive number %u ends with an invalid character '%c' instead of '|'."),
                                     directive, *p));
              break;
            }
          p++;
        }
    got_directive:
      // Zero means that no number was given, since an explicit 0 was rejected above.
      if (number > 0)
        {
          if (unnumbered > 0)
            {
              reason = invalid_mixes_numbered_unnumbered ();
              break;
            }
          numbered = true;
          d->args.push_back ({ number, 0 });
        }
      else
        {
          if (numbered)
            {
              reason = invalid_mixes_numbered_unnumbered ();
              break;
            }
          // Unnumbered directives take 1, 2, 3 in order, so "%s %s" uses arguments 1 and 2.
          d->args.push_back ({ ++unnumbered, 0 });
        }
      // p is already past the directive, so its last character is at p - 1.
      fdi_set (fdi, string, p - 1, FMTDIR_END);
    }
  if (reason != nullptr)
    {
      fdi_set (fdi, string, p, FMTDIR_ERROR);
      delete d;
      *invalid_reason = reason;
      return nullptr;
    }
  unsigned int conflict;
  // A repeated number, as in "%1% %1%", was pushed twice. The conflict result is not read, since
  // entries that all have type 0 cannot disagree.
  numbered_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_boost = {
  boost_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};
