/* Quoting for the POSIX shell, for commands shown to the user (verbose
   output), never for running them.  */
#ifndef VOX_SUPPORT_SH_QUOTE_H
#define VOX_SUPPORT_SH_QUOTE_H

#include <cstddef>

/* STRING as one shell word: unchanged when it is non-empty and made only
   of characters the shell takes literally, else between single quotes,
   each single quote written as '\''.  A new string.  */
char *shell_quote (const char *string);

/* The words of the null-terminated ARGV, each quoted as by shell_quote,
   separated by one blank.  A new string.  */
char *shell_quote_argv (const char * const *argv);

#endif
