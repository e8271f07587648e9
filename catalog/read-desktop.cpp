/* The desktop entry file parser, the escaping of values and the table of
   translatable keys.  A line is a group header when it is exactly "[NAME]",
   a comment when it starts with '#', a pair when it is KEY, an optional
   [LOCALE], optional blanks, '=', optional blanks and the value; every
   other line is handed over as text, so that a writer copying the
   handlers' input reproduces it unchanged.  */
#include "catalog/read-desktop.h"

#include "support/error.h"
#include "support/getline.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

desktop_reader *
desktop_reader_alloc (const desktop_reader_class *methods)
{
  desktop_reader *reader = static_cast<desktop_reader *> (xzalloc (methods->size));
  reader->methods = methods;
  if (methods->constructor != nullptr)
    methods->constructor (reader);
  return reader;
}

void
desktop_reader_free (desktop_reader *reader)
{
  if (reader->methods->destructor != nullptr)
    reader->methods->destructor (reader);
  free (reader);
}

namespace {

bool
is_key_char (unsigned char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
         || c == '-';
}

/* The group name of LINE when it is a group header, else none.  The
   name is non-empty and holds no bracket and no control character.  */
bool
parse_group (const std::string &line, std::string *group)
{
  size_t n = line.size ();
  if (n < 3 || line[0] != '[' || line[n - 1] != ']')
    return false;
  for (size_t i = 1; i + 1 < n; i++)
    {
      unsigned char c = line[i];
      if (c == '[' || c == ']' || c < 0x20 || c == 0x7F)
        return false;
    }
  *group = line.substr (1, n - 2);
  return true;
}

/* Splits LINE when it is a pair.  */
bool
parse_pair (const std::string &line, std::string *key, std::string *locale,
            bool *has_locale, std::string *value)
{
  size_t i = 0, n = line.size ();
  while (i < n && is_key_char (line[i]))
    i++;
  if (i == 0)
    return false;
  *key = line.substr (0, i);
  *has_locale = false;
  if (i < n && line[i] == '[')
    {
      size_t start = ++i;
      while (i < n && line[i] != ']')
        {
          unsigned char c = line[i];
          if (c == '[' || c == '=' || c < 0x20 || c == 0x7F)
            return false;
          i++;
        }
      if (i == n || i == start)
        return false;
      *locale = line.substr (start, i - start);
      *has_locale = true;
      i++;
    }
  while (i < n && (line[i] == ' ' || line[i] == '\t'))
    i++;
  if (i == n || line[i] != '=')
    return false;
  i++;
  while (i < n && (line[i] == ' ' || line[i] == '\t'))
    i++;
  *value = line.substr (i);
  return true;
}

}

void
desktop_parse (desktop_reader *reader, FILE *fp, const char *real_filename,
               const char *logical_filename)
{
  const desktop_reader_class *m = reader->methods;
  char *buf = nullptr;
  size_t bufsize = 0;
  size_t line_number = 0;
  for (;;)
    {
      ssize_t len = rpl_getline (&buf, &bufsize, fp);
      if (len < 0)
        break;
      line_number++;
      if (len > 0 && buf[len - 1] == '\n')
        len--;
      /* Files written on other systems end their lines with CR LF; the CR
         would otherwise end up in every value and break group headers.  */
      if (len > 0 && buf[len - 1] == '\r')
        len--;
      size_t start = 0;
      /* A byte-order mark some editors put before the first line.  */
      if (line_number == 1 && len >= 3 && memcmp (buf, "\xEF\xBB\xBF", 3) == 0)
        start = 3;
      if (memchr (buf, '\0', len) != nullptr)
        {
          /* A message about a place in the file: no program name.  */
          error_with_progname = false;
          error_at_line (EXIT_FAILURE, 0, logical_filename, line_number,
                         _("invalid NUL byte in desktop entry line"));
        }
      std::string line (buf + start, len - start);

      std::string group, key, locale, value;
      bool has_locale;
      if (!line.empty () && line[0] == '#')
        {
          if (m->handle_comment)
            m->handle_comment (reader, line.c_str () + 1);
        }
      else if (!line.empty () && line[0] == '[' && parse_group (line, &group))
        {
          if (m->handle_group)
            m->handle_group (reader, group.c_str ());
        }
      else if (parse_pair (line, &key, &locale, &has_locale, &value))
        {
          if (m->handle_pair)
            {
              filepos pos = { logical_filename, line_number };
              m->handle_pair (reader, &pos, key.c_str (),
                              has_locale ? locale.c_str () : nullptr, value.c_str ());
            }
        }
      else if (m->handle_text)
        m->handle_text (reader, line.c_str ());
    }
  int err = errno;
  bool failed = ferror (fp);
  free (buf);
  if (failed)
    error (EXIT_FAILURE, err, _("error while reading \"%s\""), real_filename);
}

char *
desktop_unescape_string (const char *s, bool is_list)
{
  std::string out;
  for (const char *p = s; *p != '\0'; p++)
    {
      if (*p != '\\' || p[1] == '\0')
        {
          out += *p;
          continue;
        }
      switch (p[1])
        {
        case 's': out += ' '; p++; break;
        case 'n': out += '\n'; p++; break;
        case 't': out += '\t'; p++; break;
        case 'r': out += '\r'; p++; break;
        case '\\': out += '\\'; p++; break;
        case ';':
          /* Outside a list there is no separator to tell it from.  */
          if (!is_list)
            {
              out += ';';
              p++;
              break;
            }
          [[fallthrough]];
        default:
          /* Not an escape: kept as it is.  */
          out += '\\';
          out += p[1];
          p++;
          break;
        }
    }
  return xstrdup (out.c_str ());
}

char *
desktop_escape_string (const char *s, bool is_list)
{
  std::string out;
  for (const char *p = s; *p != '\0'; p++)
    switch (*p)
      {
      case ' ':
        out += p == s ? "\\s" : " ";
        break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\\':
        if (is_list && p[1] == ';')
          {
            out += "\\;";
            p++;
          }
        else
          out += "\\\\";
        break;
      default:
        out += *p;
        break;
      }
  return xstrdup (out.c_str ());
}

void
desktop_add_keyword (hash_table *keywords, const char *keyword, bool is_list)
{
  hash_set_value (keywords, keyword, strlen (keyword),
                  is_list ? reinterpret_cast<void *> (uintptr_t (1)) : nullptr);
}

void
desktop_add_default_keywords (hash_table *keywords)
{
  desktop_add_keyword (keywords, "Name", false);
  desktop_add_keyword (keywords, "GenericName", false);
  desktop_add_keyword (keywords, "Comment", false);
  desktop_add_keyword (keywords, "Keywords", true);
}

bool
desktop_keyword_lookup (const hash_table *keywords, const char *key, bool *is_list)
{
  void *value;
  if (hash_find_entry (keywords, key, strlen (key), &value) != 0)
    return false;
  *is_list = value != nullptr;
  return true;
}
