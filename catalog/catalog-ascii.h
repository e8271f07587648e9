/* Whether texts of a catalog are pure ASCII (every byte below 0x80).  */
#ifndef VOX_CATALOG_CATALOG_ASCII_H
#define VOX_CATALOG_CATALOG_ASCII_H

#include "catalog/message.h"

#include <cstddef>

bool is_ascii_string (const char *s);
/* N bytes, NULs included (a plural translation).  */
bool is_ascii_bytes (const char *s, size_t n);
/* None counts as ASCII.  */
bool is_ascii_string_list (const string_list *slp);
/* Context, msgid, plural msgid, every translation form, translator and
   extracted comments, and the previous ids.  */
bool is_ascii_message (const message *mp);
bool is_ascii_message_list (const message_list *mlp);
bool is_ascii_msgdomain_list (const msgdomain_list *mdlp);

#endif
