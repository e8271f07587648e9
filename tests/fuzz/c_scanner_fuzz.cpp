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
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  static iconv_t latin1_to_utf8 = iconv_open ("UTF-8", "ISO-8859-1");
  if (latin1_to_utf8 == (iconv_t) -1)
    abort ();
  xvoxlate_current_source_encoding = po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_current_source_iconv = latin1_to_utf8;

  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  ex.func (fp, "fuzz.c", "fuzz.c", ex.flag_table, mdlp);
  fclose (fp);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
