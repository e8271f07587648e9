/* Helpers shared by the process and file tests: a fresh scratch
   directory per test, whole-file reading and writing, and a way to wait
   for a process to be gone.  */
#ifndef VOX_TESTS_SUPPORT_PROC_TEST_UTIL_H
#define VOX_TESTS_SUPPORT_PROC_TEST_UTIL_H

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testutil {

/* A new empty directory, removed with its contents at the end of the
   scope.  */
struct scratch_dir
{
  std::string path;
  scratch_dir ()
  {
    const char *t = getenv ("TMPDIR");
    std::string templ = std::string (t && *t ? t : "/tmp") + "/vox-sp-XXXXXX";
    std::vector<char> buf (templ.begin (), templ.end ());
    buf.push_back ('\0');
    if (mkdtemp (buf.data ()) == nullptr)
      abort ();
    path = std::filesystem::canonical (buf.data ()).string ();
  }
  ~scratch_dir ()
  {
    std::error_code ec;
    std::filesystem::remove_all (path, ec);
  }
  std::string operator/ (const std::string &name) const
  {
    return path + "/" + name;
  }
  /* The names in the directory, sorted.  */
  std::vector<std::string> list () const
  {
    std::vector<std::string> names;
    for (auto &e : std::filesystem::directory_iterator (path))
      names.push_back (e.path ().filename ().string ());
    std::sort (names.begin (), names.end ());
    return names;
  }
};

inline std::string
read_file (const std::string &name)
{
  std::ifstream in (name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf ();
  return s.str ();
}

inline void
write_file (const std::string &name, const std::string &contents)
{
  std::ofstream out (name, std::ios::binary | std::ios::trunc);
  out << contents;
}

inline bool
exists (const std::string &name)
{
  struct stat st;
  return lstat (name.c_str (), &st) == 0;
}

/* True when PID has ended (gone, or a zombie nobody reaped yet), waiting
   up to about five seconds for it.  */
inline bool
process_ends (pid_t pid)
{
  for (int i = 0; i < 500; i++)
    {
      if (kill (pid, 0) < 0)
        return true;
      std::string stat = read_file ("/proc/" + std::to_string (pid) + "/stat");
      size_t paren = stat.rfind (')');
      if (paren != std::string::npos && paren + 2 < stat.size ()
          && stat[paren + 2] == 'Z')
        return true;
      usleep (10000);
    }
  return false;
}

} // namespace testutil

#endif
