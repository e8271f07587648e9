/* libFuzzer target for the Python and JavaScript scanners: any bytes must
   give messages or warnings, never a crash, a hang or an out-of-bounds
   access.  The first byte chooses the scanner (bit 0) and the input mode
   (bit 1):
   - ASCII: every byte is cut to 7 bits and the source encoding is ASCII.
     Python coding comments stay live: every encoding they can name reads
     ASCII bytes as text.
   - ISO-8859-1: bytes as they come, in an encoding in which every byte is
     text; Python's byte-order mark and coding comments are defused, since
     the encodings they name may refuse the bytes that follow.
   So that no input ends the process with a fatal diagnostic about invalid
   text; inputs are short enough that nesting stays below the depth limit.
   Built twice: as keyword extraction, and with VOX_FUZZ_EXTRACT_ALL as -a.  */
#include "catalog/po-charset.h"
#include "extractor/x-javascript.h"
#include "extractor/x-python.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_python ();
      init_flag_table_javascript ();
#ifdef VOX_FUZZ_EXTRACT_ALL
      x_python_extract_all ();
      x_javascript_extract_all ();
#endif
      add_all_comments = true;
      initialised = true;
    }
  if (size == 0)
    return 0;
  bool python = (data[0] & 1) == 0;
  bool ascii = (data[0] & 2) == 0;
  std::vector<uint8_t> text (data + 1, data + size);
  if (ascii)
    for (uint8_t &b : text)
      b &= 0x7f;
  else if (python)
    {
      if (text.size () >= 3 && text[0] == 0xef)
        text[0] = 'x';
      for (size_t i = 0; i + 6 <= text.size (); i++)
        if (memcmp (text.data () + i, "coding", 6) == 0)
          text[i] = 'C';
    }

  extractor ex = language_to_extractor (python ? "Python" : "JavaScript");
  fuzz_select_parsers (ex);
  if (ascii)
    fuzz_set_source_encoding (po_charset_ascii, (iconv_t) -1, true);
  else
    fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                              true);

  /* fmemopen refuses an empty buffer.  */
  static uint8_t empty;
  fuzz_scan (ex.func, text.empty () ? &empty : text.data (), text.size (),
             python ? "fuzz.py" : "fuzz.js", ex.flag_table);
  return 0;
}
