/* The table of format-string parsers and the helpers they share: the
   standard reasons and the comparison of argument lists.  */
#include "catalog/format-common.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <algorithm>

// Maps each format type to its parser and supplies what the parsers have in common: number
// scanning, error sentences, and merging and comparing argument lists. A parser fills a list in
// order of appearance and merges it once; merging sorts it and leaves one entry per argument. The
// gap search and the comparisons depend on that form and give wrong answers on an unmerged list.
// The table is indexed by format_type, so its order must follow that enumeration; an entry left
// off the end would be a null pointer.
formatstring_parser *const formatstring_parsers[NFORMATS] = {
  &formatstring_c,
  &formatstring_objc,
  &formatstring_sh,
  &formatstring_python,
  &formatstring_python_brace,
  &formatstring_lisp,
  &formatstring_quillisp,
  &formatstring_librep,
  &formatstring_scheme,
  &formatstring_smalltalk,
  &formatstring_java,
  &formatstring_csharp,
  &formatstring_awk,
  &formatstring_pascal,
  &formatstring_ycp,
  &formatstring_tcl,
  &formatstring_perl,
  &formatstring_perl_brace,
  &formatstring_php,
  &formatstring_korv_internal,
  &formatstring_plom_internal,
  &formatstring_qt,
  &formatstring_qt_plural,
  &formatstring_kde,
  &formatstring_boost,
  &formatstring_lua,
  &formatstring_javascript
};

// Reads decimal digits and leaves p on the first character that is not one. Without any digit it
// returns 0 and p does not move, so a caller that must tell this from a written 0 has to look at
// the first character beforehand.
unsigned int
format_parse_number (const char *&p)
{
  unsigned int n = 0;
  while (*p >= '0' && *p <= '9')
    {
      if (n <= FORMAT_ARG_MAX)
        n = n * 10 + (*p - '0');
      // Too large a number sticks at FORMAT_ARG_MAX + 1 while its remaining digits are still
      // consumed, so it cannot wrap round to a valid value. If the limit were 100, "1234" would go
      // 1, 12, 101 and stay at 101.
      if (n > FORMAT_ARG_MAX)
        n = FORMAT_ARG_MAX + 1;
      p++;
    }
  return n;
}

// The sentence is copied although it is constant, because the caller frees every reason alike.
char *
invalid_unterminated_directive ()
{
  return xstrdup (_("The string ends in the middle of a directive."));
}

char *
invalid_conversion_specifier (unsigned int directive_number, char conv)
{
  // Only printable ASCII is quoted in the message. A byte of a multibyte character would make the
  // sentence invalid text, and going through unsigned char keeps such bytes from being negative.
  unsigned char c = conv;
  if (c >= 32 && c < 127)
    return xasprintf (_("In the directive number %u, the character '%c' is not a valid conversion specifier."),
                      directive_number, conv);
  return xasprintf (_("The character that terminates the directive number %u is not a valid conversion specifier."),
                    directive_number);
}

char *
invalid_incompatible_arg_types (unsigned int arg_number)
{
  return xasprintf (_("The string refers to argument number %u in incompatible ways."), arg_number);
}

char *
invalid_argno_0 (unsigned int directive_number)
{
  return xasprintf (_("In the directive number %u, the argument number 0 is not a positive integer."),
                    directive_number);
}

char *
invalid_argno_too_large (unsigned int directive_number)
{
  return xasprintf (_("In the directive number %u, the argument number is too large."),
                    directive_number);
}

char *
invalid_width_argno_0 (unsigned int directive_number)
{
  return xasprintf (_("In the directive number %u, the width's argument number 0 is not a positive integer."),
                    directive_number);
}

char *
invalid_precision_argno_0 (unsigned int directive_number)
{
  return xasprintf (_("In the directive number %u, the precision's argument number 0 is not a positive integer."),
                    directive_number);
}

char *
invalid_mixes_numbered_unnumbered ()
{
  return xstrdup (_("The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications."));
}

// The arguments correspond to the two results of numbered_args_first_gap: for arguments 1 and 3,
// referenced is 3 and ignored is 2.
char *
invalid_ignored_argument (unsigned int referenced, unsigned int ignored)
{
  return xasprintf (_("The string refers to argument number %u but ignores argument number %u."),
                    referenced, ignored);
}

// The default rule for merging: repeated uses must have identical types. The result is written
// even on failure, but both merge functions then discard it.
static bool
combine_equal (unsigned int a, unsigned int b, unsigned int *result)
{
  *result = a;
  return a == b;
}

// Sorts by argument number and folds repeats together in place: numbers 2, 1, 2 become 1, 2. When
// the types of a repeat cannot be combined, it returns false with that number in *conflict and
// leaves the list only partly folded, so it must not be used for a comparison. On success
// *conflict is not written.
bool
numbered_args_merge (numbered_args &args, format_type_combine *combine, unsigned int *conflict)
{
  if (combine == nullptr)
    combine = combine_equal;
  // The sort is stable so that combine sees the uses of one argument in their order in the string.
  std::stable_sort (args.begin (), args.end (),
                    [] (const numbered_arg &a, const numbered_arg &b) { return a.number < b.number; });
  size_t j = 0;
  for (size_t i = 0; i < args.size (); i++)
    {
      // Entries before j are finished, and j never exceeds i, so writing there cannot overwrite an
      // entry still to be read. Comparing with the last finished entry suffices because equal
      // numbers are adjacent after sorting.
      if (j > 0 && args[j - 1].number == args[i].number)
        {
          unsigned int t;
          if (!combine (args[j - 1].type, args[i].type, &t))
            {
              *conflict = args[i].number;
              return false;
            }
          args[j - 1].type = t;
        }
      else
        args[j++] = args[i];
    }
  // Cuts off the leftover entries behind the merged ones.
  args.resize (j);
  return true;
}

// In a merged list without gaps, entry i holds number i + 1. For 1, 3 the second entry breaks
// this: the result is 2, the missing number, and *referenced is 3. A result of 0 means no gap, and
// then *referenced is not written.
unsigned int
numbered_args_first_gap (const numbered_args &args, unsigned int *referenced)
{
  for (size_t i = 0; i < args.size (); i++)
    if (args[i].number != i + 1)
      {
        *referenced = args[i].number;
        return i + 1;
      }
  return 0;
}

// Walks two merged lists in step and returns true at the first mismatch, false when they agree. An
// argument found only in the translation is an error in either mode; one found only in the msgid
// is an error just with equality. For msgid 1, 2 and translation 2, argument 1 is reported or
// skipped, and then the types of argument 2 are compared.
bool
numbered_args_check (const numbered_args &msgid_args, const numbered_args &msgstr_args,
                     bool equality, format_type_compatible *compatible,
                     formatstring_error_logger_t *error_logger, void *error_logger_data,
                     const char *pretty_msgid, const char *pretty_msgstr)
{
  size_t i = 0, j = 0;
  while (i < msgid_args.size () || j < msgstr_args.size ())
    {
      // A list that has run out counts as having the larger number, so the rest of the other list
      // is still examined. The size tests must come first, since they guard the indexing after
      // them.
      int cmp = (i >= msgid_args.size () ? 1
                 : j >= msgstr_args.size () ? -1
                 : msgid_args[i].number < msgstr_args[j].number ? -1
                 : msgid_args[i].number > msgstr_args[j].number ? 1 : 0);
      if (cmp > 0)
        {
          if (error_logger)
            error_logger (error_logger_data,
                          _("a format specification for argument %u doesn't exist in '%s'"),
                          msgstr_args[j].number, pretty_msgid);
          return true;
        }
      if (cmp < 0)
        {
          if (equality)
            {
              if (error_logger)
                error_logger (error_logger_data,
                              _("a format specification for argument %u, as in '%s', doesn't exist in '%s'"),
                              msgid_args[i].number, pretty_msgid, pretty_msgstr);
              return true;
            }
          i++;
          continue;
        }
      // The msgid's type goes first because a compatibility function may be one-way. Without a
      // function the types must be equal.
      bool ok = (compatible != nullptr
                 ? compatible (msgid_args[i].type, msgstr_args[j].type)
                 : msgid_args[i].type == msgstr_args[j].type);
      if (!ok)
        {
          if (error_logger)
            error_logger (error_logger_data,
                          _("format specifications in '%s' and '%s' for argument %u are not the same"),
                          pretty_msgid, pretty_msgstr, msgid_args[i].number);
          return true;
        }
      i++, j++;
    }
  return false;
}

// The counterpart of numbered_args_merge for names, with the same outcome on conflict. Names are
// sorted by std::string comparison, which named_args_check must use as well.
bool
named_args_merge (named_args &args, format_type_combine *combine, std::string *conflict)
{
  if (combine == nullptr)
    combine = combine_equal;
  std::stable_sort (args.begin (), args.end (),
                    [] (const named_arg &a, const named_arg &b) { return a.name < b.name; });
  size_t j = 0;
  for (size_t i = 0; i < args.size (); i++)
    {
      if (j > 0 && args[j - 1].name == args[i].name)
        {
          unsigned int t;
          if (!combine (args[j - 1].type, args[i].type, &t))
            {
              *conflict = args[i].name;
              return false;
            }
          args[j - 1].type = t;
        }
      else
        {
          // Without this test an entry already in place would be moved onto itself, which may
          // leave its name in an unspecified state.
          if (j != i)
            args[j] = std::move (args[i]);
          j++;
        }
    }
  args.resize (j);
  return true;
}

bool
named_args_check (const named_args &msgid_args, const named_args &msgstr_args,
                  bool equality, format_type_compatible *compatible,
                  formatstring_error_logger_t *error_logger, void *error_logger_data,
                  const char *pretty_msgid, const char *pretty_msgstr)
{
  size_t i = 0, j = 0;
  while (i < msgid_args.size () || j < msgstr_args.size ())
    {
      // Only the sign of the result counts, since compare may return any positive or negative
      // value.
      int cmp = (i >= msgid_args.size () ? 1
                 : j >= msgstr_args.size () ? -1
                 : msgid_args[i].name.compare (msgstr_args[j].name));
      if (cmp > 0)
        {
          if (error_logger)
            error_logger (error_logger_data,
                          _("a format specification for argument '%s' doesn't exist in '%s'"),
                          msgstr_args[j].name.c_str (), pretty_msgid);
          return true;
        }
      if (cmp < 0)
        {
          if (equality)
            {
              if (error_logger)
                error_logger (error_logger_data,
                              _("a format specification for argument '%s', as in '%s', doesn't exist in '%s'"),
                              msgid_args[i].name.c_str (), pretty_msgid, pretty_msgstr);
              return true;
            }
          i++;
          continue;
        }
      bool ok = (compatible != nullptr
                 ? compatible (msgid_args[i].type, msgstr_args[j].type)
                 : msgid_args[i].type == msgstr_args[j].type);
      if (!ok)
        {
          if (error_logger)
            error_logger (error_logger_data,
                          _("format specifications in '%s' and '%s' for argument '%s' are not the same"),
                          pretty_msgid, pretty_msgstr, msgid_args[i].name.c_str ());
          return true;
        }
      i++, j++;
    }
  return false;
}

// The cast must name the type that the parser allocated, so this suits only parsers that return a
// numbered_descr.
void
numbered_descr_free (void *descr)
{
  delete static_cast<numbered_descr *> (descr);
}

// Counts directives as written, so an argument used twice counts twice although merging leaves one
// entry for it.
int
numbered_descr_get_number_of_directives (void *descr)
{
  return static_cast<numbered_descr *> (descr)->directives;
}

bool
numbered_descr_is_unlikely_intentional (void *descr)
{
  return static_cast<numbered_descr *> (descr)->unlikely_intentional;
}

// Passes no compatibility function, so types must match exactly. For parsers that store type 0
// throughout, this compares just the sets of argument numbers.
bool
numbered_descr_check (void *msgid_descr, void *msgstr_descr, bool equality,
                      formatstring_error_logger_t *error_logger, void *error_logger_data,
                      const char *pretty_msgid, const char *pretty_msgstr)
{
  return numbered_args_check (static_cast<numbered_descr *> (msgid_descr)->args,
                              static_cast<numbered_descr *> (msgstr_descr)->args,
                              equality, nullptr, error_logger, error_logger_data,
                              pretty_msgid, pretty_msgstr);
}

void
named_descr_free (void *descr)
{
  delete static_cast<named_descr *> (descr);
}

int
named_descr_get_number_of_directives (void *descr)
{
  return static_cast<named_descr *> (descr)->directives;
}

// The same exact comparison for named arguments; the order in which the names occur in the two
// strings does not matter, since both lists were sorted by the merge.
bool
named_descr_check (void *msgid_descr, void *msgstr_descr, bool equality,
                   formatstring_error_logger_t *error_logger, void *error_logger_data,
                   const char *pretty_msgid, const char *pretty_msgstr)
{
  return named_args_check (static_cast<named_descr *> (msgid_descr)->args,
                           static_cast<named_descr *> (msgstr_descr)->args,
                           equality, nullptr, error_logger, error_logger_data,
                           pretty_msgid, pretty_msgstr);
}
