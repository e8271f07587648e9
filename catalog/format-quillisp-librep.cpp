/* QuillaLisp and librep format strings: the editor Lisps' "format"
   function, a printf variant where "%N$" selects argument N and a
   directive without number takes the argument after the previous one.
   Arguments may go unused.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>

namespace {

// Parses the format strings of two Lisp dialects with one routine, driven by a small table per
// dialect, and checks translations against msgids. The parser gives each directive an argument
// number and one of these types, then merges repeated uses of an argument, failing if their types
// conflict. Either outcome yields one result: a descriptor with sorted, unique arguments, or a
// reason string. The check relies on that order and lets a translation use an argument more
// generally than the msgid does.
enum
{
  EAT_OBJECT = 1,
  EAT_CHARACTER = 2,
  EAT_INTEGER = 3,
  EAT_FLOAT = 4
};

// The entries of types run parallel to the characters of conversions, so both must be changed
// together: in quillisp, 'd' is at index 3 and types[3] is EAT_INTEGER.
struct elisp_dialect
{
  const char *flags;
  const char *conversions;
  const unsigned char *types;
  bool precision;
};

const unsigned char quillisp_types[] = { EAT_OBJECT, EAT_OBJECT, EAT_CHARACTER, EAT_INTEGER,
                                         EAT_INTEGER, EAT_INTEGER, EAT_INTEGER, EAT_FLOAT,
                                         EAT_FLOAT, EAT_FLOAT };
const elisp_dialect quillisp = { "-+ #0", "sScdoxXefg", quillisp_types, true };

const unsigned char librep_types[] = { EAT_OBJECT, EAT_OBJECT, EAT_CHARACTER, EAT_INTEGER,
                                       EAT_INTEGER, EAT_INTEGER, EAT_INTEGER };
const elisp_dialect librep = { "-^0+ ", "sScdoxX", librep_types, true };

// Merges two uses of one argument by keeping the narrower type: "%1$s %1$d" makes argument 1 an
// integer. Two different types conflict unless one is EAT_OBJECT.
bool
combine_elisp (unsigned int a, unsigned int b, unsigned int *result)
{
  if (a == b || b == EAT_OBJECT)
    *result = a;
  else if (a == EAT_OBJECT)
    *result = b;
  else
    return false;
  return true;
}

// The relation is one-way: a translation may print the msgid's "%d" argument with "%s", but may
// not turn "%s" into "%d".
bool
compatible_elisp (unsigned int msgid_type, unsigned int msgstr_type)
{
  return msgid_type == msgstr_type || msgstr_type == EAT_OBJECT;
}

void *
elisp_parse (const elisp_dialect &dialect, const char *string, char *fdi, char **invalid_reason)
{
  numbered_descr *d = new numbered_descr;
  unsigned int next = 1;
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
      unsigned int number = ++d->directives;
      if (*p >= '0' && *p <= '9')
        {
          const char *q = p;
          // Digits are scanned through a copy of the pointer, because only a following '$' makes
          // them an argument number. In "%10d" p stays put and the loops below read 10 as flags or
          // width.
          unsigned int n = format_parse_number (q);
          if (*q == '$')
            {
              if (n == 0)
                {
                  reason = invalid_argno_0 (number);
                  break;
                }
              if (n > FORMAT_ARG_MAX)
                {
                  reason = invalid_argno_too_large (number);
                  break;
                }
              // An explicit number also moves the sequence for later directives: "%3$d %s" uses
              // arguments 3 and 4.
              next = n;
              p = q + 1;
            }
        }
      while (*p != '\0' && strchr (dialect.flags, *p) != nullptr)
        p++;
      while (*p >= '0' && *p <= '9')
        p++;
      if (dialect.precision && *p == '.')
        {
          p++;
          while (*p >= '0' && *p <= '9')
            p++;
        }
      // The NUL test is needed because strchr also finds the terminator, which would give an index
      // past the end of types.
      const char *c = *p != '\0' ? strchr (dialect.conversions, *p) : nullptr;
      if (c == nullptr)
        {
          reason = *p == '\0' ? invalid_unterminated_directive ()
                              : invalid_conversion_specifier (number, *p);
          break;
        }
      // Explicit numbers were checked above; this catches a directive without a number that
      // follows one using FORMAT_ARG_MAX.
      if (next > FORMAT_ARG_MAX)
        {
          reason = invalid_argno_too_large (number);
          break;
        }
      d->args.push_back ({ next++, dialect.types[c - dialect.conversions] });
      fdi_set (fdi, string, p, FMTDIR_END);
      p++;
    }
  unsigned int conflict;
  // Merging runs only after a complete parse. A type conflict concerns an argument rather than one
  // position, so it leaves no error mark.
  if (reason == nullptr && !numbered_args_merge (d->args, combine_elisp, &conflict))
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

void *
quillisp_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  return elisp_parse (quillisp, string, fdi, invalid_reason);
}

void *
librep_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  return elisp_parse (librep, string, fdi, invalid_reason);
}

bool
elisp_check (void *msgid_descr, void *msgstr_descr, bool equality,
             formatstring_error_logger_t *error_logger, void *error_logger_data,
             const char *pretty_msgid, const char *pretty_msgstr)
{
  return numbered_args_check (static_cast<numbered_descr *> (msgid_descr)->args,
                              static_cast<numbered_descr *> (msgstr_descr)->args,
                              equality, compatible_elisp, error_logger, error_logger_data,
                              pretty_msgid, pretty_msgstr);
}

}

formatstring_parser formatstring_quillisp = {
  quillisp_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, elisp_check
};

formatstring_parser formatstring_librep = {
  librep_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, elisp_check
};
