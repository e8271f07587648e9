/* execute_java_class: which program runs, with which arguments and class
   path, and that the caller's CLASSPATH survives the call.  The executer
   records the command instead of starting it.  */
#include "support/javaexec.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What one call of the executer saw, copied so that it can be checked after execute_java_class has
// returned.
struct recorded
{
  std::string prog_path;
  std::vector<std::string> argv;
  std::string classpath;
  // The result that record gives back; true stands for failure.
  bool failure = false;
};

// Stands in for the function that would start the program; data is the recorded object given to
// execute_java_class.
bool
record (const char *, const char *prog_path, const char * const *prog_argv, void *data)
{
  recorded *r = static_cast<recorded *> (data);
  r->prog_path = prog_path;
  for (const char * const *p = prog_argv; *p != nullptr; p++)
    r->argv.push_back (*p);
  // CLASSPATH has to be read during the call, since the caller's value is back in place
  // afterwards. "(unset)" keeps an unset variable apart from an empty one.
  const char *cp = getenv ("CLASSPATH");
  r->classpath = cp != nullptr ? cp : "(unset)";
  return r->failure;
}

/* A scratch directory holding an executable "java", first on PATH.  */
struct java_env
{
  std::string dir;
  std::string saved_path;
  java_env ()
  {
    char templ[] = "/tmp/vox-java-XXXXXX";
    dir = mkdtemp (templ);
    make_executable (dir + "/java");
    saved_path = getenv ("PATH");
    // PATH is replaced, not extended, so a java installed on the machine cannot be found instead
    // of this one.
    setenv ("PATH", dir.c_str (), 1);
    unsetenv ("JAVA");
    unsetenv ("CLASSPATH");
  }
  ~java_env ()
  {
    setenv ("PATH", saved_path.c_str (), 1);
    unsetenv ("CLASSPATH");
    std::filesystem::remove_all (dir);
  }
  static void make_executable (const std::string &path)
  {
    // The stream closes at the end of the statement; chmod then adds the execute permission that
    // marks the file as a program. It is never run, as record takes its place.
    std::ofstream (path) << "#!/bin/sh\n";
    chmod (path.c_str (), 0755);
  }
};

const char *const no_args[] = { nullptr };

TEST (ExecuteJavaClass, ClassPathMinimalOrWithTheUsers)
{
  java_env env;
  const char *cp[] = { "/a.jar", "/b" };
  const char *args[] = { "x", "-y", nullptr };
  // A minimal class path ignores the user's value; otherwise that value follows the given entries.
  // An empty one must not leave a colon at the end, as Java takes an empty entry for the current
  // directory.
  struct { bool minimal; const char *user; const char *expected; } cases[] = {
    { true, nullptr, "/a.jar:/b" },
    { true, "/user", "/a.jar:/b" },
    { false, "/user", "/a.jar:/b:/user" },
    { false, "", "/a.jar:/b" },
    { false, nullptr, "/a.jar:/b" },
  };
  for (const auto &c : cases)
    {
      if (c.user != nullptr)
        setenv ("CLASSPATH", c.user, 1);
      else
        unsetenv ("CLASSPATH");
      // A fresh object for each case, because record appends to argv.
      recorded r;
      EXPECT_FALSE (execute_java_class ("p.Main", cp, 2, c.minimal, nullptr, args,
                                        false, false, record, &r));
      EXPECT_EQ (r.classpath, c.expected);
      EXPECT_EQ (r.prog_path, env.dir + "/java");
      EXPECT_EQ (r.argv, (std::vector<std::string> { env.dir + "/java", "p.Main", "x", "-y" }));
      /* The caller's CLASSPATH is back as it was.  */
      const char *after = getenv ("CLASSPATH");
      if (c.user != nullptr)
        EXPECT_STREQ (after, c.user);
      else
        EXPECT_EQ (after, nullptr);
    }
}

TEST (ExecuteJavaClass, JavaVariableChoosesTheVirtualMachine)
{
  java_env env;
  // The variable wins over the java on PATH and is taken as it stands.
  setenv ("JAVA", "/opt/jvm/bin/java", 1);
  recorded r;
  const char *cp[] = { "/h.jar" };
  EXPECT_FALSE (execute_java_class ("C", cp, 1, true, nullptr, no_args, false, false, record, &r));
  EXPECT_EQ (r.prog_path, "/opt/jvm/bin/java");
  // The destructor of java_env leaves JAVA alone, so the test removes it.
  unsetenv ("JAVA");
}

TEST (ExecuteJavaClass, NativeProgramInExeDir)
{
  java_env env;
  // A program named like the class in the given directory runs directly, so its arguments do not
  // include the class name.
  java_env::make_executable (env.dir + "/p.Main");
  recorded r;
  const char *args[] = { "u", nullptr };
  EXPECT_FALSE (execute_java_class ("p.Main", nullptr, 0, true, env.dir.c_str (), args,
                                    false, false, record, &r));
  EXPECT_EQ (r.argv, (std::vector<std::string> { env.dir + "/p.Main", "u" }));
  // No program is called q.Other, so the virtual machine runs the class after all.
  recorded r2;
  EXPECT_FALSE (execute_java_class ("q.Other", nullptr, 0, true, env.dir.c_str (), args,
                                    false, false, record, &r2));
  EXPECT_EQ (r2.argv, (std::vector<std::string> { env.dir + "/java", "q.Other", "u" }));
}

TEST (ExecuteJavaClass, FailuresAreReported)
{
  java_env env;
  recorded r;
  r.failure = true;
  EXPECT_TRUE (execute_java_class ("C", nullptr, 0, true, nullptr, no_args, false, false, record, &r));

  /* No virtual machine: the executer is not called.  */
  setenv ("PATH", "/nonexistent", 1);
  for (bool quiet : { false, true })
    {
      recorded none;
      testing::internal::CaptureStderr ();
      EXPECT_TRUE (execute_java_class ("C", nullptr, 0, true, nullptr, no_args, false, quiet,
                                       record, &none));
      std::string err = testing::internal::GetCapturedStderr ();
      // An empty argv shows that record was not called, since it would have stored at least the
      // program name.
      EXPECT_TRUE (none.argv.empty ());
      if (quiet)
        EXPECT_EQ (err, "");
      else
        EXPECT_NE (err.find ("Java virtual machine not found, try setting $JAVA\n"),
                   std::string::npos) << err;
    }
}

TEST (ExecuteJavaClass, VerboseShowsTheCommand)
{
  java_env env;
  const char *cp[] = { "/my dir/h.jar" };
  const char *args[] = { "it's", nullptr };
  recorded r;
  testing::internal::CaptureStderr ();
  EXPECT_FALSE (execute_java_class ("C", cp, 1, true, nullptr, args, true, false, record, &r));
  // The space forces quotes around the class path. Inside single quotes an apostrophe is written
  // by closing them, adding an escaped one and opening them again.
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "CLASSPATH='/my dir/h.jar' " + env.dir + "/java C 'it'\\''s'\n");
}

}
