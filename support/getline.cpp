/* Line reading on top of the C library's getline.  */
#include "support/getline.h"

ssize_t
rpl_getline (char **lineptr, size_t *n, FILE *stream)
{
  return getline (lineptr, n, stream);
}
