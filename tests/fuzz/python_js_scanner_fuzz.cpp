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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  static iconv_t latin1_to_utf8 = (iconv_t) -1;
  if (!initialised)
    {
      init_flag_table_python ();
      init_flag_table_javascript ();
#ifdef VOX_FUZZ_EXTRACT_ALL
      x_python_extract_all ();
      x_javascript_extract_all ();
#endif
      add_all_comments = true;
      latin1_to_utf8 = iconv_open ("UTF-8", "ISO-8859-1");
      if (latin1_to_utf8 == (iconv_t) -1)
        abort ();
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
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  xvoxlate_global_source_encoding =
    ascii ? po_charset_ascii : po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_global_source_iconv = ascii ? (iconv_t) -1 : latin1_to_utf8;
  xvoxlate_current_source_encoding = xvoxlate_global_source_encoding;
  xvoxlate_current_source_iconv = xvoxlate_global_source_iconv;

  /* fmemopen refuses an empty buffer.  */
  static uint8_t empty;
  FILE *fp = text.empty () ? fmemopen (&empty, 0, "r") : fmemopen (text.data (), text.size (), "r");
  if (fp == nullptr)
    return 0;
  const char *name = python ? "fuzz.py" : "fuzz.js";
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  ex.func (fp, name, name, ex.flag_table, mdlp);
  fclose (fp);
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
  return 0;
}
