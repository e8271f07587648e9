/* The Python scanner: its entry, option hooks and default flag table, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_PYTHON_H
#define VOX_EXTRACTOR_X_PYTHON_H

#include "extractor/xvoxlate.h"

void extract_python (FILE *fp, const char *real_filename, const char *logical_filename,
                     flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_python_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_python_keyword (const char *spec);

void init_flag_table_python ();

#endif
