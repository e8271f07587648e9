/* libFuzzer target for the Lisp-family, Smalltalk and awk scanners: any
   bytes, read as Common Lisp, QuillaLisp, librep, Scheme, Smalltalk or
   awk (chosen by the first byte; its next bit turns comment extraction
   on), must give messages or warnings, never a crash, a hang or an
   out-of-bounds access.  The source encoding is ISO-8859-1, in which
   every byte sequence is valid, so that no input ends the process;
   inputs are short enough that nesting stays below the depth limit.  */
#include "catalog/po-charset.h"
#include "extractor/x-awk.h"
#include "extractor/x-librep.h"
#include "extractor/x-lisp.h"
#include "extractor/x-quillisp.h"
#include "extractor/x-scheme.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static const char *const languages[] = {
    "Lisp", "QuillaLisp", "librep", "Scheme", "Smalltalk", "awk",
  };
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_lisp ();
      init_flag_table_quillisp ();
      init_flag_table_librep ();
      init_flag_table_scheme ();
      init_flag_table_awk ();
      initialised = true;
    }
  if (size == 0)
    return 0;
  extractor ex = language_to_extractor (languages[data[0] % 6]);
  add_all_comments = (data[0] / 6) & 1;
  fuzz_select_parsers (ex);
  fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                            false);
  fuzz_scan (ex.func, data + 1, size - 1, "fuzz", ex.flag_table);
  return 0;
}
