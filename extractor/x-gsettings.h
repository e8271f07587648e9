/* The settings-schema scanner (language "gsettings", files ending in
   "gschema.xml"): its entry, as the driver calls it.  It has no keyword
   and no extract-all option.  */
#ifndef VOX_EXTRACTOR_X_GSETTINGS_H
#define VOX_EXTRACTOR_X_GSETTINGS_H

#include "extractor/xvoxlate.h"

void extract_gsettings (FILE *fp, const char *real_filename, const char *logical_filename,
                        flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

/* How the text of an element is normalised before it is filed.  */
enum whitespace_mode
{
  ws_preserve = 0,              /* unchanged */
  ws_collapse = 1,              /* trimmed, inner runs become one blank */
  ws_trim = 2                   /* trimmed at both ends only */
};

/* TEXT normalised after MODE; white space is blank, tab and newline.  A
   new string.  */
char *normalize_whitespace (const char *text, whitespace_mode mode);

#endif
