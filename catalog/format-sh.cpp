/* Shell format strings: the "$NAME" and "${NAME}" references that the
   environment substitution tool replaces.  Other uses of '$' (positional
   and special parameters, expansions with operators) have no value there,
   so they make the string invalid.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

namespace {

// Collects the variable names that a shell-style string refers to and rejects any '$' that does
// not introduce a plain name. The parser reads directives left to right, stops at the first
// invalid one, and otherwise merges the names into a sorted, unique list for the shared
// named-argument check. Names consist of ASCII letters, digits and underscores whatever the
// locale, so a byte of a multibyte character ends a name.
bool
is_name_start (char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool
is_name_char (char c)
{
  return is_name_start (c) || (c >= '0' && c <= '9');
}

void *
sh_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  named_descr *d = new named_descr;
  const char *p = string;
  char *reason = nullptr;
  while (*p != '\0' && reason == nullptr)
    {
      if (*p != '$')
        {
          p++;
          continue;
        }
      fdi_set (fdi, string, p, FMTDIR_START);
      unsigned int number = ++d->directives;
      p++;
      const char *name;
      if (*p == '{')
        {
          p++;
          name = p;
          if (!is_name_start (*p))
            {
              reason = (*p == '\0' ? invalid_unterminated_directive ()
                        : xasprintf (_("In the directive number %u, the character '%c' is not a valid start of a variable name."),
                                     number, *p));
              break;
            }
          while (is_name_char (*p))
            p++;
          // Operators are refused here: in "${X:-y}" the name ends at ':' instead of '}'.
          if (*p != '}')
            {
              reason = (*p == '\0' ? invalid_unterminated_directive ()
                        : xasprintf (_("In the directive number %u, the variable name is not followed by '}'."),
                                     number));
              break;
            }
          d->args.push_back ({ std::string (name, p), 0 });
        }
      else if (is_name_start (*p))
        {
          name = p;
          // Looking one character ahead leaves p on the last character of the name, just as the
          // braced branch leaves it on '}'. The shared code after the branches relies on this to
          // mark the end and step past it.
          while (is_name_char (p[1]))
            p++;
          d->args.push_back ({ std::string (name, p + 1), 0 });
        }
      else if (*p == '\0')
        {
          reason = invalid_unterminated_directive ();
          break;
        }
      else
        {
          reason = xasprintf (_("In the directive number %u, the character '%c' is not a valid start of a variable name."),
                              number, *p);
          break;
        }
      fdi_set (fdi, string, p, FMTDIR_END);
      p++;
    }
  if (reason != nullptr)
    {
      fdi_set (fdi, string, p, FMTDIR_ERROR);
      // The caller receives either a descriptor or a reason, so the partial descriptor must be
      // freed here.
      delete d;
      *invalid_reason = reason;
      return nullptr;
    }
  std::string conflict;
  // All types are 0, so no conflict can arise; "$A $B $A" counts three directives but keeps the
  // names A and B.
  named_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_sh = {
  sh_parse, named_descr_free, named_descr_get_number_of_directives,
  nullptr, named_descr_check
};
