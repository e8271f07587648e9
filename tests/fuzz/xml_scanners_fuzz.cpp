/* libFuzzer target for the XML scanners: the first byte chooses the
   Glade or the settings-schema scanner, the rest is the file.  Malformed
   XML ends the run by design (a fatal diagnostic), so inputs that expat
   refuses are skipped after that check; everything expat accepts must
   give messages or warnings, never a crash, a hang or an out-of-bounds
   access.  Inputs are short enough that nesting stays below the depth
   limit.  */
#include "extractor/x-glade.h"
#include "extractor/x-gsettings.h"
#include "extractor/xvoxlate.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <expat.h>

static bool
well_formed (const uint8_t *data, size_t size)
{
  XML_Parser parser = XML_ParserCreate (nullptr);
  if (parser == nullptr)
    return false;
  bool ok = XML_Parse (parser, reinterpret_cast<const char *> (data), (int) size, 1)
            == XML_STATUS_OK;
  XML_ParserFree (parser);
  return ok;
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size < 2 || size > 1000000 || !well_formed (data + 1, size - 1))
    return 0;
  extract_function scanner = data[0] & 1 ? extract_gsettings : extract_glade;
  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  scanner (fp, "fuzz.xml", "fuzz.xml", nullptr, mdlp);
  fclose (fp);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
