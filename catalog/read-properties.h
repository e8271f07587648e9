/* Reading Java properties files into the catalog reader framework.  */
#ifndef VOX_CATALOG_READ_PROPERTIES_H
#define VOX_CATALOG_READ_PROPERTIES_H

#include "catalog/read-catalog-abstract.h"

/* "key=value", "key: value" and "key value" entries, backslash
   continuation lines, "#" and "!" comments (PO comment lines such as
   "#. text" or "#, fuzzy" keep their meaning; other comments before an
   entry become its translator comments), escapes \t \n \r \f \uXXXX.  A
   file that is not valid UTF-8 is taken as ISO-8859-1.  The strings
   delivered are UTF-8; an empty key is the header entry.  */
extern const catalog_input_format input_format_properties;

#endif
