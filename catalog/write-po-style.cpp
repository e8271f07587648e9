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

/* The walk by characters for the charset last seen: none where bytes
   will do.  */
const char *iterator_charset;
character_iterator_t next_character;

} // namespace

void
po_out::mark_each_line (size_t from, uint64_t classes)
{
  while (from < buf.size ())
    {
      size_t nl = buf.find ('\n', from);
      if (nl == std::string::npos)
        nl = buf.size ();
      spans.push_back ({ from, classes });
      spans.push_back ({ nl, 0 });
      from = nl + 1;
    }
}

po_string_marks::po_string_marks (po_out &out, const std::vector<char> &fdi)
  : out (out), fdi (fdi), escapes_shown (out.shows (class_bit (class_escape_sequence))),
    directives_shown (!fdi.empty ()
                      && out.shows (class_bit (class_format_directive)
                                    | class_bit (class_invalid_format_directive)))
{
}

void
po_string_marks::character (size_t from, size_t to, size_t vfrom, size_t vto, bool escape)
{
  std::vector<po_out::span_event> &spans = out.spans;
  if (escape && escapes_shown && !in_directive && !directives_shown)
    {
      spans.push_back ({ from, class_bit (class_escape_sequence) });
      spans.push_back ({ to, 0 });
      return;
    }
  if (!directives_shown)
    return;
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
  if (escape && escapes_shown)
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

namespace {

std::vector<char>
string_format_marks (const po_out &out, std::string_view s, const formatstring_parser *format,
                     bool translated)
{
  std::vector<char> fdi;
  if (out.styled)
    catalog_format_marks (format, s.data (), s.size (), translated, fdi);
  return fdi;
}

} // namespace

po_string_spans::po_string_spans (po_out &out, std::string_view s, uint64_t field,
                                  const formatstring_parser *format, bool translated)
  : out (out), fdi (string_format_marks (out, s, format, translated)), marks (out, fdi),
    field_shown (out.shows (field)), string_shown (out.shows (class_bit (class_string)))
{
  if (field_shown)
    out.begin_span (field);
  if (string_shown)
    out.begin_span (class_bit (class_string));
}

void
po_string_spans::close ()
{
  if (string_shown)
    out.end_span_at (out.buf.size ());
  if (field_shown)
    out.end_span_at (out.buf.size ());
}

void
po_mark_string (po_out &out, size_t from, const char *line_prefix, const char *name,
                uint64_t classes, const char *charset, const formatstring_parser *format,
                const char *value, size_t value_len, bool translated)
{
  const std::string &buf = out.buf;
  std::vector<po_out::span_event> &spans = out.spans;
  size_t end = buf.size ();
  bool field_shown = out.shows (classes);
  bool keyword_shown = out.shows (class_bit (class_keyword));
  bool string_shown = out.shows (class_bit (class_string));
  bool escapes_shown = out.shows (class_bit (class_escape_sequence));
  if (!out.shows (class_bit (class_format_directive)
                  | class_bit (class_invalid_format_directive)))
    format = nullptr;
  if (from >= end
      || !(field_shown || keyword_shown || string_shown || escapes_shown || format != nullptr))
    return;
  std::vector<char> &fdi = directive_marks;
  if (format != nullptr)
    catalog_format_marks (format, value, value_len, translated, fdi);
  else
    fdi.clear ();
  po_string_marks marks (out, fdi);
  if (charset != iterator_charset)
    {
      iterator_charset = charset;
      next_character = charset != nullptr && po_is_charset_weird (charset)
                       ? po_charset_character_iterator (charset) : nullptr;
    }
  character_iterator_t next = next_character;
  size_t prefix_len = strlen (line_prefix);
  size_t name_len = strlen (name);

  if (field_shown)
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
          if (keyword_shown)
            {
              spans.push_back ({ p, class_bit (class_keyword) });
              spans.push_back ({ p + name_len, 0 });
            }
          p += name_len;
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
      if (string_shown)
        spans.push_back ({ p, class_bit (class_string) });
      if (fdi.empty () && next == nullptr)
        {
          /* Only escapes to mark: from backslash to backslash.  */
          const char *text = buf.data ();
          for (size_t q = p + 1; escapes_shown && q < close;)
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
        }
      else
        {
          const char *text = buf.data ();
          for (size_t q = p + 1; q < close;)
            {
              if (next == nullptr)
                {
                  /* A run of bytes that stand for themselves.  */
                  const void *bs = memchr (text + q, '\\', close - q);
                  size_t run = bs != nullptr ? static_cast<const char *> (bs) - (text + q)
                                             : close - q;
                  run = marks.plain_run (vi, run);
                  q += run;
                  vi += run;
                  if (q >= close)
                    break;
                }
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
              if (escape || marks.plain_run (vi, len) < len)
                marks.character (q, q + len, vi, vi + stands_for, escape);
              q += len;
              vi += stands_for;
            }
          marks.pause (close);
        }
      if (string_shown)
        spans.push_back ({ close + 1, 0 });
      line = nl + 1;
    }
  if (field_shown)
    spans.push_back ({ end - 1, 0 });
}
