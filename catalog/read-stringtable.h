/* Reading NeXTstep strings files into the catalog reader framework.  */
#ifndef VOX_CATALOG_READ_STRINGTABLE_H
#define VOX_CATALOG_READ_STRINGTABLE_H

#include "catalog/read-catalog-abstract.h"

/* Entries "key" = "value"; (a lone "key"; means the value is the key),
   with C-like escapes; strings may also be unquoted words.  Comments
   "/ * ... * /" and "//" before an entry become its comments (text that
   looks like a PO comment line, such as ". text" or ", fuzzy", keeps its
   meaning).  A byte-order mark selects UTF-8 or UTF-16 (either byte
   order); without one, a file that is not valid UTF-8 is taken as
   ISO-8859-1.  The strings delivered are UTF-8.  */
extern const catalog_input_format input_format_stringtable;

#endif
