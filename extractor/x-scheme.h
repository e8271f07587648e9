/* The Scheme scanner (language "Scheme"): its entry, option hooks and
   default flag table.  */
#ifndef VOX_EXTRACTOR_X_SCHEME_H
#define VOX_EXTRACTOR_X_SCHEME_H

#include "extractor/xvoxlate.h"

void extract_scheme (FILE *fp, const char *real_filename, const char *logical_filename,
                     flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_scheme_extract_all ();
/* SPEC none: drop the default keywords.  A module prefix is dropped;
   names keep their case.  */
void x_scheme_keyword (const char *spec);
void init_flag_table_scheme ();

#endif
