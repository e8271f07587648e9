/* The binary catalog writer of the compiler's default mode: one domain's
   messages laid out as a binary catalog (header, sorted key and
   translation tables, hash table, system-dependent strings), written
   front to back in one pass after every offset has been computed.  */
#ifndef VOX_COMPILER_WRITE_MO_H
#define VOX_COMPILER_WRITE_MO_H

#include "catalog/message.h"

#include <cstddef>
#include <cstdio>

/* Settings, set by the driver before writing.  */
/* Every string starts at a multiple of this (option -a); 1 by default.  */
extern size_t alignment;
/* Write every word in the byte order opposite to the host's.  */
extern bool byteswap;
/* Leave the hash table out (unless there are system-dependent strings).  */
extern bool no_hash_table;

/* Writes the messages of MLP as a binary catalog to FILE_NAME (standard
   output when DOMAIN_NAME is "-").  0 on success or when there is nothing
   to write (no messages: no file is made); 1 when the file cannot be
   opened or the catalog would need offsets beyond 32 bits (reported, and
   nothing is left under the name).  A failed write ends the program.  */
int msgdomain_write_mo (message_list *mlp, const char *domain_name, const char *file_name);

/* Writes the whole catalog of MLP to FP; false (nothing written) when an
   offset or a length would not fit in 32 bits.  */
bool write_table (FILE *fp, message_list *mlp);

/* Switches a descriptor to binary mode; POSIX systems have no other mode,
   so this does nothing and returns 0.  */
inline int set_binary_mode (int, int) { return 0; }

#endif
