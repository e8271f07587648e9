/* The Java properties writer.  Only ASCII is written: everything else
   goes out as \uXXXX escapes (UTF-16 pairs above U+FFFF), so the file
   reads the same whatever charset a reader assumes.  */
#include "catalog/write-properties.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/syntax-text.h"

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

/* KEY: blanks and the separators are escaped everywhere; else only a
   leading blank (which a reader would skip).  */
std::string
escape (std::string_view s, bool key)
{
  std::string out;
  size_t pos = 0;
  while (pos < s.size ())
    {
      bool at_start = pos == 0;
      size_t before = pos;
      unsigned int uc;
      if (!syntax_decode_utf8 (s, &pos, &uc))
        uc = static_cast<unsigned char> (s[before]);
      switch (uc)
        {
        case '\\': out.append ("\\\\"); continue;
        case '\t': out.append ("\\t"); continue;
        case '\n': out.append ("\\n"); continue;
        case '\r': out.append ("\\r"); continue;
        case '\f': out.append ("\\f"); continue;
        case ' ':
        case '=':
        case ':':
        case '#':
        case '!':
          if (key || (uc == ' ' && at_start))
            out.push_back ('\\');
          out.push_back (static_cast<char> (uc));
          continue;
        default:
          break;
        }
      if (uc < 0x20 || uc >= 0x7F)
        {
          if (uc >= 0x10000)
            {
              append_u_escape (out, 0xD800 + ((uc - 0x10000) >> 10));
              append_u_escape (out, 0xDC00 + ((uc - 0x10000) & 0x3FF));
            }
          else
            append_u_escape (out, uc);
        }
      else
        out.push_back (static_cast<char> (uc));
    }
  return out;
}

void
write_properties (msgdomain_list *mdlp, FILE *fp, size_t page_width, bool debug)
{
  /* The syntax is UTF-8 (or escapes UTF-16 units).  */
  if (mdlp->encoding != po_charset_utf8)
    iconv_msgdomain_list (mdlp, po_charset_utf8, true, nullptr);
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
            putc ('\n', fp);
          first = false;
          message_print_comment (mp, fp);
          message_print_comment_dot (mp, fp);
          message_print_comment_filepos (mp, fp, false, page_width);
          message_print_comment_flags (mp, fp, debug);
          std::string line = escape (mp->msgid, true);
          line.push_back ('=');
          line.append (escape (mp->msgstr, false));
          line.push_back ('\n');
          fwrite (line.data (), 1, line.size (), fp);
        }
    }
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
