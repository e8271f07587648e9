/* Backup types, backup names and the preserving copy.  */
#include "support/backupfile.h"
#include "support/copy-file.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using testutil::scratch_dir;

namespace {

/* Sets or removes an environment variable for the scope.  */
struct env_var
{
  // old is a copy because the pointer getenv returns may stop being valid once setenv or unsetenv
  // changes that variable.
  std::string name, old;
  // Tells a variable that was unset from one that was set to the empty string; old is empty in
  // both cases, but the destructor must treat them differently.
  bool had;
  env_var (const char *n, const char *value) : name (n)
  {
    const char *o = getenv (n);
    had = o != nullptr;
    if (had)
      old = o;
    // A null value means the variable is absent within the scope, while "" means present but
    // empty; the tests below use both.
    if (value)
      setenv (n, value, 1);
    else
      unsetenv (n);
  }
  // Puts back the state found by the constructor. Objects for the same variable may be nested,
  // since the inner one is destroyed first and hands the outer one's value back.
  ~env_var ()
  {
    if (had)
      setenv (name.c_str (), old.c_str (), 1);
    else
      unsetenv (name.c_str ());
  }
};

// Copies the allocated name into a string and frees it. The type must not be no_backups:
// find_backup_file_name gives null for that, which cannot initialise a std::string, so
// SimpleSuffix checks that case by a direct call.
std::string
backup_name (const std::string &file, backup_type t)
{
  char *n = find_backup_file_name (file.c_str (), t);
  std::string s = n;
  free (n);
  return s;
}

} // namespace

TEST (Backup, TypeNames)
{
  // The null and "" rows fall back on this variable, so a value from the caller's environment
  // would change their result.
  env_var vc ("VERSION_CONTROL", nullptr);
  struct { const char *arg; backup_type want; } rows[] = {
    { "none", no_backups }, { "off", no_backups },
    { "simple", simple_backups }, { "never", simple_backups },
    { "existing", numbered_existing_backups }, { "nil", numbered_existing_backups },
    { "numbered", numbered_backups }, { "t", numbered_backups },
    /* Unambiguous abbreviations.  */
    { "nu", numbered_backups }, { "ne", simple_backups }, { "no", no_backups },
    { "ex", numbered_existing_backups }, { "s", simple_backups }, { "o", no_backups },
    { "ni", numbered_existing_backups },
    /* Nothing given: "existing".  */
    { nullptr, numbered_existing_backups }, { "", numbered_existing_backups },
  };
  // A null argument is printed as "(none)", as streaming a null char pointer is not allowed.
  for (auto &r : rows)
    EXPECT_EQ (xget_version ("backup type", r.arg), r.want) << (r.arg ? r.arg : "(none)");
  EXPECT_EQ (no_backups, 0);
}

TEST (Backup, TypeFromEnvironment)
{
  struct { const char *env, *arg; backup_type want; } rows[] = {
    { "numbered", nullptr, numbered_backups },
    { "off", "", no_backups },
    { "never", "t", numbered_backups },   /* the argument wins */
    { "", nullptr, numbered_existing_backups },
  };
  for (auto &r : rows)
    {
      // Lives for one row, so the variable is back to its outer state before the next row sets it.
      env_var vc ("VERSION_CONTROL", r.env);
      EXPECT_EQ (xget_version ("backup type", r.arg), r.want) << r.env;
    }
}

TEST (Backup, InvalidTypes)
{
  env_var vc ("VERSION_CONTROL", nullptr);
  const char *valid =
    "Valid arguments are:\n"
    "  - 'none', 'off'\n"
    "  - 'simple', 'never'\n"
    "  - 'existing', 'nil'\n"
    "  - 'numbered', 't'\n";
  // The statement runs in a child process, whose exit status and stderr are checked. The ^ and $
  // pin the whole message, so extra output before or after it fails the test. The name "unit-proc"
  // is set by test_setup in process_test.cpp.
  EXPECT_EXIT (xget_version ("backup type", "bogus"), testing::ExitedWithCode (1),
               std::string ("^unit-proc: invalid argument 'bogus' for 'backup type'\n")
               + valid + "Try 'unit-proc --help' for more information.\n$");
  // "n" begins "none", "never", "nil" and "numbered", which stand for different types, so it
  // cannot be resolved, whereas "ne" above fits just "never".
  EXPECT_EXIT (xget_version ("backup type", "n"), testing::ExitedWithCode (1),
               "^unit-proc: ambiguous argument 'n' for 'backup type'\nValid");
  // An argument may be shorter than a valid word but not longer.
  EXPECT_EXIT (xget_version ("backup type", "numberedx"), testing::ExitedWithCode (1),
               "invalid argument 'numberedx'");
  // Overrides vc for the rest of the test. Being declared later it is destroyed first, which
  // unsets the variable again before vc restores the original state.
  env_var bad ("VERSION_CONTROL", "sometimes");
  // With a null argument the value comes from the environment, and the message must name the
  // variable as the culprit. The dollar sign is escaped because the text is a regular expression.
  EXPECT_EXIT (xget_version ("backup type", nullptr), testing::ExitedWithCode (1),
               "invalid argument 'sometimes' for '\\$VERSION_CONTROL'");
}

TEST (Backup, SimpleSuffix)
{
  scratch_dir dir;
  std::string f = dir / "de.po";
  // A null assigned suffix leaves the choice to the environment, but an assigned "" counts as a
  // choice: the last row yields the file's own name although the variable says ".bak".
  struct { const char *assigned, *env, *want; } rows[] = {
    { nullptr, nullptr, "~" },
    { nullptr, ".bak", ".bak" },
    { nullptr, "", "~" },            /* an empty variable is ignored */
    { nullptr, "x/y", "~" },         /* a suffix may not leave the directory */
    { "_old", ".bak", "_old" },      /* the program's choice wins */
    { "", ".bak", "" },
  };
  for (auto &r : rows)
    {
      env_var sbs ("SIMPLE_BACKUP_SUFFIX", r.env);
      // Set anew for each row, nulls included, because this global outlives the call and a
      // leftover suffix would take precedence over the environment.
      simple_backup_suffix = r.assigned;
      EXPECT_EQ (backup_name (f, simple_backups), f + r.want) << (r.env ? r.env : "-");
    }
  // Other tests in the same process read this global, so the last row's "" must not stay in it.
  simple_backup_suffix = nullptr;
  EXPECT_EQ (find_backup_file_name (f.c_str (), no_backups), nullptr);
}

TEST (Backup, NumberedNames)
{
  env_var sbs ("SIMPLE_BACKUP_SUFFIX", nullptr);
  simple_backup_suffix = nullptr;
  // The next number is the highest one present plus one, compared as a number: with 9, 10 and 2 it
  // is 11, though "9" sorts after "10" as text. The row of nines is beyond a 64-bit integer and
  // still has to carry into one more digit.
  struct { std::vector<std::string> present; const char *numbered, *existing; } rows[] = {
    { {}, ".~1~", "~" },
    { { "de.po.~1~", "de.po.~2~" }, ".~3~", ".~3~" },
    { { "de.po.~9~", "de.po.~10~", "de.po.~2~" }, ".~11~", ".~11~" },
    /* Not numbered backups of de.po.  */
    { { "de.po.~03~", "de.po.~7x~", "de.po.~~", "fr.po.~5~", "de.po.~4~.bak",
        "xde.po.~6~", "de.po~" }, ".~1~", "~" },
    { { "de.po.~99999999999999999999~" }, ".~100000000000000000000~",
      ".~100000000000000000000~" },
  };
  for (auto &r : rows)
    {
      // A new directory for each row, as numbered files from an earlier row would raise the
      // expected number.
      scratch_dir dir;
      std::string f = dir / "de.po";
      testutil::write_file (f, "x");
      for (auto &p : r.present)
        testutil::write_file (dir / p, "old");
      EXPECT_EQ (backup_name (f, numbered_backups), f + r.numbered);
      // Asking for a name must not create the file: in the first row a de.po.~1~ left by the
      // previous call would turn this answer from "~" into ".~2~".
      EXPECT_EQ (backup_name (f, numbered_existing_backups), f + r.existing);
    }

  /* A name without a directory scans the current one.  */
  scratch_dir dir;
  testutil::write_file (dir / "de.po.~4~", "old");
  char here[4096];
  ASSERT_NE (getcwd (here, sizeof here), nullptr);
  // The working directory belongs to the whole process. The old one is saved first, and the check
  // that follows is an EXPECT, so a wrong name does not skip the way back.
  ASSERT_EQ (chdir (dir.path.c_str ()), 0);
  EXPECT_EQ (backup_name ("de.po", numbered_backups), "de.po.~5~");
  ASSERT_EQ (chdir (here), 0);
}

TEST (CopyFile, PreservesContentsModeAndTimes)
{
  scratch_dir dir;
  std::string src = dir / "de.po", dest = dir / "de.po~";
  std::string contents (200000, 'q');
  contents += "end\n";
  testutil::write_file (src, contents);
  chmod (src.c_str (), 0640);
  // The first entry is the access time, the second the modification time. The nanoseconds show
  // whether the copy keeps more than whole seconds.
  struct timespec times[2] = { { 1000000000, 5 }, { 1100000000, 123456789 } };

  // The first round creates the destination. The second starts from an old file of over 300000
  // bytes, longer than the 200004 bytes copied, so a copy that failed to truncate would leave old
  // bytes at the end.
  for (const char *before : { (const char *) nullptr, "a much longer old backup that must vanish entirely......................................" })
    {
      if (before)
        testutil::write_file (dest, std::string (before) + std::string (300000, 'z'));
      /* Reading the source moves its access time; set it each time.  */
      ASSERT_EQ (utimensat (AT_FDCWD, src.c_str (), times, 0), 0);
      copy_file_preserving (src.c_str (), dest.c_str ());
      struct stat st;
      ASSERT_EQ (stat (dest.c_str (), &st), 0);
      // Compared inside EXPECT_TRUE so that a failure does not print both large strings.
      EXPECT_TRUE (testutil::read_file (dest) == contents);
      // The mask drops the file type bits and leaves the permission bits together with set-id and
      // sticky.
      EXPECT_EQ (st.st_mode & 07777, 0640u);
      EXPECT_EQ (st.st_mtim.tv_sec, 1100000000);
      EXPECT_EQ (st.st_mtim.tv_nsec, 123456789);
      EXPECT_EQ (st.st_atim.tv_sec, 1000000000);
    }

  /* Onto itself, directly or through a link: nothing changes.  */
  ASSERT_EQ (symlink ("de.po", (dir / "link").c_str ()), 0);
  // Opening the destination with truncation would empty the source before it is read; the contents
  // check below would catch that.
  copy_file_preserving (src.c_str (), src.c_str ());
  copy_file_preserving (src.c_str (), (dir / "link").c_str ());
  EXPECT_TRUE (testutil::read_file (src) == contents);
}

TEST (CopyFile, FailuresAreFatal)
{
  scratch_dir dir;
  std::string missing = dir / "missing.po";
  EXPECT_EXIT (copy_file_preserving (missing.c_str (), (dir / "x").c_str ()),
               testing::ExitedWithCode (1),
               "error while opening \"" + missing + "\" for reading: No such file");
  testutil::write_file (dir / "de.po", "x");
  // The parent directories do not exist, so the source opens and the failure comes from the
  // destination.
  std::string bad = dir / "no/such/dir/de.po~";
  EXPECT_EXIT (copy_file_preserving ((dir / "de.po").c_str (), bad.c_str ()),
               testing::ExitedWithCode (1),
               "cannot open backup file \"" + bad + "\" for writing");
}
