/* The YCP scanner: its entry and default flag entries, as the driver
   calls them (YCP has neither -k nor -a).  */
#ifndef VOX_EXTRACTOR_X_YCP_H
#define VOX_EXTRACTOR_X_YCP_H

#include "extractor/xvoxlate.h"

void extract_ycp (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void init_flag_table_ycp ();

#endif
