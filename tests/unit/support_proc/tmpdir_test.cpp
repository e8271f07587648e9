/* Temporary directories: creation, explicit clean-up, and clean-up at
   exit and at fatal signals in a forked process.  */
#include "support/tmpdir.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>

using testutil::exists;
using testutil::scratch_dir;

namespace {

/* Makes a temporary directory in PARENT holding a registered file and a
   registered subdirectory with a registered file in it.  */
temp_dir *
populated_temp_dir (const std::string &parent)
{
  // The directory name is a prefix handed to create_temp_dir together with the parent. A null
  // result is passed on unchanged, so each caller has to check for it before using the directory.
  temp_dir *d = create_temp_dir ("msg", parent.c_str (), false);
  if (d == nullptr)
    return nullptr;
  std::string sub = std::string (d->dir_name) + "/pkg";
  std::string f1 = std::string (d->dir_name) + "/Messages.java";
  std::string f2 = sub + "/inner.java";
  // Each path is registered before the thing it names exists. That leaves no moment at which a
  // file or subdirectory is on disk but unknown to the clean-up, which matters when a signal ends
  // the process between two steps.
  register_temp_subdir (d, sub.c_str ());
  mkdir (sub.c_str (), 0700);
  register_temp_file (d, f1.c_str ());
  FILE *fp = fopen_temp (f1.c_str (), "w");
  fputs ("class Messages {}\n", fp);
  fwriteerror_temp (fp);
  register_temp_file (d, f2.c_str ());
  // Written through an ordinary stream, not fopen_temp, so the removal of this file rests on its
  // registration alone.
  testutil::write_file (f2, "x");
  return d;
}

} // namespace

TEST (TempDir, CreateAndCleanUp)
{
  scratch_dir parent;
  // The parent is given with a trailing slash here. The length check below would see 11 extra
  // characters instead of 10 if the slash were doubled.
  temp_dir *d = populated_temp_dir (parent.path + "/");
  ASSERT_NE (d, nullptr);
  std::string name = d->dir_name;
  EXPECT_EQ (name.rfind (parent.path + "/msg", 0), 0u) << name;
  // The 10 is one slash, the three letters of "msg" and six characters that make the name unique.
  EXPECT_EQ (name.size (), parent.path.size () + 10);
  struct stat st;
  ASSERT_EQ (stat (name.c_str (), &st), 0);
  // The mask drops the file-type bits, leaving the permissions: full access for the owner, none
  // for others.
  EXPECT_EQ (st.st_mode & 0777, 0700u);
  EXPECT_TRUE (exists (name + "/pkg/inner.java"));
  EXPECT_EQ (cleanup_temp_dir (d), 0);
  EXPECT_TRUE (parent.list ().empty ());
}

TEST (TempDir, DefaultParentIsTmpdir)
{
  scratch_dir parent;
  const char *old = getenv ("TMPDIR");
  // The value is copied because setenv may invalidate the pointer from getenv. Afterwards old
  // serves only to tell an unset variable from an empty one when restoring.
  std::string saved = old ? old : "";
  setenv ("TMPDIR", parent.path.c_str (), 1);
  temp_dir *d = create_temp_dir ("msg", nullptr, false);
  ASSERT_NE (d, nullptr);
  EXPECT_EQ (std::string (d->dir_name).rfind (parent.path + "/msg", 0), 0u);
  cleanup_temp_dir (d);
  if (old)
    setenv ("TMPDIR", saved.c_str (), 1);
  else
    unsetenv ("TMPDIR");
}

TEST (TempDir, CreationFailure)
{
  scratch_dir parent;
  testing::internal::CaptureStderr ();
  EXPECT_EQ (create_temp_dir ("msg", (parent / "missing").c_str (), false), nullptr);
  EXPECT_NE (testing::internal::GetCapturedStderr ().find ("temporary directory"),
             std::string::npos);
}

TEST (TempDir, UnregisteredFilesStay)
{
  scratch_dir parent;
  temp_dir *d = create_temp_dir ("msg", parent.path.c_str (), true);
  ASSERT_NE (d, nullptr);
  std::string name = d->dir_name;
  std::string kept = name + "/kept";
  std::string gone = name + "/gone";
  register_temp_file (d, kept.c_str ());
  register_temp_file (d, gone.c_str ());
  testutil::write_file (kept, "k");
  testutil::write_file (gone, "g");
  // From here nothing will remove the file kept. Once gone is deleted, it alone keeps the
  // directory from being empty, so cleanup_temp_dir must fail with -1 and name the directory on
  // stderr.
  unregister_temp_file (d, kept.c_str ());
  EXPECT_EQ (cleanup_temp_file (d, gone.c_str ()), 0);
  EXPECT_FALSE (exists (gone));
  testing::internal::CaptureStderr ();
  EXPECT_EQ (cleanup_temp_dir (d), -1);
  std::string err = testing::internal::GetCapturedStderr ();
  EXPECT_NE (err.find ("cannot remove temporary directory " + name), std::string::npos) << err;
  EXPECT_TRUE (exists (kept));
}

TEST (TempDir, WriteErrorIsReported)
{
  FILE *fp = fopen_temp ("/dev/full", "w");
  ASSERT_NE (fp, nullptr);
  // /dev/full refuses data with ENOSPC, but fputs only fills the stream's buffer. The error comes
  // out when fwriteerror_temp flushes, and errno is zeroed first so that the value checked comes
  // from that call.
  fputs ("data", fp);
  errno = 0;
  EXPECT_EQ (fwriteerror_temp (fp), -1);
  EXPECT_EQ (errno, ENOSPC);
}

/* In a forked process: the directory goes away when the process exits
   normally or dies from a fatal signal, and stays after _exit, which runs
   no clean-up at all.  */
TEST (TempDir, CleanUpAtExitAndSignals)
{
  enum how { by_exit, by_underscore_exit, by_signal };
  struct { how h; int sig; bool want_removed; } rows[] = {
    { by_exit, 0, true },
    { by_underscore_exit, 0, false },
    { by_signal, SIGTERM, true },
    { by_signal, SIGINT, true },
    { by_signal, SIGHUP, true },
  };
  for (auto &r : rows)
    {
      scratch_dir parent;
      // The child sends one byte through report once its directory is filled. Nothing is ever
      // written to go: closing its write end is the signal to proceed.
      int report[2], go[2];
      ASSERT_EQ (pipe (report), 0);
      ASSERT_EQ (pipe (go), 0);
      // Output still buffered at the fork would be written twice, once by each process.
      fflush (nullptr);
      pid_t child = fork ();
      ASSERT_GE (child, 0);
      if (child == 0)
        {
          close (report[0]);
          // If the child kept its own copy of the write end, its read on go would never reach end
          // of file.
          close (go[1]);
          temp_dir *d = populated_temp_dir (parent.path);
          char ok = d != nullptr ? 'y' : 'n';
          if (write (report[1], &ok, 1) != 1)
            _exit (9);
          /* End only once the parent has seen the directory.  */
          if (read (go[0], &ok, 1) < 0)
            _exit (9);
          // exit does not unwind the stack, so the child never runs the destructor of its copy of
          // parent. Only the temporary directory code can have removed the directory.
          if (r.h == by_exit)
            exit (0);
          if (r.h == by_underscore_exit)
            _exit (0);
          for (;;)
            pause ();
        }
      // With this copy closed, a child that dies early makes the read below return 0 rather than
      // block.
      close (report[1]);
      close (go[0]);
      char ok = 0;
      ASSERT_EQ (read (report[0], &ok, 1), 1);
      close (report[0]);
      ASSERT_EQ (ok, 'y');
      // Seeing the one entry now gives the empty listing at the end its meaning.
      ASSERT_EQ (parent.list ().size (), 1u);
      close (go[1]);
      if (r.h == by_signal)
        kill (child, r.sig);
      int status;
      // Waiting first ensures that any clean-up in the child is over before the directory is
      // listed.
      ASSERT_EQ (waitpid (child, &status, 0), child);
      if (r.h == by_signal)
        EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == r.sig)
          << "signal " << r.sig << " status " << status;
      else
        EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
      EXPECT_EQ (parent.list ().empty (), r.want_removed)
        << "case " << r.h << " signal " << r.sig;
    }
}

/* A forked child that exits must not take its parent's directory.  */
TEST (TempDir, ForkedChildLeavesParentsDirectory)
{
  scratch_dir parent;
  temp_dir *d = populated_temp_dir (parent.path);
  ASSERT_NE (d, nullptr);
  fflush (nullptr);
  pid_t child = fork ();
  ASSERT_GE (child, 0);
  // The child inherits the parent's record of the directory, and exit runs the handlers that act
  // on it.
  if (child == 0)
    exit (0);
  int status;
  ASSERT_EQ (waitpid (child, &status, 0), child);
  EXPECT_TRUE (exists (std::string (d->dir_name) + "/Messages.java"));
  EXPECT_EQ (cleanup_temp_dir (d), 0);
}
