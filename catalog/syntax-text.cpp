/* UTF-8 and stream helpers for the properties and strings syntaxes.  */
#include "catalog/syntax-text.h"
#include "catalog/read-catalog-abstract.h"
#include "support/error.h"
#include "support/nls.h"

#include <cerrno>
#include <cstdlib>

void
syntax_append_utf8 (std::string &out, unsigned int uc)
{
  // Surrogates and values above 0x10FFFF have no UTF-8 form; replacing them here keeps the output
  // valid whatever the callers pass.
  if ((uc >= 0xD800 && uc < 0xE000) || uc > 0x10FFFF)
    uc = 0xFFFD;
  // The lead byte holds the top bits and each following byte six more: 0xE9 becomes C3 A9, 0xFFFD
  // becomes EF BF BD.
  if (uc < 0x80)
    out.push_back (static_cast<char> (uc));
  else if (uc < 0x800)
    {
      out.push_back (static_cast<char> (0xC0 | (uc >> 6)));
      out.push_back (static_cast<char> (0x80 | (uc & 0x3F)));
    }
  else if (uc < 0x10000)
    {
      out.push_back (static_cast<char> (0xE0 | (uc >> 12)));
      out.push_back (static_cast<char> (0x80 | ((uc >> 6) & 0x3F)));
      out.push_back (static_cast<char> (0x80 | (uc & 0x3F)));
    }
  else
    {
      out.push_back (static_cast<char> (0xF0 | (uc >> 18)));
      out.push_back (static_cast<char> (0x80 | ((uc >> 12) & 0x3F)));
      out.push_back (static_cast<char> (0x80 | ((uc >> 6) & 0x3F)));
      out.push_back (static_cast<char> (0x80 | (uc & 0x3F)));
    }
}

// *POS must be inside S. On success it moves past the whole character; on failure it moves one
// byte and *UCP is left alone.
bool
syntax_decode_utf8 (std::string_view s, size_t *pos, unsigned int *ucp)
{
  size_t i = *pos;
  unsigned char c = static_cast<unsigned char> (s[i]);
  size_t n;
  unsigned int uc;
  unsigned int min;
  if (c < 0x80)
    {
      *ucp = c;
      *pos = i + 1;
      return true;
    }
  // The bytes C0 and C1 could only start overlong forms, and those from F5 up only values beyond
  // 0x10FFFF, so neither is accepted as a lead byte.
  if (c >= 0xC2 && c < 0xE0)
    n = 2, uc = c & 0x1F, min = 0x80;
  else if (c >= 0xE0 && c < 0xF0)
    n = 3, uc = c & 0x0F, min = 0x800;
  else if (c >= 0xF0 && c < 0xF5)
    n = 4, uc = c & 0x07, min = 0x10000;
  else
    {
      *pos = i + 1;
      return false;
    }
  if (i + n > s.size ())
    {
      *pos = i + 1;
      return false;
    }
  for (size_t k = 1; k < n; k++)
    {
      unsigned char d = static_cast<unsigned char> (s[i + k]);
      if ((d & 0xC0) != 0x80)
        {
          *pos = i + 1;
          return false;
        }
      uc = (uc << 6) | (d & 0x3F);
    }
  // Rejects what the lead byte alone does not show: E0 80 AF decodes to 0x2F, below the minimum
  // 0x800 for three bytes, and F4 90 80 80 to 0x110000.
  if (uc < min || uc > 0x10FFFF || (uc >= 0xD800 && uc < 0xE000))
    {
      *pos = i + 1;
      return false;
    }
  *ucp = uc;
  *pos = i + n;
  return true;
}

bool
syntax_is_valid_utf8 (std::string_view s)
{
  size_t pos = 0;
  unsigned int uc;
  while (pos < s.size ())
    if (!syntax_decode_utf8 (s, &pos, &uc))
      return false;
  return true;
}

std::string
syntax_latin1_to_utf8 (std::string_view s)
{
  std::string out;
  out.reserve (s.size ());
  // Each ISO-8859-1 byte equals its code point; without the cast, bytes from 0x80 up could turn
  // negative.
  for (char c : s)
    syntax_append_utf8 (out, static_cast<unsigned char> (c));
  return out;
}

std::string
syntax_read_stream (FILE *fp, const char *real_filename)
{
  std::string data;
  char buf[65536];
  size_t n;
  while ((n = fread (buf, 1, sizeof buf, fp)) > 0)
    data.append (buf, n);
  // A count of zero means either the end or an error, and only ferror tells them apart.
  if (ferror (fp))
    error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_filename);
  return data;
}

bool
syntax_has_nul_byte (std::string_view text, const char *logical_filename)
{
  size_t at = text.find ('\0');
  if (at == std::string_view::npos)
    return false;
  // Counts the newlines before the first NUL, so that the message names its line; the true result
  // tells the parser to stop.
  filepos pos;
  pos.file_name = logical_filename;
  pos.line_number = 1;
  for (size_t i = 0; i < at; i++)
    if (text[i] == '\n')
      pos.line_number++;
  po_gram_error_at_line (&pos, _("invalid NUL byte in input"));
  return true;
}
