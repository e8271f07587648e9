/* The PO writer.  Each entry is written as its comment lines, flag line,
   previous ids and keyword lines; strings are escaped, split after each
   "\n" and wrapped at the page width (in display columns of the escaped
   text, quotes and line prefixes included) at the last line-break
   opportunity that fits.  Text is written in the charset of the catalog's
   header; widths are computed in that charset.  */
#include "catalog/write-catalog.h"
#include "catalog/line-break.h"
#include "catalog/po-charset.h"
#include "catalog/write-po.h"
#include "support/xalloc.h"

#include <iconv.h>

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

/* One character of an escaped string.  */
struct escaped_char
{
  uint32_t offset;              /* into the escaped text */
  uint32_t length;
  uint32_t width;
  uint32_t cp;                  /* the code point, for line breaking */
  bool newline;                 /* an escaped "\n": the line ends after it */
};

std::string escaped;
std::vector<escaped_char> chars;
std::vector<uint32_t> cps;
std::vector<char> breaks;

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

void
push_char (size_t start, uint32_t width, uint32_t cp, bool newline)
{
  chars.push_back ({ (uint32_t) start, (uint32_t) (escaped.size () - start), width, cp, newline });
}

/* Escapes S (N bytes) into `escaped` and `chars`; returns the total
   width.  */
size_t
escape_string (const char *s, size_t n, const char *charset)
{
  escaped.clear ();
  chars.clear ();
  character_iterator_t next = charset ? po_charset_character_iterator (charset) : nullptr;
  bool utf8 = charset == po_charset_utf8;
  size_t total = 0;
  const char *end = s + n;
  while (s < end)
    {
      unsigned char c = *s;
      size_t start = escaped.size ();
      if (c < 0x80)
        {
          const char *letter = nullptr;
          switch (c)
            {
            case '\a': letter = "\\a"; break;
            case '\b': letter = "\\b"; break;
            case '\f': letter = "\\f"; break;
            case '\n': letter = "\\n"; break;
            case '\r': letter = "\\r"; break;
            case '\t': letter = "\\t"; break;
            case '\v': letter = "\\v"; break;
            case '\\': letter = "\\\\"; break;
            case '"': letter = "\\\""; break;
            default: break;
            }
          if (letter)
            escaped.append (letter, 2);
          else if (c < 0x20 || c == 0x7F)
            {
              char buf[8];
              snprintf (buf, sizeof buf, "\\%03o", c);
              escaped.append (buf);
            }
          else
            escaped.push_back ((char) c);
          uint32_t w = escaped.size () - start;
          push_char (start, w, c, c == '\n');
          total += w;
          s++;
          continue;
        }
      size_t len = next ? next (s) : 1;
      if (len > (size_t) (end - s))
        len = end - s;
      uint32_t cp;
      if (utf8)
        cp = decode_utf8 (reinterpret_cast<const unsigned char *> (s), len);
      else if (charset != nullptr && charset != po_charset_ascii)
        cp = decode_other (charset, s, len);
      else
        cp = 0xFFFD;
      uint32_t w;
      if (escape_style)
        {
          for (size_t i = 0; i < len; i++)
            {
              char buf[8];
              snprintf (buf, sizeof buf, "\\%03o", (unsigned char) s[i]);
              escaped.append (buf);
            }
          w = escaped.size () - start;
        }
      else
        {
          escaped.append (s, len);
          w = unicode_display_width (cp);
        }
      push_char (start, w, cp, false);
      total += w;
      s += len;
    }
  return total;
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

/* The width S (N bytes) takes once escaped, and whether a "\n" occurs
   before its end; no character records are built.  */
size_t
measure_string (const char *s, size_t n, const char *charset, bool *inner_newline)
{
  character_iterator_t next = charset ? po_charset_character_iterator (charset) : nullptr;
  bool utf8 = charset == po_charset_utf8;
  size_t total = 0;
  const char *end = s + n;
  *inner_newline = false;
  while (s < end)
    {
      unsigned char c = *s;
      if (c < 0x80)
        {
          if (c >= 0x20 && c != 0x7F)
            total += (c == '\\' || c == '"') ? 2 : 1;
          else if (letter_escape (c))
            {
              total += 2;
              if (c == '\n' && s + 1 < end)
                *inner_newline = true;
            }
          else
            total += 4;
          s++;
          continue;
        }
      size_t len = next ? next (s) : 1;
      if (len > (size_t) (end - s))
        len = end - s;
      if (escape_style)
        total += 4 * len;
      else if (utf8)
        total += unicode_display_width (decode_utf8 (reinterpret_cast<const unsigned char *> (s), len));
      else if (charset != nullptr && charset != po_charset_ascii)
        total += unicode_display_width (decode_other (charset, s, len));
      else
        total += 1;
      s += len;
    }
  return total;
}

/* Appends S (N bytes) escaped to OUT.  */
void
append_escaped (std::string &out, const char *s, size_t n, const char *charset)
{
  character_iterator_t next = charset ? po_charset_character_iterator (charset) : nullptr;
  const char *end = s + n;
  while (s < end)
    {
      /* A run of bytes that stand for themselves.  */
      const char *run = s;
      while (s < end && (unsigned char) *s >= 0x20 && (unsigned char) *s < 0x7F
             && *s != '\\' && *s != '"')
        s++;
      out.append (run, s - run);
      if (s == end)
        break;
      unsigned char c = *s;
      if (c < 0x80)
        {
          const char *letter = letter_escape (c);
          if (letter)
            out.append (letter, 2);
          else
            {
              char buf[8];
              snprintf (buf, sizeof buf, "\\%03o", c);
              out.append (buf);
            }
          s++;
          continue;
        }
      size_t len = next ? next (s) : 1;
      if (len > (size_t) (end - s))
        len = end - s;
      if (escape_style)
        for (size_t i = 0; i < len; i++)
          {
            char buf[8];
            snprintf (buf, sizeof buf, "\\%03o", (unsigned char) s[i]);
            out.append (buf);
          }
      else
        out.append (s, len);
      s += len;
    }
}

} // namespace

/* Display width of a plain ASCII prefix.  */
static size_t
prefix_width (const char *s)
{
  return strlen (s);
}

void
po_out::put (const char *s)
{
  buf.append (s);
  if (buf.size () >= 1 << 16)
    flush ();
}

void
po_out::put (const char *s, size_t n)
{
  buf.append (s, n);
  if (buf.size () >= 1 << 16)
    flush ();
}

void
po_out::flush ()
{
  if (!buf.empty ())
    fwrite (buf.data (), 1, buf.size (), fp);
  buf.clear ();
}

/* Writes one quoted line: PREFIX, the characters [FROM, TO).  */
static void
put_line (po_out &out, const char *prefix, const char *indent, size_t from, size_t to)
{
  out.put (prefix);
  out.put (indent);
  out.put ("\"", 1);
  if (from < to)
    {
      size_t a = chars[from].offset;
      size_t b = chars[to - 1].offset + chars[to - 1].length;
      out.put (escaped.data () + a, b - a);
    }
  out.put ("\"\n", 2);
}

/* Length of the C format directive at S (after its '%'), 0 when there
   is none: argument number, flags, width, precision, size, conversion.  */
static size_t
c_directive_length (const uint32_t *s, size_t n)
{
  size_t i = 0;
  auto digits = [&] () { while (i < n && s[i] >= '0' && s[i] <= '9') i++; };
  size_t save = i;
  digits ();
  if (!(i > save && i < n && s[i] == '$'))
    i = save;
  else
    i++;
  while (i < n && (s[i] == '-' || s[i] == '+' || s[i] == ' ' || s[i] == '#' || s[i] == '0'
                   || s[i] == '\'' || s[i] == 'I'))
    i++;
  if (i < n && s[i] == '*')
    i++;
  else
    digits ();
  if (i < n && s[i] == '.')
    {
      i++;
      if (i < n && s[i] == '*')
        i++;
      else
        digits ();
    }
  while (i < n && (s[i] == 'h' || s[i] == 'l' || s[i] == 'L' || s[i] == 'q' || s[i] == 'j'
                   || s[i] == 'z' || s[i] == 'Z' || s[i] == 't'))
    i++;
  if (i < n && s[i] == '<')
    {
      /* <inttypes.h> macros such as <PRIu64>.  */
      while (i < n && s[i] != '>')
        i++;
      return i < n ? i + 1 : 0;
    }
  if (i < n && s[i] < 0x80 && strchr ("diouxXeEfFgGaAcspnmC%S", (int) s[i]) != nullptr)
    return i + 1;
  return 0;
}

/* No line break inside the C format directives of the segment.  */
static void
protect_c_directives (const uint32_t *s, size_t n, std::vector<char> &break_before)
{
  for (size_t i = 0; i < n; i++)
    if (s[i] == '%')
      {
        size_t len = c_directive_length (s + i + 1, n - i - 1);
        for (size_t k = i + 1; k <= i + len && k < n; k++)
          break_before[k] = 0;
        i += len;
      }
}

void
po_wrap (po_out &out, const char *line_prefix, const char *name, const char *value,
         size_t value_len, wrap_status wrap, const char *charset, bool c_format)
{
  bool do_wrap = wrap_strings && wrap != wrap_no;
  bool inner_newline;
  size_t total = measure_string (value, value_len, charset, &inner_newline);
  size_t head = prefix_width (line_prefix) + strlen (name) + 1;
  if (!inner_newline && (!do_wrap || head + 2 + total <= page_width))
    {
      /* One line: no character records needed.  */
      out.put (line_prefix);
      out.put (name);
      out.buf.append (" \"", 2);
      append_escaped (out.buf, value, value_len, charset);
      out.put ("\"\n", 2);
      return;
    }
  escape_string (value, value_len, charset);
  size_t n = chars.size ();
  out.put (line_prefix);
  out.put (name);
  out.put (" \"\"\n", 4);

  std::string indent;
  if (indent_style)
    indent.assign (strlen (name) + 1, ' ');
  size_t avail_total = page_width;
  size_t fixed = prefix_width (line_prefix) + indent.size () + 2;
  size_t avail = avail_total > fixed ? avail_total - fixed : 0;

  size_t seg_start = 0;
  while (seg_start < n)
    {
      size_t seg_end = seg_start;
      while (seg_end < n && !chars[seg_end].newline)
        seg_end++;
      if (seg_end < n)
        seg_end++;              /* the "\n" belongs to the segment */
      if (!do_wrap)
        {
          put_line (out, line_prefix, indent.c_str (), seg_start, seg_end);
          seg_start = seg_end;
          continue;
        }
      size_t seg_width = 0;
      for (size_t i = seg_start; i < seg_end; i++)
        seg_width += chars[i].width;
      if (seg_width <= avail)
        {
          put_line (out, line_prefix, indent.c_str (), seg_start, seg_end);
          seg_start = seg_end;
          continue;
        }
      /* Break opportunities of the segment.  */
      size_t len = seg_end - seg_start;
      cps.resize (len);
      for (size_t i = 0; i < len; i++)
        cps[i] = chars[seg_start + i].cp;
      line_break_opportunities (cps.data (), len, breaks);
      if (c_format)
        protect_c_directives (cps.data (), len, breaks);
      size_t line_start = 0;
      while (line_start < len)
        {
          size_t width = 0;
          size_t last_break = 0;      /* 0: none on this line */
          size_t i = line_start;
          for (; i < len; i++)
            {
              if (i > line_start && breaks[i])
                last_break = i;
              if (width + chars[seg_start + i].width > avail)
                break;
              width += chars[seg_start + i].width;
            }
          size_t cut;
          if (i == len)
            cut = len;
          else if (last_break > line_start)
            cut = (i > line_start && breaks[i]) ? i : last_break;
          else
            {
              /* Nothing fits: the line runs on to the next opportunity.  */
              cut = i;
              while (cut < len && !(cut > line_start && breaks[cut]))
                cut++;
            }
          put_line (out, line_prefix, indent.c_str (), seg_start + line_start, seg_start + cut);
          line_start = cut;
        }
      seg_start = seg_end;
    }
}

static void
put_comment_lines (po_out &out, const char *marker, const char *s)
{
  /* One line per line of the comment.  */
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
      if (nl == nullptr || nl[1] == '\0')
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
  std::string line;
  auto add = [&] (const char *word) {
    line.append (line.empty () ? "#, " : ", ");
    line.append (word);
  };
  if (mp->fuzzy)
    add ("fuzzy");
  for (int i = 0; i < NFORMATS; i++)
    {
      format_status st = mp->format_flags[i];
      std::string word;
      switch (st)
        {
        case yes:
        case yes_according_to_context:
          word = std::string (format_language[i]) + "-format";
          break;
        case possible:
          word = std::string (debug ? "possible-" : "") + format_language[i] + "-format";
          break;
        case no:
          word = std::string ("no-") + format_language[i] + "-format";
          break;
        case impossible:
          if (debug)
            word = std::string ("impossible-") + format_language[i] + "-format";
          break;
        case undecided:
          break;
        }
      if (!word.empty ())
        add (word.c_str ());
    }
  if (has_range_p (mp->range))
    {
      char buf[64];
      snprintf (buf, sizeof buf, "range: %d..%d", mp->range.min, mp->range.max);
      add (buf);
    }
  if (mp->wrap == wrap_no)
    add ("no-wrap");
  if (!line.empty ())
    {
      line.push_back ('\n');
      out.put (line.data (), line.size ());
    }
}

/* One entry.  */
static void
print_message (po_out &out, const message *mp, const char *charset, bool debug)
{
  bool obsolete = mp->obsolete;
  if (comment_style)
    {
      po_print_comment (out, mp);
      po_print_comment_dot (out, mp);
    }
  if (!obsolete)
    po_print_comment_filepos (out, mp, uniforum_style, page_width);
  po_print_comment_flags (out, mp, debug);

  bool c_format = possible_format_p (mp->format_flags[format_c])
                  || possible_format_p (mp->format_flags[format_objc]);
  const char *prev_prefix = obsolete ? "#~| " : "#| ";
  if (mp->previous_msgctxt != nullptr)
    po_wrap (out, prev_prefix, "msgctxt", mp->previous_msgctxt, strlen (mp->previous_msgctxt),
             mp->wrap, charset, c_format);
  if (mp->previous_msgid != nullptr)
    po_wrap (out, prev_prefix, "msgid", mp->previous_msgid, strlen (mp->previous_msgid),
             mp->wrap, charset, c_format);
  if (mp->previous_msgid_plural != nullptr)
    po_wrap (out, prev_prefix, "msgid_plural", mp->previous_msgid_plural,
             strlen (mp->previous_msgid_plural), mp->wrap, charset, c_format);

  const char *prefix = obsolete ? "#~ " : "";
  if (mp->msgctxt != nullptr)
    po_wrap (out, prefix, "msgctxt", mp->msgctxt, strlen (mp->msgctxt), mp->wrap, charset, c_format);
  po_wrap (out, prefix, "msgid", mp->msgid, strlen (mp->msgid), mp->wrap, charset, c_format);
  if (mp->msgid_plural != nullptr)
    {
      po_wrap (out, prefix, "msgid_plural", mp->msgid_plural, strlen (mp->msgid_plural),
               mp->wrap, charset, c_format);
      const char *p = mp->msgstr;
      const char *end = mp->msgstr + mp->msgstr_len;
      for (unsigned long i = 0; p < end; i++)
        {
          size_t len = strnlen (p, end - p);
          char name[32];
          snprintf (name, sizeof name, "msgstr[%lu]", i);
          po_wrap (out, prefix, name, p, len, mp->wrap, charset, c_format);
          p += len + 1;
        }
    }
  else
    {
      size_t len = mp->msgstr ? strnlen (mp->msgstr, mp->msgstr_len) : 0;
      po_wrap (out, prefix, "msgstr", mp->msgstr ? mp->msgstr : "", len, mp->wrap, charset, c_format);
    }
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
print_po (msgdomain_list *mdlp, FILE *fp, size_t width, bool debug)
{
  size_t saved_width = page_width;
  page_width = width;
  po_out out;
  out.fp = fp;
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
          out.put ("domain ");
          /* The name as a string, unwrapped.  */
          escape_string (mdp->domain, strlen (mdp->domain), charset);
          put_line (out, "", "", 0, chars.size ());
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
            print_message (out, mp, charset, debug);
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

void
message_print_comment (const message *mp, FILE *fp)
{
  po_out out;
  out.fp = fp;
  po_print_comment (out, mp);
  out.flush ();
}

void
message_print_comment_dot (const message *mp, FILE *fp)
{
  po_out out;
  out.fp = fp;
  po_print_comment_dot (out, mp);
  out.flush ();
}

void
message_print_comment_filepos (const message *mp, FILE *fp, bool uniforum, size_t width)
{
  po_out out;
  out.fp = fp;
  po_print_comment_filepos (out, mp, uniforum, width);
  out.flush ();
}

void
message_print_comment_flags (const message *mp, FILE *fp, bool debug)
{
  po_out out;
  out.fp = fp;
  po_print_comment_flags (out, mp, debug);
  out.flush ();
}
