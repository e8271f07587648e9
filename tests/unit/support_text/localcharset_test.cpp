/* The locale's encoding name and the charset.alias file.  The alias list
   is cached per process, so every case runs in a child process.  */
#include "support/localcharset.h"

#include "test_locale.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class LocaleCharset : public ::testing::Test
{
protected:
  void SetUp () override
  {
    char tmpl[] = "/tmp/localcharset-XXXXXX";
    ASSERT_NE (mkdtemp (tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown () override { std::filesystem::remove_all (dir); }

  void write_aliases (const std::string &contents)
  {
    std::ofstream (dir + "/charset.alias", std::ios::binary) << contents;
  }

  /* locale_charset in a child with the locale LOCALE and CHARSETALIASDIR
     set to ALIASDIR.  */
  std::string charset (const char *locale, const std::string &aliasdir)
  {
    return in_child ([&] {
      setenv ("CHARSETALIASDIR", aliasdir.c_str (), 1);
      if (setlocale (LC_ALL, locale) == nullptr)
        return std::string ("<no locale>");
      return std::string (locale_charset ());
    });
  }

  std::string dir;
};

}

TEST_F (LocaleCharset, NoAliasFileGivesTheLibraryName)
{
  EXPECT_EQ (charset ("C", dir), "ANSI_X3.4-1968");
  EXPECT_EQ (charset ("C.UTF-8", dir), "UTF-8");
}

TEST_F (LocaleCharset, AliasFileCases)
{
  std::string long_word (55, 'A');
  struct { const char *name; std::string contents; const char *c_result; } cases[] = {
    { "wildcard", "* UTF-8\n", "UTF-8" },
    { "comments", "# a comment ANSI_X3.4-1968 NO\n  \t\nANSI_X3.4-1968 ASCII # trailing\n", "ASCII" },
    { "case matters", "ansi_x3.4-1968 LOWER\n", "ANSI_X3.4-1968" },
    { "first match wins", "ANSI_X3.4-1968 FIRST\n* SECOND\nANSI_X3.4-1968 THIRD\n", "FIRST" },
    { "other names only", "UTF-8 utf8\nISO-8859-1 latin1\n", "ANSI_X3.4-1968" },
    /* A single word takes the next line's first word as its partner; the
       word left over ends the reading.  */
    { "single word", "single\nANSI_X3.4-1968 FOO\n* BAR\n", "ANSI_X3.4-1968" },
    { "single word at end", "ANSI_X3.4-1968 X\nlonely", "X" },
    /* A word is cut after 50 bytes; its rest is the next word.  */
    { "long word", long_word + " ANSI_X3.4-1968 LONG\n", "LONG" },
    { "comment without newline", "ANSI_X3.4-1968 Y\n# end", "Y" },
    { "empty", "", "ANSI_X3.4-1968" },
  };
  for (auto &c : cases)
    {
      write_aliases (c.contents);
      EXPECT_EQ (charset ("C", dir), c.c_result) << c.name;
    }
}

TEST_F (LocaleCharset, DirectoryWithTrailingSlash)
{
  write_aliases ("* UTF-8\n");
  EXPECT_EQ (charset ("C", dir + "/"), "UTF-8");
  EXPECT_EQ (charset ("C", dir + "/nonexistent"), "ANSI_X3.4-1968");
}
