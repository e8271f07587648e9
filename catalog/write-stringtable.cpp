/* The NeXTstep strings writer.  Comments are the PO comment lines of the
   entry turned into C comments, so that reading the file back gives the
   same comments, positions and flags.  */
#include "catalog/write-stringtable.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void
append_quoted (std::string &out, std::string_view s)
{
  out.push_back ('"');
  for (char ch : s)
    {
      unsigned char c = static_cast<unsigned char> (ch);
      switch (c)
        {
        case '"': out.append ("\\\""); break;
        case '\\': out.append ("\\\\"); break;
        case '\n': out.append ("\\n"); break;
        case '\t': out.append ("\\t"); break;
        case '\r': out.append ("\\r"); break;
        case '\b': out.append ("\\b"); break;
        case '\f': out.append ("\\f"); break;
        case '\v': out.append ("\\v"); break;
        case '\a': out.append ("\\a"); break;
        default:
          if (c < 0x20 || c == 0x7F)
            {
              char buf[8];
              snprintf (buf, sizeof buf, "\\%03o", c);
              out.append (buf);
            }
          else
            out.push_back (ch);
        }
    }
  out.push_back ('"');
}

/* The entry's PO comment lines, as C comments.  */
void
write_comments (const message *mp, FILE *fp, size_t page_width, bool debug)
{
  char *buf = nullptr;
  size_t len = 0;
  FILE *mem = open_memstream (&buf, &len);
  if (mem == nullptr)
    return;
  message_print_comment (mp, mem);
  message_print_comment_dot (mp, mem);
  message_print_comment_filepos (mp, mem, false, page_width);
  message_print_comment_flags (mp, mem, debug);
  fclose (mem);
  std::string_view text (buf, len);
  while (!text.empty ())
    {
      size_t nl = text.find ('\n');
      std::string_view line = text.substr (0, nl);
      text.remove_prefix (nl == std::string_view::npos ? text.size () : nl + 1);
      if (!line.empty () && line[0] == '#')
        line.remove_prefix (1);
      std::string out;
      if (line.find ("*/") != std::string_view::npos)
        out.append ("//").append (line);
      else
        out.append ("/*").append (line).append (" */");
      out.push_back ('\n');
      fwrite (out.data (), 1, out.size (), fp);
    }
  free (buf);
}

void
write_stringtable (msgdomain_list *mdlp, FILE *fp, size_t page_width, bool debug)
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
          write_comments (mp, fp, page_width, debug);
          std::string line;
          append_quoted (line, mp->msgid);
          line.append (" = ");
          append_quoted (line, mp->msgstr);
          line.append (";\n");
          fwrite (line.data (), 1, line.size (), fp);
        }
    }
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
