/* The colour and style options, the style sheet and the output stream of
   coloured and HTML catalog output.  */
#include "catalog/catalog-style.h"
#include "catalog/format.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/css-style.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/styled-ostream.h"
#include "support/xalloc.h"

#include "vox_config.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

/* The built-in copy of the default style file (default_style_text).  */
#include "default-style.h"

bool color_test_mode;

const char *const catalog_class_names[catalog_class_count] = {
  "header", "translated", "untranslated", "fuzzy", "obsolete",
  "translator-comment", "extracted-comment", "reference-comment", "flag-comment",
  "previous", "msgctxt", "msgid", "msgid_plural", "msgstr",
  "keyword", "string", "escape-sequence", "format-directive", "invalid-format-directive"
};

namespace {

enum color_mode { color_never, color_auto, color_always, color_html };
color_mode color_when = color_never;
const char *style_file_name;

/* Style files larger than this are refused rather than read.  */
constexpr size_t STYLE_FILE_MAX = 1 << 24;

/* The style sheet in force and its text, once read.  */
struct loaded_style
{
  bool loaded = false;
  css_style_sheet sheet;
  std::string text;
};
loaded_style style;

bool
read_whole_file (const char *name, std::string &text, int *err)
{
  FILE *fp = fopen (name, "r");
  if (fp == nullptr)
    {
      *err = errno;
      return false;
    }
  char buf[8192];
  size_t n;
  while ((n = fread (buf, 1, sizeof buf, fp)) > 0)
    {
      if (text.size () + n > STYLE_FILE_MAX)
        {
          fclose (fp);
          *err = EFBIG;
          return false;
        }
      text.append (buf, n);
    }
  bool ok = !ferror (fp);
  *err = errno;
  fclose (fp);
  return ok;
}

/* Reads and parses FILE_NAME into the style in force; false, with a
   warning, when it cannot be read or parsed.  */
bool
load_style_file (const std::string &file_name)
{
  style.text.clear ();
  int err;
  css_syntax_error syntax;
  if (!read_whole_file (file_name.c_str (), style.text, &err))
    {
      char *text = xasprintf (_("cannot read style file \"%s\": %s; using the default style"),
                              file_name.c_str (), strerror (err));
      po_xerror (PO_SEVERITY_WARNING, nullptr, nullptr, (size_t) -1, (size_t) -1, false, text);
      free (text);
      return false;
    }
  if (!css_parse (style.text, catalog_class_names, catalog_class_count, style.sheet, syntax))
    {
      char *text = xasprintf (_("%s; using the default style"), _(syntax.reason));
      po_xerror (PO_SEVERITY_WARNING, nullptr, file_name.c_str (), syntax.line, syntax.column,
                 false, text);
      free (text);
      return false;
    }
  return true;
}

/* Reads the style sheet on first use: the --style file; when there is
   none or it fails, the default style file of the data directory; when
   that fails too, the built-in copy of it.  */
const loaded_style &
style_sheet ()
{
  if (style.loaded)
    return style;
  style.loaded = true;
  if (style_file_name != nullptr && load_style_file (style_file_name))
    return style;
  const char *dir = getenv ("VOXLATEDATADIR");
  if (load_style_file (std::string (dir != nullptr && dir[0] != '\0' ? dir : VOXLATEDATADIR)
                       + "/" DEFAULT_STYLE_FILE))
    return style;
  css_syntax_error syntax;
  style.text = default_style_text;
  css_parse (style.text, catalog_class_names, catalog_class_count, style.sheet, syntax);
  return style;
}

/* Whether --color=auto colours: output to standard output on a terminal
   that shows colours, and NO_COLOR not set.  */
bool
auto_colors (bool to_stdout)
{
  if (!to_stdout || !isatty (STDOUT_FILENO))
    return false;
  const char *no_color = getenv ("NO_COLOR");
  if (no_color != nullptr && no_color[0] != '\0')
    return false;
  const char *term = getenv ("TERM");
  return term != nullptr && term[0] != '\0' && strcmp (term, "dumb") != 0;
}

/* The charset of the written catalog, for the HTML document: UTF-8 for
   the syntaxes that convert to it, else that of the first domain's
   header; none when unknown.  */
const char *
output_charset (const msgdomain_list *mdlp, catalog_output_format_ty syntax)
{
  if (syntax->needs_utf8)
    return po_charset_utf8;
  if (mdlp->nitems == 0)
    return mdlp->encoding;
  message *header = message_list_header (mdlp->item[0]->messages);
  if (header == nullptr || header->msgstr == nullptr)
    return mdlp->encoding;
  char *name = po_header_charset (header->msgstr);
  const char *canon = po_charset_canonicalize (name);
  free (name);
  return canon != nullptr ? canon : mdlp->encoding;
}

void
write_html_head (ostream *file, const char *charset, std::string_view css)
{
  std::string head = "<!DOCTYPE html>\n<html>\n<head>\n";
  if (charset != nullptr)
    head.append ("<meta charset=\"").append (charset).append ("\">\n");
  head.append ("<style>\n");
  /* "</" would end the style element early; "<\/" means the same to CSS.  */
  for (size_t i = 0; i < css.size (); i++)
    {
      head.push_back (css[i]);
      if (css[i] == '<' && i + 1 < css.size () && css[i + 1] == '/')
        head.push_back ('\\');
    }
  if (!css.empty () && css.back () != '\n')
    head.push_back ('\n');
  head.append ("</style>\n</head>\n<body>\n<pre>");
  ostream_write_mem (file, head.data (), head.size ());
}

const char html_tail[] = "</pre>\n</body>\n</html>\n";

} // namespace

uint64_t
catalog_entry_classes (const message *mp)
{
  uint64_t classes;
  if (is_header (mp))
    classes = class_bit (class_header);
  else if (mp->fuzzy)
    classes = class_bit (class_fuzzy);
  else if (mp->msgstr == nullptr || mp->msgstr[0] == '\0')
    classes = class_bit (class_untranslated);
  else
    classes = class_bit (class_translated);
  if (mp->obsolete)
    classes |= class_bit (class_obsolete);
  return classes;
}

ostream *
catalog_output_stream_open (ostream *file, bool to_stdout, const msgdomain_list *mdlp,
                            catalog_output_format_ty syntax)
{
  switch (color_when)
    {
    case color_never:
      return file;
    case color_auto:
      if (!auto_colors (to_stdout))
        return file;
      break;
    case color_always:
      break;
    case color_html:
      {
        const loaded_style &s = style_sheet ();
        write_html_head (file, output_charset (mdlp, syntax), s.text);
        return html_styled_ostream_create (file, catalog_class_names);
      }
    }
  return term_styled_ostream_create (file, &style_sheet ().sheet,
                                     term_color_depth_from_environment ());
}

void
catalog_output_stream_close (ostream *stream, ostream *file)
{
  if (stream == file)
    return;
  ostream_free (stream);
  if (color_when == color_html)
    ostream_write_mem (file, html_tail, sizeof html_tail - 1);
}

const formatstring_parser *
catalog_format_parser (const message *mp)
{
  /* Most entries are in no language: all their flags undecided (0).  */
  static const format_status none[NFORMATS] = {};
  if (memcmp (mp->format_flags, none, sizeof none) == 0 || is_header (mp))
    return nullptr;
  for (int i = 0; i < NFORMATS; i++)
    {
      format_status st = mp->format_flags[i];
      if (st == yes || st == possible || st == yes_according_to_context)
        return formatstring_parsers[i];
    }
  return nullptr;
}

void
catalog_format_marks (const formatstring_parser *parser, const char *s, size_t n,
                      bool translated, std::vector<char> &fdi)
{
  fdi.clear ();
  if (parser == nullptr)
    return;
  /* S need not be NUL-terminated (the last form of a translation).  */
  static std::string copy;
  copy.assign (s, n);
  fdi.assign (n, 0);
  char *invalid_reason = nullptr;
  void *descr = parser->parse (copy.c_str (), translated, fdi.data (), &invalid_reason);
  if (descr != nullptr)
    parser->free (descr);
  free (invalid_reason);
}

bool
handle_color_option (const char *option)
{
  if (option == nullptr || strcmp (option, "always") == 0 || strcmp (option, "yes") == 0)
    color_when = color_always;
  else if (strcmp (option, "never") == 0 || strcmp (option, "no") == 0)
    color_when = color_never;
  else if (strcmp (option, "auto") == 0 || strcmp (option, "tty") == 0)
    color_when = color_auto;
  else if (strcmp (option, "html") == 0)
    color_when = color_html;
  else if (strcmp (option, "test") == 0)
    color_test_mode = true;
  else
    {
      error (0, 0, _("option '%s': invalid argument '%s'"), "--color", option);
      return true;
    }
  return false;
}

void
handle_style_option (const char *option)
{
  style_file_name = option;
}

void
print_color_test ()
{
  static const char *const color_names[8] = {
    "black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"
  };
  printf ("Colors (foreground/background):\n");
  for (int fg = 0; fg < 8; fg++)
    {
      printf ("%-8s", color_names[fg]);
      for (int bg = 0; bg < 8; bg++)
        printf (" \033[3%d;4%dm%-7s\033[0m", fg, bg, color_names[bg]);
      printf ("\n");
    }
  printf ("\nText attributes:\n");
  static const struct { const char *name; int code; } attributes[] = {
    { "normal", 0 }, { "bold", 1 }, { "italic", 3 }, { "underlined", 4 }, { "inverse", 7 }
  };
  for (const auto &a : attributes)
    printf ("%-10s \033[%dm%s\033[0m\n", a.name, a.code, a.name);
}
