/* Qt format strings: the "%1" to "%99" markers of QString::arg, also in
   the locale-aware form "%L1".  Each arg() call fills the lowest marker
   left, so a translation must use exactly the msgid's numbers.  And Qt
   plural format strings: "%n" (or "%Ln"), the count of a plural lookup.  */
#include "catalog/format-common.h"
#include "support/nls.h"

namespace {

// Finds the argument markers of Qt strings and compares a msgid with its translation by the
// markers they use. Both parsers accept any string: a '%' that starts no marker is text, so
// neither sets an invalid reason. The numbered parser lists every marker, then merges the list
// into sorted, unique numbers, the form that the comparison walks. The plural parser keeps a bare
// count, and its check asks only whether that count is zero.
void *
qt_parse (const char *string, bool, char *fdi, char **)
{
  numbered_descr *d = new numbered_descr;
  for (const char *p = string; *p != '\0'; p++)
    {
      if (*p != '%')
        continue;
      const char *q = p + 1;
      if (*q == 'L')
        q++;
      // A marker starts with 1 to 9 and takes at most one more digit, so "%123" is marker 12
      // followed by the text "3", and "%05" is text.
      if (*q >= '1' && *q <= '9')
        {
          unsigned int n = *q - '0';
          if (q[1] >= '0' && q[1] <= '9')
            n = n * 10 + (*++q - '0');
          fdi_set (fdi, string, p, FMTDIR_START);
          fdi_set (fdi, string, q, FMTDIR_END);
          d->directives++;
          d->args.push_back ({ n, 0 });
          p = q;
        }
    }
  unsigned int conflict;
  // Every type is 0, so the merge cannot fail; it is called to sort the list and drop repeats.
  numbered_args_merge (d->args, nullptr, &conflict);
  return d;
}

bool
qt_check (void *msgid_descr, void *msgstr_descr, bool,
          formatstring_error_logger_t *error_logger, void *error_logger_data,
          const char *pretty_msgid, const char *pretty_msgstr)
{
  // The caller's equality argument is ignored in favour of true: "%1" is rejected as a translation
  // of "%1 %2" even when omissions are allowed.
  return numbered_descr_check (msgid_descr, msgstr_descr, true, error_logger,
                               error_logger_data, pretty_msgid, pretty_msgstr);
}

struct qt_plural_descr
{
  unsigned int directives = 0;
};

void *
qt_plural_parse (const char *string, bool, char *fdi, char **)
{
  qt_plural_descr *d = new qt_plural_descr;
  for (const char *p = string; *p != '\0'; p++)
    if (*p == '%')
      {
        const char *q = p + 1;
        if (*q == 'L')
          q++;
        if (*q == 'n')
          {
            fdi_set (fdi, string, p, FMTDIR_START);
            fdi_set (fdi, string, q, FMTDIR_END);
            d->directives++;
            p = q;
          }
      }
  return d;
}

void
qt_plural_free (void *descr)
{
  delete static_cast<qt_plural_descr *> (descr);
}

int
qt_plural_get_number_of_directives (void *descr)
{
  return static_cast<qt_plural_descr *> (descr)->directives;
}

bool
qt_plural_check (void *msgid_descr, void *msgstr_descr, bool equality,
                 formatstring_error_logger_t *error_logger, void *error_logger_data,
                 const char *pretty_msgid, const char *pretty_msgstr)
{
  bool a = static_cast<qt_plural_descr *> (msgid_descr)->directives > 0;
  bool b = static_cast<qt_plural_descr *> (msgstr_descr)->directives > 0;
  // Presence matters, not the count: "%n" matches "%n of %n". Without equality a translation may
  // drop the marker but not introduce it.
  if (equality ? a != b : b && !a)
    {
      if (error_logger)
        error_logger (error_logger_data,
                      _("number of format specifications in '%s' and '%s' does not match"),
                      pretty_msgid, pretty_msgstr);
      return true;
    }
  return false;
}

}

formatstring_parser formatstring_qt = {
  qt_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, qt_check
};

formatstring_parser formatstring_qt_plural = {
  qt_plural_parse, qt_plural_free, qt_plural_get_number_of_directives,
  nullptr, qt_plural_check
};
