/* Writing catalogs as Java properties files.  */
#ifndef VOX_CATALOG_WRITE_PROPERTIES_H
#define VOX_CATALOG_WRITE_PROPERTIES_H

#include "catalog/write-catalog.h"

/* "key=value" lines in ASCII (other characters as \uXXXX escapes), each
   entry preceded by its comments as PO comment lines; the header is the
   entry with the empty key.  Contexts, plurals and several domains cannot
   be written; obsolete entries are left out.  Needs UTF-8 input.  */
extern const catalog_output_format output_format_properties;

#endif
