/* libFuzzer target for the shell and Tcl scanners: any bytes, read as a
   shell script or as a Tcl source (chosen by the first byte), must give
   messages or warnings, never a crash, a hang, an abort or an
   out-of-bounds access.  Shell scripts are read as ISO-8859-1, in which
   every byte is valid text; Tcl sources are UTF-8, so invalid sequences
   (which end the run by design, with a fatal diagnostic at their place)
   are replaced by '?' first.  Comments are collected (-c), and mc is a
   Tcl keyword besides the default one.  Built twice: as is, and with
   VOX_FUZZ_EXTRACT_ALL (-a), where every literal word is filed.  */
#include "catalog/po-charset.h"
#include "extractor/x-sh.h"
#include "extractor/x-tcl.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "support/unistr.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

static void
replace_invalid_utf8 (std::vector<uint8_t> &text)
{
  size_t i = 0;
  while (i < text.size ())
    {
      if (text[i] < 0x80)
        {
          i++;
          continue;
        }
      ucs4_t uc;
      int len = u8_mbtoucr (&uc, text.data () + i, text.size () - i);
      if (len < 0)
        {
          text[i++] = '?';
          continue;
        }
      i += len;
    }
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_sh ();
      init_flag_table_tcl ();
      x_tcl_keyword ("mc");
      add_all_comments = true;
#ifdef VOX_FUZZ_EXTRACT_ALL
      x_sh_extract_all ();
      x_tcl_extract_all ();
#endif
      initialised = true;
    }
  if (size == 0)
    return 0;
  bool tcl = data[0] & 1;
  std::vector<uint8_t> text (data + 1, data + size);
  if (tcl)
    replace_invalid_utf8 (text);

  extractor ex = language_to_extractor (tcl ? "Tcl" : "Shell");
  fuzz_select_parsers (ex);
  fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                            false);

  /* fmemopen refuses an empty buffer.  */
  text.push_back ('\n');
  fuzz_scan (ex.func, text.data (), text.size (), "fuzz", ex.flag_table);
  return 0;
}
