/* Helpers of the format-string tests: parse a string in one language, or
   compare a msgid with a translation, and see the outcome as text.  */
#ifndef VOX_TESTS_FORMAT_TEST_UTIL_H
#define VOX_TESTS_FORMAT_TEST_UTIL_H

#include "catalog/format.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

/* "N" for a valid string with N directives, else "invalid: REASON".  */
inline std::string
parse_outcome (format_type type, const char *s, bool translated = false)
{
  formatstring_parser *parser = formatstring_parsers[type];
  char *reason = nullptr;
  size_t len = strlen (s);
  char *fdi = static_cast<char *> (calloc (len + 1, 1));
  void *d = parser->parse (s, translated, fdi, &reason);
  free (fdi);
  if (d == nullptr)
    {
      std::string r = std::string ("invalid: ") + (reason != nullptr ? reason : "(no reason)");
      free (reason);
      return r;
    }
  std::string r = std::to_string (parser->get_number_of_directives (d));
  parser->free (d);
  return r;
}

inline void
collect_logger (void *data, const char *format, ...)
{
  va_list args;
  va_start (args, format);
  char buf[1000];
  vsnprintf (buf, sizeof buf, format, args);
  va_end (args);
  std::string *out = static_cast<std::string *> (data);
  if (!out->empty ())
    *out += "\n";
  *out += buf;
}

/* "" when the translation passes, else the diagnostic; "unparsable" when
   either string is not valid.  */
inline std::string
check_outcome (format_type type, const char *msgid, const char *msgstr, bool equality = true)
{
  formatstring_parser *parser = formatstring_parsers[type];
  char *reason = nullptr;
  void *a = parser->parse (msgid, false, nullptr, &reason);
  if (a == nullptr)
    {
      free (reason);
      return "unparsable msgid";
    }
  void *b = parser->parse (msgstr, true, nullptr, &reason);
  if (b == nullptr)
    {
      free (reason);
      parser->free (a);
      return "unparsable msgstr";
    }
  std::string out;
  bool bad = parser->check (a, b, equality, collect_logger, &out, "msgid", "msgstr");
  parser->free (a);
  parser->free (b);
  if (bad && out.empty ())
    out = "(mismatch without diagnostic)";
  if (!bad && !out.empty ())
    out = "(diagnostic without mismatch) " + out;
  return out;
}

#endif
