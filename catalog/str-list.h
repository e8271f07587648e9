/* Growable lists of C strings.  The list owns its strings.  */
#ifndef VOX_CATALOG_STR_LIST_H
#define VOX_CATALOG_STR_LIST_H

#include <cstddef>

struct string_list
{
  const char **item;
  size_t nitems;
  size_t nitems_max;
};

void string_list_init (string_list *slp);
string_list *string_list_alloc ();
/* Appends a copy of S.  */
void string_list_append (string_list *slp, const char *s);
/* Appends a copy of S unless it is already a member.  */
void string_list_append_unique (string_list *slp, const char *s);
/* Frees the strings, keeps the record.  */
void string_list_destroy (string_list *slp);
/* Frees the strings and the record (none is allowed).  */
void string_list_free (string_list *slp);
/* The strings concatenated; a new string.  */
char *string_list_concat (const string_list *slp);
/* The strings joined by SEPARATOR, with TERMINATOR appended unless the last
   string already ends with it (when DROP_REDUNDANT_TERMINATOR); new string.  */
char *string_list_join (const string_list *slp, const char *separator,
                        char terminator, bool drop_redundant_terminator);
bool string_list_member (const string_list *slp, const char *s);
void string_list_sort (string_list *slp);
string_list *string_list_copy (const string_list *slp);

#endif
