/* Python brace format strings (str.format): "{name}", "{0}", "{}" with
   attribute and index chains ("{0.x[1]}"), a conversion ("!r") and a
   format specification (":>10"), which may itself hold one level of
   nested fields ("{:{width}}").  "{{" and "}}" stand for braces.
   Automatic numbering ("{}") cannot be combined with explicit numbers.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

namespace {

// Parses brace fields into a named_descr, with positional arguments stored under their decimal
// number as a name. The top-level loop handles text and doubled braces and hands each other '{' to
// brace_parser::field, which calls itself for fields inside a format specification. The parser
// object carries the automatic counter, the explicit-number flag and the error text across these
// calls, so numbering styles are compared over the whole string. A false result from field comes
// with reason set and p at the place to mark.
bool
is_ident_start (char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (unsigned char) c >= 0x80;
}

bool
is_ident_char (char c)
{
  return is_ident_start (c) || (c >= '0' && c <= '9');
}

// Lives for one parse and borrows the descriptor; python_brace_parse creates it and deletes it on
// failure.
struct brace_parser
{
  const char *start;
  char *fdi;
  named_descr *d;
  char *reason = nullptr;
  unsigned int auto_count = 0;
  bool explicit_numbers = false;

  /* Reads a field at P (just after its '{'); DEPTH 0 for a top-level
     field.  Leaves P after the closing '}'.  */
  bool
  field (const char *&p, int depth)
  {
    // Kept in a local because nested fields raise the shared count, while later errors in this
    // field must still cite its own number.
    unsigned int number = ++d->directives;
    const char *name = p;
    std::string arg;
    if (is_ident_start (*p))
      {
        while (is_ident_char (*p))
          p++;
        arg.assign (name, p);
      }
    else if (*p >= '0' && *p <= '9')
      {
        const char *q = p;
        unsigned int n = format_parse_number (q);
        if (n > FORMAT_ARG_MAX)
          {
            reason = invalid_argno_too_large (number);
            return false;
          }
        // Moving p first puts a numbering-mix error after the digits.
        p = q;
        if (auto_count > 0)
          goto mixed;
        explicit_numbers = true;
        // Rebuilding the name from the value makes "{00}" and "{0}" the same argument, "0".
        arg = std::to_string (n);
      }
    else
      {
        if (explicit_numbers)
          goto mixed;
        // The number is taken before the format specification is read, so in "{:{}}" the outer
        // field is "0" and the nested one "1".
        arg = std::to_string (auto_count++);
      }
    /* Attribute and index chain.  */
    for (;;)
      {
        // The chain is checked for syntax but not recorded: "{0.x[1]}" counts as a use of argument
        // "0".
        if (*p == '.')
          {
            p++;
            if (!is_ident_start (*p))
              {
                reason = (*p == '\0' ? invalid_unterminated_directive ()
                          : xasprintf (_("In the directive number %u, the attribute name is missing or invalid."), number));
                return false;
              }
            while (is_ident_char (*p))
              p++;
          }
        else if (*p == '[')
          {
            p++;
            if (*p == ']')
              {
                reason = xasprintf (_("In the directive number %u, the index is empty."), number);
                return false;
              }
            // An index may hold anything but braces and ']'. Stopping at a brace keeps a missing
            // ']' from swallowing the fields that follow.
            while (*p != '\0' && *p != ']' && *p != '{' && *p != '}')
              p++;
            if (*p != ']')
              {
                reason = (*p == '\0' ? invalid_unterminated_directive ()
                          : xasprintf (_("In the directive number %u, the index is not followed by ']'."), number));
                return false;
              }
            p++;
          }
        else
          break;
      }
    d->args.push_back ({ arg, 0 });
    if (*p == '!')
      {
        p++;
        if (*p != 'r' && *p != 's' && *p != 'a')
          {
            reason = (*p == '\0' ? invalid_unterminated_directive ()
                      : invalid_conversion_specifier (number, *p));
            return false;
          }
        p++;
      }
    if (*p == ':')
      {
        p++;
        // In "{:{width}}" the nested call consumes the first '}', so the second one ends this loop
        // and closes the outer field.
        while (*p != '\0' && *p != '}')
          {
            if (*p == '{')
              {
                // A top-level field has depth 0 and may hold nested ones at depth 1; a '{' inside
                // those is refused.
                if (depth > 0)
                  {
                    reason = xasprintf (_("In the directive number %u, the format specification nests fields too deeply."), number);
                    return false;
                  }
                fdi_set (fdi, start, p, FMTDIR_START);
                p++;
                if (!field (p, depth + 1))
                  return false;
              }
            else
              p++;
          }
      }
    // Reached with some other character when text follows the name or conversion, as with the 'x'
    // in "{0!rx}".
    if (*p != '}')
      {
        reason = (*p == '\0' ? invalid_unterminated_directive ()
                  : xasprintf (_("The directive number %u ends with an invalid character '%c' instead of '}'."),
                               number, *p));
        return false;
      }
    fdi_set (fdi, start, p, FMTDIR_END);
    p++;
    return true;

  mixed:
    reason = xstrdup (_("The string refers to arguments both through explicit numbers and through automatic numbering."));
    return false;
  }
};

void *
python_brace_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  named_descr *d = new named_descr;
  brace_parser bp { string, fdi, d };
  const char *p = string;
  while (*p != '\0')
    {
      if (*p == '{')
        {
          // Doubled braces must be tested first, or "{{" would open a field whose name starts with
          // a brace.
          if (p[1] == '{')
            {
              p += 2;
              continue;
            }
          fdi_set (fdi, string, p, FMTDIR_START);
          p++;
          if (!bp.field (p, 0))
            break;
        }
      else if (*p == '}')
        {
          if (p[1] == '}')
            {
              p += 2;
              continue;
            }
          // A '}' that closes a field is consumed by field(), so one seen here has no partner. The
          // directive count selects the wording.
          bp.reason = (d->directives == 0
                       ? xstrdup (_("The string starts in the middle of a directive: found '}' without matching '{'."))
                       : xasprintf (_("The string contains a lone '}' after directive number %u."), d->directives));
          break;
        }
      else
        p++;
    }
  // Both ways of failing leave p where parsing stopped, and that is where the mark goes.
  if (bp.reason != nullptr)
    {
      fdi_set (fdi, string, p, FMTDIR_ERROR);
      delete d;
      *invalid_reason = bp.reason;
      return nullptr;
    }
  std::string conflict;
  // Every argument was stored with type 0, so repeated names have no differing types to report,
  // and the result is not used.
  named_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

// The empty slot is the unlikely-intentional test, for which this parser gathers no information.
formatstring_parser formatstring_python_brace = {
  python_brace_parse, named_descr_free, named_descr_get_number_of_directives,
  nullptr, named_descr_check
};
