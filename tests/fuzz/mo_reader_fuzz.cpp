/* libFuzzer target for the binary catalog reader: any bytes must give
   messages or a diagnostic, never a crash, a hang, an out-of-bounds access
   or an allocation out of proportion to the input.  What was read is
   written as a PO catalog, as the decompiler would.  */
#include "fuzz-catalog.h"
#include "catalog/write-catalog.h"
#include "support/ostream.h"
#include "compiler/read-mo.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  catalog_image image;
  image.file_name = "fuzz.mo";
  image.data = static_cast<unsigned char *> (xmalloc (size > 0 ? size : 1));
  memcpy (image.data, data, size);
  image.size = size;
  image.big_endian = false;
  message_list *mlp = message_list_alloc (false);
  free (read_mo_image (mlp, &image));
  free (image.data);
  msgdomain_list *mdlp = msgdomain_list_alloc (false);
  message_list_free (mdlp->item[0]->messages, 0);
  mdlp->item[0]->messages = mlp;
  FILE *out = fopen ("/dev/null", "w");
  ostream *file = file_ostream_create (out);
  output_format_po.print (mdlp, file, 79, false);
  ostream_free (file);
  fclose (out);
  fuzz_free_catalog (mdlp);
  return 0;
}
