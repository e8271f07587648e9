/*
 * Checks how the program name is cut from argv[0] and how the last component of a path is found.
 */
#include "support/progname.h"

#include <gtest/gtest.h>

TEST (Progname, SetProgramName)
{
  // The directory goes only where "/.libs/" occurs, then a "qs-" prefix; ".libs/voxcompile" has no
  // slash in front and stays.
  struct { const char *arg, *want; } rows[] = {
    { "/usr/bin/voxcompile", "/usr/bin/voxcompile" },
    { "voxcompile", "voxcompile" },
    { "src/.libs/voxcompile", "voxcompile" },
    { "src/.libs/qs-voxcompile", "voxcompile" },
    { ".libs/voxcompile", ".libs/voxcompile" },
    { "/.libs/qs-x", "x" },
  };
  for (auto &r : rows)
    {
      set_program_name (r.arg);
      EXPECT_STREQ (program_name, r.want) << r.arg;
    }
}

TEST (Progname, Basename)
{
  struct { const char *arg, *want; } rows[] = {
    { "/", "/" }, { "///", "/" }, { "", "" }, { "a/b/c", "c" }, { "c", "c" },
  };
  for (auto &r : rows)
    EXPECT_STREQ (brenx_basename (r.arg), r.want) << r.arg;
  const char *three = "///";
  EXPECT_EQ (brenx_basename (three), three + 2);
}
