/* The Tcl message file writer: a domain as a Tcl script that registers
   every translation with Tcl's message-catalog package, one command per
   line, in the file DIRECTORY/LOCALE.msg.  */
#ifndef VOX_COMPILER_WRITE_TCL_H
#define VOX_COMPILER_WRITE_TCL_H

#include "catalog/message.h"

#include <cstdio>

/* Writes MLP (its texts in CANON_ENCODING, none: the charset its header
   names) as the Tcl message file of LOCALE_NAME in DIRECTORY.  0 on
   success or when there is nothing to write; 1 when the catalog has
   contexts or plural forms, the locale name is unsuitable or the file
   cannot be opened (reported; no file is made).  A failed write ends the
   program.  */
int msgdomain_write_tcl (message_list *mlp, const char *canon_encoding,
                         const char *locale_name, const char *directory);

/* The locale name as it appears in the file name and in the script:
   ASCII capitals turned into small letters, everything from the first '.'
   on removed.  None, after a report, when that is empty or holds "..",
   a slash, a quote, a bracket, a brace, '$', a backslash, ';', a blank or
   a control character: the name must stay one file name in DIRECTORY and
   one plain Tcl word.  A new string.  */
char *tcl_folded_locale_name (const char *locale_name);

/* The path DIRECTORY/FOLDED.msg.  A new string.  */
char *tcl_msg_file_name (const char *directory, const char *folded);

/* Writes S as a Tcl string literal in double quotes.  */
void write_tcl_string (FILE *stream, const char *s);

/* Writes the lines of MLP, whose texts are UTF-8, for the locale FOLDED.  */
void write_msg (FILE *stream, message_list *mlp, const char *folded);

#endif
