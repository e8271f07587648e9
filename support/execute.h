/* Running a program and waiting for it.  */
#ifndef VOX_SUPPORT_EXECUTE_H
#define VOX_SUPPORT_EXECUTE_H

/* Runs PROG_PATH (searched along PATH when it holds no '/') with the
   null-terminated PROG_ARGV, in DIRECTORY when given, and waits for it.
   NULL_STDIN, NULL_STDOUT, NULL_STDERR connect those streams to the null
   device; otherwise they are inherited.  Gives the exit status, or 127
   when the program cannot be started, was killed by a signal or could not
   be waited for.  A child killed by SIGPIPE counts as status 0 when
   IGNORE_SIGPIPE.  Failures are reported with PROGNAME ("%s subprocess
   failed", "%s subprocess got fatal signal %d"): fatally when
   EXIT_ON_ERROR, else unless NULL_STDERR (or, for a signal, unless
   TERMSIGP is given).  *TERMSIGP receives the killing signal or 0.  A
   SLAVE_PROCESS is killed when this program dies from a fatal signal.  */
int execute (const char *progname, const char *prog_path,
             const char * const *prog_argv, const char *directory,
             bool ignore_sigpipe, bool null_stdin, bool null_stdout,
             bool null_stderr, bool slave_process, bool exit_on_error,
             int *termsigp);

#endif
