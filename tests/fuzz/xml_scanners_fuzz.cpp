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
#include "tests/fuzz/fuzz-scanner.h"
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
  fuzz_scan (scanner, data + 1, size - 1, "fuzz.xml", nullptr);
  return 0;
}
