/* Children are started with posix_spawn, which reports a program that
   cannot be executed to the parent instead of leaving a child that exits
   with 127.  The fatal signals are blocked while a slave is started and
   registered, so that a signal cannot leave a slave unknown to the clean-up;
   the child itself gets the mask the program had before.  */
#include "support/spawn-pipe.h"
#include "support/error.h"
#include "support/fatal-signal.h"
#include "support/nls.h"
#include "support/wait-process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

int
make_child_pipe (int fds[2])
{
  int raw[2];
  if (pipe2 (raw, O_CLOEXEC) < 0)
    return -1;
  for (int i = 0; i < 2; i++)
    {
      if (raw[i] >= 3)
        {
          fds[i] = raw[i];
          continue;
        }
      int moved = fcntl (raw[i], F_DUPFD_CLOEXEC, 3);
      if (moved < 0)
        {
          int saved = errno;
          close (raw[0]);
          close (raw[1]);
          if (i == 1)
            close (fds[0]);
          errno = saved;
          return -1;
        }
      close (raw[i]);
      fds[i] = moved;
    }
  return 0;
}

pid_t
spawn_subprocess (const char *prog_path, const char * const *prog_argv,
                  const char *directory, const child_streams &streams,
                  bool slave_process)
{
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  int err = posix_spawn_file_actions_init (&actions);
  if (err)
    {
      errno = err;
      return -1;
    }
  err = posix_spawnattr_init (&attr);
  if (err)
    {
      posix_spawn_file_actions_destroy (&actions);
      errno = err;
      return -1;
    }

  for (int i = 0; i < 3 && err == 0; i++)
    {
      if (streams.fd[i] >= 0)
        err = posix_spawn_file_actions_adddup2 (&actions, streams.fd[i], i);
      else if (streams.file[i] != nullptr)
        {
          int flags = i == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
          err = posix_spawn_file_actions_addopen (&actions, i, streams.file[i],
                                                  flags, 0666);
        }
    }
  if (err == 0 && directory != nullptr)
    err = posix_spawn_file_actions_addchdir_np (&actions, directory);

  /* The child gets the mask the program had when it asked for the
     child, not the one blocking the fatal signals below.  */
  sigset_t before;
  sigprocmask (SIG_SETMASK, nullptr, &before);
  if (slave_process)
    block_fatal_signals ();
  if (err == 0)
    err = posix_spawnattr_setsigmask (&attr, &before);
  if (err == 0)
    err = posix_spawnattr_setflags (&attr, POSIX_SPAWN_SETSIGMASK);

  pid_t child = -1;
  if (err == 0)
    {
      char *const *argv = const_cast<char *const *> (prog_argv);
      if (strchr (prog_path, '/') != nullptr)
        err = posix_spawn (&child, prog_path, &actions, &attr, argv, environ);
      else
        err = posix_spawnp (&child, prog_path, &actions, &attr, argv, environ);
    }
  if (err == 0 && slave_process)
    register_slave_subprocess (child);
  if (slave_process)
    unblock_fatal_signals ();

  posix_spawnattr_destroy (&attr);
  posix_spawn_file_actions_destroy (&actions);
  if (err)
    {
      errno = err;
      return -1;
    }
  return child;
}

void
report_spawn_failure (const char *progname, int errnum, bool null_stderr,
                      bool exit_on_error)
{
  if (exit_on_error || !null_stderr)
    error (exit_on_error ? EXIT_FAILURE : 0, errnum,
           _("%s subprocess failed"), progname);
  errno = errnum;
}

static pid_t
create_pipe (const char *progname, const char *prog_path,
             const char * const *prog_argv, const char *file,
             int pipe_end, bool null_stderr, bool slave_process,
             bool exit_on_error, int fd[1])
{
  int p[2];
  if (make_child_pipe (p) < 0)
    {
      int saved = errno;
      if (exit_on_error || !null_stderr)
        error (exit_on_error ? EXIT_FAILURE : 0, saved,
               _("cannot create pipe"));
      errno = saved;
      return -1;
    }
  /* PIPE_END is the child's descriptor on the pipe: 1 for a child that
     writes to us, 0 for one that reads from us.  */
  child_streams s = { { -1, -1, -1 }, { nullptr, nullptr, nullptr } };
  int ours = 1 - pipe_end;
  s.fd[pipe_end] = p[pipe_end];
  s.file[ours] = file;
  if (null_stderr)
    s.file[2] = "/dev/null";
  pid_t child = spawn_subprocess (prog_path, prog_argv, nullptr, s,
                                  slave_process);
  int saved = errno;
  close (p[pipe_end]);
  if (child < 0)
    {
      close (p[ours]);
      report_spawn_failure (progname, saved, null_stderr, exit_on_error);
      return -1;
    }
  fd[0] = p[ours];
  return child;
}

pid_t
create_pipe_in (const char *progname, const char *prog_path,
                const char * const *prog_argv, const char *prog_stdin,
                bool null_stderr, bool slave_process, bool exit_on_error,
                int fd[1])
{
  return create_pipe (progname, prog_path, prog_argv, prog_stdin, 1,
                      null_stderr, slave_process, exit_on_error, fd);
}

pid_t
create_pipe_out (const char *progname, const char *prog_path,
                 const char * const *prog_argv, const char *prog_stdout,
                 bool null_stderr, bool slave_process, bool exit_on_error,
                 int fd[1])
{
  return create_pipe (progname, prog_path, prog_argv, prog_stdout, 0,
                      null_stderr, slave_process, exit_on_error, fd);
}
