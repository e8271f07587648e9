/* Reading and rewriting header fields, and the header date format.  */
#include "catalog/header-fields.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

/* The line of HEADER that holds field NAME: offsets of the value's start
   and end (before its newline, or at the end of the text).  */
struct field_place
{
  bool found;
  size_t line_start;
  size_t value_start;
  size_t value_end;
};

field_place
find_field (std::string_view header, std::string_view name)
{
  size_t pos = 0;
  while (pos < header.size ())
    {
      size_t eol = header.find ('\n', pos);
      if (eol == std::string_view::npos)
        eol = header.size ();
      std::string_view line = header.substr (pos, eol - pos);
      if (line.size () > name.size () && line.substr (0, name.size ()) == name
          && line[name.size ()] == ':')
        {
          size_t v = pos + name.size () + 1;
          if (v < eol && header[v] == ' ')
            v++;
          return { true, pos, v, eol };
        }
      pos = eol + 1;
    }
  return { false, 0, 0, 0 };
}

/* The usual order of header fields, used to place a missing one.  */
const char *const standard_fields[] = {
  "Project-Id-Version", "Report-Msgid-Bugs-To", "POT-Creation-Date",
  "PO-Revision-Date", "Last-Translator", "Language-Team", "Language",
  "MIME-Version", "Content-Type", "Content-Transfer-Encoding", "Plural-Forms"
};
constexpr size_t n_standard_fields = sizeof standard_fields / sizeof standard_fields[0];

/* Index of NAME in the usual order, or n_standard_fields.  */
size_t
standard_index (std::string_view name)
{
  for (size_t i = 0; i < n_standard_fields; i++)
    if (name == standard_fields[i])
      return i;
  return n_standard_fields;
}

/* Where a line for standard field INDEX goes: before the first line whose
   field comes later in the usual order; npos when none does.  */
size_t
insertion_point (std::string_view header, size_t index)
{
  size_t pos = 0;
  while (pos < header.size ())
    {
      size_t eol = header.find ('\n', pos);
      if (eol == std::string_view::npos)
        eol = header.size ();
      std::string_view line = header.substr (pos, eol - pos);
      size_t colon = line.find (':');
      if (colon != std::string_view::npos && standard_index (line.substr (0, colon)) > index
          && standard_index (line.substr (0, colon)) < n_standard_fields)
        return pos;
      pos = eol + 1;
    }
  return std::string_view::npos;
}

char *
to_cstring (const std::string &s)
{
  return static_cast<char *> (xmemdup (s.c_str (), s.size () + 1));
}

} // namespace

char *
header_get_field (const char *header, const char *name)
{
  std::string_view h (header);
  field_place p = find_field (h, name);
  if (!p.found)
    return nullptr;
  return xstrndup (header + p.value_start, p.value_end - p.value_start);
}

char *
header_put_field (const char *header, const char *name, const char *value)
{
  std::string_view h (header);
  field_place p = find_field (h, name);
  std::string r;
  if (p.found)
    {
      r.append (h.substr (0, p.value_start));
      r.append (value);
      if (p.value_end == h.size ())
        r.push_back ('\n');
      r.append (h.substr (p.value_end));
    }
  else
    {
      r.append (h);
      if (!h.empty () && h.back () != '\n')
        r.push_back ('\n');
      r.append (name).append (": ").append (value).push_back ('\n');
    }
  return to_cstring (r);
}

char *
header_replace_charset (const char *header, const char *charset)
{
  const char *p = strstr (header, "charset=");
  if (p == nullptr)
    return xstrdup (header);
  p += strlen ("charset=");
  size_t len = strcspn (p, " \t\n");
  std::string r (header, p - header);
  r.append (charset).append (p + len);
  return to_cstring (r);
}

void
msgdomain_list_set_header_field (msgdomain_list *mdlp, const char *field, const char *value)
{
  std::string name (field);
  if (!name.empty () && name.back () == ':')
    name.pop_back ();
  size_t index = standard_index (name);
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          message *mp = mlp->item[j];
          if (!is_header (mp) || mp->obsolete)
            continue;
          std::string_view h (mp->msgstr);
          std::string r;
          size_t at;
          if (!find_field (h, name).found && index < n_standard_fields
              && (at = insertion_point (h, index)) != std::string_view::npos)
            {
              r.append (h.substr (0, at));
              r.append (name).append (": ").append (value).push_back ('\n');
              r.append (h.substr (at));
            }
          else
            {
              char *t = header_put_field (mp->msgstr, name.c_str (), value);
              r = t;
              free (t);
            }
          /* Further plural-like forms after the first NUL are dropped: a
             header has one translation.  */
          message_free_string (mp, mp->msgstr);
          mp->msgstr = to_cstring (r);
          mp->msgstr_len = r.size () + 1;
        }
    }
}

char *
po_strftime (const time_t *tp)
{
  struct tm local;
  struct tm utc;
  localtime_r (tp, &local);
  gmtime_r (tp, &utc);
  /* The offset in minutes: the two broken-down times differ by at most a
     day, which the year and day of year tell apart.  */
  long day_diff = 0;
  if (local.tm_year != utc.tm_year)
    day_diff = local.tm_year < utc.tm_year ? -1 : 1;
  else
    day_diff = local.tm_yday - utc.tm_yday;
  long offset = day_diff * 24 * 60 + (local.tm_hour - utc.tm_hour) * 60
                + (local.tm_min - utc.tm_min);
  char sign = offset < 0 ? '-' : '+';
  long a = offset < 0 ? -offset : offset;
  return xasprintf ("%04d-%02d-%02d %02d:%02d%c%02ld%02ld", local.tm_year + 1900,
                    local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    sign, a / 60, a % 60);
}
