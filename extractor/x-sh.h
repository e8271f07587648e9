/* The shell scanner (language "Shell"): its entry, option hooks and
   default flag table, as the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_SH_H
#define VOX_EXTRACTOR_X_SH_H

#include "extractor/xvoxlate.h"

void extract_sh (FILE *fp, const char *real_filename, const char *logical_filename,
                 flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_sh_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_sh_keyword (const char *spec);
void init_flag_table_sh ();

#endif
