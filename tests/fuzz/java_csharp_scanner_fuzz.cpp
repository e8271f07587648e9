/* libFuzzer target for the Java and C# scanners: any bytes, read as Java
   or as C# (bit 0 of the first byte) in ISO-8859-1, which takes every
   byte, or in UTF-8 (bit 1), must give messages or warnings, never a
   crash, a hang or an out-of-bounds access.  In UTF-8 mode only valid
   UTF-8 is scanned, since invalid input ends the process by design.
   Inputs are short enough that nesting stays below the depth limit.  */
#include "catalog/po-charset.h"
#include "extractor/x-csharp.h"
#include "extractor/x-java.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "support/unistr.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>

namespace {

bool
valid_utf8 (const uint8_t *s, size_t n)
{
  while (n > 0)
    {
      ucs4_t uc;
      int len = u8_mbtoucr (&uc, s, n);
      if (len <= 0)
        return false;
      s += len;
      n -= len;
    }
  return true;
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_java ();
      init_flag_table_csharp ();
      initialised = true;
    }
  if (size == 0)
    return 0;
  bool csharp = data[0] & 1;
  bool utf8 = data[0] & 2;
  if (utf8 && !valid_utf8 (data + 1, size - 1))
    return 0;
  extractor ex = language_to_extractor (csharp ? "C#" : "Java");
  fuzz_select_parsers (ex);
  if (utf8)
    fuzz_set_source_encoding (po_charset_utf8, (iconv_t) -1, true);
  else
    fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                              true);
  fuzz_scan (ex.func, data + 1, size - 1, "fuzz", ex.flag_table);
  return 0;
}
