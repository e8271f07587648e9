/* The NeXTstep strings writer.  Comments are the PO comment lines of the
   entry turned into C comments, so that reading the file back gives the
   same comments, positions and flags.  */
#include "catalog/write-stringtable.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-style.h"
#include "catalog/po-charset.h"
#include "catalog/write-po.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

/* Appends S quoted and escaped to OUT.  On a styled OUT, S is marked as
   a string within a span of FIELD, with its directives as a format string
   of FORMAT (none: of no language), a translation when TRANSLATED.  */
void
put_quoted (po_out &out, std::string_view s, uint64_t field, const formatstring_parser *format,
            bool translated)
{
  std::string &buf = out.buf;
  po_string_spans spans (out, s, field, format, translated);
  po_string_marks &marks = spans.marks;
  buf.push_back ('"');
  for (size_t i = 0; i < s.size (); i++)
    {
      unsigned char c = static_cast<unsigned char> (s[i]);
      size_t written = buf.size ();
      switch (c)
        {
        case '"': buf.append ("\\\""); break;
        case '\\': buf.append ("\\\\"); break;
        case '\n': buf.append ("\\n"); break;
        case '\t': buf.append ("\\t"); break;
        case '\r': buf.append ("\\r"); break;
        case '\b': buf.append ("\\b"); break;
        case '\f': buf.append ("\\f"); break;
        case '\v': buf.append ("\\v"); break;
        case '\a': buf.append ("\\a"); break;
        default:
          if (c < 0x20 || c == 0x7F)
            {
              char esc[8];
              snprintf (esc, sizeof esc, "\\%03o", c);
              buf.append (esc);
            }
          else
            buf.push_back (s[i]);
        }
      if (out.styled)
        marks.character (written, buf.size (), i, i + 1, buf[written] == '\\');
    }
  if (out.styled)
    marks.pause (buf.size ());
  buf.push_back ('"');
  spans.close ();
}

/* The entry's PO comment lines, as C comments, each kind marked with its
   class.  */
void
write_comments (po_out &out, const message *mp, size_t page_width, bool debug)
{
  po_out lines;
  auto convert = [&] (catalog_class kind) {
    size_t from = out.buf.size ();
    std::string_view text = lines.buf;
    while (!text.empty ())
      {
        size_t nl = text.find ('\n');
        std::string_view line = text.substr (0, nl);
        text.remove_prefix (nl == std::string_view::npos ? text.size () : nl + 1);
        if (!line.empty () && line[0] == '#')
          line.remove_prefix (1);
        bool closes = line.find ("*/") != std::string_view::npos;
        out.put (closes ? "//" : "/*", 2);
        out.put (line.data (), line.size ());
        if (!closes)
          out.put (" */", 3);
        out.put ("\n", 1);
      }
    lines.buf.clear ();
    out.mark_lines (from, class_bit (kind));
  };
  po_print_comment (lines, mp);
  convert (class_translator_comment);
  po_print_comment_dot (lines, mp);
  convert (class_extracted_comment);
  po_print_comment_filepos (lines, mp, false, page_width);
  convert (class_reference_comment);
  po_print_comment_flags (lines, mp, debug);
  convert (class_flag_comment);
}

void
write_stringtable (msgdomain_list *mdlp, ostream *stream, size_t page_width, bool debug)
{
  /* The syntax is UTF-8.  */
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
          write_comments (out, mp, page_width, debug);
          const formatstring_parser *format
            = out.styled ? catalog_format_parser (mp) : nullptr;
          put_quoted (out, mp->msgid, class_bit (class_msgid), format, false);
          out.put (" = ", 3);
          put_quoted (out, mp->msgstr, class_bit (class_msgstr), format, true);
          out.put (";", 1);
          if (entry_shown)
            out.end_span_at (out.buf.size ());
          out.put ("\n", 1);
          out.flush_if_full ();
        }
    }
  out.flush ();
}

} // namespace

const catalog_output_format output_format_stringtable = {
  write_stringtable,
  true,                         /* needs_utf8 */
  true,                         /* requires_single_domain */
  false,                        /* supports_context */
  false,                        /* supports_plurals */
  false,                        /* sorts_obsoletes_to_end */
  true,                         /* alternative_is_po */
  false,                        /* alternative_is_java_class */
};
