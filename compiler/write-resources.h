/* The .NET .resources writer of the compiler: the pairs of msgid and
   translation go through a pipe to the helper voxcompile.net.exe, which
   lays out the file.  */
#ifndef VOX_COMPILER_WRITE_RESOURCES_H
#define VOX_COMPILER_WRITE_RESOURCES_H

#include "catalog/message.h"

/* Writes MESSAGES (in CANON_ENCODING, or the charset of their header when
   none) as the .resources file FILE_NAME.  0 on success or when there is
   nothing to write, 1 when the messages have contexts or plural forms,
   which the format cannot hold.  A failing helper ends the program.  */
int msgdomain_write_csharp_resources (message_list *messages, const char *canon_encoding,
                                      const char *domain_name, const char *file_name);

#endif
