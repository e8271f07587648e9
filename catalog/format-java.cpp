/* Java format strings (java.text.MessageFormat): "{index}",
   "{index,type}" and "{index,type,style}" elements, where type is number,
   date, time or choice.  A choice style "limit#text|limit<text..." holds
   texts that are message formats themselves when they contain '{'.
   Apostrophes quote: "''" is one apostrophe, and text between single
   apostrophes is literal.  */
#include "catalog/format-common.h"
#include "support/c-strcase.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>
#include <string>

namespace {

// Reduces a MessageFormat string to typed argument numbers by recursive descent: message walks
// literal text and elements, choice splits a choice style into its parts, and each calls the other
// where they nest. All levels write to one descriptor and one pair of error fields, so nested
// arguments join the same list and the innermost failure is the one reported. java_parse then
// merges the list, and java_check compares two merged lists. The type codes start at 1 because 0
// means no type in the shared lists.
enum
{
  JAT_OBJECT = 1,
  JAT_NUMBER = 2,
  JAT_DATE = 3
};

/* Deepest nesting of choice texts.  */
enum { JAVA_MAX_DEPTH = 20 };

// A plain object use gives way to the more specific one: "{0} {0,number}" makes argument 0 a
// number. A number and a date for the same argument clash.
bool
combine_java (unsigned int a, unsigned int b, unsigned int *result)
{
  if (a == b || b == JAT_OBJECT)
    *result = a;
  else if (a == JAT_OBJECT)
    *result = b;
  else
    return false;
  return true;
}

/* A translation may print as plain object what the msgid formatted.  */
bool
compatible_java (unsigned int msgid_type, unsigned int msgstr_type)
{
  // The rule is one-sided: "{0}" may translate "{0,date}", but "{0,date}" may not translate "{0}",
  // whose argument need not be a date.
  return msgid_type == msgstr_type || msgstr_type == JAT_OBJECT;
}

// Copies the range [B, E) without blanks and tabs at its ends. A range of blanks only gives an
// empty string, which the callers use as their test for a missing part.
std::string
trim (const char *b, const char *e)
{
  while (b < e && (*b == ' ' || *b == '\t'))
    b++;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t'))
    e--;
  return std::string (b, e);
}

struct java_parser
{
  char *fdi;
  const char *start;          /* of the whole string, for FDI */
  numbered_descr *d;
  char *reason = nullptr;
  const char *err = nullptr;

  // Records the place and the reason, and returns false so that a caller can fail in one
  // statement. WHY must be an allocated string, since java_parse passes it on to its own caller.
  bool fail (const char *at, char *why)
  {
    err = at;
    reason = why;
    return false;
  }

  /* Parses the message format [P, END) (END none: up to the NUL).  */
  bool
  message (const char *p, const char *end, int depth)
  {
    // The outermost message has depth 0, so 20 levels of choice texts are accepted and the next
    // one is refused, which bounds the recursion.
    if (depth > JAVA_MAX_DEPTH)
      return fail (p, xstrdup (_("The string nests choice formats too deeply.")));
    // A nested text ends at a '|' or '}' of the enclosing string and not at a NUL, so each look
    // ahead must go through this test.
    auto at_end = [&] (const char *q) { return end != nullptr ? q >= end : *q == '\0'; };
    bool quoted = false;
    while (!at_end (p))
      {
        if (*p == '\'')
          {
            // A doubled apostrophe is skipped whole, inside quoted text as well, so it does not
            // change the quoting state.
            if (!at_end (p + 1) && p[1] == '\'')
              p += 2;
            else
              quoted = !quoted, p++;
            continue;
          }
        if (quoted)
          {
            p++;
            continue;
          }
        if (*p == '}')
          return fail (p, xstrdup (_("The string starts in the middle of a directive: found '}' without matching '{'.")));
        if (*p != '{')
          {
            p++;
            continue;
          }
        /* An element: find its parts and its closing brace.  Braces nest
           inside the style, and quotes hide braces there.  */
        const char *elem = p;
        fdi_set (fdi, start, p, FMTDIR_START);
        // Kept in a local because elements nested in a choice raise d->directives before later
        // messages about this element are made.
        unsigned int number = ++d->directives;
        const char *q = p + 1;
        const char *comma1 = nullptr, *comma2 = nullptr;
        int level = 0;
        bool squoted = false;
        while (!at_end (q))
          {
            if (*q == '\'')
              {
                if (!at_end (q + 1) && q[1] == '\'')
                  q++;
                else
                  squoted = !squoted;
              }
            else if (!squoted)
              {
                if (*q == '{')
                  level++;
                else if (*q == '}')
                  {
                    if (level == 0)
                      break;
                    level--;
                  }
                else if (*q == ',' && level == 0)
                  {
                    // Only the first two commas outside nested braces split the element; later
                    // ones belong to the style. "{0,number,#,##0}" has the style "#,##0".
                    if (comma1 == nullptr)
                      comma1 = q;
                    else if (comma2 == nullptr)
                      comma2 = q;
                  }
              }
            q++;
          }
        if (at_end (q))
          return fail (q, invalid_unterminated_directive ());
        const char *close = q;
        std::string index = trim (elem + 1, comma1 ? comma1 : close);
        if (index.empty () || index.find_first_not_of ("0123456789") != std::string::npos)
          return fail (elem + 1, xasprintf (_("In the directive number %u, the argument number is not a non-negative integer."), number));
        const char *ip = index.c_str ();
        unsigned int n = format_parse_number (ip);
        if (n > FORMAT_ARG_MAX)
          return fail (elem + 1, invalid_argno_too_large (number));
        unsigned int type = JAT_OBJECT;
        if (comma1 != nullptr)
          {
            std::string kind = trim (comma1 + 1, comma2 ? comma2 : close);
            // Without a second comma the style is an empty range, so "{0,choice}" is refused by
            // choice as empty.
            const char *style_b = comma2 ? comma2 + 1 : close;
            if (c_strcasecmp (kind.c_str (), "number") == 0)
              type = JAT_NUMBER;
            else if (c_strcasecmp (kind.c_str (), "date") == 0
                     || c_strcasecmp (kind.c_str (), "time") == 0)
              type = JAT_DATE;
            else if (c_strcasecmp (kind.c_str (), "choice") == 0)
              {
                // A choice selects its text by numeric value, so its argument counts as a number.
                // The nested texts add their arguments before this one, which does no harm because
                // the merge sorts the list.
                type = JAT_NUMBER;
                if (!choice (style_b, close, number, depth))
                  return false;
              }
            else
              return fail (comma1 + 1, xasprintf (_("In the directive number %u, the format type is not number, date, time or choice."), number));
          }
        d->args.push_back ({ n, type });
        fdi_set (fdi, start, close, FMTDIR_END);
        p = close + 1;
      }
    return true;
  }

  /* A choice style [P, END): parts separated by '|', each a limit, '#',
     '<' or the sign for less-or-equal, and a text.  */
  bool
  choice (const char *p, const char *end, unsigned int number, int depth)
  {
    if (trim (p, end).empty ())
      return fail (p, xasprintf (_("In the directive number %u, the choice format is empty."), number));
    while (p < end)
      {
        /* The part ends at a '|' outside quotes and braces.  */
        const char *q = p;
        int level = 0;
        bool quoted = false;
        while (q < end)
          {
            // Flipping on each apostrophe is enough here, since a doubled one flips twice and
            // leaves the state as it was.
            if (*q == '\'')
              quoted = !quoted;
            else if (!quoted)
              {
                if (*q == '{')
                  level++;
                else if (*q == '}')
                  level--;
                else if (*q == '|' && level == 0)
                  break;
              }
            q++;
          }
        const char *sep = p;
        // The length test comes first so that the three-byte comparison stays inside this part.
        while (sep < q && *sep != '#' && *sep != '<'
               && !(q - sep >= 3 && memcmp (sep, "\xe2\x89\xa4", 3) == 0))
          sep++;
        if (sep == q || trim (p, sep).empty ())
          return fail (p, xasprintf (_("In the directive number %u, a choice contains no number."), number));
        const char *text = sep + (*sep == '#' || *sep == '<' ? 1 : 3);
        // A text without '{' has no elements and is not parsed. A quoted '{' also leads into
        // message, which then treats it as literal.
        if (memchr (text, '{', q - text) != nullptr)
          if (!message (text, q, depth + 1))
            return false;
        // Steps over the '|'. When that reaches END the loop stops, so a bar at the very end, as
        // in "0#a|", adds no empty part.
        p = q < end ? q + 1 : q;
      }
    return true;
  }
};

void *
java_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  numbered_descr *d = new numbered_descr;
  java_parser jp { fdi, string, d };
  if (!jp.message (string, nullptr, 0))
    {
      fdi_set (fdi, string, jp.err, FMTDIR_ERROR);
      delete d;
      *invalid_reason = jp.reason;
      return nullptr;
    }
  unsigned int conflict;
  // Uses of one argument are compared only now, when those from all nesting levels are in the
  // list.
  if (!numbered_args_merge (d->args, combine_java, &conflict))
    {
      delete d;
      *invalid_reason = invalid_incompatible_arg_types (conflict);
      return nullptr;
    }
  return d;
}

bool
java_check (void *msgid_descr, void *msgstr_descr, bool equality,
            formatstring_error_logger_t *error_logger, void *error_logger_data,
            const char *pretty_msgid, const char *pretty_msgstr)
{
  return numbered_args_check (static_cast<numbered_descr *> (msgid_descr)->args,
                              static_cast<numbered_descr *> (msgstr_descr)->args,
                              equality, compatible_java, error_logger, error_logger_data,
                              pretty_msgid, pretty_msgstr);
}

}

formatstring_parser formatstring_java = {
  java_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, java_check
};
