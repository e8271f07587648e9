/* The filter loop: both pipe ends are non-blocking and poll decides which
   way data can move, so a child that writes a lot before reading more (or
   the reverse) never deadlocks with us.  SIGPIPE is ignored while the loop
   runs, so that a child closing its input early shows as EPIPE, which only
   ends the writing.  The child is started before SIGPIPE is ignored and so
   keeps the disposition the program had.  */
#include "support/pipe-filter.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

bool
set_nonblocking (int fd)
{
  int flags = fcntl (fd, F_GETFL);
  return flags >= 0 && fcntl (fd, F_SETFL, flags | O_NONBLOCK) >= 0;
}

void
close_end (int &fd)
{
  if (fd >= 0)
    close (fd);
  fd = -1;
}

/* The loop proper; each end is closed (and set to -1) once it is done
   with.  Gives 0, or -1 with errno and *WRITE_FAILED saying which side
   failed.  */
int
filter_loop (int &to_child, int &from_child, prepare_write_fn prepare_write,
             done_write_fn done_write, prepare_read_fn prepare_read,
             done_read_fn done_read, void *private_data, bool *write_failed)
{
  const void *offer = nullptr;
  size_t offer_size = 0;
  for (;;)
    {
      bool writing = to_child >= 0;
      bool reading = from_child >= 0;
      if (!writing && !reading)
        return 0;
      struct pollfd pfd[2];
      int n = 0;
      int wi = -1, ri = -1;
      if (writing)
        {
          wi = n;
          pfd[n++] = { to_child, POLLOUT, 0 };
        }
      if (reading)
        {
          ri = n;
          pfd[n++] = { from_child, POLLIN, 0 };
        }
      if (poll (pfd, n, -1) < 0)
        {
          if (errno == EINTR)
            continue;
          *write_failed = false;
          return -1;
        }

      if (wi >= 0 && pfd[wi].revents != 0)
        {
          /* An offer that could not be written at all (EAGAIN, EINTR)
             is kept rather than asked for again.  */
          if (offer == nullptr)
            offer = prepare_write (&offer_size, private_data);
          if (offer == nullptr || offer_size == 0)
            close_end (to_child);
          else
            {
              ssize_t w = write (to_child, offer, offer_size);
              if (w > 0)
                {
                  const void *done = offer;
                  offer = nullptr;
                  done_write (const_cast<void *> (done), (size_t) w,
                              private_data);
                }
              else if (w < 0 && errno == EPIPE)
                {
                  /* The child has stopped reading.  */
                  close_end (to_child);
                }
              else if (w < 0 && errno != EAGAIN && errno != EINTR)
                {
                  *write_failed = true;
                  return -1;
                }
            }
        }

      if (ri >= 0 && pfd[ri].revents != 0)
        {
          size_t size = 0;
          void *buf = prepare_read (&size, private_data);
          if (buf == nullptr || size == 0)
            {
              errno = EINVAL;
              *write_failed = false;
              return -1;
            }
          ssize_t r = read (from_child, buf, size);
          if (r > 0)
            done_read (buf, (size_t) r, private_data);
          else if (r == 0)
            close_end (from_child);
          else if (errno != EAGAIN && errno != EINTR)
            {
              *write_failed = false;
              return -1;
            }
        }
    }
}

} // namespace

int
pipe_filter_ii_execute (const char *progname, const char *prog_path,
                        const char * const *prog_argv,
                        bool null_stderr, bool exit_on_error,
                        prepare_write_fn prepare_write,
                        done_write_fn done_write,
                        prepare_read_fn prepare_read,
                        done_read_fn done_read,
                        void *private_data)
{
  int in[2], out[2];
  if (make_child_pipe (in) < 0)
    {
      int saved = errno;
      if (exit_on_error || !null_stderr)
        error (exit_on_error ? EXIT_FAILURE : 0, saved,
               _("cannot create pipe"));
      errno = saved;
      return -1;
    }
  if (make_child_pipe (out) < 0)
    {
      int saved = errno;
      close (in[0]);
      close (in[1]);
      if (exit_on_error || !null_stderr)
        error (exit_on_error ? EXIT_FAILURE : 0, saved,
               _("cannot create pipe"));
      errno = saved;
      return -1;
    }
  child_streams s = { { in[0], out[1], -1 },
                      { nullptr, nullptr,
                        null_stderr ? "/dev/null" : nullptr } };
  pid_t child = spawn_subprocess (prog_path, prog_argv, nullptr, s, true);
  int saved = errno;
  close (in[0]);
  close (out[1]);
  if (child < 0)
    {
      close (in[1]);
      close (out[0]);
      report_spawn_failure (progname, saved, null_stderr, exit_on_error);
      return 127;
    }

  struct sigaction ignore = {}, old_pipe;
  ignore.sa_handler = SIG_IGN;
  sigemptyset (&ignore.sa_mask);
  sigaction (SIGPIPE, &ignore, &old_pipe);

  int to_child = in[1], from_child = out[0];
  bool write_failed = false;
  int result = -1;
  if (set_nonblocking (to_child) && set_nonblocking (from_child))
    result = filter_loop (to_child, from_child, prepare_write, done_write,
                          prepare_read, done_read, private_data,
                          &write_failed);
  saved = errno;
  sigaction (SIGPIPE, &old_pipe, nullptr);

  if (result < 0)
    {
      /* Closing both ends lets the child see end of input or a broken
         pipe, so that the wait below ends.  */
      close_end (to_child);
      close_end (from_child);
      wait_subprocess (child, progname, true, true, true, false, nullptr);
      if (exit_on_error || !null_stderr)
        error (exit_on_error ? EXIT_FAILURE : 0, saved,
               write_failed ? _("write to %s subprocess failed")
                            : _("read from %s subprocess failed"),
               progname);
      errno = saved;
      return -1;
    }

  int status = wait_subprocess (child, progname, false, null_stderr, true,
                                exit_on_error, nullptr);
  /* With EXIT_ON_ERROR, a signal or a failed wait has ended the program
     already; what is left is a real exit status.  */
  if (status != 0 && exit_on_error)
    error (EXIT_FAILURE, 0, _("%s subprocess failed with exit code %d"),
           progname, status);
  return status;
}
