/* The error function.  It flushes standard output first so that the
   message does not overtake output already written.  */
#include "support/error.h"
#include "support/progname.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Both reporting functions print a prefix, error_at_line adds the place, and error_tail then
// finishes the line, counts it and may end the program. The globals let a program swap the prefix,
// read the count and drop repeats.
void (*rpl_error_print_progname) () = nullptr;
unsigned int rpl_error_message_count = 0;
int rpl_error_one_per_line = 0;
bool error_with_progname = true;
int exit_failure = 1;

void
maybe_print_progname ()
{
  if (error_with_progname)
    fprintf (stderr, "%s: ", program_name);
}

static void
error_tail (int status, int errnum, const char *format, va_list args)
{
  vfprintf (stderr, format, args);
  ++rpl_error_message_count;
  if (errnum)
    fprintf (stderr, ": %s", strerror (errnum));
  putc ('\n', stderr);
  fflush (stderr);
  // With STATUS 0 control returns to the caller.
  if (status)
    exit (status);
}

static void
print_prefix ()
{
  fflush (stdout);
  // The hook replaces the whole prefix, separator included; error_with_progname has no say here
  // unless the hook consults it, as maybe_print_progname does.
  if (rpl_error_print_progname)
    rpl_error_print_progname ();
  else
    fprintf (stderr, "%s: ", program_name);
}

void
error (int status, int errnum, const char *format, ...)
{
  print_prefix ();
  va_list args;
  va_start (args, format);
  error_tail (status, errnum, format, args);
  va_end (args);
}

void
error_at_line (int status, int errnum, const char *filename,
               unsigned int lineno, const char *format, ...)
{
  static const char *old_filename;
  static unsigned int old_lineno;
  if (rpl_error_one_per_line)
    {
      if (old_lineno == lineno
          && (filename == old_filename
              || (filename && old_filename && strcmp (filename, old_filename) == 0)))
        return;
      old_filename = filename;
      old_lineno = lineno;
    }
  print_prefix ();
  if (filename)
    fprintf (stderr, "%s:%u: ", filename, lineno);
  va_list args;
  va_start (args, format);
  error_tail (status, errnum, format, args);
  va_end (args);
}
