/* Waiting for a child process and interpreting how it ended.  Children
   started as slaves are killed when this program dies from a fatal
   signal, so that no helper outlives an interrupted run.  */
#ifndef VOX_SUPPORT_WAIT_PROCESS_H
#define VOX_SUPPORT_WAIT_PROCESS_H

#include <sys/types.h>

/* Waits for CHILD and gives its exit status.  A child killed by SIGPIPE
   counts as status 0 when IGNORE_SIGPIPE is set.  A child killed by
   another signal, or a failed wait, gives 127 and a message
   ("%s subprocess got fatal signal %d", "%s subprocess failed") with
   PROGNAME: fatal when EXIT_ON_ERROR, otherwise printed unless NULL_STDERR
   is set or TERMSIGP is given.  *TERMSIGP (when given) receives the
   killing signal, or 0.  A non-zero exit status is returned as it is,
   never reported here.  SLAVE_PROCESS says the child was registered as a
   slave; it is unregistered.  */
int wait_subprocess (pid_t child, const char *progname,
                     bool ignore_sigpipe, bool null_stderr,
                     bool slave_process, bool exit_on_error,
                     int *termsigp);

/* Records CHILD as a process to kill (SIGTERM) at a fatal signal, and
   forgets it again.  */
void register_slave_subprocess (pid_t child);
void unregister_slave_subprocess (pid_t child);

#endif
