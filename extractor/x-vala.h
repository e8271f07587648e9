/* The Vala scanner: its entry, option hooks and default flag entries, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_VALA_H
#define VOX_EXTRACTOR_X_VALA_H

#include "extractor/xvoxlate.h"

void extract_vala (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_vala_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_vala_keyword (const char *spec);

/* Records Vala's c-format entries, which act in the C-family tables.  */
void init_flag_table_vala ();

#endif
