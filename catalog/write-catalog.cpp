/* msgdomain_list_print: the checks of what an output syntax can hold,
   the decision to write an empty catalog, and the output file.  Also the
   colour and style options, which are accepted and remembered.  */
#include "catalog/write-catalog.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool color_test_mode;

namespace {

enum color_mode { color_no, color_tty, color_yes, color_html };
color_mode color_when = color_tty;
const char *style_file_name;

/* Whether the catalog has an entry other than a header that SYNTAX
   writes: obsolete entries are content in a syntax that writes them (the
   one that puts them last), none in the others.  */
bool
has_content (const msgdomain_list *mdlp, catalog_output_format_ty syntax)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          if (!(is_header (mp) && !mp->obsolete)
              && (!mp->obsolete || syntax->sorts_obsoletes_to_end))
            return true;
        }
    }
  return false;
}

[[noreturn]] void
refuse (const char *text, catalog_output_format_ty syntax)
{
  const char *hint = syntax->alternative_is_po ? _("Try using the PO syntax instead.\n")
                     : syntax->alternative_is_java_class ? _("Try using a Java class instead.\n")
                     : "";
  char *full = xasprintf ("%s%s", text, hint);
  po_xerror (PO_SEVERITY_FATAL_ERROR, nullptr, nullptr, (size_t) -1, (size_t) -1, true, full);
  free (full);
  exit (EXIT_FAILURE);
}

void
check_syntax_limits (const msgdomain_list *mdlp, catalog_output_format_ty syntax)
{
  if (syntax->requires_single_domain)
    {
      size_t domains = 0;
      for (size_t k = 0; k < mdlp->nitems; k++)
        if (mdlp->item[k]->messages->nitems > 0)
          domains++;
      if (domains > 1)
        refuse (_("The catalog has several text domains,\n"
                  "but this output syntax holds only one per file.\n"), syntax);
    }
  bool context = false, plural = false;
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          if (mp->obsolete)
            continue;
          if (mp->msgctxt != nullptr)
            context = true;
          if (mp->msgid_plural != nullptr)
            plural = true;
        }
    }
  if (!syntax->supports_context && context)
    refuse (_("message catalog has context dependent translations,\n"
              "but this output syntax cannot hold contexts.\n"), syntax);
  if (!syntax->supports_plurals && plural)
    refuse (_("message catalog has plural form translations,\n"
              "but this output syntax cannot hold plural forms.\n"), syntax);
}

} // namespace

void
msgdomain_list_print (msgdomain_list *mdlp, const char *filename,
                      catalog_output_format_ty output_syntax, bool force, bool debug)
{
  if (!force && !has_content (mdlp, output_syntax))
    return;
  check_syntax_limits (mdlp, output_syntax);

  bool to_stdout = filename == nullptr || strcmp (filename, "-") == 0;
  if (to_stdout)
    {
      /* A write error on standard output is reported when the program
         exits (close_stdout), once.  */
      output_syntax->print (mdlp, stdout, message_page_width_get (), debug);
      fflush (stdout);
      return;
    }
  /* A regular file is replaced only once it is written completely.  */
  safe_output *out = safe_output_open (filename);
  if (out == nullptr)
    error (EXIT_FAILURE, errno, _("cannot create output file \"%s\""), filename);
  output_syntax->print (mdlp, out->fp, message_page_width_get (), debug);
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), filename);
}

bool
handle_color_option (const char *option)
{
  if (option == nullptr || strcmp (option, "always") == 0 || strcmp (option, "yes") == 0)
    color_when = color_yes;
  else if (strcmp (option, "never") == 0 || strcmp (option, "no") == 0)
    color_when = color_no;
  else if (strcmp (option, "auto") == 0 || strcmp (option, "tty") == 0)
    color_when = color_tty;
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
