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
  static iconv_t latin1 = (iconv_t) -1;
  if (latin1 == (iconv_t) -1)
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
      latin1 = iconv_open ("UTF-8", "ISO-8859-1");
      if (latin1 == (iconv_t) -1)
        abort ();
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
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  xvoxlate_current_source_encoding = po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_current_source_iconv = latin1;

  FILE *fp = fmemopen (const_cast<uint8_t *> (data), size, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  ex.func (fp, "fuzz.src", "fuzz.src", ex.flag_table, mdlp);
  fclose (fp);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
