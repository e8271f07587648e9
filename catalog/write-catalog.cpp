/* msgdomain_list_print: the checks of what an output syntax can hold,
   the decision to write an empty catalog, and the output file with the
   stream the writer writes on (catalog/catalog-style.h).  */
#include "catalog/write-catalog.h"
#include "catalog/catalog-style.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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

/* Writes MDLP in SYNTAX on FP.  */
void
print_on (msgdomain_list *mdlp, FILE *fp, bool to_stdout, catalog_output_format_ty syntax,
          bool debug)
{
  ostream *file = file_ostream_create (fp);
  ostream *stream = catalog_output_stream_open (file, to_stdout, mdlp, syntax);
  syntax->print (mdlp, stream, message_page_width_get (), debug);
  catalog_output_stream_close (stream, file);
  ostream_free (file);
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
      print_on (mdlp, stdout, true, output_syntax, debug);
      fflush (stdout);
      return;
    }
  /* A regular file is replaced only once it is written completely.  */
  safe_output *out = safe_output_open (filename);
  if (out == nullptr)
    error (EXIT_FAILURE, errno, _("cannot create output file \"%s\""), filename);
  print_on (mdlp, out->fp, false, output_syntax, debug);
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), filename);
}
