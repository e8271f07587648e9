/* Common Lisp format strings (the FORMAT function's "~" directives) and
   Scheme format strings (SRFI-28 "~a ~s ~% ~~" and the larger directive
   set of the common Scheme implementations' format).

   A directive is "~", parameters separated by commas (a signed integer,
   'c for a character, V for an argument, # for the number of remaining
   arguments), the modifiers ':' and '@', and a character.  Directives
   nest: ~( ~), ~[ ~; ~], ~{ ~}, and in Common Lisp ~< ~; ~>.

   The arguments are followed by position while the position is known; a
   directive after which it no longer is (a jump by a V count, ~@? or
   ~@{ taking the remaining arguments, branches of a conditional that
   consume different counts) ends the tracking, and the comparison then
   looks only at the positions both strings know.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cstring>

namespace {

// Parses Common Lisp and Scheme format strings with one recursive parser and reduces them to typed
// argument positions. segment reads directives and calls itself, conditional or iteration for the
// nested ones, while all levels share the current position, the descriptor and the error fields.
// Each argument is recorded at the position where it is consumed; once the position is lost,
// nothing more is recorded and the descriptor is flagged incomplete. lisp_parse_dialect merges the
// records, and lisp_check chooses between a full comparison and one of the shared positions.
enum
{
  LAT_OBJECT = 1,
  LAT_INTEGER = 2,
  LAT_REAL = 3,
  LAT_CHARACTER = 4,
  LAT_LIST = 5,
  LAT_FORMATSTRING = 6,
  LAT_INTEGER_NULL = 7   /* a V parameter: an integer or nil */
};

enum { LISP_MAX_DEPTH = 50 };

// Finds a type that satisfies both uses. An object use gives way to the other type, and an integer
// satisfies a real or a V parameter, so ~D and ~F on one argument give integer. A real and a V
// parameter clash.
bool
combine_lisp (unsigned int a, unsigned int b, unsigned int *result)
{
  if (a == b || b == LAT_OBJECT)
    *result = a;
  else if (a == LAT_OBJECT)
    *result = b;
  else if ((a == LAT_INTEGER && (b == LAT_REAL || b == LAT_INTEGER_NULL))
           || (b == LAT_INTEGER && (a == LAT_REAL || a == LAT_INTEGER_NULL)))
    *result = LAT_INTEGER;
  else
    return false;
  return true;
}

// The translation may ask for the same or less than the msgid does: combining the two must leave
// the msgid's type unchanged. ~F may stand for ~D, since integer and real combine to integer, but
// ~D may not stand for ~F.
bool
compatible_lisp (unsigned int msgid_type, unsigned int msgstr_type)
{
  unsigned int t;
  return msgstr_type == LAT_OBJECT || (combine_lisp (msgid_type, msgstr_type, &t) && t == msgid_type);
}

// What one parsed string leaves behind for lisp_check. When complete is false, args holds only
// what was recorded while the position was known.
struct lisp_descr
{
  unsigned int directives = 0;
  bool complete = true;         /* positions known to the end */
  numbered_args args;           /* position + 1, type */
};

struct lisp_dialect
{
  bool scheme;
};

// State shared by all nesting levels of one parse. The descriptor belongs to lisp_parse_dialect,
// which frees it when parsing fails.
struct lisp_parser
{
  const lisp_dialect &dialect;
  const char *start;
  char *fdi;
  lisp_descr *d;
  int pos = 0;                  /* next argument position, -1 unknown */
  char *reason = nullptr;
  const char *err = nullptr;

  bool fail (const char *at, char *why)
  {
    err = at;
    reason = why;
    return false;
  }

  // Takes the next argument. Positions count from 0 and recorded numbers from 1, so the first ~A
  // records number 1 and moves pos to 1. With an unknown position this does nothing.
  void consume (unsigned int type)
  {
    if (pos >= 0)
      {
        if (pos < FORMAT_ARG_MAX)
          d->args.push_back ({ (unsigned int) pos + 1, type });
        pos++;
      }
  }

  // An unknown position stays unknown for the rest of the segment, because consume and the jumps
  // leave a negative pos negative.
  void lose_position ()
  {
    pos = -1;
    d->complete = false;
  }

  /* Parses directives up to a closing directive listed in CLOSERS (none:
     up to the end).  On return *CLOSER holds the closing character (0 at
     the end of the string) and *CLOSE_COLON its ':' modifier.  */
  bool
  segment (const char *&p, const char *closers, int depth, char *closer, bool *close_colon)
  {
    if (depth > LISP_MAX_DEPTH)
      return fail (p, xstrdup (_("The string nests directives too deeply.")));
    for (;;)
      {
        while (*p != '\0' && *p != '~')
          p++;
        if (*p == '\0')
          {
            // Only the outermost call has no closers, and only there may the string end. The
            // choice in the message skips ';', which separates clauses, so that the real closing
            // character is named.
            if (closers != nullptr)
              return fail (p, xasprintf (_("The string ends in the middle of a ~%c directive."),
                                         closers[0] == ';' ? closers[1] : closers[0]));
            *closer = 0;
            return true;
          }
        fdi_set (fdi, start, p, FMTDIR_START);
        // Closing and separating directives are counted too: "~(~a~)" has three directives.
        unsigned int number = ++d->directives;
        p++;
        /* Parameters: kinds 0 absent, 1 number, 2 V, 3 #, 4 character.  */
        int nparams = 0;
        int param_kind[8] = {};
        long param_value[8] = {};
        for (;;)
          {
            int kind = 0;
            long v = 0;
            if (*p == '+' || *p == '-' || (*p >= '0' && *p <= '9'))
              {
                const char *q = p;
                if (*q == '+' || *q == '-')
                  q++;
                if (!(*q >= '0' && *q <= '9'))
                  return fail (q, xasprintf (_("In the directive number %u, a sign is not followed by a number."), number));
                while (*q >= '0' && *q <= '9')
                  {
                    if (v < 1000000000)
                      v = v * 10 + (*q - '0');
                    q++;
                  }
                if (*p == '-')
                  v = -v;
                kind = 1;
                p = q;
              }
            else if (*p == '\'')
              {
                if (p[1] == '\0')
                  return fail (p + 1, invalid_unterminated_directive ());
                p += 2;
                kind = 4;
              }
            else if (*p == 'v' || *p == 'V')
              {
                // The parameter's argument comes before the directive's own, so it must be
                // consumed here: "~VD" takes argument 1 for V and argument 2 as the integer.
                consume (LAT_INTEGER_NULL);
                p++;
                kind = 2;
              }
            else if (*p == '#')
              {
                p++;
                kind = 3;
              }
            // A comma with nothing before it still counts as an absent parameter, which keeps
            // later ones in their places: in "~,2F" the 2 is the second parameter. Those beyond
            // the eighth are counted but not stored.
            if (kind != 0 || *p == ',')
              {
                if (nparams < 8)
                  param_kind[nparams] = kind, param_value[nparams] = v;
                nparams++;
              }
            if (*p != ',')
              break;
            p++;
          }
        bool colon = false, atsign = false;
        while (*p == ':' || *p == '@')
          {
            if (*p == ':')
              colon = true;
            else
              atsign = true;
            p++;
          }
        char c = *p;
        if (c == '\0')
          return fail (p, invalid_unterminated_directive ());
        // Folds ASCII letters so that each directive needs one case label. p[-1] still has the
        // character as written, for the error message.
        if (c >= 'a' && c <= 'z')
          c = c - 'a' + 'A';
        p++;
        bool ok = true;
        switch (c)
          {
          case 'A': case 'S':
            consume (LAT_OBJECT);
            break;
          case 'W':
            if (dialect.scheme)
              ok = false;
            else
              consume (LAT_OBJECT);
            break;
          case 'Y':
            if (!dialect.scheme)
              ok = false;
            else
              consume (LAT_OBJECT);
            break;
          case 'D': case 'B': case 'O': case 'X': case 'R':
            consume (LAT_INTEGER);
            break;
          case 'P':
            if (colon)
              {
                /* Reuses the previous argument.  */
                if (pos == 0)
                  return fail (p - 1, xasprintf (_("In the directive number %u, there is no previous argument."), number));
                // Stepping back makes the consume below record the same number again. In "~D
                // file~:P" argument 1 is recorded as integer and then as object, and the merge
                // keeps integer.
                if (pos > 0)
                  pos--;
              }
            consume (LAT_OBJECT);
            break;
          case 'C':
            consume (LAT_CHARACTER);
            break;
          case 'F': case 'E': case 'G': case '$':
            consume (LAT_REAL);
            break;
          case 'I':
            // Only Scheme takes an argument here; in Common Lisp the directive is accepted and
            // consumes nothing.
            if (dialect.scheme)
              consume (LAT_REAL);
            break;
          case '%': case '&': case '|': case '~': case '\n': case 'T': case '_': case '^':
            break;
          case '!': case 'Q':
            if (!dialect.scheme)
              ok = false;
            break;
          case '*':
            {
              int kind = nparams > 0 ? param_kind[0] : 0;
              // A count from an argument, from the number of remaining arguments or from a
              // character gives no known target. Nor does a jump from an unknown position, so even
              // an absolute ~n@* does not bring the tracking back.
              if (kind == 2 || kind == 3 || kind == 4 || pos < 0)
                {
                  lose_position ();
                  break;
                }
              // Here -1 stands for an absent count, whose default depends on the modifier: one
              // forward, one back with ':', or position 0 with '@'. From position 3, "~2*" leads
              // to 5, "~:*" to 2 and "~@*" to 0.
              long n = kind == 1 ? param_value[0] : -1;
              if (n < -1)
                return fail (p - 1, xasprintf (_("In the directive number %u, the argument count is negative."), number));
              if (atsign)
                pos = n >= 0 ? (int) std::min<long> (n, FORMAT_ARG_MAX) : 0;
              else if (colon)
                {
                  long back = n >= 0 ? n : 1;
                  if (back > pos)
                    return fail (p - 1, xasprintf (_("In the directive number %u, the argument position moves before the first argument."), number));
                  pos -= back;
                }
              else
                pos = (int) std::min<long> (pos + (n >= 0 ? n : 1), FORMAT_ARG_MAX);
            }
            break;
          case '?': case 'K':
            if (c == 'K' && !dialect.scheme)
              {
                ok = false;
                break;
              }
            // The format string comes first and its arguments follow as one list. With '@' they
            // are taken directly from the remaining arguments, in a number that depends on the
            // run-time string.
            consume (LAT_FORMATSTRING);
            if (atsign)
              lose_position ();
            else
              consume (LAT_LIST);
            break;
          case '/':
            if (dialect.scheme)
              break;   /* a tab in Scheme */
            // Skips the name between the slashes, whose characters must not be read as directives.
            while (*p != '\0' && *p != '/')
              p++;
            if (*p == '\0')
              return fail (p, invalid_unterminated_directive ());
            p++;
            consume (LAT_OBJECT);
            break;
          case '(':
            {
              char cl;
              bool cc;
              if (!segment (p, ")", depth + 1, &cl, &cc))
                return false;
            }
            break;
          case '[':
            if (!conditional (p, colon, atsign, nparams > 0 && param_kind[0] != 0, number, depth))
              return false;
            break;
          case '{':
            if (!iteration (p, colon, atsign, number, depth))
              return false;
            break;
          case '<':
            if (dialect.scheme)
              {
                ok = false;
                break;
              }
            // The clauses follow one another, so the position runs on from each to the next,
            // unlike in conditional, where each clause starts afresh.
            for (;;)
              {
                char cl;
                bool cc;
                if (!segment (p, ";>", depth + 1, &cl, &cc))
                  return false;
                if (cl == '>')
                  break;
              }
            break;
          case ')': case ']': case '}': case '>': case ';':
            // c cannot be NUL here, so strchr does not match the terminator of CLOSERS. Only the
            // innermost open directive is looked at, so "~(~[~)" fails at the ')'.
            if (closers != nullptr && strchr (closers, c) != nullptr)
              {
                fdi_set (fdi, start, p - 1, FMTDIR_END);
                *closer = c;
                *close_colon = colon;
                return true;
              }
            if (c == ';')
              return fail (p - 1, xasprintf (_("In the directive number %u, ~; is not inside a ~[ or ~< directive."), number));
            return fail (p - 1, xasprintf (_("Found '~%c' without matching '~%c'."), c,
                                           c == ')' ? '(' : c == ']' ? '[' : c == '}' ? '{' : '<'));
          default:
            ok = false;
            break;
          }
        if (!ok)
          return fail (p - 1, invalid_conversion_specifier (number, p[-1]));
        // For a nesting directive p is already past its closing directive, so the end mark falls
        // on the closing character.
        fdi_set (fdi, start, p - 1, FMTDIR_END);
      }
  }

  // Parses the clauses of ~[ up to ~] and works out whether the position afterwards is known. It
  // is known only if every possible path, including the one that runs no clause, ends at the same
  // place.
  bool
  conditional (const char *&p, bool colon, bool atsign, bool has_param, unsigned int number, int depth)
  {
    if (colon && atsign)
      return fail (p - 1, xasprintf (_("In the directive number %u, both the ':' and '@' modifiers are given."), number));
    int start_pos = pos;
    // With '@' the position is not advanced, so the clause sees the tested argument again.
    // Otherwise the selector is consumed, unless a parameter such as the 2 in "~2[" already makes
    // the choice; ~:[ consumes its argument in either case.
    if (atsign)
      {
        /* The argument is tested; a true one stays for the clause.  */
        if (pos >= 0 && pos < FORMAT_ARG_MAX)
          d->args.push_back ({ (unsigned int) pos + 1, LAT_OBJECT });
      }
    else if (!has_param || colon)
      consume (colon ? LAT_OBJECT : LAT_INTEGER);
    int branch_start = pos;
    // A separate value is needed because -1 is a valid result, meaning that a clause lost the
    // position.
    int end_pos = -2;           /* -2: no branch yet */
    bool same = true;
    unsigned int clauses = 0;
    bool has_default = false;
    for (;;)
      {
        // Only one clause runs, so each starts from the same place and their arguments share
        // numbers.
        pos = branch_start;
        char cl;
        bool cc;
        if (!segment (p, ";]", depth + 1, &cl, &cc))
          return false;
        clauses++;
        if (end_pos == -2)
          end_pos = pos;
        else if (end_pos != pos)
          same = false;
        if (cl == ']')
          break;
        // A separator written "~:;" makes the clause after it the default, so some clause runs in
        // every case. In "~[~A~:;~A~]" both paths end at position 2, which is then known.
        if (cc)
          has_default = true;
      }
    if (colon && clauses != 2)
      return fail (p - 1, xasprintf (_("In the directive number %u, ~:[ needs exactly two clauses."), number));
    if (atsign)
      {
        if (clauses != 1)
          return fail (p - 1, xasprintf (_("In the directive number %u, ~@[ needs exactly one clause."), number));
        /* A false argument is consumed without running the clause.  */
        if (start_pos >= 0 && end_pos != start_pos + 1)
          same = false;
      }
    else if (!colon && !has_default && start_pos >= 0 && end_pos != branch_start)
      same = false;   /* no clause may be chosen: nothing consumed */
    // A start that was already unknown cannot give a known end, even when all clauses agree.
    if (!same || start_pos < 0)
      lose_position ();
    else
      pos = end_pos;
    return true;
  }

  // Parses the body only for errors and directive counts. The position is unknown inside, so
  // consume records nothing, and the outer state is put back afterwards.
  bool
  iteration (const char *&p, bool colon, bool atsign, unsigned int number, int depth)
  {
    (void) colon;
    (void) number;
    /* The body works on the list's elements (or on the remaining
       arguments): its arguments are not the string's.  */
    bool empty_body = p[0] == '~' && (p[1] == '}' || (p[1] == ':' && p[2] == '}'));
    // "~{~}" takes its body from an argument, which comes before the list: the format string is
    // consumed first and the list second.
    if (empty_body)
      consume (LAT_FORMATSTRING);
    if (!atsign)
      consume (LAT_LIST);
    int saved_pos = pos;
    // A jump inside the body clears the flag, which says nothing about the outer string, so the
    // old value must come back.
    bool saved_complete = d->complete;
    size_t saved_args = d->args.size ();
    pos = -1;
    char cl;
    bool cc;
    bool ok = segment (p, "}", depth + 1, &cl, &cc);
    d->args.resize (saved_args);
    d->complete = saved_complete;
    pos = saved_pos;
    if (!ok)
      return false;
    // How many of the remaining arguments the loop uses is known only at run time.
    if (atsign)
      lose_position ();
    return true;
  }
};

const lisp_dialect common_lisp = { false };
const lisp_dialect scheme = { true };

void *
lisp_parse_dialect (const lisp_dialect &dialect, const char *string, char *fdi, char **invalid_reason)
{
  lisp_descr *d = new lisp_descr;
  lisp_parser lp { dialect, string, fdi, d };
  const char *p = string;
  char cl;
  bool cc;
  if (!lp.segment (p, nullptr, 0, &cl, &cc))
    {
      fdi_set (fdi, string, lp.err, FMTDIR_ERROR);
      delete d;
      *invalid_reason = lp.reason;
      return nullptr;
    }
  unsigned int conflict;
  // Repeated numbers are usual here, from ~:P, backward jumps and parallel clauses. The merge also
  // gives lisp_check the order it relies on.
  if (!numbered_args_merge (d->args, combine_lisp, &conflict))
    {
      delete d;
      *invalid_reason = invalid_incompatible_arg_types (conflict);
      return nullptr;
    }
  return d;
}

void *
lisp_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  return lisp_parse_dialect (common_lisp, string, fdi, invalid_reason);
}

void *
scheme_parse (const char *string, bool, char *fdi, char **invalid_reason)
{
  return lisp_parse_dialect (scheme, string, fdi, invalid_reason);
}

// The descriptor is a lisp_descr, so the shared numbered_descr slots cannot be used on it and this
// type needs its own.
void
lisp_free (void *descr)
{
  delete static_cast<lisp_descr *> (descr);
}

int
lisp_get_number_of_directives (void *descr)
{
  return static_cast<lisp_descr *> (descr)->directives;
}

// Returns true when the strings do not match. EQUALITY has an effect only if both position lists
// are complete.
bool
lisp_check (void *msgid_descr, void *msgstr_descr, bool equality,
            formatstring_error_logger_t *error_logger, void *error_logger_data,
            const char *pretty_msgid, const char *pretty_msgstr)
{
  const lisp_descr *a = static_cast<lisp_descr *> (msgid_descr);
  const lisp_descr *b = static_cast<lisp_descr *> (msgstr_descr);
  if (a->complete && b->complete)
    return numbered_args_check (a->args, b->args, equality, compatible_lisp,
                                error_logger, error_logger_data, pretty_msgid, pretty_msgstr);
  /* Compare the positions that both strings know.  */
  size_t i = 0, j = 0;
  // Walks two sorted lists without repeats in step. A number found in one list only is passed
  // over, since the other string may use that argument after its position was lost.
  while (i < a->args.size () && j < b->args.size ())
    {
      if (a->args[i].number < b->args[j].number)
        i++;
      else if (a->args[i].number > b->args[j].number)
        j++;
      else
        {
          if (!compatible_lisp (a->args[i].type, b->args[j].type))
            {
              // The logger is optional; the mismatch is returned even when nothing is printed.
              if (error_logger)
                error_logger (error_logger_data,
                              _("format specifications in '%s' and '%s' for argument %u are not the same"),
                              pretty_msgid, pretty_msgstr, a->args[i].number);
              return true;
            }
          i++, j++;
        }
    }
  return false;
}

}

formatstring_parser formatstring_lisp = {
  lisp_parse, lisp_free, lisp_get_number_of_directives, nullptr, lisp_check
};

formatstring_parser formatstring_scheme = {
  scheme_parse, lisp_free, lisp_get_number_of_directives, nullptr, lisp_check
};
