/* What the scanner fuzz targets share: making a language's format and
   literal parsers current, setting the source encoding a scanner reads,
   and one run of a scanner over bytes in memory, its catalog freed
   afterwards.  Each target keeps its own choice of language, encoding and
   input filtering.  */
#ifndef VOX_TESTS_FUZZ_FUZZ_SCANNER_H
#define VOX_TESTS_FUZZ_FUZZ_SCANNER_H

#include "fuzz-catalog.h"
#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>

/* The parsers of EX become the ones its messages are checked with.  */
inline void
fuzz_select_parsers (const extractor &ex)
{
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
}

/* A converter from ISO-8859-1 to UTF-8, opened once; in ISO-8859-1 every
   byte sequence is valid text.  */
inline iconv_t
fuzz_latin1_to_utf8 ()
{
  static iconv_t cd = iconv_open ("UTF-8", "ISO-8859-1");
  if (cd == (iconv_t) -1)
    abort ();
  return cd;
}

/* The source is read in ENCODING (canonical name) through CD; with GLOBAL
   also as if given by --from-code.  */
inline void
fuzz_set_source_encoding (const char *encoding, iconv_t cd, bool global)
{
  if (global)
    {
      xvoxlate_global_source_encoding = encoding;
      xvoxlate_global_source_iconv = cd;
    }
  xvoxlate_current_source_encoding = encoding;
  xvoxlate_current_source_iconv = cd;
}

/* Runs SCAN over the SIZE bytes at DATA as the file NAME.  */
inline void
fuzz_scan (extract_function scan, const uint8_t *data, size_t size, const char *name,
           flag_context_list_table_ty *flag_table)
{
  FILE *fp = fmemopen (const_cast<uint8_t *> (data), size, "r");
  if (fp == nullptr)
    return;
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  scan (fp, name, name, flag_table, mdlp);
  fclose (fp);
  fuzz_free_catalog (mdlp);
}

#endif
