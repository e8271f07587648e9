/* execute_capturing_output: one pipe receives both output streams of the
   child; it is drained before the child is waited for, so a talkative
   child never blocks on a full pipe.  */
#include "support/execute-capture.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"

#include <cerrno>
#include <unistd.h>

int
execute_capturing_output (const char *progname, const char *prog_path,
                          const char * const *prog_argv, std::string *output)
{
  int fds[2];
  if (make_child_pipe (fds) < 0)
    {
      report_spawn_failure (progname, errno, false, false);
      return 127;
    }
  child_streams streams = { { -1, fds[1], fds[1] }, { "/dev/null", nullptr, nullptr } };
  pid_t child = spawn_subprocess (prog_path, prog_argv, nullptr, streams, true);
  int saved_errno = errno;
  close (fds[1]);
  if (child < 0)
    {
      close (fds[0]);
      report_spawn_failure (progname, saved_errno, false, false);
      return 127;
    }
  char buf[4096];
  for (;;)
    {
      ssize_t n = read (fds[0], buf, sizeof buf);
      if (n > 0)
        output->append (buf, n);
      else if (n == 0 || errno != EINTR)
        break;
    }
  close (fds[0]);
  return wait_subprocess (child, progname, false, false, true, false, nullptr);
}
