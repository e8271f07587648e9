/* Writing catalogs as NeXTstep strings files.  */
#ifndef VOX_CATALOG_WRITE_STRINGTABLE_H
#define VOX_CATALOG_WRITE_STRINGTABLE_H

#include "catalog/write-catalog.h"

/* "key" = "value"; entries in UTF-8, each preceded by its comments, every
   PO comment line "#X..." written as a comment "/ *X... * /" (or "//X..."
   when it holds the end of a comment).  Contexts, plurals and several
   domains cannot be written; obsolete entries are left out.  Needs UTF-8
   input.  */
extern const catalog_output_format output_format_stringtable;

#endif
