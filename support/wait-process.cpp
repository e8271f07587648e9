/* Waiting for children, and the table of slave children that a fatal
   signal kills.  The table is changed only with the fatal signals blocked,
   so the handler always reads a consistent table.  */
#include "support/wait-process.h"
#include "support/error.h"
#include "support/fatal-signal.h"
#include "support/nls.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <vector>

namespace {

/* Never destroyed: the handler may run during exit.  */
std::vector<pid_t> *slaves;

void
kill_slaves ()
{
  if (slaves == nullptr)
    return;
  for (pid_t p : *slaves)
    if (p > 0)
      kill (p, SIGTERM);
}

} // namespace

void
register_slave_subprocess (pid_t child)
{
  static bool action_added = false;
  if (!action_added)
    {
      at_fatal_signal (kill_slaves);
      action_added = true;
    }
  block_fatal_signals ();
  if (slaves == nullptr)
    slaves = new std::vector<pid_t>;
  bool placed = false;
  for (pid_t &p : *slaves)
    if (p == 0)
      {
        p = child;
        placed = true;
        break;
      }
  if (!placed)
    slaves->push_back (child);
  unblock_fatal_signals ();
}

void
unregister_slave_subprocess (pid_t child)
{
  if (slaves == nullptr)
    return;
  block_fatal_signals ();
  for (pid_t &p : *slaves)
    if (p == child)
      p = 0;
  unblock_fatal_signals ();
}

int
wait_subprocess (pid_t child, const char *progname,
                 bool ignore_sigpipe, bool null_stderr,
                 bool slave_process, bool exit_on_error,
                 int *termsigp)
{
  int status = 0;
  if (termsigp != nullptr)
    *termsigp = 0;
  for (;;)
    {
      pid_t r = waitpid (child, &status, 0);
      if (r == child)
        break;
      if (r < 0 && errno == EINTR)
        continue;
      int saved = errno;
      if (exit_on_error || !null_stderr)
        error (exit_on_error ? EXIT_FAILURE : 0, saved,
               _("%s subprocess failed"), progname);
      errno = saved;
      return 127;
    }
  if (slave_process)
    unregister_slave_subprocess (child);

  if (WIFSIGNALED (status))
    {
      int sig = WTERMSIG (status);
      if (termsigp != nullptr)
        *termsigp = sig;
      if (sig == SIGPIPE && ignore_sigpipe)
        return 0;
      if (exit_on_error || (!null_stderr && termsigp == nullptr))
        error (exit_on_error ? EXIT_FAILURE : 0, 0,
               _("%s subprocess got fatal signal %d"), progname, sig);
      return 127;
    }
  if (WIFEXITED (status))
    return WEXITSTATUS (status);
  /* Stopped or continued children are not reported by a plain waitpid.  */
  return 127;
}
