/* The awk scanner (language "awk"): keyword calls, _"..." marked strings
   and the format flags of print and printf statements.  */
#ifndef VOX_EXTRACTOR_X_AWK_H
#define VOX_EXTRACTOR_X_AWK_H

#include "extractor/xvoxlate.h"

void extract_awk (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_awk_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_awk_keyword (const char *spec);
void init_flag_table_awk ();

#endif
