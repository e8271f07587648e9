/* libFuzzer target for the Java properties and NeXTstep strings readers:
   the first byte picks the syntax, the rest is the file.  Any bytes must
   give a catalog or diagnostics, never a crash or an out-of-bounds
   access; what was read must be writable in the same syntax or refused
   cleanly.  */
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/write-catalog.h"
#include "catalog/catalog-style.h"
#include "support/styled-ostream.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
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
  if (size < 1)
    return 0;
  po_xerror = quiet;
  po_xerror2 = quiet2;
  gram_max_allowed_errors = (unsigned int) -1;
  bool properties = data[0] & 1;
  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = read_catalog_stream (fp, "fuzz", "fuzz",
                                              properties ? &input_format_properties
                                                         : &input_format_stringtable);
  fclose (fp);
  FILE *out = fopen ("/dev/null", "w");
  ostream *file = file_ostream_create (out);
  (properties ? output_format_properties : output_format_stringtable).print (mdlp, file, 79, false);
  output_format_po.print (mdlp, file, 79, false);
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
