/* Sorting the messages of every domain of a catalog, in place.  Both sorts
   are stable and keep the header entry first.  */
#ifndef VOX_CATALOG_CATALOG_SORT_H
#define VOX_CATALOG_CATALOG_SORT_H

#include "catalog/message.h"

/* By context (messages without one first), then by msgid, comparing bytes
   as unsigned values.  */
void msgdomain_list_sort_by_msgid (msgdomain_list *mdlp);

/* By the first file position: file name, then line; messages without a
   position come first; ties are ordered by msgid, then context.  */
void msgdomain_list_sort_by_filepos (msgdomain_list *mdlp);

#endif
