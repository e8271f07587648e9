/* The desktop entry scanner (language "Desktop"): its entry and keyword
   option hook, as the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_DESKTOP_H
#define VOX_EXTRACTOR_X_DESKTOP_H

#include "extractor/xvoxlate.h"

void extract_desktop (FILE *fp, const char *real_filename, const char *logical_filename,
                      flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

/* KEY: one more translatable key, holding a single string (a plain key
   name, not a keyword specification); none: drop the standard keys.  */
void x_desktop_keyword (const char *key);

#endif
