/* execute: start a child with its standard streams inherited or on the
   null device, then wait for it.  */
#include "support/execute.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"

#include <cerrno>

// Turns the three null-device flags into a stream table for spawn_subprocess, then hands the child
// to wait_subprocess, whose result becomes the return value.
int
execute (const char *progname, const char *prog_path,
         const char * const *prog_argv, const char *directory,
         bool ignore_sigpipe, bool null_stdin, bool null_stdout,
         bool null_stderr, bool slave_process, bool exit_on_error,
         int *termsigp)
{
  // Cleared up front, so that a child that never starts leaves 0 here too.
  if (termsigp != nullptr)
    *termsigp = 0;
  child_streams s = { { -1, -1, -1 },
                      { null_stdin ? "/dev/null" : nullptr,
                        null_stdout ? "/dev/null" : nullptr,
                        null_stderr ? "/dev/null" : nullptr } };
  pid_t child = spawn_subprocess (prog_path, prog_argv, directory, s,
                                  slave_process);
  if (child < 0)
    {
      // errno still holds the reason spawn_subprocess failed; another call placed before this one
      // could overwrite it.
      report_spawn_failure (progname, errno, null_stderr, exit_on_error);
      return 127;
    }
  return wait_subprocess (child, progname, ignore_sigpipe, null_stderr,
                          slave_process, exit_on_error, termsigp);
}
