/* Helpers of the support text tests: a scoped locale and running a piece
   of code in a child process (for state that is cached per process).  */
#ifndef VOX_TESTS_SUPPORT_TEXT_TEST_LOCALE_H
#define VOX_TESTS_SUPPORT_TEXT_TEST_LOCALE_H

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

/* Switches LC_ALL to NAME for the lifetime of the object.  */
class scoped_locale
{
public:
  explicit scoped_locale (const char *name)
  {
    ok = setlocale (LC_ALL, name) != nullptr;
  }
  ~scoped_locale () { setlocale (LC_ALL, "C"); }
  bool ok;
};

/* Runs BODY in a child process and returns what it wrote.  */
inline std::string
in_child (const std::function<std::string ()> &body)
{
  int fds[2];
  if (pipe (fds) != 0)
    return "<pipe failed>";
  pid_t pid = fork ();
  if (pid == 0)
    {
      close (fds[0]);
      std::string out = body ();
      ssize_t w = write (fds[1], out.data (), out.size ());
      _exit (w == static_cast<ssize_t> (out.size ()) ? 0 : 1);
    }
  close (fds[1]);
  std::string result;
  char buf[512];
  ssize_t n;
  while ((n = read (fds[0], buf, sizeof buf)) > 0)
    result.append (buf, n);
  close (fds[0]);
  int status = 0;
  waitpid (pid, &status, 0);
  EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
  return result;
}

#endif
