/* The number of plural forms a catalog's header declares, shared by the
   merge and catalog-creation programs.  */
#ifndef VOX_MERGE_PLURAL_COUNT_H
#define VOX_MERGE_PLURAL_COUNT_H

/* The "nplurals=" value of the Plural-Forms field of HEADER_MSGSTR (the
   header's translation, or none); 2 when there is no such field or it is
   invalid, as for a catalog without header.  */
unsigned long get_plural_count (const char *header_msgstr);

#endif
