/* setenv that ends the program on failure.  */
#include "support/xsetenv.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>

// Wraps setenv, passing a failure to xalloc_die or error.
void
xsetenv (const char *name, const char *value, int replace)
{
  if (setenv (name, value, replace) < 0)
    {
      // Memory exhaustion gets the same message as a failed xmalloc.
      if (errno == ENOMEM)
        xalloc_die ();
      error (exit_failure, errno, _("cannot set environment variable %s"), name);
    }
}
