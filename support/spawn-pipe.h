/* Starting a child process connected to this program by a pipe, and the
   spawning primitive the other process operations share.  Programs are
   started directly, never through a shell.  */
#ifndef VOX_SUPPORT_SPAWN_PIPE_H
#define VOX_SUPPORT_SPAWN_PIPE_H

#include <sys/types.h>

/* How the child's standard descriptors 0, 1, 2 are set up: fd[i] >= 0 is
   duplicated onto descriptor i; otherwise file[i], when given, is opened
   (for reading for 0, else truncated or created for writing); otherwise
   the descriptor is inherited.  */
struct child_streams
{
  int fd[3];
  const char *file[3];
};

/* Starts PROG_PATH (searched along PATH when it holds no '/') with the
   null-terminated PROG_ARGV, in DIRECTORY when given, with the streams
   STREAMS.  SLAVE_PROCESS registers the child to be killed at a fatal
   signal.  Gives the process id, or -1 with errno set when the program
   cannot be started.  The child starts with this program's signal mask
   and signal dispositions.  */
pid_t spawn_subprocess (const char *prog_path, const char * const *prog_argv,
                        const char *directory, const child_streams &streams,
                        bool slave_process);

/* Starts a child whose standard output is a pipe and puts the pipe's read
   end in FD[0].  Its standard input is the file PROG_STDIN when given,
   else inherited; its standard error goes to the null device when
   NULL_STDERR.  Gives the child's process id, or -1 when it cannot be
   started; then "%s subprocess failed" with PROGNAME and the reason is
   fatal when EXIT_ON_ERROR, printed unless NULL_STDERR otherwise.  */
pid_t create_pipe_in (const char *progname, const char *prog_path,
                      const char * const *prog_argv, const char *prog_stdin,
                      bool null_stderr, bool slave_process,
                      bool exit_on_error, int fd[1]);

/* Starts a child whose standard input is a pipe and puts the pipe's write
   end in FD[0].  Its standard output is the file PROG_STDOUT when given,
   else inherited.  The rest as for create_pipe_in.  */
pid_t create_pipe_out (const char *progname, const char *prog_path,
                       const char * const *prog_argv, const char *prog_stdout,
                       bool null_stderr, bool slave_process,
                       bool exit_on_error, int fd[1]);

/* A pipe whose two descriptors are 3 or above and close on exec, so that
   a child never inherits them by accident and dup2 onto 0, 1 or 2 always
   clears the flag.  0 or -1 with errno.  */
int make_child_pipe (int fds[2]);

/* Reports a failure to start PROGNAME as described for create_pipe_in.  */
void report_spawn_failure (const char *progname, int errnum,
                           bool null_stderr, bool exit_on_error);

#endif
