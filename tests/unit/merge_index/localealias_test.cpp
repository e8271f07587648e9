/* Locale aliases: the locale.alias syntax (comments, blank and one-word
   lines, overlong lines), lookups that ignore case, and the lazy walk of
   the search path.  The alias table is process-wide, so every test uses
   aliases of its own.  */
#include "merge/localealias.h"

#include "intl/libvoxintl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// Gives one test a scratch directory of its own: the constructor creates it, write_alias_file
// fills it, and the destructor deletes the tree when the test ends, also after a failed assertion.
struct temp_dir
{
  std::string path;
  temp_dir ()
  {
    const char *tmp = getenv ("TMPDIR");
    std::string templ = std::string (tmp && *tmp ? tmp : "/tmp") + "/aliasXXXXXX";
    // mkdtemp replaces the six X characters in place, so the template goes into a writable buffer
    // with its own terminating NUL.
    std::vector<char> buf (templ.begin (), templ.end ());
    buf.push_back ('\0');
    path = mkdtemp (buf.data ());
  }
  ~temp_dir ()
  {
    std::string cmd = "rm -rf '" + path + "'";
    (void) !system (cmd.c_str ());
  }
  // Returns the directory without the file name, which is the form that read_alias_file and the
  // search path take.
  std::string write_alias_file (const std::string &subdir, const std::string &content)
  {
    std::string dir = path + "/" + subdir;
    std::string cmd = "mkdir -p '" + dir + "'";
    (void) !system (cmd.c_str ());
    // The temporary stream is flushed and closed at the end of this statement, so a lookup that
    // follows sees the whole text. Opening it truncates: a second call for the same directory
    // replaces the file, which the search path test relies on.
    std::ofstream (dir + "/locale.alias", std::ios::binary) << content;
    return dir;
  }
};

const char *
expand (const std::string &name)
{
  return _nl_expand_alias (name.c_str ());
}

TEST (LocaleAlias, FileSyntax)
{
  temp_dir tmp;
  std::string dir = tmp.write_alias_file ("syntax",
    "# a comment line\n"
    "\n"
    "   \t\n"
    "syntaxgerman de_DE.ISO-8859-1\n"
    "  \tsyntaxfrench\t fr_FR.ISO-8859-1   trailing words here\n"
    "#syntaxcommented xx_XX\n"
    "syntaxlonely\n"
    "syntaxlast pl_PL.UTF-8");
  // Counted are syntaxgerman, syntaxfrench and syntaxlast, the last one although its line has no
  // newline.
  EXPECT_EQ (read_alias_file (dir.c_str (), (int) dir.size ()), 3u);
  EXPECT_STREQ (expand ("syntaxgerman"), "de_DE.ISO-8859-1");
  EXPECT_STREQ (expand ("SyntaxGERMAN"), "de_DE.ISO-8859-1");
  EXPECT_STREQ (expand ("syntaxfrench"), "fr_FR.ISO-8859-1");
  EXPECT_STREQ (expand ("syntaxlast"), "pl_PL.UTF-8");
  for (const char *none : { "syntaxcommented", "#syntaxcommented", "syntaxlonely", "trailing",
                            "de_DE.ISO-8859-1" })
    EXPECT_EQ (expand (none), nullptr) << none;
}

TEST (LocaleAlias, OverlongLinesKeepTheirFirst399Bytes)
{
  temp_dir tmp;
  // The name takes 10 bytes and the padding 395, so the value starts at byte 405, past the part
  // that is kept, and the line counts as a one-word line.
  std::string value_beyond = "longbeyond" + std::string (395, ' ') + "xx_XX\n";
  // The second pair starts at byte 520 of the same line. If the rest of a cut line were read as a
  // new line, longtail would become an alias.
  std::string tail_skipped = "longkept ja_JP.eucJP" + std::string (500, ' ')
                             + "longtail zz_ZZ\n";
  std::string cut_value = "longcut " + std::string (391 - 8, ' ') + "abcdefghij\n";
  std::string dir = tmp.write_alias_file ("long",
    value_beyond + tail_skipped + cut_value + "longnext ko_KR.UTF-8\n");
  EXPECT_EQ (read_alias_file (dir.c_str (), (int) dir.size ()), 3u);
  EXPECT_EQ (expand ("longbeyond"), nullptr);
  EXPECT_STREQ (expand ("longkept"), "ja_JP.eucJP");
  EXPECT_EQ (expand ("longtail"), nullptr);
  /* The value starts at byte 391 and is cut at byte 399.  */
  EXPECT_STREQ (expand ("longcut"), "abcdefgh");
  EXPECT_STREQ (expand ("longnext"), "ko_KR.UTF-8");
}

TEST (LocaleAlias, MissingFileAddsNothing)
{
  temp_dir tmp;
  std::string dir = tmp.path + "/nowhere";
  EXPECT_EQ (read_alias_file (dir.c_str (), (int) dir.size ()), 0u);
  /* Only the given length of the name counts.  */
  std::string real = tmp.write_alias_file ("len", "lenalias en_US.UTF-8\n");
  // The name is followed by more text, as an entry inside a search path is. Using the string up to
  // its NUL would look for a directory that does not exist and add nothing.
  std::string padded = real + ":ignored";
  EXPECT_EQ (read_alias_file (padded.c_str (), (int) real.size ()), 1u);
  EXPECT_STREQ (expand ("lenalias"), "en_US.UTF-8");
}

TEST (LocaleAlias, SearchPathIsReadLazilyInOrder)
{
  temp_dir tmp;
  std::string first = tmp.write_alias_file ("one", "pathfirst it_IT.UTF-8\npathboth first\n");
  std::string second = tmp.write_alias_file ("two", "pathsecond sv_SE.UTF-8\n");
  std::string third = tmp.write_alias_file ("three", "paththird nl_NL.UTF-8\n");
  static std::string path;
  // Empty entries at the start, in the middle and at the end, and a missing directory, must be
  // passed over without ending the walk.
  path = "::" + tmp.path + "/missing:" + first + "::" + second + ":" + third + ":";
  locale_alias_set_path (path.c_str ());
  EXPECT_STREQ (expand ("pathfirst"), "it_IT.UTF-8");
  /* The third file has not been read yet: rewriting it now still counts.  */
  tmp.write_alias_file ("three", "paththird nl_BE.UTF-8\n");
  EXPECT_STREQ (expand ("PATHSECOND"), "sv_SE.UTF-8");
  EXPECT_STREQ (expand ("paththird"), "nl_BE.UTF-8");
  EXPECT_STREQ (expand ("pathboth"), "first");
  /* The path is used up: a miss returns none, and stays none.  */
  EXPECT_EQ (expand ("pathnowhere"), nullptr);
  // Once the path is used up, a miss no longer looks at the files, so a rewritten file goes
  // unnoticed.
  tmp.write_alias_file ("three", "pathlate da_DK.UTF-8\n");
  EXPECT_EQ (expand ("pathlate"), nullptr);
}

TEST (LocaleAlias, ConcurrentLookupsWithThreadsInUse)
{
  temp_dir tmp;
  std::string content;
  for (int i = 0; i < 300; i++)
    content += "threadalias" + std::to_string (i) + " value" + std::to_string (i) + "\n";
  std::string dir = tmp.write_alias_file ("threads", content);
  static std::string path;
  path = dir;
  // No alias is looked up before the threads start, so their first lookups compete to read the
  // file.
  locale_alias_set_path (path.c_str ());
  voxlate_set_threads_in_use (true);
  // Each thread counts in its own element, which needs no lock; the counts are checked after the
  // join.
  std::vector<int> wrong (6, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; t++)
    threads.emplace_back ([&, t] () {
      for (int i = 0; i < 300; i++)
        {
          // 7 and 300 have no common factor, so each thread asks for all 300 aliases once, from
          // its own start: thread 0 takes 0, 7, 14, thread 1 takes 1, 8, 15.
          const char *v = expand ("threadalias" + std::to_string ((i * 7 + t) % 300));
          if (v == nullptr || std::string (v) != "value" + std::to_string ((i * 7 + t) % 300))
            wrong[t]++;
        }
    });
  for (auto &th : threads)
    th.join ();
  voxlate_set_threads_in_use (false);
  for (int t = 0; t < 6; t++)
    EXPECT_EQ (wrong[t], 0);
}

} // namespace
