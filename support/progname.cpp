/*
 * Keeps the name the program was started under and finds the last component of a path. Both
 * results point into the string passed in, which must outlive them.
 */
#include "support/progname.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char *program_name = nullptr;

void
set_program_name (const char *argv0)
{
  if (argv0 == nullptr)
    {
      fputs ("A NULL argv[0] was passed through an exec system call.\n", stderr);
      abort ();
    }
  const char *slash = strrchr (argv0, '/');
  const char *base = slash ? slash + 1 : argv0;
  // The length test keeps base - 7 inside argv0. "/b/.libs/qs-cat" becomes "cat".
  if (base - argv0 >= 7 && strncmp (base - 7, "/.libs/", 7) == 0)
    {
      argv0 = base;
      if (strncmp (base, "qs-", 3) == 0)
        argv0 = base + 3;
    }
  program_name = argv0;
}

const char *
brenx_basename (const char *name)
{
  const char *base = name;
  bool all_slashes = true;
  for (const char *p = name; *p; p++)
    {
      if (*p == '/')
        base = p + 1;
      else
        all_slashes = false;
    }
  // For "//" base stands at the final NUL, so one step back gives "/" rather than an empty name.
  if (*name != '\0' && all_slashes)
    return base - 1;
  return base;
}
