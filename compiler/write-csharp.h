/* The C# writer of the compiler: one domain as a class derived from
   VoxlateResourceSet of the library BRENX.Voxlate, compiled into a .NET
   satellite assembly in the base directory's subdirectory named after the
   culture.  */
#ifndef VOX_COMPILER_WRITE_CSHARP_H
#define VOX_COMPILER_WRITE_CSHARP_H

#include "catalog/message.h"

#include <cstdio>
#include <string>

/* Writes MESSAGES (in CANON_ENCODING, or the charset of their header when
   none) as BASE_DIRECTORY/CULTURE/RESOURCE_NAME.resources.dll, RESOURCE_NAME
   being "Messages" by default and CULTURE the .NET culture of
   LOCALE_NAME.  0 on success or when there is nothing to write, 1 after a
   report.  */
int msgdomain_write_csharp (message_list *messages, const char *canon_encoding,
                            const char *resource_name, const char *locale_name,
                            const char *base_directory);

/* The C# source of the satellite assembly of MESSAGES (UTF-8).  */
void write_csharp_code (FILE *stream, const std::string &culture_name,
                        const std::string &class_name, message_list *messages);

#endif
