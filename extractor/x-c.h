/* The C-family scanner (languages C, C++, ObjectiveC, KORV-source): its
   entries, option hooks, default flag tables and literal decoder, as the
   driver calls them.  */
#ifndef VOX_EXTRACTOR_X_C_H
#define VOX_EXTRACTOR_X_C_H

#include "extractor/xvoxlate.h"

void extract_c (FILE *fp, const char *real_filename, const char *logical_filename,
                flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);
void extract_objc (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_c_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_c_keyword (const char *spec);
void x_objc_keyword (const char *spec);
void x_c_trigraphs ();

void init_flag_table_c ();
void init_flag_table_objc ();
void init_flag_table_korv_internal ();

/* The literal decoder of the C family and Vala.  */
extern literalstring_parser literalstring_c;

#endif
