/* libFuzzer target for the PO reader: any bytes must give a catalog or
   diagnostics, never a crash, a hang or an out-of-bounds access.  Errors
   are recorded silently; the "found N fatal errors" report does not end
   the process.  */
#include "catalog/catalog-style.h"
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "support/styled-ostream.h"
#include "catalog/xerror.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

static void
quiet (int, const message *, const char *, size_t, size_t, int, const char *)
{
}

static void
quiet2 (int, const message *, const char *, size_t, size_t, int, const char *,
        const message *, const char *, size_t, size_t, int, const char *)
{
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  po_xerror = quiet;
  po_xerror2 = quiet2;
  gram_max_allowed_errors = (unsigned int) -1;
  FILE *fp = fmemopen (const_cast<uint8_t *> (data), size, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = read_catalog_stream (fp, "fuzz.po", "fuzz.po", &input_format_po);
  fclose (fp);
  /* What was read can be written.  */
  FILE *out = fopen ("/dev/null", "w");
  ostream *file = file_ostream_create (out);
  output_format_po.print (mdlp, file, 79, false);
  /* A narrow page: the lines as read rarely fit, strings are wrapped.  */
  output_format_po.print (mdlp, file, 20, false);
  /* The marks of styled output, on a terminal stream and an HTML one,
     every class shown.  */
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
  ostream_free (file);
  fclose (out);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
