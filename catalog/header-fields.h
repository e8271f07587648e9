/* Fields of a catalog's header entry: the "Name: value" lines of the
   translation of the entry with no context and an empty msgid.  */
#ifndef VOX_CATALOG_HEADER_FIELDS_H
#define VOX_CATALOG_HEADER_FIELDS_H

#include "catalog/message.h"

#include <ctime>

/* The value of the first line of HEADER that starts with NAME directly
   followed by ':' (NAME is case-sensitive and given without the colon):
   after the colon and one blank when there is one, up to the newline or
   the end.  A new string, or none when no line matches.  */
char *header_get_field (const char *header, const char *name);

/* HEADER with the value of field NAME replaced by VALUE; when HEADER has
   no such line, one "NAME: VALUE\n" is appended (after a newline when
   HEADER is not empty and does not end with one).  A new string.  */
char *header_put_field (const char *header, const char *name, const char *value);

/* HEADER with the charset named after its first "charset=" (the name that
   po_header_charset gives) replaced by CHARSET; a copy of HEADER when it
   has no "charset=".  A new string.  */
char *header_replace_charset (const char *header, const char *charset);

/* Sets FIELD (for instance "Language:" or "Language") to VALUE in the
   header of every domain that has one.  An existing line is replaced; a
   missing standard field is inserted at its place in the usual field
   order, any other field appended at the end.  */
void msgdomain_list_set_header_field (msgdomain_list *mdlp, const char *field,
                                      const char *value);

/* The time *TP as a header date "YYYY-MM-DD HH:MM+ZZZZ" in local time,
   ZZZZ being the local offset from UTC in hours and minutes.  A new
   string.  */
char *po_strftime (const time_t *tp);

#endif
