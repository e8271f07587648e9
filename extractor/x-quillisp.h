/* The QuillaLisp scanner (language "QuillaLisp", the makers' editor
   Lisp): its entry, option hooks and default flag table.  */
#ifndef VOX_EXTRACTOR_X_QUILLISP_H
#define VOX_EXTRACTOR_X_QUILLISP_H

#include "extractor/xvoxlate.h"

void extract_quillisp (FILE *fp, const char *real_filename, const char *logical_filename,
                       flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_quillisp_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_quillisp_keyword (const char *spec);
void init_flag_table_quillisp ();

#endif
