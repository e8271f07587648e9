/* The JavaScript scanner: its entry, option hooks and default flag table,
   as the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_JAVASCRIPT_H
#define VOX_EXTRACTOR_X_JAVASCRIPT_H

#include "extractor/xvoxlate.h"

void extract_javascript (FILE *fp, const char *real_filename, const char *logical_filename,
                         flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_javascript_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_javascript_keyword (const char *spec);

void init_flag_table_javascript ();

#endif
