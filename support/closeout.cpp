/* A write error on standard output must not pass unnoticed: the data the
   user asked for is incomplete.  A broken pipe is the reader's choice and
   is not an error.  */
#include "support/closeout.h"
#include "support/error.h"
#include "support/nls.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

static bool standard_output_closed = false;

static int
close_keeping_errno (FILE *fp)
{
  int saved = errno;
  fclose (fp);
  errno = saved;
  return errno == EPIPE ? 0 : -1;
}

static int
do_fwriteerror (FILE *fp, bool ignore_ebadf)
{
  if (fp == stdout)
    {
      if (standard_output_closed)
        return 0;
      standard_output_closed = true;
    }
  errno = 0;
  if (ferror (fp))
    {
      /* Probe the cause of the earlier failure.  */
      if (fflush (fp) == 0 && fputc ('\0', fp) != EOF && fflush (fp) == 0)
        errno = 0;
      return close_keeping_errno (fp);
    }
  if (ignore_ebadf)
    {
      if (fflush (fp))
        return close_keeping_errno (fp);
      if (fclose (fp) && errno != EBADF)
        return errno == EPIPE ? 0 : -1;
      return 0;
    }
  if (fclose (fp))
    return errno == EPIPE ? 0 : -1;
  return 0;
}

int
fwriteerror (FILE *fp)
{
  return do_fwriteerror (fp, false);
}

int
fwriteerror_no_ebadf (FILE *fp)
{
  return do_fwriteerror (fp, true);
}

void
close_stdout ()
{
  if (fwriteerror_no_ebadf (stdout) != 0)
    error (1, errno, "%s", _("write error"));
  errno = 0;
  if (ferror (stderr) || fflush (stderr))
    {
      fclose (stderr);
      _exit (1);
    }
  if (fclose (stderr) && errno != EBADF)
    _exit (1);
}
