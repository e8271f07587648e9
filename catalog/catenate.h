/* Concatenation of catalogs with occurrence counting: the work of the
   tools that join catalogs, keep the messages several catalogs share, and
   unify duplicate definitions.  The variables steer it; each tool sets
   them before calling.  */
#ifndef VOX_CATALOG_CATENATE_H
#define VOX_CATALOG_CATENATE_H

#include "catalog/message.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/str-list.h"

/* A message is kept when its number n of definitions satisfies
   more_than < n < less_than (defaults 0 and INT_MAX).  */
extern int more_than;
extern int less_than;
/* Take the translation and comments of the first definition that has a
   translation, instead of merging them.  */
extern bool use_first;
/* Leave out the header entry.  */
extern bool omit_header;
/* Several definitions of one message inside one file are accepted (and
   counted) instead of being an error.  */
extern bool allow_duplicates;
/* Take translation and comments from the first definition, translated or
   not; file positions are cumulated all the same.  */
extern bool voxshared_mode;

/* Reads every file of FILE_LIST with INPUT_SYNTAX ("-" is standard input,
   relative names are searched along the directory list) and makes one
   catalog of them.  Each message's definitions are merged: file
   positions always accumulate; translator and extracted comments
   accumulate (each distinct block once) unless use_first or
   voxshared_mode; when the definitions translate the message
   differently, the translation holds each distinct one, every one
   introduced by a line naming the file it came from, and is marked
   fuzzy (plural messages form by form).  The header is the first input's.
   The result is in charset TO_CODE when given, else in the inputs'
   common charset, UTF-8 when they differ.  */
msgdomain_list *catenate_msgdomain_list (string_list *file_list,
                                         catalog_input_format_ty input_syntax,
                                         const char *to_code);

#endif
