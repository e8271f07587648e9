/* The filter that runs an outside program: each text is the program's
   standard input, its standard output the result.  Feeding and reading
   go on together, so texts of any size pass without deadlock.  */
#ifndef VOX_TOOLS_FILTER_PIPE_H
#define VOX_TOOLS_FILTER_PIPE_H

#include <cstddef>

/* The program generic_filter starts: NAME for diagnostics, PATH to run,
   and the null-terminated ARGV; all must live as long as the filter is
   used.  */
void generic_filter_set_program (const char *name, const char *path,
                                 const char * const *argv);

/* A filter_function: runs the program once over INPUT.  The result is
   not NUL-terminated.  A program that cannot be started, fails or dies
   from a signal is reported and ends this program.  */
void generic_filter (const char *input, size_t length,
                     char **resultp, size_t *lengthp);

#endif
