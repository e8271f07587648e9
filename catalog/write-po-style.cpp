/* The marks of styled PO output: the spans of the lines, keywords,
   strings, escape sequences and format directives that the PO writer has
   written.  They are found in the written text itself, which has a fixed
   shape: each line of a string is its prefix, the keyword (first line) or
   the indentation, and the escaped text in quotes.  In the escaped text a
   backslash always starts an escape (two bytes, or four for an octal
   one) that stands for one byte of the string, and every other byte
   stands for itself, so the format-directive marks of the string map
   onto it byte by byte.  In charsets whose multibyte characters may hold
   a backslash byte, the text is walked character by character.  */
#include "catalog/write-po.h"
#include "catalog/catalog-style.h"
#include "catalog/format.h"
#include "catalog/po-charset.h"

#include <cstring>

namespace {

/* The format-directive marks of the string being marked.  */
std::vector<char> directive_marks;

} // namespace

size_t
po_out::mark_lines (size_t from, uint64_t classes)
{
  if (styled)
    while (from < buf.size ())
      {
        size_t nl = buf.find ('\n', from);
        if (nl == std::string::npos)
          nl = buf.size ();
        spans.push_back ({ from, classes });
        spans.push_back ({ nl, 0 });
        from = nl + 1;
      }
  return buf.size ();
}

void
po_string_marks::character (size_t from, size_t to, size_t vfrom, size_t vto, bool escape)
{
  std::vector<po_out::span_event> &spans = out.spans;
  unsigned flags = 0;
  for (size_t k = vfrom; k < vto && k < fdi.size (); k++)
    flags |= (unsigned char) fdi[k];
  if (flags & FMTDIR_START)
    {
      pause (from);
      in_directive = true;
      directive_class = class_bit (class_format_directive);
      directive_starts.clear ();
    }
  if (flags & FMTDIR_ERROR)
    {
      if (!in_directive)
        {
          in_directive = true;
          directive_starts.clear ();
        }
      directive_class = class_bit (class_invalid_format_directive);
      for (size_t k : directive_starts)
        spans[k].classes = directive_class;
    }
  if (in_directive && !directive_open)
    {
      directive_starts.push_back (spans.size ());
      spans.push_back ({ from, directive_class });
      directive_open = true;
    }
  if (escape)
    {
      spans.push_back ({ from, class_bit (class_escape_sequence) });
      spans.push_back ({ to, 0 });
    }
  if (in_directive && (flags & (FMTDIR_END | FMTDIR_ERROR)))
    {
      pause (to);
      in_directive = false;
    }
}

void
po_string_marks::pause (size_t at)
{
  if (directive_open)
    out.spans.push_back ({ at, 0 });
  directive_open = false;
}

void
po_mark_string (po_out &out, size_t from, const char *line_prefix, const char *name,
                uint64_t classes, const char *charset, const message *mp, const char *value,
                size_t value_len, bool translated)
{
  const std::string &buf = out.buf;
  std::vector<po_out::span_event> &spans = out.spans;
  size_t end = buf.size ();
  if (from >= end)
    return;
  std::vector<char> &fdi = directive_marks;
  fdi.clear ();
  if (mp != nullptr)
    catalog_format_marks (mp, value, value_len, translated, fdi);
  po_string_marks marks (out, fdi);
  character_iterator_t next = charset != nullptr && po_is_charset_weird (charset)
                              ? po_charset_character_iterator (charset) : nullptr;
  size_t prefix_len = strlen (line_prefix);
  size_t name_len = strlen (name);

  if (classes != 0)
    spans.push_back ({ from, classes });
  size_t vi = 0;                /* index into VALUE */
  bool first = true;
  for (size_t line = from; line < end;)
    {
      size_t nl = buf.find ('\n', line);
      if (nl == std::string::npos)
        nl = end;
      size_t p = line + prefix_len;
      if (first && p + name_len <= nl)
        {
          spans.push_back ({ p, class_bit (class_keyword) });
          p += name_len;
          spans.push_back ({ p, 0 });
        }
      first = false;
      while (p < nl && buf[p] != '"')
        p++;
      if (p + 1 >= nl)
        {
          line = nl + 1;
          continue;
        }
      size_t close = nl - 1;    /* the closing quote */
      spans.push_back ({ p, class_bit (class_string) });
      if (fdi.empty () && next == nullptr)
        {
          /* Only escapes to mark: from backslash to backslash.  */
          const char *text = buf.data ();
          for (size_t q = p + 1; q < close;)
            {
              const void *bs = memchr (text + q, '\\', close - q);
              if (bs == nullptr)
                break;
              q = static_cast<const char *> (bs) - text;
              size_t len = q + 1 < close && buf[q + 1] >= '0' && buf[q + 1] <= '7' ? 4 : 2;
              if (len > close - q)
                len = close - q;
              spans.push_back ({ q, class_bit (class_escape_sequence) });
              spans.push_back ({ q + len, 0 });
              q += len;
            }
          spans.push_back ({ close + 1, 0 });
          line = nl + 1;
          continue;
        }
      for (size_t q = p + 1; q < close;)
        {
          bool escape = buf[q] == '\\';
          size_t len;
          if (escape)
            len = q + 1 < close && buf[q + 1] >= '0' && buf[q + 1] <= '7' ? 4 : 2;
          else if (next != nullptr && (unsigned char) buf[q] >= 0x80)
            len = next (buf.c_str () + q);
          else
            len = 1;
          if (len > close - q)
            len = close - q;
          size_t stands_for = escape ? 1 : len;
          marks.character (q, q + len, vi, vi + stands_for, escape);
          q += len;
          vi += stands_for;
        }
      marks.pause (close);
      spans.push_back ({ close + 1, 0 });
      line = nl + 1;
    }
  if (classes != 0)
    spans.push_back ({ end - 1, 0 });
}
