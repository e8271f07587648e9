/* The PO writer.  Each entry is written as its comment lines, flag line,
   previous ids and keyword lines.  A string is escaped (escape_text is
   the one place that knows how), split after each "\n" and wrapped at
   the page width (in display columns of the escaped text, quotes and line
   prefixes included) at the last line-break opportunity that fits; the
   opportunities are those of the escaped text (catalog/line-break.cpp),
   never inside an escape, before an escaped "\n" or inside a C format
   directive.  A string that has no opportunity at all stays on its
   keyword's line however wide it is.  A string or list of positions that
   is still as it was read keeps the lines it was read with as long as
   they fit the page (catalog/layout.h).  Text is written in the charset of
   the catalog's header; widths are computed in that charset.  On a styled
   stream, each entry, comment line and string is marked with its classes
   once it is written (catalog/write-po-style.cpp); the text is the same.  */
#include "catalog/write-catalog.h"
#include "catalog/byte-scan.h"
#include "catalog/catalog-style.h"
#include "catalog/layout.h"
#include "catalog/line-break.h"
#include "catalog/po-charset.h"
#include "catalog/write-po.h"
#include "support/styled-ostream.h"
#include "support/xalloc.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

/* Output settings.  */
size_t page_width = PAGE_WIDTH_DEFAULT;
bool wrap_strings = true;
bool indent_style;
bool uniforum_style;
bool escape_style;
bool comment_style = true;
filepos_comment_type filepos_style = filepos_comment_full;

/* One character of an escaped string: the number of its bytes in the
   escaped text, its width and what it is.  The characters lie one after
   the other in the text, so a character's offset is the sum of the
   lengths before it; three bytes each, as a string being wrapped has one
   per character.  */
struct escaped_char
{
  unsigned char length;
  unsigned char width;
  unsigned char flags;
};

enum : unsigned char
{
  char_escape = 1,              /* written as an escape sequence */
  char_newline = 2,             /* an escaped "\n": the line ends after it */
  char_break = 4                /* a line may end before it */
};

std::string escaped;
std::vector<escaped_char> chars;

/* Conversion of single characters of a non-UTF-8 charset to code points,
   for widths and break classes.  */
const char *decoder_charset;
iconv_t decoder = (iconv_t) -1;

uint32_t
decode_utf8 (const unsigned char *s, size_t n)
{
  if (n == 1)
    return s[0];
  uint32_t uc = s[0] & (0x7F >> n);
  for (size_t i = 1; i < n; i++)
    uc = (uc << 6) | (s[i] & 0x3F);
  return uc;
}

uint32_t
decode_other (const char *charset, const char *s, size_t n)
{
  if (decoder_charset != charset)
    {
      if (decoder != (iconv_t) -1)
        iconv_close (decoder);
      decoder = iconv_open ("UTF-32LE", charset);
      decoder_charset = charset;
    }
  if (decoder == (iconv_t) -1)
    return 0xFFFD;
  unsigned char out[8];
  char *inp = const_cast<char *> (s);
  size_t inleft = n;
  char *outp = reinterpret_cast<char *> (out);
  size_t outleft = sizeof out;
  iconv (decoder, nullptr, nullptr, nullptr, nullptr);
  if (iconv (decoder, &inp, &inleft, &outp, &outleft) == (size_t) -1 || outleft != 4)
    return 0xFFFD;
  return out[0] | (out[1] << 8) | (out[2] << 16) | ((uint32_t) out[3] << 24);
}

/* The escape of an ASCII byte, or none when it stands for itself.  */
inline const char *
letter_escape (unsigned char c)
{
  switch (c)
    {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\v': return "\\v";
    case '\\': return "\\\\";
    case '"': return "\\\"";
    default: return nullptr;
    }
}

inline bool
stands_for_itself (unsigned char c)
{
  return c >= 0x20 && c < 0x7F && c != '\\' && c != '"';
}

void
append_octal (std::string &out, unsigned char c)
{
  char buf[4] = { '\\', (char) ('0' + (c >> 6)), (char) ('0' + ((c >> 3) & 7)),
                  (char) ('0' + (c & 7)) };
  out.append (buf, 4);
}

/* How the characters of the charset being written are told apart:
   looked up once per charset, not once per string.  */
struct charset_reading
{
  const char *charset = nullptr;
  bool known = false;
  character_iterator_t next = nullptr;
  bool utf8 = false;
  /* Bytes below 0x80 can be inside a character: nothing may be taken
     for ASCII without walking the characters.  */
  bool weird = false;
};

const charset_reading &
reading_of (const char *charset)
{
  static charset_reading r;
  if (!r.known || r.charset != charset)
    {
      r.charset = charset;
      r.known = true;
      r.next = charset ? po_charset_character_iterator (charset) : nullptr;
      r.utf8 = charset == po_charset_utf8;
      r.weird = charset != nullptr && po_is_charset_weird (charset);
    }
  return r;
}

/* The length of the character at S, which starts with a byte of 0x80 or
   above, at most N bytes.  */
inline size_t
character_length (const charset_reading &r, const char *s, size_t n)
{
  size_t len;
  if (r.utf8)
    {
      len = po_charset_scan_utf8 (reinterpret_cast<const unsigned char *> (s), SIZE_MAX);
      if (len == 0 || len == (size_t) -2)
        len = 1;
    }
  else
    len = r.next ? r.next (s) : 1;
  return len <= n ? len : n;
}

/* The code point of the LEN bytes at S, a character of a non-ASCII
   byte.  */
inline uint32_t
character_code (const charset_reading &r, const char *s, size_t len)
{
  if (r.utf8)
    return decode_utf8 (reinterpret_cast<const unsigned char *> (s), len);
  if (r.charset != nullptr && r.charset != po_charset_ascii)
    return decode_other (r.charset, s, len);
  return 0xFFFD;
}

/* The display width of the run [S, END) of bytes that need no escape:
   one column per ASCII byte, the width of each other character.  */
size_t
run_width (const charset_reading &r, const char *s, const char *end)
{
  size_t width = 0;
  while (s < end)
    {
      if ((unsigned char) *s < 0x80)
        {
          width++;
          s++;
          continue;
        }
      size_t len = character_length (r, s, end - s);
      width += unicode_display_width (character_code (r, s, len));
      s += len;
    }
  return width;
}

/* Appends S (N bytes in CHARSET, a canonical name or none) escaped to
   OUT: "\\", "\"" and control characters as escapes, other bytes as they
   are (or, in the escape style, non-ASCII bytes as octal escapes).
   Records each character in CHARS when given.  Returns the width of what
   was appended; *INNER_NEWLINE tells whether a "\n" comes before the
   last character.  Without CHARS, the runs that need no escape are found
   a block at a time and taken whole, their widths counted without a look
   at any character when they are ASCII.  */
size_t
escape_text (std::string &out, const char *s, size_t n, const char *charset,
             std::vector<escaped_char> *chars, bool *inner_newline)
{
  const charset_reading &r = reading_of (charset);
  size_t total = 0;
  const char *end = s + n;
  *inner_newline = false;
  bool runs = chars == nullptr && !r.weird;
  /* A run in the escape style with non-ASCII bytes goes character by
     character below, without being looked for again.  */
  const char *scanned = s;
  while (s < end)
    {
      if (runs && s >= scanned)
        {
          bool high = false;
          const char *q = byte_scan::find_escape_stop (s, end, &high);
          if (q > s && !(high && escape_style))
            {
              out.append (s, q - s);
              total += high ? run_width (r, s, q) : (size_t) (q - s);
              s = q;
              continue;
            }
          scanned = q;
        }
      unsigned char c = *s;
      size_t start = out.size ();
      if (stands_for_itself (c))
        {
          if (chars == nullptr)
            {
              /* A run of bytes that stand for themselves.  */
              const char *run = s;
              while (s < end && stands_for_itself ((unsigned char) *s))
                s++;
              out.append (run, s - run);
              total += s - run;
              continue;
            }
          out.push_back ((char) c);
          chars->push_back ({ 1, 1, 0 });
          total++;
          s++;
          continue;
        }
      if (c < 0x80)
        {
          const char *letter = letter_escape (c);
          if (letter)
            out.append (letter, 2);
          else
            append_octal (out, c);
          if (c == '\n' && s + 1 < end)
            *inner_newline = true;
          size_t w = out.size () - start;
          if (chars)
            chars->push_back ({ (unsigned char) w, (unsigned char) w,
                                (unsigned char) (char_escape | (c == '\n' ? char_newline : 0)) });
          total += w;
          s++;
          continue;
        }
      size_t len = character_length (r, s, end - s);
      size_t w;
      if (escape_style)
        {
          for (size_t i = 0; i < len; i++)
            append_octal (out, (unsigned char) s[i]);
          w = out.size () - start;
        }
      else
        {
          out.append (s, len);
          w = unicode_display_width (character_code (r, s, len));
        }
      if (chars)
        chars->push_back ({ (unsigned char) (out.size () - start), (unsigned char) w,
                            (unsigned char) (escape_style ? char_escape : 0) });
      total += w;
      s += len;
    }
  return total;
}

/* The ASCII character that the character C at TEXT stands for itself
   as, or 0x80 for any other.  */
inline uint32_t
plain_ascii (const escaped_char &c, const char *text)
{
  return c.length == 1 && !(c.flags & char_escape) && (unsigned char) *text < 0x80
         ? (unsigned char) *text : 0x80;
}

/* Length in characters of the C format directive at S (after its '%';
   N characters, their escaped text at TEXT), 0 when there is none:
   argument number, flags, width, precision, size, conversion.  */
size_t
c_directive_length (const escaped_char *s, size_t n, const char *text)
{
  size_t i = 0;
  size_t offset = 0;
  auto at = [&] () { return i < n ? plain_ascii (s[i], text + offset) : 0x80; };
  auto step = [&] () { offset += s[i].length; i++; };
  auto digits = [&] () { while (i < n && at () >= '0' && at () <= '9') step (); };
  auto is = [&] (const char *set) { uint32_t c = at ();
                                    return c < 0x80 && c != 0 && strchr (set, (int) c) != nullptr; };
  size_t save = i, save_offset = offset;
  digits ();
  if (!(i > save && at () == '$'))
    i = save, offset = save_offset;
  else
    step ();
  while (is ("-+ #0'I"))
    step ();
  if (at () == '*')
    step ();
  else
    digits ();
  if (at () == '.')
    {
      step ();
      if (at () == '*')
        step ();
      else
        digits ();
    }
  while (is ("hlLqjzZt"))
    step ();
  if (at () == '<')
    {
      /* <inttypes.h> macros such as <PRIu64>.  */
      while (i < n && at () != '>')
        step ();
      return i < n ? i + 1 : 0;
    }
  if (is ("diouxXeEfFgGaAcspnmC%S"))
    return i + 1;
  return 0;
}

/* Records a decision of the line breaker on the character it names.  */
void
note_break (void *, size_t tag, bool may_break)
{
  if (tag != SIZE_MAX && may_break)
    chars[tag].flags |= char_break;
}

/* Finds the line-break opportunities of the characters [FROM, TO) of
   `chars` (their escaped text at OFFSET in `escaped`, in CHARSET): sets
   char_break on those before which a line may end, never the first.  The
   escaped text is what the algorithm sees, so that a backslash is a
   prefix sign; no break falls inside an escape or before an escaped
   "\n", and none inside a C format directive when C_FORMAT.  */
void
find_breaks (size_t from, size_t to, size_t offset, const char *charset, bool c_format)
{
  static line_breaker lb;
  line_breaker_start (&lb, note_break, nullptr);
  const charset_reading &r = reading_of (charset);
  const char *text = escaped.data () + offset;
  const char *p = text;
  for (size_t i = from; i < to; i++)
    {
      escaped_char &ec = chars[i];
      ec.flags &= (unsigned char) ~char_break;
      if (ec.flags & char_escape)
        for (size_t k = 0; k < ec.length; k++)
          line_breaker_push (&lb, (unsigned char) p[k], k == 0 ? i : SIZE_MAX);
      else if ((unsigned char) *p < 0x80)
        line_breaker_push (&lb, (unsigned char) *p, i);
      else
        line_breaker_push (&lb, character_code (r, p, ec.length), i);
      p += ec.length;
    }
  line_breaker_finish (&lb);
  if (from < to)
    chars[from].flags &= (unsigned char) ~char_break;
  p = text;
  for (size_t i = from; i < to; i++)
    {
      if (chars[i].flags & char_newline)
        chars[i].flags &= (unsigned char) ~char_break;
      if (c_format && plain_ascii (chars[i], p) == '%')
        {
          const char *q = p + chars[i].length;
          size_t dlen = c_directive_length (chars.data () + i + 1, to - i - 1, q);
          for (size_t k = i + 1; k <= i + dlen && k < to; k++)
            {
              chars[k].flags &= (unsigned char) ~char_break;
              q += chars[k].length;
            }
          p = q;
          i += dlen;
          continue;
        }
      p += chars[i].length;
    }
}

/* The blanks between a keyword and its string: one, or in the indented
   style as many as reach the next multiple of 8 columns.  */
size_t
keyword_gap (const char *name)
{
  size_t n = strlen (name);
  return indent_style ? (n / 8 + 1) * 8 - n : 1;
}

/* The indentation of continuation lines in the indented style.  */
enum { INDENT_WIDTH = 8 };

/* Appends one continuation line: PREFIX, INDENT, the escaped text
   [FROM, TO) (byte offsets into `escaped`) quoted.  */
void
put_line (std::string &buf, const char *prefix, size_t indent, size_t from, size_t to)
{
  buf.append (prefix);
  buf.append (indent, ' ');
  buf.push_back ('"');
  buf.append (escaped, from, to - from);
  buf.append ("\"\n", 2);
}

/* The record being applied.  */
layout_view read_lines;

/* The broken lines of `read_lines`, sorted by hash and length, so that
   each line of a long string is looked up in few steps.  */
struct read_piece
{
  uint32_t hash;
  size_t length;
  uint32_t first, count;

  bool operator< (const read_piece &o) const
  {
    return hash != o.hash ? hash < o.hash : length < o.length;
  }
};
std::vector<read_piece> read_pieces;

/* After a long string: the scratch space of the wrapping is given back
   rather than kept at its size for the rest of the run.  */
void
release_scratch ()
{
  if (escaped.capacity () > (1u << 20))
    {
      std::string ().swap (escaped);
      std::vector<escaped_char> ().swap (chars);
    }
  if (read_pieces.capacity () > 4096)
    std::vector<read_piece> ().swap (read_pieces);
  if (read_lines.lengths.capacity () > 4096 || read_lines.pieces.capacity () > 4096)
    read_lines = layout_view ();
}

/* Whether lines read with FLAGS (NSEG of them) are written the same way
   in the current style, obsolete or not as OBSOLETE says.  */
bool
same_style (unsigned flags, size_t nseg, bool obsolete)
{
  return ((flags & layout_was_obsolete) != 0) == obsolete
         && (nseg <= 1 || ((flags & layout_was_indented) != 0) == indent_style)
         && (flags & (escape_style ? layout_had_raw : layout_had_escaped)) == 0;
}

/* Fills `read_pieces` from `read_lines`.  */
void
index_read_pieces ()
{
  read_pieces.clear ();
  std::vector<size_t> starts (read_lines.lengths.size () + 1, 0);
  for (size_t k = 0; k < read_lines.lengths.size (); k++)
    starts[k + 1] = starts[k] + read_lines.lengths[k];
  for (const layout_piece &piece : read_lines.pieces)
    if ((size_t) piece.first + piece.count <= read_lines.lengths.size ())
      read_pieces.push_back ({ piece.hash, starts[piece.first + piece.count] - starts[piece.first],
                               piece.first, piece.count });
  std::sort (read_pieces.begin (), read_pieces.end ());
}

/* Writes the line of a changed string at S (N bytes, up to and with its
   "\n" or the string's end) as it was read, when `read_pieces` knows it
   as one of the broken lines of the string read and each of its
   segments fits; false (nothing written) otherwise.  */
bool
put_line_as_read (std::string &buf, const char *line_prefix, size_t indent, const char *s,
                  size_t n, const char *charset)
{
  read_piece key = { layout_hash (s, n), n, 0, 0 };
  auto it = std::lower_bound (read_pieces.begin (), read_pieces.end (), key);
  if (it == read_pieces.end () || it->hash != key.hash || it->length != n)
    return false;
  size_t mark = buf.size ();
  size_t fixed = strlen (line_prefix) + indent + 2;
  for (uint32_t k = 0; k < it->count; k++)
    {
      size_t len = read_lines.lengths[it->first + k];
      buf.append (line_prefix);
      buf.append (indent, ' ');
      buf.push_back ('"');
      bool inner_newline;
      if (fixed + escape_text (buf, s, len, charset, nullptr, &inner_newline) > page_width)
        {
          buf.resize (mark);
          return false;
        }
      buf.append ("\"\n", 2);
      s += len;
    }
  return true;
}

/* Writes the string as the LAYOUT of its FIELD says it was read, when
   that still applies and every line fits; false (nothing written)
   otherwise.  */
bool
put_as_read (std::string &buf, const char *line_prefix, const char *name, const char *value,
             size_t value_len, const char *charset, const message_layout *layout,
             uint32_t field, bool obsolete)
{
  if (!layout_find (layout, field, value, value_len, read_lines))
    return false;
  size_t nseg = read_lines.lengths.size ();
  if (!same_style (read_lines.flags, nseg, obsolete))
    return false;
  size_t mark = buf.size ();
  size_t prefix_len = strlen (line_prefix);
  size_t indent = indent_style ? INDENT_WIDTH : 0;
  size_t gap = keyword_gap (name);
  const char *s = value;
  for (size_t k = 0; k < nseg; k++)
    {
      size_t fixed;
      if (k == 0)
        {
          buf.append (line_prefix);
          buf.append (name);
          buf.append (gap, ' ');
          buf.push_back ('"');
          fixed = prefix_len + strlen (name) + gap + 2;
        }
      else
        {
          buf.append (line_prefix);
          buf.append (indent, ' ');
          buf.push_back ('"');
          fixed = prefix_len + indent + 2;
        }
      bool inner_newline;
      size_t width = escape_text (buf, s, read_lines.lengths[k], charset, nullptr, &inner_newline);
      if (fixed + width > page_width && !(k == 0 && read_lines.lengths[0] == 0))
        {
          buf.resize (mark);
          return false;
        }
      buf.append ("\"\n", 2);
      s += read_lines.lengths[k];
    }
  return true;
}

} // namespace

po_out::po_out (ostream *s)
  : stream (s), shown (is_instance_of_styled_ostream (s) ? styled_ostream_classes_shown (s) : 0),
    styled (shown != 0)
{
}

void
po_out::put (const char *s)
{
  buf.append (s);
}

void
po_out::put (const char *s, size_t n)
{
  buf.append (s, n);
}

void
po_out::flush ()
{
  size_t pos = 0;
  for (const span_event &e : spans)
    {
      if (e.offset > pos)
        {
          ostream_write_mem (stream, buf.data () + pos, e.offset - pos);
          pos = e.offset;
        }
      if (e.classes != 0)
        styled_ostream_begin_span (stream, e.classes);
      else
        styled_ostream_end_span (stream);
    }
  if (buf.size () > pos)
    ostream_write_mem (stream, buf.data () + pos, buf.size () - pos);
  buf.clear ();
  spans.clear ();
}

void
po_out::flush_if_full ()
{
  if (buf.size () >= 1 << 16)
    flush ();
}

void
po_wrap (po_out &out, const char *line_prefix, const char *name, const char *value,
         size_t value_len, wrap_status wrap, const char *charset, bool c_format,
         const message_layout *layout, uint32_t field, bool obsolete)
{
  std::string &buf = out.buf;
  /* Lines as read are kept only where lines are broken at all: neither
     --no-wrap nor the message's no-wrap flag.  */
  bool do_wrap = wrap_strings && wrap != wrap_no;
  if (layout != nullptr && do_wrap
      && put_as_read (buf, line_prefix, name, value, value_len, charset, layout, field,
                      obsolete))
    return;

  size_t prefix_len = strlen (line_prefix);
  size_t gap = keyword_gap (name);
  size_t head = prefix_len + strlen (name) + gap;
  size_t line_mark = buf.size ();
  buf.append (line_prefix);
  buf.append (name);
  buf.append (gap, ' ');
  buf.push_back ('"');
  size_t text_start = buf.size ();
  bool inner_newline;
  size_t total = escape_text (buf, value, value_len, charset, nullptr, &inner_newline);
  if (!inner_newline && (!do_wrap || head + 2 + total <= page_width))
    {
      /* One line.  */
      buf.append ("\"\n", 2);
      return;
    }
  /* A string changed in some of its lines keeps the breaks of the
     others.  */
  bool lines_as_read = layout != nullptr && do_wrap
                       && layout_find_any (layout, field, read_lines)
                       && !read_lines.pieces.empty ()
                       && same_style (read_lines.flags, read_lines.lengths.size (), obsolete);
  if (lines_as_read)
    index_read_pieces ();
  /* The lines will take the escaped text and a few bytes per line: room
     for them is made now, while the buffer holds nothing else of this
     string, so that growing it later never holds two copies at once.  */
  size_t text_size = buf.size () - text_start;
  buf.reserve (text_start + text_size + text_size / 8 + 64);
  escaped.clear ();
  chars.clear ();
  /* At most one character per byte.  */
  chars.reserve (value_len);
  escape_text (escaped, value, value_len, charset, &chars, &inner_newline);
  size_t n = chars.size ();
  bool whole_found = false;
  if (!inner_newline)
    {
      /* Too wide for the keyword's line; but a string that cannot be
         broken anywhere stays there.  */
      find_breaks (0, n, 0, charset, c_format);
      whole_found = true;
      bool breakable = false;
      for (size_t i = 1; i < n && !breakable; i++)
        breakable = (chars[i].flags & char_break) != 0;
      if (!breakable)
        {
          buf.append ("\"\n", 2);
          release_scratch ();
          return;
        }
    }
  /* In the plain style the string starts on the line after an empty
     one on the keyword's line; in the indented style its first line
     follows the keyword and the others are indented.  */
  size_t indent = indent_style ? INDENT_WIDTH : 0;
  size_t fixed = prefix_len + indent + 2;
  size_t avail = page_width > fixed ? page_width - fixed : 0;
  size_t first_avail = page_width > head + 2 ? page_width - (head + 2) : 0;
  bool on_keyword_line = indent_style;
  if (on_keyword_line)
    buf.resize (line_mark);
  else
    {
      buf.resize (text_start);
      buf.append ("\"\n", 2);
    }
  auto emit = [&] (size_t from, size_t to) {
    if (on_keyword_line)
      {
        buf.append (line_prefix);
        buf.append (name);
        buf.append (gap, ' ');
        put_line (buf, "", 0, from, to);
        on_keyword_line = false;
      }
    else
      put_line (buf, line_prefix, indent, from, to);
  };

  /* Character indices, each with the offset of its escaped text; and
     the segment's bytes in VALUE.  */
  size_t seg_start = 0, seg_offset = 0;
  size_t raw_start = 0;
  while (seg_start < n)
    {
      size_t seg_end = seg_start;
      size_t seg_width = 0, seg_bytes = 0;
      while (seg_end < n && !(chars[seg_end].flags & char_newline))
        {
          seg_width += chars[seg_end].width;
          seg_bytes += chars[seg_end].length;
          seg_end++;
        }
      if (seg_end < n)
        {
          /* The "\n" belongs to the segment.  */
          seg_width += chars[seg_end].width;
          seg_bytes += chars[seg_end].length;
          seg_end++;
        }
      const char *nl = static_cast<const char *> (memchr (value + raw_start, '\n',
                                                          value_len - raw_start));
      size_t raw_end = nl != nullptr ? (size_t) (nl - value) + 1 : value_len;
      bool kept = lines_as_read && !on_keyword_line
                  && put_line_as_read (buf, line_prefix, indent, value + raw_start,
                                       raw_end - raw_start, charset);
      raw_start = raw_end;
      if (kept)
        {
          seg_start = seg_end;
          seg_offset += seg_bytes;
          continue;
        }
      if (!do_wrap || seg_width <= (on_keyword_line ? first_avail : avail))
        {
          emit (seg_offset, seg_offset + seg_bytes);
          seg_start = seg_end;
          seg_offset += seg_bytes;
          continue;
        }
      if (!(whole_found && seg_start == 0 && seg_end == n))
        find_breaks (seg_start, seg_end, seg_offset, charset, c_format);
      size_t line_start = seg_start, line_offset = seg_offset;
      while (line_start < seg_end)
        {
          size_t width = 0;
          size_t last_break = 0, break_offset = 0;   /* 0: none on this line */
          size_t line_avail = on_keyword_line ? first_avail : avail;
          size_t i = line_start, offset = line_offset;
          for (; i < seg_end; offset += chars[i].length, i++)
            {
              if (i > line_start && (chars[i].flags & char_break))
                last_break = i, break_offset = offset;
              if (width + chars[i].width > line_avail)
                break;
              width += chars[i].width;
            }
          size_t cut, cut_offset;
          if (i == seg_end)
            cut = seg_end, cut_offset = offset;
          else if (last_break > line_start)
            cut = last_break, cut_offset = break_offset;
          else
            {
              /* Nothing fits: the line runs on to the next opportunity.  */
              cut = i, cut_offset = offset;
              while (cut < seg_end && !(cut > line_start && (chars[cut].flags & char_break)))
                cut_offset += chars[cut].length, cut++;
            }
          emit (line_offset, cut_offset);
          line_start = cut;
          line_offset = cut_offset;
        }
      seg_start = seg_end;
      seg_offset += seg_bytes;
    }
  release_scratch ();
}

static void
put_comment_lines (po_out &out, const char *marker, const char *s)
{
  /* One line per line of the comment; a comment that ends in a newline
     ends with a line holding only the marker.  */
  for (;;)
    {
      const char *nl = strchr (s, '\n');
      size_t n = nl ? (size_t) (nl - s) : strlen (s);
      out.put (marker);
      if (n > 0)
        {
          out.put (" ", 1);
          out.put (s, n);
        }
      out.put ("\n", 1);
      if (nl == nullptr)
        break;
      s = nl + 1;
    }
}

void
po_print_comment (po_out &out, const message *mp)
{
  if (mp->translator_comments != nullptr)
    for (size_t j = 0; j < mp->translator_comments->nitems; j++)
      put_comment_lines (out, "#", mp->translator_comments->item[j]);
}

void
po_print_comment_dot (po_out &out, const message *mp)
{
  if (mp->comment_dot != nullptr)
    for (size_t j = 0; j < mp->comment_dot->nitems; j++)
      put_comment_lines (out, "#.", mp->comment_dot->item[j]);
}

/* A file name as a position word: isolated when it holds blanks.  */
static std::string
filepos_word (const char *name, size_t line, bool with_line)
{
  std::string w;
  if (strpbrk (name, " \t") != nullptr)
    {
      w.append ("\xE2\x81\xA8");
      w.append (name);
      w.append ("\xE2\x81\xA9");
    }
  else
    w.append (name);
  if (with_line && line != (size_t) -1)
    {
      char buf[32];
      snprintf (buf, sizeof buf, ":%zu", line);
      w.append (buf);
    }
  return w;
}

/* Writes the positions of MP on the "#:" lines they were read from, when
   they are still the same and every line fits WIDTH; false (nothing
   written) otherwise.  */
static bool
put_filepos_as_read (po_out &out, const message *mp, size_t width)
{
  if (!layout_find_filepos (mp->layout, mp->filepos_list, mp->filepos_count, read_lines))
    return false;
  size_t mark = out.buf.size ();
  size_t j = 0;
  for (uint32_t count : read_lines.lengths)
    {
      size_t column = 2;
      out.buf.append ("#:", 2);
      for (uint32_t i = 0; i < count; i++, j++)
        {
          const filepos *pp = &mp->filepos_list[j];
          std::string w = filepos_word (pp->file_name, pp->line_number, true);
          out.buf.push_back (' ');
          out.buf.append (w);
          column += 1 + w.size ();
        }
      if (column > width)
        {
          out.buf.resize (mark);
          return false;
        }
      out.buf.push_back ('\n');
    }
  return true;
}

void
po_print_comment_filepos (po_out &out, const message *mp, bool uniforum, size_t width)
{
  if (filepos_style == filepos_comment_none || mp->filepos_count == 0)
    return;
  if (uniforum)
    {
      for (size_t j = 0; j < mp->filepos_count; j++)
        {
          const filepos *pp = &mp->filepos_list[j];
          char *line;
          if (pp->line_number == (size_t) -1)
            line = xasprintf ("# File: %s\n", pp->file_name);
          else
            line = xasprintf ("# File: %s, line: %zu\n", pp->file_name, pp->line_number);
          out.put (line);
          free (line);
        }
      return;
    }
  bool with_line = filepos_style == filepos_comment_full;
  if (with_line && put_filepos_as_read (out, mp, width))
    return;
  std::vector<const char *> seen;
  size_t column = 0;
  for (size_t j = 0; j < mp->filepos_count; j++)
    {
      const filepos *pp = &mp->filepos_list[j];
      if (!with_line)
        {
          bool dup = false;
          for (const char *s : seen)
            if (strcmp (s, pp->file_name) == 0)
              dup = true;
          if (dup)
            continue;
          seen.push_back (pp->file_name);
        }
      std::string w = filepos_word (pp->file_name, pp->line_number, with_line);
      if (column > 2 && column + 1 + w.size () > width)
        {
          out.put ("\n", 1);
          column = 0;
        }
      if (column == 0)
        {
          out.put ("#:", 2);
          column = 2;
        }
      out.put (" ", 1);
      out.put (w.data (), w.size ());
      column += 1 + w.size ();
    }
  if (column > 0)
    out.put ("\n", 1);
}

void
po_print_comment_flags (po_out &out, const message *mp, bool debug)
{
  /* Most entries have no flag at all.  */
  static const format_status none[NFORMATS] = {};
  if (!mp->fuzzy && memcmp (mp->format_flags, none, sizeof none) == 0
      && !has_range_p (mp->range) && mp->wrap != wrap_no)
    return;
  std::string &line = out.buf;
  size_t mark = line.size ();
  auto add = [&] (const char *prefix, const char *word, const char *suffix) {
    line.append (line.size () == mark ? "#, " : ", ");
    line.append (prefix);
    line.append (word);
    line.append (suffix);
  };
  if (mp->fuzzy)
    add ("", "fuzzy", "");
  for (int i = 0; i < NFORMATS; i++)
    switch (mp->format_flags[i])
      {
      case yes:
      case yes_according_to_context:
        add ("", format_language[i], "-format");
        break;
      case possible:
        add (debug ? "possible-" : "", format_language[i], "-format");
        break;
      case no:
        add ("no-", format_language[i], "-format");
        break;
      case impossible:
        if (debug)
          add ("impossible-", format_language[i], "-format");
        break;
      case undecided:
        break;
      }
  if (has_range_p (mp->range))
    {
      char buf[64];
      snprintf (buf, sizeof buf, "range: %d..%d", mp->range.min, mp->range.max);
      add ("", buf, "");
    }
  if (mp->wrap == wrap_no)
    add ("", "no-wrap", "");
  if (line.size () > mark)
    line.push_back ('\n');
}

/* One entry; STYLED (out.styled) also marks its parts, and is a template
   parameter so that plain output does not test it.  */
template <bool styled>
static void
print_message (po_out &out, const message *mp, const char *charset, bool debug)
{
  bool obsolete = mp->obsolete;
  uint64_t entry = styled ? catalog_entry_classes (mp) : 0;
  bool entry_shown = out.shows (entry);
  if (entry_shown)
    out.begin_span (entry);
  /* The comment lines written since the last mark are of class C.  */
  size_t from = out.buf.size ();
  auto mark = [&] (catalog_class c) {
    if constexpr (styled)
      from = out.mark_lines (from, class_bit (c));
  };
  if (comment_style)
    {
      po_print_comment (out, mp);
      mark (class_translator_comment);
      po_print_comment_dot (out, mp);
      mark (class_extracted_comment);
    }
  if (!obsolete)
    po_print_comment_filepos (out, mp, uniforum_style, page_width);
  mark (class_reference_comment);
  po_print_comment_flags (out, mp, debug);
  mark (class_flag_comment);

  bool c_format = possible_format_p (mp->format_flags[format_c])
                  || possible_format_p (mp->format_flags[format_objc]);
  const char *prev_prefix = obsolete ? "#~| " : "#| ";
  const formatstring_parser *format = styled ? catalog_format_parser (mp) : nullptr;
  auto put = [&] (const char *prefix, const char *name, const char *value, size_t len,
                  uint32_t field, uint64_t classes, bool translated) {
    size_t start = out.buf.size ();
    po_wrap (out, prefix, name, value, len, mp->wrap, charset, c_format, mp->layout, field,
             obsolete);
    if constexpr (styled)
      po_mark_string (out, start, prefix, name, classes, charset, format, value, len,
                      translated);
  };
  const uint64_t previous = class_bit (class_previous);
  if (mp->previous_msgctxt != nullptr)
    put (prev_prefix, "msgctxt", mp->previous_msgctxt, strlen (mp->previous_msgctxt),
         layout_prev_msgctxt, previous | class_bit (class_msgctxt), false);
  if (mp->previous_msgid != nullptr)
    put (prev_prefix, "msgid", mp->previous_msgid, strlen (mp->previous_msgid),
         layout_prev_msgid, previous | class_bit (class_msgid), false);
  if (mp->previous_msgid_plural != nullptr)
    put (prev_prefix, "msgid_plural", mp->previous_msgid_plural,
         strlen (mp->previous_msgid_plural), layout_prev_msgid_plural,
         previous | class_bit (class_msgid_plural), false);

  const char *prefix = obsolete ? "#~ " : "";
  if (mp->msgctxt != nullptr)
    put (prefix, "msgctxt", mp->msgctxt, strlen (mp->msgctxt), layout_msgctxt,
         class_bit (class_msgctxt), false);
  put (prefix, "msgid", mp->msgid, strlen (mp->msgid), layout_msgid, class_bit (class_msgid),
       false);
  if (mp->msgid_plural != nullptr)
    {
      put (prefix, "msgid_plural", mp->msgid_plural, strlen (mp->msgid_plural),
           layout_msgid_plural, class_bit (class_msgid_plural), false);
      const char *p = mp->msgstr;
      const char *end = mp->msgstr + mp->msgstr_len;
      for (unsigned long i = 0; p < end; i++)
        {
          size_t len = strnlen (p, end - p);
          char name[32];
          snprintf (name, sizeof name, "msgstr[%lu]", i);
          put (prefix, name, p, len, layout_msgstr + (uint32_t) i, class_bit (class_msgstr),
               true);
          p += len + 1;
        }
    }
  else
    {
      size_t len = mp->msgstr ? strnlen (mp->msgstr, mp->msgstr_len) : 0;
      put (prefix, "msgstr", mp->msgstr ? mp->msgstr : "", len, layout_msgstr,
           class_bit (class_msgstr), true);
    }
  /* The entry's span ends before its last newline.  */
  if (entry_shown)
    out.end_span_at (out.buf.size () - 1);
}

/* The canonical charset of a list's header, or none.  */
static const char *
list_charset (message_list *mlp, const char *fallback)
{
  message *header = message_list_header (mlp);
  if (header != nullptr && header->msgstr != nullptr)
    {
      char *name = po_header_charset (header->msgstr);
      const char *canon = po_charset_canonicalize (name);
      free (name);
      if (canon != nullptr)
        return canon;
    }
  return fallback;
}

static void
print_po (msgdomain_list *mdlp, ostream *stream, size_t width, bool debug)
{
  size_t saved_width = page_width;
  page_width = width;
  po_out out (stream);
  bool blank_line = false;
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      msgdomain *mdp = mdlp->item[k];
      message_list *mlp = mdp->messages;
      const char *charset = list_charset (mlp, mdlp->encoding);
      if (!(k == 0 && strcmp (mdp->domain, MESSAGE_DOMAIN_DEFAULT) == 0))
        {
          if (blank_line)
            out.put ("\n", 1);
          /* The name as a string, unwrapped.  */
          size_t start = out.buf.size ();
          out.put ("domain \"");
          bool inner_newline;
          escape_text (out.buf, mdp->domain, strlen (mdp->domain), charset, nullptr,
                       &inner_newline);
          out.put ("\"\n", 2);
          if (out.styled)
            po_mark_string (out, start, "", "domain", 0, charset, nullptr, mdp->domain,
                            strlen (mdp->domain), false);
          blank_line = true;
        }
      for (int pass = 0; pass < 2; pass++)
        for (size_t j = 0; j < mlp->nitems; j++)
          {
            const message *mp = mlp->item[j];
            if (mp->obsolete != (pass == 1))
              continue;
            if (blank_line)
              out.put ("\n", 1);
            if (out.styled)
              print_message<true> (out, mp, charset, debug);
            else
              print_message<false> (out, mp, charset, debug);
            out.flush_if_full ();
            blank_line = true;
          }
    }
  out.flush ();
  page_width = saved_width;
}

const catalog_output_format output_format_po = {
  print_po,
  false,                        /* needs_utf8 */
  false,                        /* requires_single_domain */
  true,                         /* supports_context */
  true,                         /* supports_plurals */
  true,                         /* sorts_obsoletes_to_end */
  false,                        /* alternative_is_po */
  false                         /* alternative_is_java_class */
};

void
message_page_width_set (size_t width)
{
  /* A page narrower than a keyword and two quotes makes no sense.  */
  if (width < 20)
    width = 20;
  page_width = width;
}

void
message_page_width_ignore ()
{
  wrap_strings = false;
}

void
message_print_style_indent ()
{
  indent_style = true;
}

void
message_print_style_uniforum ()
{
  uniforum_style = true;
}

void
message_print_style_escape (bool flag)
{
  escape_style = flag;
}

void
message_print_style_comment (bool flag)
{
  comment_style = flag;
}

void
message_print_style_filepos (filepos_comment_type type)
{
  filepos_style = type;
}

size_t message_page_width_get () { return page_width; }
bool message_page_width_ignored () { return !wrap_strings; }
bool message_print_style_escape_get () { return escape_style; }
bool message_print_style_comment_get () { return comment_style; }
filepos_comment_type message_print_style_filepos_get () { return filepos_style; }

int
handle_filepos_comment_option (const char *option)
{
  if (option == nullptr || strcmp (option, "full") == 0)
    filepos_style = filepos_comment_full;
  else if (strcmp (option, "file") == 0)
    filepos_style = filepos_comment_file;
  else if (strcmp (option, "never") == 0)
    filepos_style = filepos_comment_none;
  else
    return 1;
  return 0;
}
