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

/* Whether the catalog has an entry other than a header.  */
bool
has_content (const msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        if (!is_header (mlp->item[j]) && !mlp->item[j]->obsolete)
          return true;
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
  if (!force && !has_content (mdlp))
    return;
  check_syntax_limits (mdlp, output_syntax);

  bool to_stdout = filename == nullptr || strcmp (filename, "-") == 0;
  FILE *fp = stdout;
  const char *shown = to_stdout ? _("standard output") : filename;
  /* A file is written beside its target and renamed into place, so that a
     failure leaves the old file as it was.  */
  safe_output *out = nullptr;
  if (!to_stdout)
    {
      out = safe_output_open (filename);
      if (out == nullptr)
        error (EXIT_FAILURE, errno, _("cannot create output file \"%s\""), filename);
      fp = out->fp;
    }
  output_syntax->print (mdlp, fp, message_page_width_get (), debug);
  if (to_stdout)
    {
      if (fflush (fp) != 0 || ferror (fp))
        error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), shown);
    }
  else if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), shown);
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
