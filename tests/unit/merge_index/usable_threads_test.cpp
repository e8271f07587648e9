/* The thread count of the matching: the rule on a single processor, on a
   busy machine, in a container pinned to a few processors of a large
   machine and under a CPU quota; the quota read from cgroup v1 and v2
   trees as containers and hosts lay them out; the running tasks of
   /proc/loadavg.  */
#include "merge/usable-threads.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The expected count is the smallest of the processors allowed, the quota, and the processors
// online less the other running tasks, but at least 1. With 15 online and 6 running, 5 are others,
// which leaves 10.
TEST (UsableThreads, Rule)
{
  struct row
  {
    int max_threads;
    // Running includes the calling task itself. A 0 means no quota, an unknown number of
    // processors or no load figures, and then that figure sets no bound.
    long quota, online, running;
    int expected;
    const char *what;
  } rows[] = {
    { 1, 0, 1, 1, 1, "one processor, idle" },
    { 1, 0, 1, 9, 1, "one processor, busy" },
    { 15, 0, 15, 1, 15, "idle machine" },
    { 15, 0, 15, 6, 10, "five other tasks running" },
    { 15, 0, 15, 40, 1, "overloaded machine" },
    { 15, 0, 15, 0, 15, "no load figures" },
    { 4, 0, 64, 30, 4, "pinned to 4 of 64 processors, 29 tasks elsewhere" },
    { 64, 2, 64, 1, 2, "quota of 2 processors" },
    { 64, 2, 64, 63, 2, "quota of 2, the machine nearly full" },
    { 64, 2, 64, 64, 1, "quota of 2, the machine full" },
    { 8, 16, 8, 1, 8, "quota above the processors" },
    { 15, 0, 0, 3, 15, "processors online unknown" },
  };
  for (const row &r : rows)
    EXPECT_EQ (usable_threads (r.max_threads, r.quota, r.online, r.running), r.expected)
      << r.what;
}

/* A directory tree in a temporary directory, removed at the end.  */
struct fake_root
{
  std::string dir;
  // Paths below dir in the order of creation, so a directory stands before what it contains.
  std::vector<std::string> made;
  fake_root ()
  {
    char tmpl[] = "/tmp/usable-threads.XXXXXX";
    dir = mkdtemp (tmpl);
  }
  ~fake_root ()
  {
    // Going backwards empties each directory before its own turn comes; remove deletes files and
    // empty directories alike.
    for (auto it = made.rbegin (); it != made.rend (); ++it)
      remove ((dir + *it).c_str ());
    rmdir (dir.c_str ());
  }
  // The name must start with a slash, since it is appended directly to dir.
  void file (const std::string &name, const std::string &text)
  {
    std::string path;
    size_t pos = 0;
    // The search starts behind the leading slash, so "/proc/self/cgroup" creates "/proc" and then
    // "/proc/self".
    while ((pos = name.find ('/', pos + 1)) != std::string::npos)
      {
        path = name.substr (0, pos);
        // For a directory that an earlier call made, mkdir fails and nothing is recorded, which
        // keeps it in the list once.
        if (mkdir ((dir + path).c_str (), 0755) == 0)
          made.push_back (path);
      }
    FILE *fp = fopen ((dir + name).c_str (), "w");
    // A failed ASSERT_NE returns from this function, not from the test, and needs the function to
    // return void.
    ASSERT_NE (fp, nullptr) << name;
    fputs (text.c_str (), fp);
    fclose (fp);
    made.push_back (name);
  }
  long limit () { return cgroup_cpu_limit (dir.c_str ()); }
};

TEST (CgroupCpuLimit, Version2)
{
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "0::/\n");
    r.file ("/sys/fs/cgroup/cpu.max", "200000 100000\n");
    EXPECT_EQ (r.limit (), 2) << "a container's own group at the mount point";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "0::/user.slice/job\n");
    r.file ("/sys/fs/cgroup/user.slice/job/cpu.max", "max 100000\n");
    // 350000 / 100000 is 3.5 processors, which gives 4; the "max" of the inner group sets no
    // limit.
    r.file ("/sys/fs/cgroup/user.slice/cpu.max", "350000 100000\n");
    EXPECT_EQ (r.limit (), 4) << "a limit above the group, rounded up";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "0::/a/b\n");
    // The inner group allows 0.5 and the outer one 8. The smaller counts and is rounded up to 1,
    // as 0 would mean no limit.
    r.file ("/sys/fs/cgroup/a/b/cpu.max", "50000 100000\n");
    r.file ("/sys/fs/cgroup/a/cpu.max", "800000 100000\n");
    EXPECT_EQ (r.limit (), 1) << "the smallest level counts; half a processor is one";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "0::/a\n");
    r.file ("/sys/fs/cgroup/a/cpu.max", "max 100000\n");
    EXPECT_EQ (r.limit (), 0) << "no limit";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "0::/docker/0123\n");
    // No directory docker/0123 exists below the mount point, so the limit has to come from the
    // mount point itself.
    r.file ("/sys/fs/cgroup/cpu.max", "300000 100000\n");
    EXPECT_EQ (r.limit (), 3) << "the host's path, the container's group mounted";
  }
  // An empty file, a missing or zero period, a text or negative quota and a number too large for a
  // long each count as no limit.
  for (const char *bad : { "", "max", "x 100000", "100000 0", "-5 100000", "100000",
                           "99999999999999999999999 1" })
    {
      fake_root r;
      r.file ("/proc/self/cgroup", "0::/\n");
      r.file ("/sys/fs/cgroup/cpu.max", bad);
      EXPECT_EQ (r.limit (), 0) << "cpu.max \"" << bad << "\"";
    }
}

TEST (CgroupCpuLimit, Version1)
{
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "4:memory:/x\n3:cpu,cpuacct:/docker/abc\n1:name=systemd:/\n");
    // The directory bears the whole controller list as its name; 150000 / 100000 is 1.5 and gives
    // 2.
    r.file ("/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "150000\n");
    r.file ("/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ (r.limit (), 2) << "the container's group at the mount point";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "1:cpu:/batch\n");
    r.file ("/sys/fs/cgroup/cpu/batch/cpu.cfs_quota_us", "400000\n");
    r.file ("/sys/fs/cgroup/cpu/batch/cpu.cfs_period_us", "100000\n");
    r.file ("/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n");
    r.file ("/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ (r.limit (), 4) << "mounted under cpu alone, -1 above";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "2:cpuacct,cpu:/\n");
    r.file ("/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n");
    r.file ("/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ (r.limit (), 0) << "no quota";
  }
  {
    fake_root r;
    r.file ("/proc/self/cgroup", "5:cpuset:/a\n");
    // These files would give a limit of 1 if the controller were matched by its first letters.
    r.file ("/sys/fs/cgroup/cpuset/cpu.cfs_quota_us", "100000\n");
    r.file ("/sys/fs/cgroup/cpuset/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ (r.limit (), 0) << "cpuset is not the cpu controller";
  }
}

TEST (CgroupCpuLimit, NothingToRead)
{
  fake_root r;
  EXPECT_EQ (r.limit (), 0);
  // A line without colons, one with empty fields and one whose path lacks the leading slash name
  // no usable group.
  r.file ("/proc/self/cgroup", "garbage\n::\n0::relative\n");
  EXPECT_EQ (r.limit (), 0);
}

TEST (RunningTasks, Loadavg)
{
  // The count is the number before the slash in the fourth field: "3/412" gives 3. Text without
  // that field gives 0, which the thread rule takes as no load figures.
  std::pair<const char *, long> rows[] = {
    { "0.50 0.40 0.30 3/412 12345\n", 3 },
    { "24.28 23.53 23.57 25/333 22829\n", 25 },
    { "0.00 0.00 0.00 0/10 1\n", 0 },
    { "garbage\n", 0 },
    { "", 0 },
  };
  for (const auto &[text, expected] : rows)
    {
      fake_root r;
      r.file ("/proc/loadavg", text);
      EXPECT_EQ (running_tasks (r.dir.c_str ()), expected) << text;
    }
  fake_root none;
  EXPECT_EQ (running_tasks (none.dir.c_str ()), 0);
}

} // namespace
