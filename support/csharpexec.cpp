/* execute_csharp_program: the library directories reach the runtime in
   MONO_PATH, set for the one run.  */
#include "support/csharpexec.h"
#include "support/error.h"
#include "support/findprog.h"
#include "support/nls.h"
#include "support/sh-quote.h"
#include "support/xalloc.h"
#include "support/xsetenv.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Runs an assembly with mono: it builds the argument vector, puts the combined library path into
// MONO_PATH and calls the executer. The variable is changed in this process's own environment, so
// it is put back after the call, whether or not the executer failed.
bool
execute_csharp_program (const char *assembly_path,
                        const char * const *libdirs, unsigned int libdirs_count,
                        const char * const *args, bool verbose, bool quiet,
                        execute_fn *executer, void *private_data)
{
  const char *mono = find_in_path ("mono");
  // A result without a slash means that mono was not found along PATH.
  if (strchr (mono, '/') == nullptr)
    {
      if (!quiet)
        error (0, 0, _("C# virtual machine not found, try installing mono"));
      return true;
    }

  std::vector<const char *> argv;
  argv.push_back (mono);
  argv.push_back (assembly_path);
  for (const char * const *p = args; *p != nullptr; p++)
    argv.push_back (*p);
  argv.push_back (nullptr);

  const char *old = getenv ("MONO_PATH");
  // Copied because setting the variable may invalidate the string that getenv returned.
  char *saved = old != nullptr ? xstrdup (old) : nullptr;
  std::string path;
  for (unsigned int i = 0; i < libdirs_count; i++)
    {
      if (!path.empty ())
        path += ':';
      path += libdirs[i];
    }
  // An empty old value adds no trailing ':'. Directories "a" and "b" with the old value "c" give
  // "a:b:c".
  if (old != nullptr && old[0] != '\0')
    {
      if (!path.empty ())
        path += ':';
      path += old;
    }
  xsetenv ("MONO_PATH", path.c_str (), 1);

  if (verbose)
    {
      char *command = shell_quote_argv (argv.data ());
      char *quoted = shell_quote (path.c_str ());
      fprintf (stderr, "MONO_PATH=%s %s\n", quoted, command);
      free (quoted);
      free (command);
    }

  bool err = executer ("mono", mono, argv.data (), private_data);

  // A variable that was unset before is removed again, not left empty.
  if (saved != nullptr)
    {
      xsetenv ("MONO_PATH", saved, 1);
      free (saved);
    }
  else
    unsetenv ("MONO_PATH");
  return err;
}
