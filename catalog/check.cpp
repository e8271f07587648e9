/* The catalog checks.  Errors are counted by the functions that report
   them and returned to the caller, which decides what they mean for its
   exit status; warnings are never counted.  */
#include "catalog/check.h"
#include "catalog/xerror.h"
#include "intl/plural-exp.h"
#include "support/c-strcase.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Passes one finished text to po_xerror. POS may be none: the file name is then none and the line
// number (size_t) -1, the value the column has in either case. Nothing is counted here, so a
// caller that reports an error must raise its own count.
void
report (int severity, const message *mp, const filepos *pos, const char *text)
{
  po_xerror (severity, mp, pos != nullptr ? pos->file_name : nullptr,
             pos != nullptr ? pos->line_number : (size_t) -1, (size_t) -1, false, text);
}

void
report_error (const message *mp, const filepos *pos, const char *text)
{
  report (PO_SEVERITY_ERROR, mp, pos, text);
}

// Formats the text, then reports it as an error. The attribute lets the compiler check the
// arguments from the fourth on against FORMAT, the third. The formatted text belongs to this
// function and is released once reported.
__attribute__ ((format (printf, 3, 4))) void
report_errorf (const message *mp, const filepos *pos, const char *format, ...)
{
  va_list args;
  va_start (args, format);
  char *text = xvasprintf (format, args);
  va_end (args);
  report_error (mp, pos, text);
  free (text);
}

/* The plural forms of a translation, one at a time.  The last form may
   lack its NUL in a malformed record: it is then copied.  */
struct form_iterator
{
  const char *p;
  const char *end;
  // Backs the string that next returned for an unterminated last form, so that string is valid
  // only as long as the iterator.
  std::string copy;

  form_iterator (const char *msgstr, size_t len) : p (msgstr), end (msgstr + len) {}

  /* The next form, or none.  */
  const char *next ()
  {
    // An empty record (length 0) has no forms at all, while one NUL alone is one empty form.
    if (p == nullptr || p >= end)
      return nullptr;
    const char *form = p;
    size_t n = strnlen (p, end - p);
    // No NUL before END. For "a\0b" with length 3 the second form starts at offset 2 and has n = 1
    // = 3 - 2, so "b" is copied to gain its NUL. In "a\0b\0" both forms are returned in place.
    if (n == (size_t) (end - p))
      {
        copy.assign (p, n);
        form = copy.c_str ();
      }
    // After an unterminated form this steps past END, which is why the test above is >= and not
    // ==.
    p += n + 1;
    return form;
  }
};

/* Position of the logger of one message.  */
struct logger_place
{
  const message *mp;
  const filepos *pos;
};

// The callback given to the format parsers; DATA must point to a logger_place. It reports but does
// not count: check_msgid_msgstr_format_i counts one error per faulty form, however many texts were
// logged for it.
__attribute__ ((format (printf, 2, 3))) void
formatstring_error_logger (void *data, const char *format, ...)
{
  const logger_place *place = static_cast<const logger_place *> (data);
  va_list args;
  va_start (args, format);
  char *text = xvasprintf (format, args);
  va_end (args);
  report_error (place->mp, place->pos, text);
  free (text);
}

// Counts the n between MIN and MAX for which the plural expression selects form J, stopping at 2:
// the result is 0, 1 or 2, where 2 means two or more. The only caller asks whether it is at most
// 1.
unsigned int
distribution_histogram (const plural_distribution *self, int min, int max, unsigned long j)
{
  // Without an expression nothing can be counted; 2 makes the form count as common, which keeps
  // the check strict.
  if (self->expr == nullptr)
    return 2;
  if (min < 0)
    min = 0;
  unsigned int count = 0;
  // A wide range is cut to a window of PLURAL_DISTRIBUTION_LIMIT + 1 values from MIN, so a huge
  // MAX does not make the loop long.
  long last = (long) min + PLURAL_DISTRIBUTION_LIMIT;
  if (max < last)
    last = max;
  for (long n = min; n <= last && count < 2; n++)
    {
      unsigned long value;
      // An n whose evaluation fails selects no form and is left out of the count.
      if (plural_eval_checked (self->expr, n, &value) && value == j)
        count++;
    }
  return count;
}

/* Whether form J of a plural message may omit directives: the rule
   reaches it for one count at most.  */
bool
form_is_rare (const plural_distribution *distribution, argument_range range, unsigned long j)
{
  // With no distribution, as after a faulty Plural-Forms field, no form is rare and all are
  // checked strictly.
  if (distribution == nullptr || distribution->often == nullptr)
    return false;
  // A known range of the argument narrows the count. With plural = (n != 1) form 1 is common in
  // general, but in the range 0..1 only n = 0 selects it, so it is rare there.
  if (has_range_p (range) && distribution->histogram != nullptr)
    return distribution->histogram (distribution, range.min, range.max, j) <= 1;
  // Forms beyond the table are not called rare, as nothing is known about them.
  return j < distribution->often_length && !distribution->often[j];
}

}

// Evaluates the expression for each n from 0 to PLURAL_DISTRIBUTION_LIMIT. Returns 0 and fills
// DISTRIBUTION, or reports one error, returns 1 and leaves DISTRIBUTION untouched. On success
// DISTRIBUTION holds PLURAL_EXPR and the allocated table, which the caller must free. HEADER may
// be none.
int
check_plural_eval (const expression *plural_expr, unsigned long nplurals,
                   const message *header, plural_distribution *distribution)
{
  const filepos *pos = header != nullptr ? &header->position : nullptr;
  // NPLURALS comes from the catalog and may be enormous, so the table is capped at the number of n
  // tried.
  unsigned long length = nplurals < PLURAL_DISTRIBUTION_LIMIT + 1 ? nplurals
                                                                   : PLURAL_DISTRIBUTION_LIMIT + 1;
  unsigned char *counts = static_cast<unsigned char *> (xzalloc (length > 0 ? length : 1));
  for (unsigned long n = 0; n <= PLURAL_DISTRIBUTION_LIMIT; n++)
    {
      unsigned long value;
      if (!plural_eval_checked (plural_expr, n, &value))
        {
          report_error (header, pos, _("plural expression can produce arithmetic exceptions, possibly division by zero"));
          free (counts);
          return 1;
        }
      if (value >= nplurals)
        {
          /* The largest value, for the report.  */
          unsigned long largest = value;
          // The search can start after n, since the earlier values were all below NPLURALS. Values
          // of m that fail to evaluate are passed over, as this error is already certain.
          for (unsigned long m = n + 1; m <= PLURAL_DISTRIBUTION_LIMIT; m++)
            {
              unsigned long v;
              if (plural_eval_checked (plural_expr, m, &v) && v > largest)
                largest = v;
            }
          report_errorf (header, pos,
                         _("nplurals = %lu but plural expression can produce values as large as %lu"),
                         nplurals, largest);
          free (counts);
          return 1;
        }
      // A value below NPLURALS can still lie beyond the capped table. Stopping at 2 keeps the byte
      // from wrapping, and more is not needed to tell once from often.
      if (value < length && counts[value] < 2)
        counts[value]++;
    }
  // Turns the counts into flags, set when two or more n select the form. For plural = (n != 1)
  // with two forms, value 0 occurs only at n = 1 and value 1 at n = 0, 2 and on, which gives the
  // flags 0, 1.
  for (unsigned long j = 0; j < length; j++)
    counts[j] = counts[j] > 1;
  distribution->expr = plural_expr;
  distribution->often = counts;
  distribution->often_length = length;
  distribution->histogram = distribution_histogram;
  return 0;
}

// Checks the forms of one translation against the msgid for the format language with index I.
// Returns the number of faulty forms, 0 for an index out of range. DISTRIBUTION may be none.
int
check_msgid_msgstr_format_i (const char *msgid, const char *msgid_plural,
                             const char *msgstr, size_t msgstr_len, size_t i,
                             argument_range range, const plural_distribution *distribution,
                             formatstring_error_logger_t *error_logger,
                             void *error_logger_data)
{
  if (i >= NFORMATS)
    return 0;
  formatstring_parser *parser = formatstring_parsers[i];
  // With a plural, only msgid_plural is parsed and compared: a directive missing from msgid alone
  // goes unnoticed here.
  const char *base = msgid_plural != nullptr ? msgid_plural : msgid;
  const char *pretty_msgid = msgid_plural != nullptr ? "msgid_plural" : "msgid";
  char *invalid_reason = nullptr;
  void *msgid_descr = parser->parse (base, false, nullptr, &invalid_reason);
  if (msgid_descr == nullptr)
    {
      /* The extractor reports invalid msgids; there is nothing to compare.  */
      free (invalid_reason);
      return 0;
    }
  int seen_errors = 0;
  form_iterator forms (msgstr, msgstr_len);
  bool has_plural_translations = false;
  if (msgid_plural != nullptr)
    {
      size_t first = strnlen (msgstr, msgstr_len);
      // True when bytes follow the first form's NUL. "a\0b\0" has length 4 and 1 + 1 < 4, so there
      // are several forms; "a\0" has length 2 and just one.
      has_plural_translations = first + 1 < msgstr_len;
    }
  unsigned long j = 0;
  // J also advances over the empty forms skipped below, so it stays the index used in msgstr[J]
  // and in the distribution.
  for (const char *form; (form = forms.next ()) != nullptr; j++)
    {
      if (form[0] == '\0')
        continue;   /* untranslated form */
      char buf[40];
      const char *pretty_msgstr = "msgstr";
      if (msgid_plural != nullptr)
        {
          snprintf (buf, sizeof buf, "msgstr[%lu]", j);
          pretty_msgstr = buf;
        }
      // Omitted directives are tolerated only in a rare form of a message with several forms, such
      // as "one file" for "%d files". A sole form has to serve all counts and is checked strictly.
      bool strict = !(msgid_plural != nullptr && has_plural_translations
                      && form_is_rare (distribution, range, j));
      void *msgstr_descr = parser->parse (form, true, nullptr, &invalid_reason);
      if (msgstr_descr != nullptr)
        {
          if (parser->check (msgid_descr, msgstr_descr, strict, error_logger, error_logger_data,
                             pretty_msgid, pretty_msgstr))
            seen_errors++;
          parser->free (msgstr_descr);
        }
      else
        {
          // Without a logger the invalid form is still counted.
          if (error_logger)
            error_logger (error_logger_data,
                          _("'%s' is not a valid %s format string, unlike '%s'. Reason: %s"),
                          pretty_msgstr, format_language_pretty[i], pretty_msgid, invalid_reason);
          free (invalid_reason);
          seen_errors++;
        }
    }
  parser->free (msgid_descr);
  return seen_errors;
}

// Runs the check for each language the message may be in. A message possible in two languages is
// compared in both, and the error counts add up.
int
check_msgid_msgstr_format (const char *msgid, const char *msgid_plural,
                           const char *msgstr, size_t msgstr_len,
                           const format_status is_format[NFORMATS],
                           argument_range range, const plural_distribution *distribution,
                           formatstring_error_logger_t *error_logger, void *error_logger_data)
{
  int seen_errors = 0;
  for (size_t i = 0; i < NFORMATS; i++)
    if (possible_format_p (is_format[i]))
      seen_errors += check_msgid_msgstr_format_i (msgid, msgid_plural, msgstr, msgstr_len, i,
                                                  range, distribution, error_logger,
                                                  error_logger_data);
  return seen_errors;
}

namespace {

/* The header fields a translated catalog needs, and the text each starts
   with in a template (none: no placeholder).  */
struct header_field
{
  const char *name;
  const char *placeholder;
  bool required;
};

// The order here is the order of the reports. A field that is not required draws an uncounted
// warning; a placeholder of none means that only presence is checked, and an empty one that an
// empty value is the initial one.
const header_field header_fields[] = {
  { "Project-Id-Version", "PACKAGE VERSION", true },
  { "PO-Revision-Date", "YEAR-MO-DA", true },
  { "Last-Translator", "FULL NAME", true },
  { "Language-Team", "LANGUAGE", true },
  { "MIME-Version", nullptr, true },
  { "Content-Type", "text/plain; charset=CHARSET", true },
  { "Content-Transfer-Encoding", "ENCODING", true },
  { "Language", "", false }
};

// Looks up each known field in the header's msgstr and reports it when absent, not at the start of
// a line, or still holding its template text. Returns the number of problems with required fields.
int
check_header_entry (const message *mp, const filepos *pos)
{
  int seen_errors = 0;
  const char *msgstr = mp->msgstr;
  for (const header_field &field : header_fields)
    {
      // The colon belongs to the key; without it "Language" would also match the line
      // "Language-Team: ...".
      std::string key = std::string (field.name) + ":";
      /* The field at the start of a line.  */
      const char *found = nullptr;
      for (const char *line = msgstr; line != nullptr && *line != '\0';)
        {
          if (strncmp (line, key.c_str (), key.size ()) == 0)
            {
              found = line;
              break;
            }
          const char *nl = strchr (line, '\n');
          line = nl != nullptr ? nl + 1 : nullptr;
        }
      int severity = field.required ? PO_SEVERITY_ERROR : PO_SEVERITY_WARNING;
      if (found == nullptr)
        {
          char *text;
          // The field is not at the start of a line; finding its key elsewhere in the text tells a
          // misplaced field from a missing one.
          if (strstr (msgstr, key.c_str ()) != nullptr)
            text = xasprintf (_("header field '%s' should start at beginning of line"), field.name);
          else
            text = xasprintf (_("header field '%s' missing in header"), field.name);
          report (severity, mp, pos, text);
          free (text);
          if (field.required)
            seen_errors++;
          continue;
        }
      if (field.placeholder == nullptr)
        continue;
      const char *value = found + key.size ();
      while (*value == ' ' || *value == '\t')
        value++;
      // The value ends at its own line, with blanks trimmed from both ends, so a field holding
      // nothing but blanks counts as empty.
      size_t value_len = strcspn (value, "\n");
      while (value_len > 0 && (value[value_len - 1] == ' ' || value[value_len - 1] == '\t'))
        value_len--;
      size_t plen = strlen (field.placeholder);
      // A placeholder matches as a prefix: "YEAR-MO-DA HO:MI+ZONE" is caught by its first 10
      // bytes. The length test keeps memcmp inside the value. An empty placeholder needs its own
      // case, as it would be a prefix of any value.
      bool is_placeholder = (plen == 0 ? value_len == 0
                             : value_len >= plen && memcmp (value, field.placeholder, plen) == 0);
      if (is_placeholder)
        {
          char *text = xasprintf (_("header field '%s' still has the initial default value"),
                                  field.name);
          report (severity, mp, pos, text);
          free (text);
          if (field.required)
            seen_errors++;
        }
    }
  return seen_errors;
}

/* Occurrences of the accelerator mark in S; a doubled mark is a literal
   one, and a mark before a blank or at the end marks nothing.  */
unsigned int
count_accelerators (const char *s, char mark)
{
  unsigned int count = 0;
  // In "&&&File" the first two marks form a literal one and p moves to the second; the search
  // resumes at the third, which precedes 'F' and counts, so the result is 1.
  for (const char *p = strchr (s, mark); p != nullptr; p = strchr (p + 1, mark))
    {
      if (p[1] == mark)
        p++;
      else if (p[1] != '\0' && p[1] != ' ' && p[1] != '\t' && p[1] != '\n')
        count++;
    }
  return count;
}

bool
begins_with_newline (const char *s)
{
  return s[0] == '\n';
}

bool
ends_with_newline (const char *s)
{
  size_t n = strlen (s);
  // The length test keeps the empty string from being read before its start.
  return n > 0 && s[n - 1] == '\n';
}

// Two passes, first for a leading and then for a trailing newline. The msgid sets what is
// expected, and msgid_plural and each non-empty form must agree with it. Returns the number of
// disagreements, so one string can count twice.
int
check_newlines (const message *mp, const filepos *pos)
{
  int seen_errors = 0;
  const char *msgid = mp->msgid;
  for (int which = 0; which < 2; which++)
    {
      bool (*test) (const char *) = which == 0 ? begins_with_newline : ends_with_newline;
      bool expected = test (msgid);
      if (mp->msgid_plural != nullptr)
        {
          if (test (mp->msgid_plural) != expected)
            {
              report_error (mp, pos, which == 0
                            ? _("'msgid' and 'msgid_plural' entries do not both begin with '\\n'")
                            : _("'msgid' and 'msgid_plural' entries do not both end with '\\n'"));
              seen_errors++;
            }
          form_iterator forms (mp->msgstr, mp->msgstr_len);
          unsigned long j = 0;
          for (const char *form; (form = forms.next ()) != nullptr; j++)
            if (form[0] != '\0' && test (form) != expected)
              {
                report_errorf (mp, pos, which == 0
                               ? _("'msgid' and 'msgstr[%lu]' entries do not both begin with '\\n'")
                               : _("'msgid' and 'msgstr[%lu]' entries do not both end with '\\n'"),
                               j);
                seen_errors++;
              }
        }
      else if (mp->msgstr[0] != '\0' && test (mp->msgstr) != expected)
        {
          report_error (mp, pos, which == 0
                        ? _("'msgid' and 'msgstr' entries do not both begin with '\\n'")
                        : _("'msgid' and 'msgstr' entries do not both end with '\\n'"));
          seen_errors++;
        }
    }
  return seen_errors;
}

// Applies only when the msgid has exactly one mark. With none there is nothing to keep, and with
// several it is unclear which one is the accelerator. Each non-empty form must then have exactly
// one too.
int
check_accelerator_marks (const message *mp, const filepos *pos, char mark)
{
  if (count_accelerators (mp->msgid, mark) != 1)
    return 0;
  int seen_errors = 0;
  form_iterator forms (mp->msgstr, mp->msgstr_len);
  for (const char *form; (form = forms.next ()) != nullptr;)
    {
      if (form[0] == '\0')
        continue;
      unsigned int n = count_accelerators (form, mark);
      if (n == 0)
        {
          report_errorf (mp, pos, _("msgstr lacks the keyboard accelerator mark '%c'"), mark);
          seen_errors++;
        }
      else if (n > 1)
        {
          report_errorf (mp, pos, _("msgstr has too many keyboard accelerator marks '%c'"), mark);
          seen_errors++;
        }
    }
  return seen_errors;
}

}

// Runs the chosen checks on one message and returns the number of errors. DISTRIBUTION matters
// only to the format check, where none makes it strict for all forms.
int
check_message (const message *mp, const filepos *msgid_pos,
               int check_newlines_p, int check_format_strings,
               const plural_distribution *distribution,
               int check_header, int check_compatibility,
               int check_accelerators, char accelerator_char)
{
  // The header entry has an empty msgid and fields instead of a translation, so the checks that
  // compare the two do not apply to it.
  if (is_header (mp))
    return check_header ? check_header_entry (mp, msgid_pos) : 0;
  int seen_errors = 0;
  if (check_compatibility)
    {
      if (mp->msgctxt != nullptr)
        {
          report_error (mp, msgid_pos, _("message context is a BRENX voxlate extension"));
          seen_errors++;
        }
      if (mp->msgid_plural != nullptr)
        {
          report_error (mp, msgid_pos, _("plural handling is a BRENX voxlate extension"));
          seen_errors++;
        }
    }
  if (check_newlines_p)
    seen_errors += check_newlines (mp, msgid_pos);
  if (check_format_strings)
    {
      logger_place place { mp, msgid_pos };
      seen_errors += check_msgid_msgstr_format (mp->msgid, mp->msgid_plural, mp->msgstr,
                                                mp->msgstr_len, mp->format_flags, mp->range,
                                                distribution, formatstring_error_logger, &place);
    }
  if (check_accelerators)
    seen_errors += check_accelerator_marks (mp, msgid_pos, accelerator_char);
  return seen_errors;
}

namespace {

// Decides which messages take part, for the plural checks and the message checks alike. Obsolete
// ones never do. A fuzzy header stays in even when fuzzy messages are ignored, so its fields are
// still checked.
bool
considered (const message *mp, int ignore_untranslated, int ignore_fuzzy)
{
  return !mp->obsolete
         && !(ignore_untranslated && mp->msgstr[0] == '\0')
         && !(ignore_fuzzy && mp->fuzzy && !is_header (mp));
}

/* Number of forms of a translation.  */
unsigned long
form_count (const message *mp)
{
  // Empty forms count as well: "\0\0" has two forms, a record of length 0 has none.
  form_iterator forms (mp->msgstr, mp->msgstr_len);
  unsigned long n = 0;
  while (forms.next () != nullptr)
    n++;
  return n;
}

/* The text after "NAME=" in LINE, where NAME starts the line or follows a
   blank or ';'; none when absent.  */
const char *
find_setting (const std::string &line, const char *name)
{
  size_t len = strlen (name);
  // In " nplurals=2; plural=n != 1;" a search for "plural" first hits offset 2, inside "nplurals",
  // and rejects it because 'n' precedes it. The next hit follows a blank and is taken.
  for (size_t at = line.find (name); at != std::string::npos; at = line.find (name, at + 1))
    {
      if (at > 0 && line[at - 1] != ' ' && line[at - 1] != '\t' && line[at - 1] != ';')
        continue;
      size_t q = at + len;
      while (q < line.size () && (line[q] == ' ' || line[q] == '\t'))
        q++;
      // The result points into LINE, which must stay alive and unchanged while it is used.
      if (q < line.size () && line[q] == '=')
        return line.c_str () + q + 1;
    }
  return nullptr;
}

const char *
skip_blanks (const char *p)
{
  while (*p == ' ' || *p == '\t')
    p++;
  return p;
}

/* The plural checks: the header's Plural-Forms against the plural
   messages.  Fills *DISTRIBUTION (its expression then belongs to the
   caller, who frees it with free_plural_expression).  */
int
check_plural (message_list *mlp, int ignore_untranslated, int ignore_fuzzy,
              plural_distribution *distribution)
{
  // Needed only when Plural-Forms is missing, which matters just for catalogs that have plural
  // messages.
  const message *first_plural = nullptr;
  for (size_t k = 0; k < mlp->nitems; k++)
    {
      const message *mp = mlp->item[k];
      if (considered (mp, ignore_untranslated, ignore_fuzzy) && mp->msgid_plural != nullptr)
        {
          first_plural = mp;
          break;
        }
    }

  const message *header = message_list_search (mlp, nullptr, "");
  // An obsolete header is treated as no header.
  if (header != nullptr && header->obsolete)
    header = nullptr;
  const filepos *hpos = header != nullptr ? &header->position : nullptr;

  /* The Plural-Forms line.  */
  bool have_field = false;
  std::string line;
  if (header != nullptr)
    for (const char *l = header->msgstr; l != nullptr && *l != '\0';)
      {
        const char *nl = strchr (l, '\n');
        if (strncmp (l, "Plural-Forms:", 13) == 0)
          {
            have_field = true;
            line.assign (l + 13, nl != nullptr ? nl : l + strlen (l));
            break;
          }
        l = nl != nullptr ? nl + 1 : nullptr;
      }

  if (!have_field)
    {
      /* The runtime's default rule then applies.  */
      check_plural_eval (&germanic_plural, 2, header, distribution);
      // With a header the missing field is an error at the header. Without one it is just a
      // warning, placed at the first plural message and not counted.
      if (first_plural != nullptr)
        {
          const char *text = _("message catalog has plural form translations, but lacks a header entry with \"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\"");
          if (header != nullptr)
            {
              report_error (header, hpos, text);
              return 1;
            }
          report (PO_SEVERITY_WARNING, first_plural, &first_plural->position, text);
        }
      return 0;
    }

  const char *np = find_setting (line, "nplurals");
  const char *pp = find_setting (line, "plural");
  if (np == nullptr || pp == nullptr)
    {
      // When both settings are missing, only nplurals is reported.
      report_error (header, hpos, np == nullptr
                    ? _("the header's Plural-Forms field lacks 'nplurals='")
                    : _("the header's Plural-Forms field lacks 'plural='"));
      return 1;
    }
  np = skip_blanks (np);
  // Must come before the digits are read, or the untouched template would be reported as an
  // invalid number.
  if (strncmp (np, "INTEGER", 7) == 0)
    {
      report_error (header, hpos, _("header field 'Plural-Forms' still has the initial default value"));
      return 1;
    }
  unsigned long nplurals = 0;
  bool valid = *np >= '0' && *np <= '9';
  for (; valid && *np >= '0' && *np <= '9'; np++)
    {
      unsigned long d = *np - '0';
      // Tests for overflow before multiplying. With a 64-bit long, 1844674407370955161 followed by
      // 5 just fits, since (max - 5) / 10 is that same number; followed by 6 the bound is one
      // lower and the value is refused.
      if (nplurals > (~0UL - d) / 10)
        valid = false;
      else
        nplurals = nplurals * 10 + d;
    }
  np = skip_blanks (np);
  // Only a ';' or the end of the line may follow the number, so "2 x" is refused, as is zero.
  if (!valid || nplurals == 0 || (*np != ';' && *np != '\0'))
    {
      report_error (header, hpos, _("invalid nplurals value"));
      return 1;
    }
  // The formula runs to the next ';' or to the end of the line, so a missing final ';' is
  // accepted.
  std::string formula (pp, strcspn (pp, ";"));
  expression *expr = parse_plural_expression (formula.c_str ());
  if (expr == nullptr)
    {
      report_error (header, hpos, _("invalid plural expression"));
      return 1;
    }
  int seen_errors = check_plural_eval (expr, nplurals, header, distribution);
  if (seen_errors > 0)
    {
      // The failed evaluation did not store the expression in DISTRIBUTION, so it is released
      // here. After a success it must stay, as the format checks still evaluate it.
      free_plural_expression (expr);
      return seen_errors;
    }
  for (size_t k = 0; k < mlp->nitems; k++)
    {
      const message *mp = mlp->item[k];
      if (!considered (mp, ignore_untranslated, ignore_fuzzy) || mp->msgid_plural == nullptr)
        continue;
      unsigned long n = form_count (mp);
      // Compares exactly: too many forms are as wrong as too few. Each such message adds one
      // error.
      if (n != nplurals)
        {
          report_errorf (mp, &mp->position,
                         _("this message has %lu plural forms, but the header's nplurals is %lu"),
                         n, nplurals);
          seen_errors++;
        }
    }
  return seen_errors;
}

}

// Checks a whole list and returns the total number of errors. Messages left out by the two ignore
// flags, and obsolete ones, are passed over.
int
check_message_list (message_list *mlp,
                    int ignore_untranslated_messages, int ignore_fuzzy_messages,
                    int check_newlines_p, int check_format_strings, int check_header,
                    int check_compatibility, int check_accelerators, char accelerator_char)
{
  int seen_errors = 0;
  // Starts out empty, and stays so when check_plural is not run or fails on the field; the format
  // checks are then strict for all forms.
  plural_distribution distribution {};
  // The Plural-Forms checks belong to the format checks and must run before the loop, which reads
  // the distribution they fill.
  if (check_format_strings)
    seen_errors += check_plural (mlp, ignore_untranslated_messages, ignore_fuzzy_messages,
                                 &distribution);
  for (size_t k = 0; k < mlp->nitems; k++)
    {
      const message *mp = mlp->item[k];
      if (considered (mp, ignore_untranslated_messages, ignore_fuzzy_messages))
        seen_errors += check_message (mp, &mp->position, check_newlines_p, check_format_strings,
                                      &distribution, check_header, check_compatibility,
                                      check_accelerators, accelerator_char);
    }
  // The table that check_plural_eval allocated, or none, which free accepts.
  free (distribution.often);
  free_plural_expression (distribution.expr);
  return seen_errors;
}
