/* The shared printf directive reader.  Argument numbers are either all
   explicit ("%2$s") or all implicit; explicit ones must cover 1..n.  */
#include "catalog/format-printf.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>

/* Reads an optional "N$" at P; returns N (0 when absent, with P unmoved).  */
static unsigned int
read_dollar_number (const char *&p)
{
  // The digits are consumed only if a '$' follows. In "%05d" p stays on the '0', which is then
  // read as a flag and the 5 as the width.
  if (*p >= '0' && *p <= '9')
    {
      const char *q = p;
      unsigned int n = format_parse_number (q);
      if (*q == '$')
        {
          p = q + 1;
          // "0$" needs a value of its own, because 0 already means that no number was given;
          // callers turn it into an error.
          return n == 0 ? (unsigned int) -1 : n;
        }
    }
  return 0;
}

numbered_descr *
printf_parse (const printf_dialect &dialect, const char *string, bool translated,
              char *fdi, char **invalid_reason, std::vector<interval> *sysdep)
{
  const char *const format_start = string;
  numbered_descr *d = new numbered_descr;
  printf_state st { translated, 0, format_start, nullptr, sysdep };
  unsigned int unnumbered = 0;       /* implicit arguments so far */
  bool seen_numbered = false;
  const char *p = string;
  char *reason = nullptr;
  const char *err = nullptr;

  // A non-null err is what ends the main loop, and it also says where the error mark goes. Setting
  // reason alone would not stop the parse.
  auto fail = [&] (const char *at, char *why) {
    err = at;
    reason = why;
  };
  /* An argument reference: explicit N, or the next implicit one.  */
  auto use_arg = [&] (unsigned int number, unsigned int type, const char *at) -> bool {
    // Both callers report the "0$" value themselves and leave before getting here.
    if (number == (unsigned int) -1)
      return false;
    if (number > 0)
      {
        if (number > FORMAT_ARG_MAX)
          {
            fail (at, invalid_argno_too_large (st.directive_number));
            return false;
          }
        if (unnumbered > 0)
          {
            fail (at, invalid_mixes_numbered_unnumbered ());
            return false;
          }
        seen_numbered = true;
        d->args.push_back ({ number, type });
      }
    else
      {
        if (seen_numbered)
          {
            fail (at, invalid_mixes_numbered_unnumbered ());
            return false;
          }
        // Implicit arguments are numbered 1, 2, 3 in order of use, so "%*d" records the width as
        // argument 1 and the value as argument 2.
        d->args.push_back ({ ++unnumbered, type });
      }
    return true;
  };

  while (err == nullptr && *p != '\0')
    {
      if (*p != '%')
        {
          p++;
          continue;
        }
      st.directive_start = p;
      fdi_set (fdi, format_start, p, FMTDIR_START);
      p++;
      if (*p == '%')
        {
          fdi_set (fdi, format_start, p, FMTDIR_END);
          p++;
          continue;
        }
      st.directive_number = ++d->directives;

      /* Argument number.  */
      unsigned int number = 0;
      if (dialect.numbered)
        {
          const char *at = p;
          number = read_dollar_number (p);
          if (number == (unsigned int) -1)
            {
              fail (at, invalid_argno_0 (st.directive_number));
              break;
            }
        }

      /* Flags.  */
      const char *flags_start = p;
      // Starts out true and so also holds when there are no flags; it means something only
      // together with had_flags.
      bool only_space_flag = true;
      for (;;)
        {
          // strchr also finds the terminating null of its list, so without this test the end of
          // the string would pass as a flag and p would run beyond it.
          if (*p == '\0')
            break;
          if (dialect.quote_pad && *p == '\'')
            {
              // With nothing after the quote, p stops on the terminator and the check after the
              // precision reports an unterminated directive.
              if (p[1] == '\0')
                {
                  p++;
                  break;
                }
              // Skips the quote and the padding character together, so that in "%'*10d" the '*' is
              // padding and 10 the width.
              p += 2;
              only_space_flag = false;
              continue;
            }
          if (strchr (dialect.flags, *p) != nullptr)
            {
              if (*p != ' ')
                only_space_flag = false;
              p++;
              continue;
            }
          if (translated && dialect.translated_flags != nullptr
              && strchr (dialect.translated_flags, *p) != nullptr)
            {
              // The interval is a pair of byte offsets from the start of the string, the end
              // exclusive: the 'I' of "%Id" gives 1 and 2.
              if (sysdep != nullptr && *p == 'I')
                sysdep->push_back ({ (size_t) (p - format_start), (size_t) (p + 1 - format_start) });
              only_space_flag = false;
              p++;
              continue;
            }
          break;
        }
      bool had_flags = p > flags_start;

      /* Width and precision.  */
      bool had_width_or_precision = false;
      // The first pass reads the width, the second the precision, which is present only after a
      // '.'.
      for (int part = 0; part < 2 && err == nullptr; part++)
        {
          if (part == 1)
            {
              if (*p != '.')
                break;
              p++;
            }
          if (*p == '*' && dialect.star)
            {
              const char *at = p;
              p++;
              unsigned int wnumber = 0;
              if (dialect.star_numbered)
                {
                  wnumber = read_dollar_number (p);
                  if (wnumber == (unsigned int) -1)
                    {
                      fail (at, part == 0 ? invalid_width_argno_0 (st.directive_number)
                                          : invalid_precision_argno_0 (st.directive_number));
                      break;
                    }
                }
              if (wnumber == 0 && number > 0)
                {
                  /* "*" after an explicit number takes the next implicit
                     argument, which explicit numbering forbids.  */
                  fail (at, invalid_mixes_numbered_unnumbered ());
                  break;
                }
              // The width or precision must be recorded before the conversion, as implicit numbers
              // follow the order of these calls. For "%*3$d" this call succeeds, but the
              // unnumbered conversion then fails as a mix.
              if (!use_arg (wnumber, FAT_INTEGER, at))
                break;
              had_width_or_precision = true;
            }
          else
            {
              // In a dialect without "*" the star ends up here, matches no digit and is left for
              // the tail reader to judge.
              const char *digits = p;
              while (*p >= '0' && *p <= '9')
                p++;
              // With a limit of 2, "%123d" has three digits and the error is placed on the '3'.
              if (dialect.max_digits > 0 && (unsigned int) (p - digits) > dialect.max_digits)
                {
                  fail (digits + dialect.max_digits,
                        xasprintf (_("In the directive number %u, the width or precision has too many digits."),
                                   st.directive_number));
                  break;
                }
              // A '.' with no digits after it still counts as a precision.
              if (p > digits || part == 1)
                had_width_or_precision = true;
            }
        }
      // The breaks above leave just the inner loop, so the error has to be tested again before the
      // tail is read.
      if (err != nullptr)
        break;

      if (*p == '\0')
        {
          fail (p, invalid_unterminated_directive ());
          break;
        }
      const char *tail_start = p;
      unsigned int type = 0;
      // The tail reader sets reason but not err. Since it leaves p at the offending byte, p serves
      // as the error position.
      if (!dialect.tail (p, st, &type, &reason))
        {
          err = p;
          break;
        }
      // Type 0 means that no argument is taken, so nothing is recorded, and an explicit number on
      // such a directive is an error.
      if (type != 0)
        {
          if (!use_arg (number, type, st.directive_start))
            break;
        }
      else if (number > 0)
        {
          fail (tail_start, invalid_conversion_specifier (st.directive_number, *tail_start));
          break;
        }
      /* "50% of": a lone space flag before a letter was probably text.  */
      if (had_flags && only_space_flag && !had_width_or_precision && number == 0
          && p == tail_start + 1 && ((*tail_start >= 'a' && *tail_start <= 'z')
                                     || (*tail_start >= 'A' && *tail_start <= 'Z')))
        d->unlikely_intentional = true;
      // The tail reader left p one past the directive, hence p - 1 for its last byte.
      fdi_set (fdi, format_start, p - 1, FMTDIR_END);
    }

  if (err == nullptr)
    {
      unsigned int conflict;
      // Repeated use of one number, as in "%1$s %1$d", is settled here. Implicit numbers are
      // distinct, so this matters for explicit ones.
      if (!numbered_args_merge (d->args, nullptr, &conflict))
        {
          reason = invalid_incompatible_arg_types (conflict);
          err = p;
        }
      else
        {
          unsigned int referenced;
          // "%1$s %3$s" is refused because nothing tells the type of argument 2. Implicit
          // numbering cannot leave such a gap.
          unsigned int gap = numbered_args_first_gap (d->args, &referenced);
          if (gap != 0)
            {
              reason = invalid_ignored_argument (referenced, gap);
              err = p;
            }
        }
      if (err != nullptr)
        {
          /* Whole-string problems are not marked at a position.  */
          delete d;
          *invalid_reason = reason;
          return nullptr;
        }
    }
  // Errors found inside a directive arrive here and get a mark at err. The descriptor is deleted,
  // and the caller receives the reason text.
  if (err != nullptr)
    {
      fdi_set (fdi, format_start, err, FMTDIR_ERROR);
      delete d;
      *invalid_reason = reason;
      return nullptr;
    }
  return d;
}

// CONVERSIONS and TYPES are matched by position, so an entry added to one needs its counterpart at
// the same index in the other. A character in both MODIFIERS and CONVERSIONS would be taken as a
// modifier.
bool
printf_table_tail (const char *&p, printf_state &st, unsigned int *type, char **reason,
                   const char *modifiers, const char *conversions, const unsigned char *types)
{
  while (*p != '\0' && strchr (modifiers, *p) != nullptr)
    p++;
  // The terminator is kept away from strchr, which would find it at the end of the list and give
  // an index past the types.
  const char *c = *p != '\0' ? strchr (conversions, *p) : nullptr;
  if (c == nullptr)
    {
      *reason = *p == '\0' ? invalid_unterminated_directive ()
                           : invalid_conversion_specifier (st.directive_number, *p);
      return false;
    }
  *type = types[c - conversions];
  // p moves on only after a match; on failure it still points at the byte that the caller marks.
  p++;
  return true;
}
