/* execute, create_pipe_in/out, wait_subprocess, find_in_path,
   shell_quote_argv and full_write, against real programs.  */
#include "support/execute.h"
#include "support/findprog.h"
#include "support/full-write.h"
#include "support/progname.h"
#include "support/sh-quote.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>

using testutil::scratch_dir;

/* Messages carry this name; the signals the clean-up tests send must not
   be ignored, whatever the test runner left behind.  */
static const bool test_setup = [] {
  // Runs as part of a static initialiser, thus before main and before any test can produce a
  // message.
  set_program_name ("unit-proc");
  // An ignored signal stays ignored across exec, for example after nohup for SIGHUP. The forked
  // processes in these tests inherit the state set here and must be able to die from these
  // signals.
  signal (SIGINT, SIG_DFL);
  signal (SIGHUP, SIG_DFL);
  signal (SIGQUIT, SIG_DFL);
  return true;
} ();

namespace {

// Reads until the end of the file, which on a pipe comes when the last writer has closed it. A
// read error ends the loop too, giving what was read so far.
std::string
read_all (int fd)
{
  std::string s;
  char buf[4096];
  ssize_t n;
  while ((n = safe_read (fd, buf, sizeof buf)) > 0)
    s.append (buf, (size_t) n);
  return s;
}

// Names what one of this process's descriptors leads to, in the same form that readlink prints in
// the shell script of StreamsAndDirectory, "(closed)" included.
std::string
fd_target (int fd)
{
  char buf[4096];
  std::string path = "/proc/self/fd/" + std::to_string (fd);
  ssize_t n = readlink (path.c_str (), buf, sizeof buf);
  // readlink adds no terminating null byte, so the string is built from the returned length.
  return n < 0 ? std::string ("(closed)") : std::string (buf, (size_t) n);
}

} // namespace

TEST (Execute, ExitStatuses)
{
  // 127 is ambiguous: it is what a shell that exits with 127 gives and also what a program that
  // cannot be started gives, whether searched for by name or given by path.
  struct { std::vector<const char *> argv; int want; } rows[] = {
    { { "true" }, 0 },
    { { "false" }, 1 },
    { { "sh", "-c", "exit 3" }, 3 },
    { { "sh", "-c", "exit 127" }, 127 },
    { { "/bin/sh", "-c", "exit 255" }, 255 },
    { { "vox-no-such-program" }, 127 },
    { { "/nonexistent/dir/prog" }, 127 },
  };
  for (auto &r : rows)
    {
      // Appended to the row itself through the reference, before data () is taken, as growing the
      // vector may move its elements.
      r.argv.push_back (nullptr);
      int status = execute (r.argv[0], r.argv[0], r.argv.data (), nullptr,
                            false, true, true, true, false, false, nullptr);
      EXPECT_EQ (status, r.want) << r.argv[0] << " " << (r.argv[1] ? r.argv[1] : "");
    }
}

TEST (Execute, MissingProgramMessage)
{
  const char *argv[] = { "vox-no-such-program", nullptr };
  testing::internal::CaptureStderr ();
  // The message uses the first argument, "frob", and not the name of the program looked up.
  int status = execute ("frob", argv[0], argv, nullptr, false, true, true,
                        false, false, false, nullptr);
  std::string err = testing::internal::GetCapturedStderr ();
  EXPECT_EQ (status, 127);
  EXPECT_EQ (err, "unit-proc: frob subprocess failed: No such file or directory\n");

  // Here the child's stderr is redirected to /dev/null, yet the message is still expected, so it
  // has to come out on the caller's own stderr.
  EXPECT_EXIT (execute ("frob", argv[0], argv, nullptr, false, true, true,
                        true, false, true, nullptr),
               testing::ExitedWithCode (1),
               "^unit-proc: frob subprocess failed: No such file or directory\n$");
}

TEST (Execute, Signals)
{
  // Ignoring SIGPIPE turns that death into status 0, but the signal is still handed back, so a
  // caller can tell it from a normal exit.
  struct { const char *script; bool ignore_sigpipe; int want_status, want_sig; } rows[] = {
    { "kill -TERM $$", false, 127, SIGTERM },
    { "kill -KILL $$", false, 127, SIGKILL },
    { "kill -PIPE $$", false, 127, SIGPIPE },
    { "kill -PIPE $$", true, 0, SIGPIPE },
    { "exit 0", false, 0, 0 },
  };
  for (auto &r : rows)
    {
      const char *argv[] = { "sh", "-c", r.script, nullptr };
      // Starts at a value no row expects, so the "exit 0" row shows that the variable is set to 0
      // when there was no signal.
      int sig = -1;
      testing::internal::CaptureStderr ();
      int status = execute ("sh", "sh", argv, nullptr, r.ignore_sigpipe,
                            true, true, false, false, false, &sig);
      /* The caller that asks for the signal reports it itself.  */
      EXPECT_EQ (testing::internal::GetCapturedStderr (), "") << r.script;
      EXPECT_EQ (status, r.want_status) << r.script;
      EXPECT_EQ (sig, r.want_sig) << r.script;
    }

  // Same death with a null signal pointer: now execute has to print the message itself, and with
  // exit_on_error it also ends the program.
  const char *argv[] = { "sh", "-c", "kill -TERM $$", nullptr };
  testing::internal::CaptureStderr ();
  EXPECT_EQ (execute ("sh", "sh", argv, nullptr, false, true, true, false,
                      false, false, nullptr), 127);
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "unit-proc: sh subprocess got fatal signal 15\n");
  EXPECT_EXIT (execute ("sh", "sh", argv, nullptr, false, true, true, false,
                        false, true, nullptr),
               testing::ExitedWithCode (1), "sh subprocess got fatal signal 15");
}

TEST (Execute, StreamsAndDirectory)
{
  scratch_dir dir;
  std::string out = dir / "fds";
  /* The shell writes where its own descriptors 0, 1, 2 lead and its
     working directory.  */
  const char *script =
    "a=$(readlink /proc/$$/fd/0 || echo '(closed)');"
    "b=$(readlink /proc/$$/fd/1 || echo '(closed)');"
    "c=$(readlink /proc/$$/fd/2 || echo '(closed)');"
    "printf '%s\\n' \"$a\" \"$b\" \"$c\" \"$(pwd -P)\" > \"$1\"";
  // One bit for each standard stream, so all eight combinations run. Mask 5 is binary 101: stdin
  // and stderr go to /dev/null and stdout is inherited; that round also changes the child's
  // directory.
  for (int mask = 0; mask < 8; mask++)
    {
      bool n0 = mask & 1, n1 = mask & 2, n2 = mask & 4;
      // After the script, "sh" becomes $0 and the output path $1, which spares quoting the path
      // within the script.
      const char *argv[] = { "sh", "-c", script, "sh", out.c_str (), nullptr };
      const char *cwd = mask == 5 ? dir.path.c_str () : nullptr;
      ASSERT_EQ (execute ("sh", "sh", argv, cwd, false, n0, n1, n2, false,
                          false, nullptr), 0);
      char here[4096];
      ASSERT_NE (getcwd (here, sizeof here), nullptr);
      // A stream that is not redirected must lead where this process's own descriptor leads. The
      // last line is compared with pwd -P, so dir.path has to be a path free of symbolic links.
      std::string want = (n0 ? std::string ("/dev/null") : fd_target (0)) + "\n"
                         + (n1 ? std::string ("/dev/null") : fd_target (1)) + "\n"
                         + (n2 ? std::string ("/dev/null") : fd_target (2)) + "\n"
                         + (cwd ? dir.path : std::string (here)) + "\n";
      EXPECT_EQ (testutil::read_file (out), want) << "mask " << mask;
    }
  const char *argv[] = { "true", nullptr };
  // A directory that cannot be entered counts as a program that cannot be started.
  EXPECT_EQ (execute ("true", "true", argv, (dir / "missing").c_str (), false,
                      true, true, true, false, false, nullptr), 127);
}

TEST (Execute, ChildGetsNoExtraDescriptors)
{
  int p[2];
  ASSERT_EQ (make_child_pipe (p), 0);
  // Numbers below 3 would collide with the standard streams when a child's descriptors are put in
  // place.
  EXPECT_GE (p[0], 3);
  EXPECT_GE (p[1], 3);
  /* A descriptor of ours without close-on-exec would show in the child.  */
  scratch_dir dir;
  std::string out = dir / "fds";
  std::string script = "ls /proc/$$/fd > \"$1\"";
  const char *argv[] = { "sh", "-c", script.c_str (), "sh", out.c_str (), nullptr };
  // Both pipe ends are still open here; closing them earlier would make the check below
  // meaningless.
  ASSERT_EQ (execute ("sh", "sh", argv, nullptr, false, true, true, true,
                      false, false, nullptr), 0);
  std::string fds = testutil::read_file (out);
  // The newlines on both sides keep descriptor 5 from matching 15. The leading one exists because
  // ls sorts "0", the child's stdin, before the others.
  EXPECT_EQ (fds.find ("\n" + std::to_string (p[0]) + "\n"), std::string::npos) << fds;
  EXPECT_EQ (fds.find ("\n" + std::to_string (p[1]) + "\n"), std::string::npos) << fds;
  close (p[0]);
  close (p[1]);
}

TEST (SpawnPipe, PipeIn)
{
  scratch_dir dir;
  testutil::write_file (dir / "in", "abc\ndef\n");
  struct { std::vector<const char *> argv; const char *stdin_file; const char *want; } rows[] = {
    { { "sh", "-c", "echo hello; echo ignored >&2" }, nullptr, "hello\n" },
    { { "cat" }, nullptr, "abc\ndef\n" },
    { { "cat" }, "/dev/null", "" },
    { { "tr", "a-z", "A-Z" }, nullptr, "ABC\nDEF\n" },
  };
  std::string in = dir / "in";
  for (auto &r : rows)
    {
      r.argv.push_back (nullptr);
      // Just one descriptor comes back, the end this process uses; here it is the read end.
      int fd[1];
      pid_t child = create_pipe_in (r.argv[0], r.argv[0], r.argv.data (),
                                    r.stdin_file ? r.stdin_file : in.c_str (),
                                    true, true, true, fd);
      ASSERT_GT (child, 0);
      // The output is read to its end before waiting. A child with more output than the pipe holds
      // would otherwise block in its write while this process waits for it.
      EXPECT_EQ (read_all (fd[0]), r.want) << r.argv[0];
      close (fd[0]);
      EXPECT_EQ (wait_subprocess (child, r.argv[0], false, false, true, true,
                                  nullptr), 0);
    }
}

TEST (SpawnPipe, PipeOut)
{
  scratch_dir dir;
  std::string out = dir / "out";
  // Rows with to_file false let the script write the file named by $1; in the other row the
  // program's stdout is directed there. The upper-case result differs from its neighbours, so a
  // file left by the previous row cannot pass for the new one.
  struct { std::vector<const char *> argv; bool to_file; const char *want; int status; } rows[] = {
    { { "sh", "-c", "cat > \"$1\"", "sh", out.c_str () }, false, "some data", 0 },
    { { "tr", "a-z", "A-Z" }, true, "SOME DATA", 0 },
    { { "sh", "-c", "cat > \"$1\"; exit 5", "sh", out.c_str () }, false, "some data", 5 },
  };
  for (auto &r : rows)
    {
      r.argv.push_back (nullptr);
      int fd[1];
      pid_t child = create_pipe_out (r.argv[0], r.argv[0], r.argv.data (),
                                     r.to_file ? out.c_str () : nullptr,
                                     false, true, true, fd);
      ASSERT_GT (child, 0);
      const char data[] = "some data";
      // strlen leaves out the terminating null byte, which sizeof would count: 9 bytes are sent,
      // not 10.
      EXPECT_EQ (full_write (fd[0], data, strlen (data)), strlen (data));
      // Must come before the wait: the child reads until the end of its input, which does not
      // arrive while this write end is open.
      close (fd[0]);
      // The exit code 5 is returned although the exit-on-error argument is true; that argument
      // does not make a nonzero exit status fatal.
      EXPECT_EQ (wait_subprocess (child, r.argv[0], false, false, true, true,
                                  nullptr), r.status);
      // Read after the wait, since the file is sure to be complete only when the child has ended.
      EXPECT_EQ (testutil::read_file (out), r.want);
    }
}

TEST (SpawnPipe, NotStartable)
{
  const char *argv[] = { "vox-no-such-program", nullptr };
  // An arbitrary marker, to show that a failed start leaves the caller's descriptor array
  // untouched.
  int fd[1] = { -7 };
  EXPECT_EQ (create_pipe_in ("x", argv[0], argv, nullptr, true, true, false, fd), -1);
  EXPECT_EQ (create_pipe_out ("x", argv[0], argv, nullptr, true, true, false, fd), -1);
  EXPECT_EQ (fd[0], -7);
  EXPECT_EXIT (create_pipe_out ("frob", argv[0], argv, nullptr, false, true,
                                true, fd),
               testing::ExitedWithCode (1), "frob subprocess failed");
}

/* A process that dies from a fatal signal takes its slave children with
   it; other children live on.  */
TEST (WaitProcess, SlavesDieWithTheProgram)
{
  for (bool slave : { true, false })
    for (int sig : { SIGTERM, SIGINT })
      {
        // Carries the process ID of the sleeping grandchild from the middle process to the test.
        int report[2];
        ASSERT_EQ (pipe (report), 0);
        // Empties the stdio buffers so that the forked copy does not hold, and possibly print, the
        // same pending output.
        fflush (nullptr);
        pid_t middle = fork ();
        ASSERT_GE (middle, 0);
        if (middle == 0)
          {
            close (report[0]);
            const char *argv[] = { "sleep", "30", nullptr };
            int fd[1];
            pid_t child = create_pipe_out ("sleep", "sleep", argv, "/dev/null",
                                           true, slave, false, fd);
            // Sent after create_pipe_out has returned, so by the time the test reads the ID and
            // kills the middle process, the child has been started and set up.
            if (child <= 0 || write (report[1], &child, sizeof child) != sizeof child)
              _exit (2);
            // Stays alive until the signal comes. Failures leave through _exit, which does not run
            // the test program's exit handlers in the copy.
            pause ();
            _exit (3);
          }
        // Without this, a middle process that died before writing would leave the read below
        // waiting for ever, as this copy of the write end would hold the pipe open.
        close (report[1]);
        pid_t child = 0;
        ASSERT_EQ (read (report[0], &child, sizeof child), (ssize_t) sizeof child);
        close (report[0]);
        kill (middle, sig);
        int status;
        ASSERT_EQ (waitpid (middle, &status, 0), middle);
        // Cleaning up must not hide the cause of death: the middle process still has to end by the
        // signal itself and not by a normal exit.
        EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == sig);
        // The grandchild is not a child of this process, so waitpid cannot be used on it.
        if (slave)
          EXPECT_TRUE (testutil::process_ends (child)) << "slave survived";
        else
          {
            // Allows a tenth of a second for a mistaken kill to take effect. Signal 0 on the next
            // line sends nothing and merely asks whether the process exists.
            usleep (100000);
            EXPECT_EQ (kill (child, 0), 0) << "non-slave was killed";
            // Ends the sleeper, which would otherwise outlive the test by up to 30 seconds.
            kill (child, SIGKILL);
          }
      }
}

TEST (WaitProcess, WaitFailure)
{
  // Preset to a nonzero value, because a failed wait must reset it to 0 and not leave a stale
  // signal number.
  int sig = 5;
  // A process is not its own child, so waiting for its own ID fails at once with ECHILD.
  EXPECT_EQ (wait_subprocess (getpid (), "self", false, true, false, false, &sig), 127);
  EXPECT_EQ (sig, 0);
  EXPECT_EXIT (wait_subprocess (getpid (), "self", false, true, false, true, nullptr),
               testing::ExitedWithCode (1), "self subprocess failed: No child processes");
}

TEST (FindProg, SearchPath)
{
  scratch_dir a, b;
  testutil::write_file (a / "plain", "");
  testutil::write_file (b / "plain", "#!/bin/sh\n");
  chmod ((b / "plain").c_str (), 0755);
  // A directory with mode 0755 has execute permission, so a search that tested the permission
  // alone would stop here.
  mkdir ((a / "tool").c_str (), 0755);
  testutil::write_file (b / "tool", "#!/bin/sh\n");
  chmod ((b / "tool").c_str (), 0755);
  testutil::write_file (a / "first", "");
  chmod ((a / "first").c_str (), 0755);
  testutil::write_file (b / "first", "");
  chmod ((b / "first").c_str (), 0755);

  const char *old = getenv ("PATH");
  // Copied before PATH is changed, as setenv may invalidate the pointer from getenv.
  std::string saved = old ? old : "";
  // Directory a comes first, so "first" is found there although b has it too.
  setenv ("PATH", (a.path + ":" + b.path).c_str (), 1);
  struct { const char *name; std::string want; } rows[] = {
    { "plain", b / "plain" },   /* not executable in a */
    { "tool", b / "tool" },     /* a directory in a */
    { "first", a / "first" },
    { "missing", "missing" },
    { "./first", "./first" },
    { "", "" },
  };
  for (auto &r : rows)
    {
      const char *got = find_in_path (r.name);
      EXPECT_EQ (std::string (got), r.want) << r.name;
      if (r.want == r.name)
        {
          // Compares the pointers, not the text: a name that is not found, or that contains a
          // slash, comes back as the very argument passed in. A caller that frees the result has
          // to allow for this.
          EXPECT_EQ (got, r.name);
        }
    }
  setenv ("PATH", saved.c_str (), 1);
}

TEST (ShQuote, Argv)
{
  // A single quote cannot occur inside single quotes, so "it's" closes the quotes, adds \' and
  // opens them again. An empty argument becomes '' because it would otherwise vanish from the
  // command line.
  struct { std::vector<const char *> argv; const char *want; } rows[] = {
    { { "tclsh", "/tmp/vox-read.tcl", "de.msg" }, "tclsh /tmp/vox-read.tcl de.msg" },
    { { "a b", "" }, "'a b' ''" },
    { { "it's" }, "'it'\\''s'" },
    { { "$HOME", "*", "a;b", "x\ny" }, "'$HOME' '*' 'a;b' 'x\ny'" },
    { { "k=v,w@h%1+2:3" }, "k=v,w@h%1+2:3" },
    { {}, "" },
  };
  for (auto &r : rows)
    {
      r.argv.push_back (nullptr);
      // The vector holds at least the null pointer, so the empty row passes a valid, empty list
      // and gets "". The result is allocated and is freed here.
      char *got = shell_quote_argv (r.argv.data ());
      EXPECT_STREQ (got, r.want);
      free (got);
    }
}

TEST (FullWrite, ErrorsGiveShortCounts)
{
  // Each write to /dev/full fails with ENOSPC, so no byte is counted as written and errno tells
  // the reason.
  int fd = open ("/dev/full", O_WRONLY);
  ASSERT_GE (fd, 0);
  errno = 0;
  EXPECT_EQ (full_write (fd, "abc", 3), 0u);
  EXPECT_EQ (errno, ENOSPC);
  close (fd);

  int p[2];
  ASSERT_EQ (pipe (p), 0);
  // With no reader left, a write to the pipe raises SIGPIPE or, when that is ignored as below,
  // fails with EPIPE. Without SIG_IGN the test program itself would be killed.
  close (p[0]);
  void (*old) (int) = signal (SIGPIPE, SIG_IGN);
  errno = 0;
  EXPECT_EQ (full_write (p[1], "abc", 3), 0u);
  EXPECT_EQ (errno, EPIPE);
  signal (SIGPIPE, old);
  close (p[1]);
}

// Counts the signals delivered, which proves at the end that the timer really fired. Atomic
// because a signal handler changes it while normal code is running.
static std::atomic<int> alarms (0);
static void count_alarm (int) { alarms++; }

TEST (FullWrite, RepeatsInterruptedWrites)
{
  int p[2];
  ASSERT_EQ (pipe (p), 0);
  struct sigaction act = {}, old;
  act.sa_handler = count_alarm;   /* no SA_RESTART: writes see EINTR */
  sigaction (SIGALRM, &act, &old);
  // More than the pipe usually holds, so the writer must block and can be interrupted there. The
  // repeating alphabet makes most lost or repeated pieces show up in the final comparison.
  std::string data (1 << 20, 'x');
  for (size_t i = 0; i < data.size (); i++)
    data[i] = (char) ('a' + i % 26);
  std::string got;
  std::thread reader ([&] {
    sigset_t s;
    sigemptyset (&s);
    sigaddset (&s, SIGALRM);
    // Keeps the alarm away from this thread, so the kernel delivers it to one that has not blocked
    // it, such as the writer.
    pthread_sigmask (SIG_BLOCK, &s, nullptr);
    char buf[8192];
    ssize_t n;
    while ((n = read (p[0], buf, sizeof buf)) > 0)
      {
        got.append (buf, (size_t) n);
        // Slows the reader so that the pipe stays full and the writer spends its time in blocked
        // writes.
        usleep (200);
      }
  });
  // The first alarm comes after 500 microseconds and further ones at the same interval.
  struct itimerval tv = { { 0, 500 }, { 0, 500 } };
  setitimer (ITIMER_REAL, &tv, nullptr);
  EXPECT_EQ (full_write (p[1], data.data (), data.size ()), data.size ());
  // The timer is stopped before the old handler returns below, since the default action of SIGALRM
  // would end the program.
  struct itimerval off = {};
  setitimer (ITIMER_REAL, &off, nullptr);
  // Gives the reader its end of file; joining it first would wait for ever. After the join, got
  // may be read without a data race.
  close (p[1]);
  reader.join ();
  close (p[0]);
  sigaction (SIGALRM, &old, nullptr);
  EXPECT_GT (alarms.load (), 0);
  EXPECT_TRUE (got == data);
}
