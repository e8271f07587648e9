/* libFuzzer target for the C-family scanner: any bytes, read as C or as
   Objective-C (chosen by the first byte), must give messages or warnings,
   never a crash, a hang or an out-of-bounds access.  The source encoding
   is ISO-8859-1, in which every byte sequence, raw or from an escape, is
   valid text, so that no input ends the process with the fatal
   diagnostic about invalid text; inputs are short enough that nesting
   stays below the depth limit.  Built twice:
   without trigraphs, where runs of plain bytes bypass the character
   layers, and with VOX_FUZZ_TRIGRAPHS, where every byte goes through
   them.  */
#include "catalog/po-charset.h"
#include "extractor/x-c.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_c ();
      init_flag_table_objc ();
#ifdef VOX_FUZZ_TRIGRAPHS
      x_c_trigraphs ();
#endif
      initialised = true;
    }
  if (size == 0)
    return 0;
  bool objc = data[0] & 1;
  extractor ex = language_to_extractor (objc ? "ObjectiveC" : "C");
  fuzz_select_parsers (ex);
  fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                            false);
  fuzz_scan (ex.func, data + 1, size - 1, "fuzz.c", ex.flag_table);
  return 0;
}
