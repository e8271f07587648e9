/* The Qt message file (.qm) writer: a 16-byte magic number followed by
   tagged sections (hashes, messages, and a table of contexts when every
   message has a short context), all numbers big-endian.  */
#ifndef VOX_COMPILER_WRITE_QT_H
#define VOX_COMPILER_WRITE_QT_H

#include "catalog/message.h"

#include <cstdio>

/* Writes MLP (its texts in CANON_ENCODING, none: the charset its header
   names) as a Qt message file to FILE_NAME (standard output when
   DOMAIN_NAME is "-").  0 on success or when there is nothing to write;
   1 when the catalog has plural forms or contexts or msgids outside
   ISO-8859-1, or when the file cannot be opened (reported; no file is
   made).  A failed write ends the program.  */
int msgdomain_write_qt (message_list *mlp, const char *canon_encoding,
                        const char *domain_name, const char *file_name);

/* Writes the file for MLP, whose texts are UTF-8 and whose contexts and
   msgids are within ISO-8859-1.  */
void write_qm (FILE *stream, message_list *mlp);

#endif
