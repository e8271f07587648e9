/* The desktop entry writer: a template desktop entry file copied line by
   line, with one localized line per language in front of every
   translatable key that has a translation.  */
#ifndef VOX_COMPILER_WRITE_DESKTOP_H
#define VOX_COMPILER_WRITE_DESKTOP_H

#include "catalog/message.h"
#include "catalog/str-list.h"
#include "support/hash.h"

#include <cstddef>

/* Merges the translations of MLP (its texts in CANON_ENCODING, none: the
   charset its header names) for LOCALE_NAME into the template
   TEMPLATE_FILE_NAME, writing FILE_NAME ("-": standard output).  KEYWORDS
   maps the translatable keys to their list flags.  0 on success, 1 after
   a report.  */
int msgdomain_write_desktop (message_list *mlp, const char *canon_encoding,
                             const char *locale_name, const char *template_file_name,
                             hash_table *keywords, const char *file_name);

/* The same for several languages: LANGUAGES and MESSAGES_LISTS (UTF-8)
   in the same order.  The template is opened first and the output goes
   through a temporary file that replaces FILE_NAME only when complete,
   so a failure never destroys a file (not even when FILE_NAME is the
   template).  */
int msgdomain_write_desktop_bulk (string_list *languages, message_list **messages_lists,
                                  const char *template_file_name, hash_table *keywords,
                                  const char *file_name);

/* The languages of the LINGUAS file in DIRECTORY, restricted to those of
   the LINGUAS environment variable when it is set; none after a report
   when the file is missing or unreadable.  */
string_list *get_languages (const char *directory);

/* Appends to LIST the words of the LENGTH bytes at LINE (words end at a
   blank, a tab or a NUL; LINE is changed in place and LINE[LENGTH] is a
   NUL), each once, and only when FILTER (unless none) holds it.  */
void add_languages (string_list *list, string_list *filter, char *line, size_t length);

#endif
