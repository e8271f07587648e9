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
  static iconv_t latin1 = (iconv_t) -1;
  if (latin1 == (iconv_t) -1)
    {
      init_flag_table_lisp ();
      init_flag_table_quillisp ();
      init_flag_table_librep ();
      init_flag_table_scheme ();
      init_flag_table_awk ();
      latin1 = iconv_open ("UTF-8", "ISO-8859-1");
      if (latin1 == (iconv_t) -1)
        abort ();
    }
  if (size == 0)
    return 0;
  extractor ex = language_to_extractor (languages[data[0] % 6]);
  add_all_comments = (data[0] / 6) & 1;
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  xvoxlate_current_source_encoding = po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_current_source_iconv = latin1;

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
