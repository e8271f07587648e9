/* The Smalltalk scanner (language "Smalltalk"): the NLS ? 'text' and
   NLS at: 'singular' plural: 'plural' idioms.  No keywords, no flag table,
   no options.  */
#ifndef VOX_EXTRACTOR_X_SMALLTALK_H
#define VOX_EXTRACTOR_X_SMALLTALK_H

#include "extractor/xvoxlate.h"

void extract_smalltalk (FILE *fp, const char *real_filename, const char *logical_filename,
                        flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

#endif
