/* libFuzzer target for the Vala, PHP, Lua and YCP scanners: any bytes, read
   as a source file of the language that VOX_FUZZ_LANGUAGE names (the target
   is built once per language), must give messages or warnings, never a
   crash, a hang or an out-of-bounds access.  Built with
   VOX_FUZZ_EXTRACT_ALL, the target runs the four scanners with -a, the
   first byte of the input choosing the language.  The source encoding is
   ISO-8859-1, in which every byte is a character, so that no input ends the
   process with an encoding error; comments are collected (-c) so that they
   are converted too.  Inputs are short enough that nesting stays below the
   depth limit.  */
#include "catalog/po-charset.h"
#include "extractor/x-lua.h"
#include "extractor/x-php.h"
#include "extractor/x-vala.h"
#include "extractor/x-ycp.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>

#ifndef VOX_FUZZ_LANGUAGE
#define VOX_FUZZ_LANGUAGE "Vala"
#endif

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_ycp ();
      init_flag_table_php ();
      init_flag_table_lua ();
      init_flag_table_vala ();
#ifdef VOX_FUZZ_EXTRACT_ALL
      x_php_extract_all ();
      x_lua_extract_all ();
      x_vala_extract_all ();
#endif
      add_all_comments = true;
      initialised = true;
    }
#ifdef VOX_FUZZ_EXTRACT_ALL
  if (size == 0)
    return 0;
  static const char *const languages[] = { "Vala", "PHP", "Lua", "YCP" };
  const char *language = languages[data[0] % 4];
  data++;
  size--;
#else
  const char *language = VOX_FUZZ_LANGUAGE;
#endif
  extractor ex = language_to_extractor (language);
  fuzz_select_parsers (ex);
  fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                            false);
  fuzz_scan (ex.func, data, size, "fuzz.src", ex.flag_table);
  return 0;
}
