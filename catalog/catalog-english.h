/* English catalogs: every untranslated message translated by itself.  */
#ifndef VOX_CATALOG_CATALOG_ENGLISH_H
#define VOX_CATALOG_CATALOG_ENGLISH_H

#include "catalog/message.h"

/* Gives every untranslated message of every domain (all forms empty) its
   msgid as translation; a plural message gets two forms, the msgid and the
   plural msgid.  Translated messages and the header keep their
   translations.  Changes MDLP in place and returns it.  */
msgdomain_list *msgdomain_list_english (msgdomain_list *mdlp);

#endif
