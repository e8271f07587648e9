/* Catalog files as extractor input: PO files and templates, Java
   properties files and NeXTstep strings files.  */
#ifndef VOX_EXTRACTOR_X_PO_H
#define VOX_EXTRACTOR_X_PO_H

#include "extractor/xvoxlate.h"

void extract_po (FILE *fp, const char *real_filename, const char *logical_filename,
                 flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);
void extract_properties (FILE *fp, const char *real_filename, const char *logical_filename,
                         flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);
void extract_stringtable (FILE *fp, const char *real_filename, const char *logical_filename,
                          flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

#endif
