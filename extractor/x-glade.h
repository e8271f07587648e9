/* The Glade and GtkBuilder scanner (language "glade": Glade 1, Glade 2
   and GtkBuilder user-interface files): its entry and option hooks, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_GLADE_H
#define VOX_EXTRACTOR_X_GLADE_H

#include "extractor/xvoxlate.h"

void extract_glade (FILE *fp, const char *real_filename, const char *logical_filename,
                    flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

/* NAME: one more element name whose text Glade 1 files hold translatable
   (a plain name, not a keyword specification); none: drop the default
   names.  */
void x_glade_keyword (const char *name);
/* -a: every element of a Glade 1 file with text is extracted.  */
void x_glade_extract_all ();

#endif
