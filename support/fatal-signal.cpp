/* The fatal-signal handler: runs the registered clean-up actions, restores
   the default disposition and raises the signal again.  The action table is
   fixed in size and only ever grows, so the handler never sees it half
   updated.  */
#include "support/fatal-signal.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace {

const int fatal_signals[] = {
  SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ,
  SIGVTALRM,
};

constexpr int max_actions = 32;
void (*volatile actions[max_actions]) ();
std::atomic<int> action_count (0);

bool handlers_installed = false;
sigset_t fatal_set;
int block_depth = 0;
sigset_t saved_mask;

void
fatal_signal_handler (int sig)
{
  int n = action_count.load ();
  for (int i = n; i > 0; i--)
    actions[i - 1] ();
  /* The signal is blocked while this handler runs; raising it leaves it
     pending, and it kills the program as soon as the handler returns.  */
  signal (sig, SIG_DFL);
  raise (sig);
}

void
init_fatal_set ()
{
  static bool done = false;
  if (done)
    return;
  sigemptyset (&fatal_set);
  for (int s : fatal_signals)
    sigaddset (&fatal_set, s);
  done = true;
}

void
install_handlers ()
{
  init_fatal_set ();
  for (int s : fatal_signals)
    {
      struct sigaction old;
      if (sigaction (s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
        continue;
      struct sigaction act = {};
      act.sa_handler = fatal_signal_handler;
      /* Other fatal signals wait until the clean-up is over.  */
      act.sa_mask = fatal_set;
      act.sa_flags = 0;
      sigaction (s, &act, nullptr);
    }
  handlers_installed = true;
}

} // namespace

void
at_fatal_signal (void (*action) ())
{
  block_fatal_signals ();
  if (!handlers_installed)
    install_handlers ();
  int n = action_count.load ();
  if (n >= max_actions)
    abort ();
  actions[n] = action;
  action_count.store (n + 1);
  unblock_fatal_signals ();
}

void
block_fatal_signals ()
{
  init_fatal_set ();
  if (block_depth++ == 0)
    sigprocmask (SIG_BLOCK, &fatal_set, &saved_mask);
}

void
unblock_fatal_signals ()
{
  if (block_depth <= 0)
    abort ();
  if (--block_depth == 0)
    sigprocmask (SIG_SETMASK, &saved_mask, nullptr);
}

const sigset_t *
fatal_signal_set ()
{
  init_fatal_set ();
  return &fatal_set;
}
