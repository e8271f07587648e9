/* Clean-up at signals that end the program.  Modules that leave something
   behind when the program is killed (temporary files, half-written
   outputs, child processes) register an action here; a fatal signal runs
   every action, then ends the program with that same signal, so that the
   parent still sees how the program died.  Actions run inside a signal
   handler and may only use async-signal-safe calls (unlink, rmdir, kill,
   close).  */
#ifndef VOX_SUPPORT_FATAL_SIGNAL_H
#define VOX_SUPPORT_FATAL_SIGNAL_H

#include <csignal>

/* Installs the handler for the fatal signals (on the first call) and adds
   ACTION to the actions it runs.  A signal the program ignores when the
   handler is installed stays ignored.  */
void at_fatal_signal (void (*action) ());

/* Delays the fatal signals while a module changes what its action reads;
   the calls nest.  */
void block_fatal_signals ();
void unblock_fatal_signals ();

/* The set of signals treated as fatal.  */
const sigset_t *fatal_signal_set ();

#endif
