/* Reading whole lines of any length.  */
#ifndef VOX_SUPPORT_GETLINE_H
#define VOX_SUPPORT_GETLINE_H

#include <cstdio>
#include <sys/types.h>

/* Reads a line of STREAM into *LINEPTR (a heap block of *N bytes, grown as
   needed, or none); returns its length with its newline, -1 at the end of
   the input or on error.  The line is NUL-terminated.  */
ssize_t rpl_getline (char **lineptr, size_t *n, FILE *stream);

#endif
