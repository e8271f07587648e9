/* Whether two catalogs hold the same entries, in the same order, with the
   same comments, positions and flags: what decides that rewriting a file
   would change nothing.  The entries' definition places (message.position)
   and the work field mark are not compared.  */
#ifndef VOX_CATALOG_CATALOG_EQUAL_H
#define VOX_CATALOG_CATALOG_EQUAL_H

#include "catalog/message.h"

/* IGNORE_POTCDATE: the POT-Creation-Date line of header entries is left
   out of the comparison (a regenerated template changes only that).  */
bool message_equal (const message *mp1, const message *mp2, bool ignore_potcdate);
bool message_list_equal (const message_list *mlp1, const message_list *mlp2,
                         bool ignore_potcdate);
/* Domains are compared in order, by name and by message list.  */
bool msgdomain_list_equal (const msgdomain_list *mdlp1, const msgdomain_list *mdlp2,
                           bool ignore_potcdate);

#endif
