/* The Java properties writer.  Only ASCII is written: everything else
   goes out as \uXXXX escapes (UTF-16 pairs above U+FFFF), so the file
   reads the same whatever charset a reader assumes.  */
#include "catalog/write-properties.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-style.h"
#include "catalog/po-charset.h"
#include "catalog/syntax-text.h"
#include "catalog/write-po.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void
append_u_escape (std::string &out, unsigned int unit)
{
  char buf[16];
  snprintf (buf, sizeof buf, "\\u%04X", unit & 0xFFFF);
  out.append (buf);
}

/* Appends S escaped to OUT.  KEY: blanks and the separators are escaped
   everywhere; else only a leading blank (which a reader would skip).  On
   a styled OUT, S is marked as a string within a span of FIELD, with its
   directives as a format string of FORMAT (none: of no language), a
   translation when TRANSLATED.  */
void
put_escaped (po_out &out, std::string_view s, bool key, uint64_t field,
             const formatstring_parser *format, bool translated)
{
  std::string &buf = out.buf;
  po_string_spans spans (out, s, field, format, translated);
  po_string_marks &marks = spans.marks;
  size_t pos = 0;
  while (pos < s.size ())
    {
      bool at_start = pos == 0;
      size_t before = pos;
      size_t written = buf.size ();
      unsigned int uc;
      if (!syntax_decode_utf8 (s, &pos, &uc))
        uc = static_cast<unsigned char> (s[before]);
      switch (uc)
        {
        case '\\': buf.append ("\\\\"); break;
        case '\t': buf.append ("\\t"); break;
        case '\n': buf.append ("\\n"); break;
        case '\r': buf.append ("\\r"); break;
        case '\f': buf.append ("\\f"); break;
        case ' ':
        case '=':
        case ':':
        case '#':
        case '!':
          if (key || (uc == ' ' && at_start))
            buf.push_back ('\\');
          buf.push_back (static_cast<char> (uc));
          break;
        default:
          if (uc < 0x20 || uc >= 0x7F)
            {
              if (uc >= 0x10000)
                {
                  append_u_escape (buf, 0xD800 + ((uc - 0x10000) >> 10));
                  append_u_escape (buf, 0xDC00 + ((uc - 0x10000) & 0x3FF));
                }
              else
                append_u_escape (buf, uc);
            }
          else
            buf.push_back (static_cast<char> (uc));
          break;
        }
      if (out.styled)
        marks.character (written, buf.size (), before, pos, buf[written] == '\\');
    }
  if (out.styled)
    marks.pause (buf.size ());
  spans.close ();
}

void
write_properties (msgdomain_list *mdlp, ostream *stream, size_t page_width, bool debug)
{
  /* The syntax escapes what is not ASCII as UTF-16 units.  */
  if (mdlp->encoding != po_charset_utf8)
    iconv_msgdomain_list (mdlp, po_charset_utf8, true, nullptr);
  po_out out (stream);
  bool first = true;
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          if (mp->obsolete)
            continue;
          if (!first)
            out.put ("\n", 1);
          first = false;
          uint64_t entry = out.styled ? catalog_entry_classes (mp) : 0;
          bool entry_shown = out.shows (entry);
          if (entry_shown)
            out.begin_span (entry);
          size_t from = out.buf.size ();
          po_print_comment (out, mp);
          from = out.mark_lines (from, class_bit (class_translator_comment));
          po_print_comment_dot (out, mp);
          from = out.mark_lines (from, class_bit (class_extracted_comment));
          po_print_comment_filepos (out, mp, false, page_width);
          from = out.mark_lines (from, class_bit (class_reference_comment));
          po_print_comment_flags (out, mp, debug);
          out.mark_lines (from, class_bit (class_flag_comment));
          const formatstring_parser *format
            = out.styled ? catalog_format_parser (mp) : nullptr;
          put_escaped (out, mp->msgid, true, class_bit (class_msgid), format, false);
          out.put ("=", 1);
          put_escaped (out, mp->msgstr, false, class_bit (class_msgstr), format, true);
          if (entry_shown)
            out.end_span_at (out.buf.size ());
          out.put ("\n", 1);
          out.flush_if_full ();
        }
    }
  out.flush ();
}

} // namespace

const catalog_output_format output_format_properties = {
  write_properties,
  true,                         /* needs_utf8 */
  true,                         /* requires_single_domain */
  false,                        /* supports_context */
  false,                        /* supports_plurals */
  false,                        /* sorts_obsoletes_to_end */
  true,                         /* alternative_is_po */
  true,                         /* alternative_is_java_class */
};
