/* The binary catalog reader of the decompiler: loads a whole file,
   validates every word and string it touches against the file's size, and
   turns each entry back into a catalog message, with the names of the
   system-dependent segments put back into their strings.  */
#ifndef VOX_COMPILER_READ_MO_H
#define VOX_COMPILER_READ_MO_H

#include "catalog/message.h"

#include <cstddef>
#include <cstdio>

/* A binary catalog loaded into memory.  */
struct catalog_image
{
  const char *file_name;        /* for messages */
  unsigned char *data;          /* the whole file (xmalloc) */
  size_t size;
  bool big_endian;              /* set while the image is parsed */
};

/* Reads the binary catalog FILE_NAME ("-" and "/dev/stdin": standard
   input) and appends one message per entry to MLP, which it returns.
   Every error, of reading or of format, ends the program (status 1).  */
message_list *read_mo_file (message_list *mlp, const char *file_name);

/* Loads the whole stream FP into IMAGE (data and size); a read error ends
   the program.  */
void read_binary_mo_file (catalog_image *image, FILE *fp, const char *file_name);

/* Parses a loaded IMAGE and appends its messages to MLP.  Returns none on
   success; on malformed data the diagnostic (xmalloc, without program
   name), the messages of the entries before the fault staying appended.
   The messages own copies of their strings, so the image may be freed
   afterwards.  */
char *read_mo_image (message_list *mlp, catalog_image *image);

#endif
