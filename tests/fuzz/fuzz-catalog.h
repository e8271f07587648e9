/* What the fuzz targets share around catalogs: silencing the diagnostics
   (and lifting the error limit) so that malformed input only ends a run,
   printing a catalog through the terminal and HTML styled streams with
   every class shown, and freeing what was read.  */
#ifndef VOX_TESTS_FUZZ_FUZZ_CATALOG_H
#define VOX_TESTS_FUZZ_FUZZ_CATALOG_H

#include "catalog/catalog-style.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "catalog/xerror.h"
#include "support/styled-ostream.h"

#include <cstdlib>
#include <string>

inline void
fuzz_quiet_error (int, const message *, const char *, size_t, size_t, int, const char *)
{
}

inline void
fuzz_quiet_error2 (int, const message *, const char *, size_t, size_t, int, const char *,
                   const message *, const char *, size_t, size_t, int, const char *)
{
}

/* Errors are recorded silently; the "found N fatal errors" report does
   not end the process.  */
inline void
fuzz_silence_errors ()
{
  po_xerror = fuzz_quiet_error;
  po_xerror2 = fuzz_quiet_error2;
  gram_max_allowed_errors = (unsigned int) -1;
}

/* Prints MDLP as PO onto FILE through a terminal styled stream and an
   HTML one, every class given a style.  */
inline void
fuzz_print_styled (msgdomain_list *mdlp, ostream *file)
{
  static css_style_sheet sheet;
  if (sheet.rules.empty ())
    {
      std::string css;
      for (const char *name : catalog_class_names)
        css.append (css.empty () ? "." : ", .").append (name);
      css.append (" { color: red }");
      css_syntax_error error;
      css_parse (css, catalog_class_names, catalog_class_count, sheet, error);
    }
  for (ostream *styled : { term_styled_ostream_create (file, &sheet, term_colors_256),
                           html_styled_ostream_create (file, catalog_class_names) })
    {
      output_format_po.print (mdlp, styled, 79, false);
      ostream_free (styled);
    }
}

inline void
fuzz_free_catalog (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
}

#endif
