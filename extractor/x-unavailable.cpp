/* Stand-ins for the scanners that are not part of this build: each entry
   reports that the language is not available yet, and the option hooks
   and flag-table set-up have nothing to do.  They are weak definitions,
   so a scanner module that defines the real ones takes their place (the
   program is linked with the whole extractor library so that it does).  */
#include "extractor/x-c.h"
#include "extractor/x-po.h"
#include "extractor/x-rst.h"

#define WEAK __attribute__ ((weak))

WEAK void
extract_c (FILE *fp, const char *real_filename, const char *logical_filename,
           flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}

WEAK void
extract_objc (FILE *fp, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}

WEAK void x_c_extract_all () {}
WEAK void x_c_keyword (const char *) {}
WEAK void x_objc_keyword (const char *) {}
WEAK void x_c_trigraphs () {}
WEAK void init_flag_table_c () {}
WEAK void init_flag_table_objc () {}
WEAK void init_flag_table_korv_internal () {}
WEAK literalstring_parser literalstring_c = { nullptr };

WEAK void
extract_po (FILE *fp, const char *real_filename, const char *logical_filename,
            flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}

WEAK void
extract_properties (FILE *fp, const char *real_filename, const char *logical_filename,
                    flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}

WEAK void
extract_stringtable (FILE *fp, const char *real_filename, const char *logical_filename,
                     flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}

WEAK void
extract_rst (FILE *fp, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  extract_unavailable (fp, real_filename, logical_filename, flag_table, mdlp);
}
