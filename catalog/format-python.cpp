/* Python format strings: the % operator, either with a tuple ("%s",
   "%*d": unnamed arguments in order) or with a mapping ("%(name)s"),
   never both.  A name used twice must be used with compatible
   conversions; %s, %r and %a accept any value.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

// Parses and compares formats for Python's % operator. The parser fills one of two lists in
// python_descr, numbered entries for a tuple or named entries for a mapping, and rejects a string
// that uses both. Names that occur more than once are then merged to a single type. The check
// function first makes sure that msgid and msgstr use the same kind of argument and then passes
// the matching lists to the shared comparison.
enum
{
  PAT_NONE = 0,
  PAT_ANY = 1,        /* %s %r %a */
  PAT_CHARACTER = 2,  /* %c */
  PAT_INTEGER = 3,    /* %d %i %o %u %x %X */
  PAT_FLOAT = 4       /* %e %E %f %F %g %G */
};

// With named set, names holds the arguments; otherwise they are in unnamed, numbered from 1
// without gaps. A successful parse never fills both.
struct python_descr
{
  unsigned int directives = 0;
  bool named = false;
  bool unlikely_intentional = false;
  numbered_args unnamed;
  named_args names;
};

// Merges two uses of one name, the more specific type winning: "%(n)s" with "%(n)d" becomes
// PAT_INTEGER, while "%(n)d" with "%(n)f" is a conflict.
bool
combine_python (unsigned int a, unsigned int b, unsigned int *result)
{
  if (a == b || b == PAT_ANY)
    *result = a;
  else if (a == PAT_ANY)
    *result = b;
  else
    return false;
  return true;
}

/* A translation may print with %s what the msgid printed otherwise.  */
bool
compatible_python (unsigned int msgid_type, unsigned int msgstr_type)
{
  // This is one-way: a msgstr may use %s for a msgid's %d, but not %d for its %s.
  return msgid_type == msgstr_type || msgstr_type == PAT_ANY;
}

void *
python_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  python_descr *d = new python_descr;
  const char *p = string;
  char *reason = nullptr;
  bool unnamed_seen = false;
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
      const char *name = nullptr;
      size_t name_len = 0;
      if (*p == '(')
        {
          /* Python allows nested parentheses inside a name.  */
          int depth = 1;
          const char *q = p + 1;
          while (*q != '\0' && depth > 0)
            {
              if (*q == '(')
                depth++;
              else if (*q == ')')
                depth--;
              // q stays on the parenthesis that brings depth to 0, so the name ends just before
              // it: "%(a(b))d" gives "a(b)".
              if (depth > 0)
                q++;
            }
          // A closed name leaves q on ')', so a terminator here means that the parentheses never
          // balanced.
          if (*q == '\0')
            {
              p = q;
              reason = invalid_unterminated_directive ();
              break;
            }
          name = p + 1;
          name_len = q - name;
          p = q + 1;
        }
      bool only_space_flag = true, had_flags = false;
      // The terminator is tested first because strchr would find it in the flag list.
      while (*p != '\0' && strchr ("#0- +", *p) != nullptr)
        {
          if (*p != ' ')
            only_space_flag = false;
          had_flags = true;
          p++;
        }
      bool had_width = false;
      for (int part = 0; part < 2 && reason == nullptr; part++)
        {
          if (part == 1)
            {
              if (*p != '.')
                break;
              p++;
              // The '.' alone counts as a width, which is enough to make the directive look
              // deliberate.
              had_width = true;
            }
          if (*p == '*')
            {
              if (name != nullptr)
                {
                  reason = xasprintf (_("In the directive number %u, a '*' width or precision is used together with an argument name."),
                                      number);
                  break;
                }
              // A star takes its tuple element ahead of the value, so "%*d" records integers 1 and
              // 2.
              d->unnamed.push_back ({ (unsigned int) d->unnamed.size () + 1, PAT_INTEGER });
              unnamed_seen = true;
              had_width = true;
              p++;
            }
          else
            while (*p >= '0' && *p <= '9')
              p++, had_width = true;
        }
      // The break for a star with a name leaves only the inner loop; this one leaves the main
      // loop, with p still on the star.
      if (reason != nullptr)
        break;
      // Length modifiers are skipped without affecting the type.
      while (*p == 'h' || *p == 'l' || *p == 'L')
        p++;
      unsigned int type;
      switch (*p)
        {
        case 's': case 'r': case 'a':
          type = PAT_ANY;
          break;
        case 'c':
          type = PAT_CHARACTER;
          break;
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
          type = PAT_INTEGER;
          break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
          type = PAT_FLOAT;
          break;
        case '\0':
          reason = invalid_unterminated_directive ();
          // Goes to the loop test, which ends on reason; a break would carry on below the switch
          // with type unset.
          continue;
        default:
          reason = invalid_conversion_specifier (number, *p);
          continue;
        }
      if (name != nullptr)
        {
          d->named = true;
          d->names.push_back ({ std::string (name, name_len), type });
        }
      else
        {
          unnamed_seen = true;
          d->unnamed.push_back ({ (unsigned int) d->unnamed.size () + 1, type });
        }
      // Tested after each directive is recorded, so "%(a)s %d" fails at the 'd', where both kinds
      // have been seen.
      if (d->named && unnamed_seen)
        {
          reason = xstrdup (_("The string refers to arguments both through argument names and through unnamed argument specifications."));
          break;
        }
      // Catches text such as "5% discount", where the space reads as a flag and the 'd' as a
      // conversion.
      if (had_flags && only_space_flag && !had_width && name == nullptr)
        d->unlikely_intentional = true;
      fdi_set (fdi, string, p, FMTDIR_END);
      p++;
    }
  if (reason == nullptr)
    {
      std::string conflict;
      // Only names need merging, since each unnamed entry has a number of its own. A conflict
      // concerns the whole string and gets no error mark.
      if (!named_args_merge (d->names, combine_python, &conflict))
        {
          reason = xasprintf (_("The string refers to the argument named '%s' in incompatible ways."),
                              conflict.c_str ());
          delete d;
          *invalid_reason = reason;
          return nullptr;
        }
      return d;
    }
  fdi_set (fdi, string, p, FMTDIR_ERROR);
  delete d;
  *invalid_reason = reason;
  return nullptr;
}

// The descriptor is a python_descr, so it needs its own free and accessor functions in place of
// the shared ones.
void
python_free (void *descr)
{
  delete static_cast<python_descr *> (descr);
}

int
python_get_number_of_directives (void *descr)
{
  return static_cast<python_descr *> (descr)->directives;
}

bool
python_is_unlikely_intentional (void *descr)
{
  return static_cast<python_descr *> (descr)->unlikely_intentional;
}

// Returns true when the formats disagree. The logger may be null, in which case the result is the
// sole report.
bool
python_check (void *msgid_descr, void *msgstr_descr, bool equality,
              formatstring_error_logger_t *error_logger, void *error_logger_data,
              const char *pretty_msgid, const char *pretty_msgstr)
{
  const python_descr *a = static_cast<python_descr *> (msgid_descr);
  const python_descr *b = static_cast<python_descr *> (msgstr_descr);
  bool a_tuple = !a->unnamed.empty (), b_tuple = !b->unnamed.empty ();
  // The test is for a non-empty tuple, so a msgstr without any arguments goes on to the named
  // comparison with an empty list.
  if (a->named && b_tuple)
    {
      if (error_logger)
        error_logger (error_logger_data,
                      _("format specifications in '%s' expect a mapping, those in '%s' expect a tuple"),
                      pretty_msgid, pretty_msgstr);
      return true;
    }
  if (a_tuple && b->named)
    {
      if (error_logger)
        error_logger (error_logger_data,
                      _("format specifications in '%s' expect a tuple, those in '%s' expect a mapping"),
                      pretty_msgid, pretty_msgstr);
      return true;
    }
  if (a->named || b->named)
    return named_args_check (a->names, b->names, equality, compatible_python,
                             error_logger, error_logger_data, pretty_msgid, pretty_msgstr);
  /* A tuple must be consumed whole: the counts must agree even when the
     translation may leave arguments out.  */
  if (a->unnamed.size () != b->unnamed.size ())
    {
      if (error_logger)
        error_logger (error_logger_data,
                      _("number of format specifications in '%s' and '%s' does not match"),
                      pretty_msgid, pretty_msgstr);
      return true;
    }
  // The counts agree here, so equality is passed as true whatever the caller asked for.
  return numbered_args_check (a->unnamed, b->unnamed, true, compatible_python,
                              error_logger, error_logger_data, pretty_msgid, pretty_msgstr);
}

}

formatstring_parser formatstring_python = {
  python_parse, python_free, python_get_number_of_directives,
  python_is_unlikely_intentional, python_check
};

// Counts tuple elements, stars included: "%*d %s" gives 3. The result is 0 for a mapping, for a
// string without arguments and for an invalid one, so 0 does not prove that the string is valid.
unsigned int
get_python_format_unnamed_arg_count (const char *string)
{
  char *reason = nullptr;
  python_descr *d = static_cast<python_descr *> (python_parse (string, false, nullptr, &reason));
  if (d == nullptr)
    {
      // The parser hands over the reason text on failure, and it is not needed here.
      free (reason);
      return 0;
    }
  unsigned int count = d->named ? 0 : d->unnamed.size ();
  delete d;
  return count;
}
