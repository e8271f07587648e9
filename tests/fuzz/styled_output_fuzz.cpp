/* libFuzzer target for coloured and HTML catalog output: a PO file is
   read and written plainly, on a terminal stream and on an HTML stream,
   in the syntax, with the output styles and the terminal's style sheet
   that the first byte picks (indented in the VOX_FUZZ_INDENT build, as
   that style cannot be switched off again).  The sheets style every
   class, or only some, since the writer leaves out the spans that the
   terminal does not show.
   Taking the escape sequences off the terminal output, and the span tags
   and entities off the HTML output, must give the plain output byte for
   byte; in the HTML output every < > & " of the text must be an entity,
   and the spans must nest.  */
#include "fuzz-catalog.h"
#include "catalog/catalog-style.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "catalog/xerror.h"
#include "support/styled-ostream.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

/* What SYNTAX writes of MDLP on a stream that CREATE puts over a memory
   stream (none: the memory stream itself).  */
static std::string
written (msgdomain_list *mdlp, const catalog_output_format &syntax,
         ostream *(*create) (ostream *))
{
  ostream *mem = memory_ostream_create ();
  ostream *stream = create != nullptr ? create (mem) : mem;
  syntax.print (mdlp, stream, message_page_width_get (), false);
  if (stream != mem)
    ostream_free (stream);
  size_t len;
  char *bytes = memory_ostream_take (mem, &len);
  std::string result (bytes, len);
  free (bytes);
  ostream_free (mem);
  return result;
}

/* The terminal's style sheets: every class; escape sequences only;
   directives only; keywords, and strings inside fuzzy translations.  */
static css_style_sheet sheets[4];
static const css_style_sheet *sheet;

static ostream *
term (ostream *dest)
{
  return term_styled_ostream_create (dest, sheet, term_colors_rgb);
}

static ostream *
html (ostream *dest)
{
  return html_styled_ostream_create (dest, catalog_class_names);
}

/* TEXT without its SGR sequences (ESC [ digits and semicolons m).  */
static std::string
strip_sgr (const std::string &text)
{
  std::string out;
  for (size_t i = 0; i < text.size ();)
    {
      if (text[i] == '\033' && i + 1 < text.size () && text[i + 1] == '[')
        {
          size_t j = i + 2;
          while (j < text.size () && (isdigit ((unsigned char) text[j]) || text[j] == ';'))
            j++;
          if (j < text.size () && text[j] == 'm')
            {
              i = j + 1;
              continue;
            }
        }
      out.push_back (text[i++]);
    }
  return out;
}

/* TEXT without its span tags, its entities unescaped; aborts on markup
   that does not nest or a bare < > " or & in the text.  */
static std::string
strip_html (const std::string &text)
{
  static const char *const entities[][2]
    = { { "&lt;", "<" }, { "&gt;", ">" }, { "&amp;", "&" }, { "&quot;", "\"" } };
  std::string out;
  long depth = 0;
  for (size_t i = 0; i < text.size ();)
    {
      char c = text[i];
      if (c == '<')
        {
          if (text.compare (i, 7, "</span>") == 0)
            {
              if (--depth < 0)
                abort ();
              i += 7;
              continue;
            }
          if (text.compare (i, 13, "<span class=\"") != 0)
            abort ();
          size_t close = text.find ("\">", i + 13);
          if (close == std::string::npos
              || text.find_first_not_of ("abcdefghijklmnopqrstuvwxyz_- ", i + 13) != close)
            abort ();
          depth++;
          i = close + 2;
          continue;
        }
      if (c == '>' || c == '"')
        abort ();
      if (c == '&')
        {
          bool known = false;
          for (const auto &e : entities)
            if (text.compare (i, strlen (e[0]), e[0]) == 0)
              {
                out.append (e[1]);
                i += strlen (e[0]);
                known = true;
                break;
              }
          if (!known)
            abort ();
          continue;
        }
      out.push_back (c);
      i++;
    }
  if (depth != 0)
    abort ();
  return out;
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  fuzz_silence_errors ();
  if (sheets[0].rules.empty ())
    {
      std::string every;
      for (const char *name : catalog_class_names)
        every.append (every.empty () ? "." : ", .").append (name);
      every.append (" { color: red }");
      const std::string css[4]
        = { every, ".escape-sequence { font-style: italic }",
            ".format-directive { color: blue } .invalid-format-directive { color: red }",
            ".keyword { font-weight: bold } .fuzzy .msgstr .string { color: red }" };
      css_syntax_error error;
      for (int k = 0; k < 4; k++)
        if (!css_parse (css[k], catalog_class_names, catalog_class_count, sheets[k], error))
          abort ();
    }
  /* The first byte: the syntax (bits 0-1), the escape style, a narrow
     page, the terminal's sheet (bits 4-5).  */
  unsigned choice = data[0];
  sheet = &sheets[(choice >> 4) & 3];
  const catalog_output_format &syntax
    = (choice & 3) == 1 ? output_format_properties
      : (choice & 3) == 2 ? output_format_stringtable : output_format_po;
  message_print_style_escape ((choice & 4) != 0);
#ifdef VOX_FUZZ_INDENT
  message_print_style_indent ();
#endif
  message_page_width_set ((choice & 8) != 0 ? 20 : 79);
  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = read_catalog_stream (fp, "fuzz.po", "fuzz.po", &input_format_po);
  fclose (fp);
  /* The properties and strings writers would convert the catalog to
     UTF-8 first, and a failed conversion ends the process: they take the
     bytes as UTF-8 as they are, invalid ones included.  */
  if (&syntax != &output_format_po)
    mdlp->encoding = po_charset_utf8;
  std::string plain = written (mdlp, syntax, nullptr);
  /* Escape bytes of the catalog's own would be taken for sequences.  */
  if (plain.find ('\033') == std::string::npos && strip_sgr (written (mdlp, syntax, term)) != plain)
    abort ();
  if (strip_html (written (mdlp, syntax, html)) != plain)
    abort ();
  fuzz_free_catalog (mdlp);
  return 0;
}
