/* The Lua scanner: its entry, option hooks and default flag entries, as
   the driver calls them.  */
#ifndef VOX_EXTRACTOR_X_LUA_H
#define VOX_EXTRACTOR_X_LUA_H

#include "extractor/xvoxlate.h"

void extract_lua (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_lua_extract_all ();
/* SPEC none: drop the default keywords.  */
void x_lua_keyword (const char *spec);

void init_flag_table_lua ();

#endif
