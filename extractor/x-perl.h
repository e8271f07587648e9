/* The Perl scanner: its entry, option hooks and default flag table, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_PERL_H
#define VOX_EXTRACTOR_X_PERL_H

#include "extractor/xvoxlate.h"

void extract_perl (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_perl_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_perl_keyword (const char *spec);

void init_flag_table_perl ();

#endif
