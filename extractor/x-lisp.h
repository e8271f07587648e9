/* The Common Lisp scanner (language "Lisp"): its entry, option hooks and
   default flag table.  */
#ifndef VOX_EXTRACTOR_X_LISP_H
#define VOX_EXTRACTOR_X_LISP_H

#include "extractor/xvoxlate.h"

void extract_lisp (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_lisp_extract_all ();
/* SPEC none: drop the default keywords.  A package prefix is dropped;
   names are upper-cased.  */
void x_lisp_keyword (const char *spec);
void init_flag_table_lisp ();

#endif
