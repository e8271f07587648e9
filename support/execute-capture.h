/* Running a program whose standard output and standard error are
   collected rather than shown: compilers that report notes even when they
   succeed, whose text only matters when they fail.  */
#ifndef VOX_SUPPORT_EXECUTE_CAPTURE_H
#define VOX_SUPPORT_EXECUTE_CAPTURE_H

#include <string>

/* Runs PROG_PATH (searched along PATH when it holds no '/') with the
   null-terminated PROG_ARGV, standard input from the null device, as a
   slave process, and waits for it.  Everything it writes to its standard
   output and standard error is appended to *OUTPUT, in the order written.
   Gives the exit status, or 127 when the program cannot be started (after
   "%s subprocess failed" with PROGNAME), was killed by a signal or could
   not be waited for.  */
int execute_capturing_output (const char *progname, const char *prog_path,
                              const char * const *prog_argv, std::string *output);

#endif
