/* Resource string tables (language RST).  */
#ifndef VOX_EXTRACTOR_X_RST_H
#define VOX_EXTRACTOR_X_RST_H

#include "extractor/xvoxlate.h"

/* Declares the single entry through which messages read from FP are added to MDLP. */
void extract_rst (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

#endif
