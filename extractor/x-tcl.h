/* The Tcl scanner (language "Tcl"): its entry, option hooks and default
   flag table, as the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_TCL_H
#define VOX_EXTRACTOR_X_TCL_H

#include "extractor/xvoxlate.h"

void extract_tcl (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_tcl_extract_all ();
/* SPEC none: drop the default keywords.  A name that starts with "::" is
   stored without those colons.  */
void x_tcl_keyword (const char *spec);
void init_flag_table_tcl ();

#endif
