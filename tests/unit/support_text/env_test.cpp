/* Locale names from the environment, xsetenv and line reading.  */
#include "support/getline.h"
#include "support/localename.h"
#include "support/xsetenv.h"

#include "test_locale.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/* Sets or (for none) unsets the locale variables for a case.  */
void
set_or_unset (const char *name, const char *value)
{
  // A null pointer removes the variable, whereas an empty string leaves it set but empty. The
  // cases need both.
  if (value != nullptr)
    setenv (name, value, 1);
  else
    unsetenv (name);
}

}

TEST (LocaleName, EnvironmentPrecedence)
{
  // An empty variable counts as unset: in the third row the empty LC_ALL is passed over and
  // LC_MESSAGES decides. If nothing usable is left, the answer is "C".
  struct { const char *lc_all, *lc_messages, *lang, *expected; } cases[] = {
    { "de_DE.UTF-8", "fr_FR", "it_IT", "de_DE.UTF-8" },
    { nullptr, "fr_FR", "it_IT", "fr_FR" },
    { "", "fr_FR", "it_IT", "fr_FR" },
    { nullptr, nullptr, "it_IT", "it_IT" },
    { "", "", "it_IT", "it_IT" },
    { nullptr, nullptr, nullptr, "C" },
    { "", "", "", "C" },
  };
  for (auto c : cases)
    {
      // The variables and the locale belong to the whole process, so they are changed in a child
      // to keep one case from affecting the next.
      std::string got = in_child ([&] {
        set_or_unset ("LC_ALL", c.lc_all);
        set_or_unset ("LC_MESSAGES", c.lc_messages);
        set_or_unset ("LANG", c.lang);
        // With the variables empty, the name can come from the locale in effect, as the last case
        // of this test shows. Fixing it to "C" makes the expected result definite.
        setlocale (LC_ALL, "C");
        return std::string (gl_locale_name (LC_MESSAGES, "LC_MESSAGES"));
      });
      EXPECT_EQ (got, c.expected);
    }
  /* Another category's variable does not count.  */
  std::string got = in_child ([] {
    unsetenv ("LC_ALL");
    unsetenv ("LANG");
    setenv ("LC_MESSAGES", "fr_FR", 1);
    return std::string (gl_locale_name (LC_CTYPE, "LC_CTYPE"));
  });
  EXPECT_EQ (got, "C");
  /* Without the environment, a locale the program chose itself.  */
  got = in_child ([] {
    unsetenv ("LC_ALL");
    unsetenv ("LC_CTYPE");
    unsetenv ("LANG");
    setlocale (LC_ALL, "C.UTF-8");
    return std::string (gl_locale_name (LC_CTYPE, "LC_CTYPE"));
  });
  EXPECT_EQ (got, "C.UTF-8");
}

TEST (Xsetenv, SetsAndReplaces)
{
  xsetenv ("VOX_TEST_VAR", "one", 1);
  EXPECT_STREQ (getenv ("VOX_TEST_VAR"), "one");
  // With a last argument of 0 an existing value is kept.
  xsetenv ("VOX_TEST_VAR", "two", 0);
  EXPECT_STREQ (getenv ("VOX_TEST_VAR"), "one");
  xsetenv ("VOX_TEST_VAR", "", 1);
  EXPECT_STREQ (getenv ("VOX_TEST_VAR"), "");
  unsetenv ("VOX_TEST_VAR");
}

TEST (XsetenvDeathTest, FailureEndsTheProgram)
{
  // A name containing '=' is invalid for setenv. The exit happens in a child process, where status
  // and message are both matched.
  EXPECT_EXIT (xsetenv ("BAD=NAME", "x", 1), ::testing::ExitedWithCode (1),
               "cannot set environment variable BAD=NAME: Invalid argument");
}

TEST (Getline, LinesWithTheirNewlines)
{
  FILE *fp = tmpfile ();
  ASSERT_NE (fp, nullptr);
  std::string big (100000, 'x');
  // The length is explicit because the literal would otherwise stop at its embedded NUL: 11
  // characters, the NUL, then 5 more make 17.
  std::string third ("third with \0 nul\n", 17);
  std::string text = "first\n\n" + third + big + "\nlast without newline";
  fwrite (text.data (), 1, text.size (), fp);
  rewind (fp);
  // Starting from null and 0 leaves the allocation to rpl_getline, which has to enlarge the buffer
  // for the line of 100000 characters. The caller frees it once at the end.
  char *line = nullptr;
  size_t size = 0;
  std::vector<ssize_t> lengths;
  std::vector<std::string> lines;
  ssize_t n;
  while ((n = rpl_getline (&line, &size, fp)) != -1)
    {
      lengths.push_back (n);
      // Building the string from the returned length keeps the bytes after a NUL.
      lines.emplace_back (line, n);
    }
  EXPECT_EQ (rpl_getline (&line, &size, fp), -1);
  free (line);
  fclose (fp);
  ASSERT_EQ (lines.size (), 5u);
  EXPECT_EQ (lines[0], "first\n");
  EXPECT_EQ (lines[1], "\n");
  EXPECT_EQ (lengths[1], 1);
  EXPECT_EQ (lines[2], third);
  EXPECT_EQ (lines[3], big + "\n");
  EXPECT_EQ (lines[4], "last without newline");
}
