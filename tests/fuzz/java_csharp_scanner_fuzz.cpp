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
  static iconv_t latin1 = (iconv_t) -1;
  if (latin1 == (iconv_t) -1)
    {
      init_flag_table_java ();
      init_flag_table_csharp ();
      latin1 = iconv_open ("UTF-8", "ISO-8859-1");
      if (latin1 == (iconv_t) -1)
        abort ();
    }
  if (size == 0)
    return 0;
  bool csharp = data[0] & 1;
  bool utf8 = data[0] & 2;
  if (utf8 && !valid_utf8 (data + 1, size - 1))
    return 0;
  extractor ex = language_to_extractor (csharp ? "C#" : "Java");
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  xvoxlate_global_source_encoding = utf8 ? po_charset_utf8 : po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_global_source_iconv = utf8 ? (iconv_t) -1 : latin1;
  xvoxlate_current_source_encoding = xvoxlate_global_source_encoding;
  xvoxlate_current_source_iconv = xvoxlate_global_source_iconv;

  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  ex.func (fp, "fuzz", "fuzz", ex.flag_table, mdlp);
  fclose (fp);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
