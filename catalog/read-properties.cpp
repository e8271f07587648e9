/* The Java properties parser.  The file is split into logical lines (a
   line whose end is an odd number of backslashes continues on the next
   one, whose leading blanks are dropped); each is a comment, a blank line
   or an entry.  */
#include "catalog/read-properties.h"
#include "catalog/syntax-text.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Line ends are not blanks here: next_line cuts the newline, and one carriage return before it,
// before this test is applied.
bool
is_blank (char c)
{
  return c == ' ' || c == '\t' || c == '\f';
}

/* Decodes the text of one key or value, from RAW[*I] up to (not
   including) a terminator when KEY (an unescaped blank, '=' or ':'), else
   to the end.  */
std::string
decode (std::string_view raw, size_t *i, bool key, const filepos *pos)
{
  std::string out;
  unsigned int pending_high = 0;
  auto flush_high = [&] () {
    if (pending_high)
      syntax_append_utf8 (out, 0xFFFD);
    pending_high = 0;
  };
  size_t p = *i;
  while (p < raw.size ())
    {
      char c = raw[p];
      // Only an unescaped separator ends the key, since the backslash branch below consumes the
      // character after it: the key in "a\:b=c" is "a:b". The separator itself is left for the
      // caller.
      if (key && (is_blank (c) || c == '=' || c == ':'))
        break;
      if (c != '\\')
        {
          flush_high ();
          out.push_back (c);
          p++;
          continue;
        }
      p++;
      // A backslash with nothing after it adds nothing to the result.
      if (p >= raw.size ())
        break;
      c = raw[p++];
      if (c == 'u')
        {
          unsigned int uc = 0;
          int digits = 0;
          while (digits < 4 && p < raw.size () && c_hex_value (raw[p]) >= 0)
            uc = uc * 16 + c_hex_value (raw[p++]), digits++;
          // The digits read so far are consumed and give no output; decoding goes on at the first
          // character that is not a hexadecimal digit.
          if (digits < 4)
            {
              po_gram_error_at_line (pos, _("invalid Unicode escape: \\u needs four hexadecimal digits"));
              continue;
            }
          if (uc >= 0xDC00 && uc < 0xE000 && pending_high)
            {
              syntax_append_utf8 (out, 0x10000 + ((pending_high - 0xD800) << 10) + (uc - 0xDC00));
              pending_high = 0;
              continue;
            }
          flush_high ();
          // A low surrogate with no high one before it takes the else branch, where
          // syntax_append_utf8 replaces it by U+FFFD.
          if (uc >= 0xD800 && uc < 0xDC00)
            pending_high = uc;
          else
            syntax_append_utf8 (out, uc);
          continue;
        }
      flush_high ();
      switch (c)
        {
        case 't': out.push_back ('\t'); break;
        case 'n': out.push_back ('\n'); break;
        case 'r': out.push_back ('\r'); break;
        case 'f': out.push_back ('\f'); break;
        // Any other escaped character stands for itself, which covers the backslash, '=', ':', '#'
        // and an escaped blank.
        default: out.push_back (c); break;
        }
    }
  flush_high ();
  *i = p;
  return out;
}

void
parse_properties (catalog_reader *reader, FILE *fp, const char *real_filename,
                  const char *logical_filename)
{
  std::string data = syntax_read_stream (fp, real_filename);
  // The byte-order mark must go first, or it would become part of the first key.
  if (data.compare (0, 3, "\xEF\xBB\xBF") == 0)
    data.erase (0, 3);
  if (!syntax_is_valid_utf8 (data))
    data = syntax_latin1_to_utf8 (data);
  if (syntax_has_nul_byte (data, logical_filename))
    return;
  std::string_view text (data);

  size_t pos = 0;
  size_t line = 1;
  /* The physical line at POS, without its end of line; advances POS past
     it and counts it.  */
  auto next_line = [&] () {
    size_t eol = text.find ('\n', pos);
    size_t end = eol == std::string_view::npos ? text.size () : eol;
    std::string_view l = text.substr (pos, end - pos);
    if (!l.empty () && l.back () == '\r')
      l.remove_suffix (1);
    pos = eol == std::string_view::npos ? text.size () : eol + 1;
    line++;
    return l;
  };

  while (pos < text.size ())
    {
      // next_line moves the counter on, so the number is saved first; an entry spread over several
      // lines is reported at its first one.
      size_t start_line = line;
      std::string_view l = next_line ();
      size_t b = 0;
      while (b < l.size () && is_blank (l[b]))
        b++;
      if (b == l.size ())
        continue;
      gram_pos.file_name = logical_filename;
      gram_pos.line_number = start_line;
      if (l[b] == '#' || l[b] == '!')
        {
          std::string comment (l.substr (b + 1));
          catalog_reader_seen_generic_comment (reader, comment.c_str ());
          continue;
        }
      /* Join the continuation lines.  */
      std::string raw (l.substr (b));
      for (;;)
        {
          // An even run of backslashes is made of escaped backslashes and ends the entry; in an
          // odd run the last one joins the lines. Two at the end stop here, three drop one and
          // continue. The count is repeated after each join, as the added line may continue too.
          size_t backslashes = 0;
          while (backslashes < raw.size () && raw[raw.size () - 1 - backslashes] == '\\')
            backslashes++;
          // On the last line of the file there is nothing to join, so a final odd backslash stays
          // in and decode drops it.
          if (backslashes % 2 == 0 || pos >= text.size ())
            break;
          raw.pop_back ();
          std::string_view cont = next_line ();
          size_t c = 0;
          while (c < cont.size () && is_blank (cont[c]))
            c++;
          raw.append (cont.substr (c));
        }
      filepos where = { logical_filename, start_line };
      size_t i = 0;
      std::string key = decode (raw, &i, true, &where);
      // At most one '=' or ':' is taken, with blanks allowed on both sides. "a = b" and "a b" both
      // give the value "b", while "a==b" gives "=b". A key alone on its line gets an empty value.
      while (i < raw.size () && is_blank (raw[i]))
        i++;
      if (i < raw.size () && (raw[i] == '=' || raw[i] == ':'))
        i++;
      while (i < raw.size () && is_blank (raw[i]))
        i++;
      std::string value = decode (raw, &i, false, &where);
      char *msgid = xstrdup (key.c_str ());
      char *msgstr = xstrdup (value.c_str ());
      catalog_reader_seen_message (reader, nullptr, msgid, &where, nullptr, msgstr,
                                   strlen (msgstr) + 1, &where, nullptr, nullptr, nullptr,
                                   false, false);
    }
}

} // namespace

const catalog_input_format input_format_properties = { parse_properties, true };
