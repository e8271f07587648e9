/* The template's header entry: built before any file is scanned and
   completed after the last one.  */
#ifndef VOX_EXTRACTOR_XV_HEADER_H
#define VOX_EXTRACTOR_XV_HEADER_H

#include "catalog/message.h"

/* A new header message (fuzzy, with the placeholder fields and the
   translator comment), owned by the caller.  */
message *construct_header ();

/* Adds a Plural-Forms placeholder when the catalog has plural messages,
   and marks the first domain as UTF-8 when its texts or the output syntax
   need it.  */
void finalize_header (msgdomain_list *mdlp);

#endif
