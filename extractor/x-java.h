/* The Java scanner: its entry, option hooks and default flag table, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_JAVA_H
#define VOX_EXTRACTOR_X_JAVA_H

#include "extractor/xvoxlate.h"

void extract_java (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_java_extract_all ();
/* SPEC none: drop the default keywords.  Names may be dotted
   ("VoxlateResource.voxlate").  */
void x_java_keyword (const char *spec);

void init_flag_table_java ();

#endif
