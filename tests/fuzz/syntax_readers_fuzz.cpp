/* libFuzzer target for the Java properties and NeXTstep strings readers:
   the first byte picks the syntax, the rest is the file.  Any bytes must
   give a catalog or diagnostics, never a crash or an out-of-bounds
   access; what was read must be writable in the same syntax or refused
   cleanly.  */
#include "fuzz-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"

#include <cstdint>
#include <cstdio>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  fuzz_silence_errors ();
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
  fuzz_print_styled (mdlp, file);
  ostream_free (file);
  fclose (out);
  fuzz_free_catalog (mdlp);
  return 0;
}
