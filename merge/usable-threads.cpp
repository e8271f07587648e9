/* The thread count of voxupdate's matching.  A thread more than the
   processors free would wait for one, and the others for it at the end of
   each loop; so, unless OMP_NUM_THREADS says how many, the count is cut
   to what the machine and the process's control group leave.

   Linux tells the tasks running on the whole machine in /proc/loadavg
   (this one among them), which are compared with the processors online,
   not with those this process may run on: in a container pinned to a few
   processors of a large machine, the tasks elsewhere do not take them.
   A container's CPU quota (the bandwidth limit of its control group) is
   not visible in the processor count at all: it is read from the cgroup
   files, for the process's own group and every group above it, the
   smallest one counting.  Whatever cannot be read limits nothing.  */
#include "merge/usable-threads.h"

#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

/* Files read here are short; more than this is not one of them.  */
constexpr size_t SMALL_FILE_MAX_BYTES = 65536;

/* The contents of the file NAME into TEXT; false when it cannot be read
   or is too long.  */
bool
read_small_file (const std::string &name, std::string &text)
{
  FILE *fp = fopen (name.c_str (), "r");
  if (fp == nullptr)
    return false;
  text.clear ();
  char buf[4096];
  size_t n;
  bool ok = true;
  while ((n = fread (buf, 1, sizeof buf, fp)) > 0)
    {
      text.append (buf, n);
      if (text.size () > SMALL_FILE_MAX_BYTES)
        {
          ok = false;
          break;
        }
    }
  if (ferror (fp))
    ok = false;
  fclose (fp);
  return ok;
}

/* A decimal number at *P, which is advanced past it; false when there is
   none or it does not fit.  */
bool
parse_number (const char **p, long long *value)
{
  const char *s = *p;
  if (*s < '0' || *s > '9')
    return false;
  errno = 0;
  char *end;
  long long v = strtoll (s, &end, 10);
  if (errno != 0)
    return false;
  *value = v;
  *p = end;
  return true;
}

/* QUOTA over PERIOD microseconds, rounded up; 0 when either is not
   positive.  */
long
processors_of (long long quota, long long period)
{
  if (quota <= 0 || period <= 0)
    return 0;
  long long n = quota / period + (quota % period != 0);
  return n > 0x7fffffffLL ? 0x7fffffff : (long) n;
}

/* The limit of cgroup v2 in the file cpu.max of DIR: "max PERIOD" or
   "QUOTA PERIOD".  */
long
v2_limit (const std::string &dir)
{
  std::string text;
  if (!read_small_file (dir + "/cpu.max", text))
    return 0;
  const char *p = text.c_str ();
  long long quota, period;
  if (!parse_number (&p, &quota) || *p++ != ' ' || !parse_number (&p, &period))
    return 0;
  return processors_of (quota, period);
}

/* The limit of cgroup v1 in the files of DIR (a quota of -1 is none).  */
long
v1_limit (const std::string &dir)
{
  std::string quota_text, period_text;
  if (!read_small_file (dir + "/cpu.cfs_quota_us", quota_text)
      || !read_small_file (dir + "/cpu.cfs_period_us", period_text))
    return 0;
  const char *q = quota_text.c_str ();
  const char *p = period_text.c_str ();
  long long quota, period;
  if (!parse_number (&q, &quota) || !parse_number (&p, &period))
    return 0;
  return processors_of (quota, period);
}

/* Lowers *SMALLEST to LIMIT when LIMIT is one (positive) and smaller;
   0 in *SMALLEST is no limit yet.  */
void
keep_smallest (long *smallest, long limit)
{
  if (limit > 0 && (*smallest == 0 || limit < *smallest))
    *smallest = limit;
}

/* The smallest limit that LIMIT_OF finds in BASE + PATH and in the
   directories above it up to BASE itself.  Inside a container the path of
   /proc/self/cgroup may name the group as the host sees it, while BASE is
   already that group: the levels that do not exist are passed over.  */
template <typename Limit>
long
smallest_limit (const std::string &base, std::string path, Limit limit_of)
{
  long smallest = 0;
  for (;;)
    {
      while (path.size () > 1 && path.back () == '/')
        path.pop_back ();
      keep_smallest (&smallest, limit_of (path == "/" || path.empty () ? base : base + path));
      if (path.empty () || path == "/")
        return smallest;
      size_t slash = path.rfind ('/');
      path = slash == std::string::npos || slash == 0 ? "/" : path.substr (0, slash);
    }
}

/* Whether the comma-separated controller list LIST has "cpu".  */
bool
has_cpu_controller (const std::string &list)
{
  size_t pos = 0;
  for (;;)
    {
      size_t comma = list.find (',', pos);
      if (list.compare (pos, comma == std::string::npos ? std::string::npos : comma - pos,
                        "cpu")
          == 0)
        return true;
      if (comma == std::string::npos)
        return false;
      pos = comma + 1;
    }
}

} // namespace

long
cgroup_cpu_limit (const char *root)
{
  const std::string r = root;
  std::string text;
  if (!read_small_file (r + "/proc/self/cgroup", text))
    return 0;
  long smallest = 0;
  /* Lines "ID:CONTROLLERS:PATH"; cgroup v2 has ID 0 and no controllers.  */
  size_t pos = 0;
  while (pos < text.size ())
    {
      size_t eol = text.find ('\n', pos);
      std::string line = text.substr (pos, eol == std::string::npos ? std::string::npos
                                                                     : eol - pos);
      pos = eol == std::string::npos ? text.size () : eol + 1;
      size_t c1 = line.find (':');
      size_t c2 = c1 == std::string::npos ? std::string::npos : line.find (':', c1 + 1);
      if (c2 == std::string::npos)
        continue;
      std::string controllers = line.substr (c1 + 1, c2 - c1 - 1);
      std::string path = line.substr (c2 + 1);
      if (path.empty () || path[0] != '/')
        continue;
      if (line.compare (0, c1, "0") == 0 && controllers.empty ())
        keep_smallest (&smallest, smallest_limit (r + "/sys/fs/cgroup", path, v2_limit));
      else if (has_cpu_controller (controllers))
        {
          /* Mounted under the controllers' names, or under "cpu" alone.  */
          std::string base = r + "/sys/fs/cgroup/" + controllers;
          if (access (base.c_str (), F_OK) != 0)
            base = r + "/sys/fs/cgroup/cpu";
          keep_smallest (&smallest, smallest_limit (base, path, v1_limit));
        }
    }
  return smallest;
}

long
running_tasks (const char *root)
{
  std::string text;
  if (!read_small_file (std::string (root) + "/proc/loadavg", text))
    return 0;
  /* "1.00 0.50 0.25 RUNNING/TASKS LAST-PID" */
  double load[3];
  long running = 0, tasks = 0;
  if (sscanf (text.c_str (), "%lf %lf %lf %ld/%ld", &load[0], &load[1], &load[2], &running,
              &tasks)
        != 5
      || running < 1)
    return 0;
  return running;
}

int
usable_threads (int max_threads, long quota, long online, long running)
{
  long threads = max_threads;
  if (quota > 0)
    threads = std::min (threads, quota);
  if (running > 0 && online > 0)
    threads = std::min (threads, online - (running - 1));
  return (int) std::max (1L, threads);
}

int
merge_usable_threads ()
{
  int threads = omp_get_max_threads ();
  const char *wanted = getenv ("OMP_NUM_THREADS");
  if (wanted != nullptr && wanted[0] != '\0')
    return threads;
  return usable_threads (threads, cgroup_cpu_limit (""), sysconf (_SC_NPROCESSORS_ONLN),
                         running_tasks (""));
}
