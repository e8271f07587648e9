/* find_in_path: the same search a shell makes for a command name.  */
#include "support/findprog.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Tries the directories of PATH in order, the first hit winning. The result is either the argument
// pointer itself or a new heap string, so a caller must compare the two before freeing it.
static bool
is_executable_file (const char *path)
{
  struct stat st;
  // Searchable directories pass the X_OK test as well, hence S_ISREG.
  return stat (path, &st) == 0 && S_ISREG (st.st_mode)
         && access (path, X_OK) == 0;
}

const char *
find_in_path (const char *progname)
{
  if (strchr (progname, '/') != nullptr || progname[0] == '\0')
    return progname;
  const char *path = getenv ("PATH");
  if (path == nullptr)
    return progname;
  const char *p = path;
  for (;;)
    {
      const char *end = strchr (p, ':');
      size_t len = end ? (size_t) (end - p) : strlen (p);
      // With PATH "/bin::/opt", "ls" is tried as "/bin/ls", "./ls" and "/opt/ls".
      std::string candidate = len == 0 ? std::string (".") : std::string (p, len);
      candidate += '/';
      candidate += progname;
      if (is_executable_file (candidate.c_str ()))
        return xstrdup (candidate.c_str ());
      if (end == nullptr)
        break;
      p = end + 1;
    }
  return progname;
}
