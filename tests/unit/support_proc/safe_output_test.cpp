/* Safe outputs: replacement only on success, links kept, permissions
   kept, special files written directly, and no leftovers after failures,
   aborts, exits and fatal signals.  */
#include "support/safe-output.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

using testutil::read_file;
using testutil::scratch_dir;
using testutil::write_file;

namespace {

// Returns -2 when the output cannot be opened, and otherwise the result of the commit, so the
// tests can tell the two stages apart. The result of fwrite is not checked here;
// FailedWriteLeavesOldFile expects the commit to report such errors.
int
write_through (const std::string &name, const std::string &data)
{
  safe_output *out = safe_output_open (name.c_str ());
  if (out == nullptr)
    return -2;
  fwrite (data.data (), 1, data.size (), out->fp);
  return safe_output_commit (out);
}

// Builds the expected directory listing. The order matters in the comparison, so callers give the
// names in the order that dir.list () returns.
std::vector<std::string>
names (std::initializer_list<const char *> l)
{
  return std::vector<std::string> (l.begin (), l.end ());
}

} // namespace

TEST (SafeOutput, ReplacesKeepingPermissions)
{
  scratch_dir dir;
  std::string f = dir / "de.mo";
  for (mode_t mode : { 0640, 0604, 0755 })
    {
      write_file (f, "old contents");
      // chmod is not affected by the umask, so the file has exactly this mode. 0604 and 0755 are
      // modes that a newly created file would not normally get.
      chmod (f.c_str (), mode);
      struct stat before;
      ASSERT_EQ (stat (f.c_str (), &before), 0);
      ASSERT_EQ (write_through (f, "new"), 0);
      EXPECT_EQ (read_file (f), "new");
      struct stat after;
      ASSERT_EQ (stat (f.c_str (), &after), 0);
      EXPECT_EQ (after.st_mode & 07777, mode);
      // Shows that the temporary file is gone after the commit as well.
      EXPECT_EQ (dir.list (), names ({ "de.mo" }));
    }
}

TEST (SafeOutput, NewFileGetsUmaskPermissions)
{
  scratch_dir dir;
  // A new file starts from 0666, and 0666 without the bits in 027 is 0640, the value checked
  // below.
  mode_t old = umask (027);
  EXPECT_EQ (write_through (dir / "new.mo", "data"), 0);
  // The umask applies to the whole process, so it is put back right after the one call that needs
  // it.
  umask (old);
  struct stat st;
  ASSERT_EQ (stat ((dir / "new.mo").c_str (), &st), 0);
  EXPECT_EQ (st.st_mode & 07777, 0640u);
  EXPECT_EQ (read_file (dir / "new.mo"), "data");
  EXPECT_EQ (write_through (dir / "no/dir/x.mo", "data"), -2);
}

TEST (SafeOutput, AbortKeepsOldFile)
{
  scratch_dir dir;
  std::string f = dir / "de.po";
  write_file (f, "old contents");
  safe_output *out = safe_output_open (f.c_str ());
  ASSERT_NE (out, nullptr);
  fputs ("half a catal", out->fp);
  // Pushes the partial data out of the stdio buffer, so that something has really been written
  // when the old file is checked.
  fflush (out->fp);
  EXPECT_EQ (dir.list ().size (), 2u);   /* the temporary is beside it */
  safe_output_abort (out);
  EXPECT_EQ (read_file (f), "old contents");
  EXPECT_EQ (dir.list (), names ({ "de.po" }));
}

/* A write that fails (here: beyond the file size limit) makes the commit
   fail with the reason and leaves the old file untouched.  */
TEST (SafeOutput, FailedWriteLeavesOldFile)
{
  scratch_dir dir;
  std::string f = dir / "de.po";
  write_file (f, "old contents");
  fflush (nullptr);
  // Done in a child, because a lowered hard limit cannot be raised again without privileges and
  // would hamper the tests that follow.
  pid_t child = fork ();
  ASSERT_GE (child, 0);
  if (child == 0)
    {
      // Exceeding the limit raises SIGXFSZ, which kills the process by default. When it is
      // ignored, the write fails with EFBIG instead.
      signal (SIGXFSZ, SIG_IGN);
      struct rlimit rl = { 4096, 4096 };
      setrlimit (RLIMIT_FSIZE, &rl);
      int r = write_through (f, std::string (100000, 'x'));
      // The child reports through its exit status: 0 when the commit gave -1 and errno still held
      // the write's error.
      _exit (r == -1 && errno == EFBIG ? 0 : 1);
    }
  int status;
  ASSERT_EQ (waitpid (child, &status, 0), child);
  EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0) << status;
  EXPECT_EQ (read_file (f), "old contents");
  EXPECT_EQ (dir.list (), names ({ "de.po" }));
}

/* The temporary goes away when the program exits or is killed before the
   commit.  */
TEST (SafeOutput, ExitAndSignalRemoveTemporary)
{
  // 0 stands for leaving through exit; the other values are the signals sent by the parent.
  for (int sig : { 0, SIGTERM, SIGINT })
    {
      scratch_dir dir;
      std::string f = dir / "de.po";
      write_file (f, "old contents");
      // report tells the parent that the temporary exists, and go holds the child back until the
      // parent has looked.
      int report[2], go[2];
      ASSERT_EQ (pipe (report), 0);
      ASSERT_EQ (pipe (go), 0);
      fflush (nullptr);
      pid_t child = fork ();
      ASSERT_GE (child, 0);
      if (child == 0)
        {
          close (report[0]);
          // The child's own copy of the write end has to be closed, or its read from go would
          // never see the end of the file.
          close (go[1]);
          safe_output *out = safe_output_open (f.c_str ());
          fputs ("partial", out->fp);
          fflush (out->fp);
          char c = 'y';
          if (write (report[1], &c, 1) != 1)
            _exit (9);
          /* Exit only once the parent has seen the temporary.  */
          if (sig == 0 && read (go[0], &c, 1) >= 0)
            exit (3);
          for (;;)
            pause ();
        }
      close (report[1]);
      close (go[0]);
      char c;
      // Blocks until the child has opened the output and flushed its data, so the listing below
      // cannot run too early.
      ASSERT_EQ (read (report[0], &c, 1), 1);
      close (report[0]);
      EXPECT_EQ (dir.list ().size (), 2u);
      // Releases a child that is waiting to exit; for the signal cases the child is in pause and
      // ends by the kill.
      close (go[1]);
      if (sig != 0)
        kill (child, sig);
      int status;
      ASSERT_EQ (waitpid (child, &status, 0), child);
      if (sig != 0)
        EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == sig);
      else
        EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 3);
      EXPECT_EQ (read_file (f), "old contents");
      EXPECT_EQ (dir.list (), names ({ "de.po" })) << "signal " << sig;
    }
}

TEST (SafeOutput, SymbolicLinksStayLinks)
{
  scratch_dir dir;
  mkdir ((dir / "sub").c_str (), 0755);
  write_file (dir / "sub/real.po", "old");
  chmod ((dir / "sub/real.po").c_str (), 0600);
  // The order matters: "chain" points to the link "rel" made by the row before. The target of
  // "sub/up" is resolved from within sub, and "dangling" has no target until the write creates it.
  struct { const char *link, *target, *written; } rows[] = {
    { "rel", "sub/real.po", "sub/real.po" },
    { "chain", "rel", "sub/real.po" },          /* link to a link */
    { "sub/up", "../sub/real.po", "sub/real.po" },
    { "dangling", "sub/created.po", "sub/created.po" },
  };
  for (auto &r : rows)
    {
      std::string link = dir / r.link;
      ASSERT_EQ (symlink (r.target, link.c_str ()), 0);
      ASSERT_EQ (write_through (link, std::string ("via ") + r.link), 0) << r.link;
      struct stat lst;
      // lstat examines the link itself; stat would follow it and could not tell whether a regular
      // file had taken its place.
      ASSERT_EQ (lstat (link.c_str (), &lst), 0);
      EXPECT_TRUE (S_ISLNK (lst.st_mode)) << r.link;
      EXPECT_EQ (read_file (dir / r.written), std::string ("via ") + r.link);
    }
  struct stat st;
  // The file has been rewritten through three of the links by now and must still have its original
  // mode.
  ASSERT_EQ (stat ((dir / "sub/real.po").c_str (), &st), 0);
  EXPECT_EQ (st.st_mode & 07777, 0600u);
  EXPECT_EQ (dir.list (), names ({ "chain", "dangling", "rel", "sub" }));

  std::string absolute = dir / "abs";
  ASSERT_EQ (symlink ((dir / "sub/real.po").c_str (), absolute.c_str ()), 0);
  ASSERT_EQ (write_through (absolute, "absolute"), 0);
  EXPECT_EQ (read_file (dir / "sub/real.po"), "absolute");

  ASSERT_EQ (symlink ("loop2", (dir / "loop1").c_str ()), 0);
  ASSERT_EQ (symlink ("loop1", (dir / "loop2").c_str ()), 0);
  errno = 0;
  // The links point at each other, so no target exists. Opening must fail with ELOOP and not
  // follow them endlessly.
  EXPECT_EQ (write_through (dir / "loop1", "x"), -2);
  EXPECT_EQ (errno, ELOOP);
}

TEST (SafeOutput, SpecialFilesAreWrittenDirectly)
{
  safe_output *out = safe_output_open ("/dev/null");
  ASSERT_NE (out, nullptr);
  // A null temp_name shows that the stream writes to the target itself. Renaming a temporary over
  // a device would replace the device.
  EXPECT_EQ (out->temp_name, nullptr);
  fputs ("discarded", out->fp);
  EXPECT_EQ (safe_output_commit (out), 0);

  out = safe_output_open ("/dev/full");
  ASSERT_NE (out, nullptr);
  EXPECT_EQ (out->temp_name, nullptr);
  fputs ("no room", out->fp);
  // The short text stays in the stdio buffer, so the error from /dev/full first shows when the
  // commit flushes it.
  errno = 0;
  EXPECT_EQ (safe_output_commit (out), -1);
  EXPECT_EQ (errno, ENOSPC);

  out = safe_output_open ("-");
  ASSERT_NE (out, nullptr);
  // "-" gives the process's own stdout, the stream the test framework also prints to.
  EXPECT_EQ (out->fp, stdout);
  EXPECT_EQ (safe_output_commit (out), 0);

  scratch_dir dir;
  std::string fifo = dir / "fifo";
  ASSERT_EQ (mkfifo (fifo.c_str (), 0600), 0);
  std::string got;
  // Opening a FIFO for writing blocks until someone opens it for reading, so the reader needs a
  // thread of its own.
  std::thread reader ([&] { got = read_file (fifo); });
  EXPECT_EQ (write_through (fifo, "through the fifo"), 0);
  // The reader ends when the commit has closed the write end; got may be read once it has been
  // joined.
  reader.join ();
  EXPECT_EQ (got, "through the fifo");
  struct stat st;
  ASSERT_EQ (lstat (fifo.c_str (), &st), 0);
  // Had a temporary been renamed over it, a regular file would be found here.
  EXPECT_TRUE (S_ISFIFO (st.st_mode));
  EXPECT_EQ (dir.list (), names ({ "fifo" }));
}
