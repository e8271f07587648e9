/* execute_java_class: finds the virtual machine, sets up CLASSPATH for the
   one run and hands the command line to the caller's executer.  The
   virtual machine is started directly, never through a shell, so that no
   argument is ever split or interpreted.  */
#include "support/javaexec.h"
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
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Follows symbolic links, and insists on a regular file because a directory with search permission
// would pass the X_OK test too.
bool
is_executable_file (const char *path)
{
  struct stat st;
  return stat (path, &st) == 0 && S_ISREG (st.st_mode) && access (path, X_OK) == 0;
}

/* The virtual machine to start, or none.  */
const char *
find_java ()
{
  const char *java = getenv ("JAVA");
  if (java != nullptr && java[0] != '\0')
    return java;
  // A result without a slash is taken to mean that the search along PATH found nothing.
  const char *path = find_in_path ("java");
  return strchr (path, '/') != nullptr && is_executable_file (path) ? path : nullptr;
}

// Joins the entries with ':'. For example, "a.jar" and "lib" with $CLASSPATH "x" give
// "a.jar:lib:x", or "a.jar:lib" when the minimal path is asked for. It reads the user's CLASSPATH,
// so it has to run before that variable is replaced.
std::string
make_classpath (const char * const *classpaths, unsigned int classpaths_count,
                bool use_minimal_classpath)
{
  std::string result;
  for (unsigned int i = 0; i < classpaths_count; i++)
    {
      if (!result.empty ())
        result += ':';
      result += classpaths[i];
    }
  const char *old = getenv ("CLASSPATH");
  if (!use_minimal_classpath && old != nullptr && old[0] != '\0')
    {
      // The separator goes in only after existing text: Java would read an empty element as the
      // current directory.
      if (!result.empty ())
        result += ':';
      result += old;
    }
  return result;
}

}

bool
execute_java_class (const char *class_name,
                    const char * const *classpaths, unsigned int classpaths_count,
                    bool use_minimal_classpath, const char *exe_dir,
                    const char * const *args, bool verbose, bool quiet,
                    execute_fn *executer, void *private_data)
{
  std::vector<const char *> argv;
  const char *prog_path = nullptr;
  // Declared outside the block below because prog_path and argv may point into its characters
  // until the executer has returned.
  std::string native;
  if (exe_dir != nullptr)
    {
      native = std::string (exe_dir) + "/" + class_name;
      if (is_executable_file (native.c_str ()))
        prog_path = native.c_str ();
    }
  if (prog_path == nullptr)
    {
      prog_path = find_java ();
      if (prog_path == nullptr)
        {
          if (!quiet)
            error (0, 0, _("Java virtual machine not found, try setting $JAVA"));
          // CLASSPATH has not been touched yet, so this early return has nothing to restore.
          return true;
        }
      argv.push_back (prog_path);
      argv.push_back (class_name);
    }
  else
    argv.push_back (prog_path);
  // A native program gets ARGS right after its own name; a virtual machine gets the class name in
  // between.
  for (const char * const *p = args; *p != nullptr; p++)
    argv.push_back (*p);
  argv.push_back (nullptr);

  /* The class path goes in the environment for this one run.  */
  const char *old_classpath = getenv ("CLASSPATH");
  // Copied because the change below may invalidate the string from getenv. A null copy records
  // that the variable was unset, which is restored differently from an empty value.
  char *saved_classpath = old_classpath != nullptr ? xstrdup (old_classpath) : nullptr;
  std::string classpath = make_classpath (classpaths, classpaths_count, use_minimal_classpath);
  xsetenv ("CLASSPATH", classpath.c_str (), 1);

  if (verbose)
    {
      char *command = shell_quote_argv (argv.data ());
      char *quoted_classpath = shell_quote (classpath.c_str ());
      fprintf (stderr, "CLASSPATH=%s %s\n", quoted_classpath, command);
      free (quoted_classpath);
      free (command);
    }

  // The result is held until CLASSPATH is back in place, so a failed run restores it too.
  bool err = executer (prog_path, prog_path, argv.data (), private_data);

  if (saved_classpath != nullptr)
    {
      xsetenv ("CLASSPATH", saved_classpath, 1);
      free (saved_classpath);
    }
  else
    unsetenv ("CLASSPATH");
  return err;
}
