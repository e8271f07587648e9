/* libFuzzer target for the PO reader: any bytes must give a catalog or
   diagnostics, never a crash, a hang or an out-of-bounds access.  Errors
   are recorded silently; the "found N fatal errors" report does not end
   the process.  */
#include "fuzz-catalog.h"

#include <cstdint>
#include <cstdio>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  fuzz_silence_errors ();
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
  fuzz_print_styled (mdlp, file);
  ostream_free (file);
  fclose (out);
  fuzz_free_catalog (mdlp);
  return 0;
}
