/* Real catalogs: every file of corpus/real and corpus/wrap reads without
   a diagnostic and is written back byte for byte with default options;
   the catalogs of corpus/po, written by other writers, read cleanly,
   writing them is stable, and every string of theirs whose lines fit the
   page comes back on the same lines.  */
#include "catalog/line-break.h"
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "test-util.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <iconv.h>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace test_util;

static std::vector<std::string>
catalogs_in (const std::string &subdir)
{
  std::vector<std::string> files;
  for (const auto &entry : fs::directory_iterator (corpus_dir () + "/" + subdir))
    {
      std::string ext = entry.path ().extension ().string ();
      if (ext == ".po" || ext == ".pot")
        files.push_back (entry.path ().string ());
    }
  std::sort (files.begin (), files.end ());
  return files;
}

static std::string
write_to_string (msgdomain_list *mdlp)
{
  std::string out = temp_dir () + "/written.po";
  msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
  return read_file (out);
}

TEST (CorpusTest, RealCatalogsRoundTripByteIdentical)
{
  REQUIRE_CORPUS ();
  /* Those of corpus/wrap were written by three generations of line
     breaking rules: each comes back as it was.  */
  std::vector<std::string> files = catalogs_in ("real");
  ASSERT_GE (files.size (), 10u);
  std::vector<std::string> wrap = catalogs_in ("wrap");
  ASSERT_GE (wrap.size (), 50u);
  files.insert (files.end (), wrap.begin (), wrap.end ());
  for (const std::string &file : files)
    {
      recording rec;
      msgdomain_list *mdlp = read_catalog_file (file.c_str (), &input_format_po);
      EXPECT_TRUE (diagnostics.empty ()) << file << ": " << diagnostics[0];
      std::string original = read_file (file);
      std::string written = write_to_string (mdlp);
      if (written != original)
        {
          /* Show the first line that differs.  */
          std::istringstream a (original), b (written);
          std::string la, lb;
          size_t line = 0;
          while (std::getline (a, la) && std::getline (b, lb))
            {
              line++;
              if (la != lb)
                break;
            }
          ADD_FAILURE () << file << ":" << line << ": expected\n" << la << "\ngot\n" << lb;
        }
    }
}

TEST (CorpusTest, OtherWritersCatalogsReadCleanlyAndWriteStably)
{
  REQUIRE_CORPUS ();
  std::vector<std::string> files = catalogs_in ("po");
  ASSERT_GE (files.size (), 10u);
  for (const std::string &file : files)
    {
      recording rec;
      msgdomain_list *mdlp = read_catalog_file (file.c_str (), &input_format_po);
      EXPECT_TRUE (diagnostics.empty ()) << file << ": " << diagnostics[0];
      size_t entries = mdlp->item[0]->messages->nitems;
      EXPECT_GT (entries, 5u) << file;
      /* Our own output reads back to the same output.  */
      std::string first = write_to_string (mdlp);
      std::string again_path = write_file ("again.po", first);
      msgdomain_list *again = read_catalog_file (again_path.c_str (), &input_format_po);
      EXPECT_EQ (again->item[0]->messages->nitems, entries) << file;
      EXPECT_EQ (write_to_string (again), first) << file;
    }
}

TEST (LongStrings, TenMegabyteStringOnOneLine)
{
  std::string big (10 * 1024 * 1024, 'x');
  for (size_t i = 0; i < big.size (); i += 997)
    big[i] = ' ';
  std::string content = "msgid \"big\"\nmsgstr \"" + big + "\"\n";
  std::string path = write_file ("big.po", content);
  recording rec;
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  EXPECT_TRUE (diagnostics.empty ());
  message_list *mlp = mdlp->item[0]->messages;
  ASSERT_EQ (mlp->nitems, 1u);
  EXPECT_EQ (std::string (mlp->item[0]->msgstr), big);
  /* Wrapped at the blanks, and read back unchanged.  */
  std::string written = write_to_string (mdlp);
  EXPECT_GT (written.size (), big.size ());
  std::string path2 = write_file ("big2.po", written);
  msgdomain_list *back = read_catalog_file (path2.c_str (), &input_format_po);
  EXPECT_EQ (std::string (back->item[0]->messages->item[0]->msgstr), big);
}

/* A sanitizer's own memory would hide the writer's.  */
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VOX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) \
    || __has_feature(memory_sanitizer)
#define VOX_SANITIZED 1
#endif
#endif

TEST (LongStrings, WrappingATenMegabyteStringTakesASmallMultipleOfItsSize)
{
#ifdef VOX_SANITIZED
  GTEST_SKIP () << "the sanitizer's own memory would hide the writer's";
#endif
  /* Words of the kinds the breaking rules look at, on one line: as
     text and as it is written in the file.  */
  const size_t size = 10 * 1024 * 1024;
  const char *words[][2] = { { "alpha ", "alpha " }, { "x.y ", "x.y " }, { "a,b ", "a,b " },
                             { "--opt ", "--opt " }, { "\"q\" ", "\\\"q\\\" " },
                             { "%s ", "%s " }, { "caf\xC3\xA9 ", "caf\xC3\xA9 " } };
  std::string big, quoted;
  for (size_t i = 0; big.size () < size; i++)
    {
      big += words[i % 7][0];
      quoted += words[i % 7][1];
    }
  std::string path = write_file ("big.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                           "charset=UTF-8\\n\"\n\nmsgid \"big\"\nmsgstr \""
                                           + quoted + "\"\n");
  std::string out = temp_dir () + "/big-out.po";
  /* In a process of its own (the test program started anew), whose
     address space is what it has now plus twelve times the string:
     reading the string and writing it wrapped must fit there.  */
  GTEST_FLAG_SET (death_test_style, "threadsafe");
  auto read_and_write = [&] () {
    long pages = 0;
    if (FILE *statm = fopen ("/proc/self/statm", "r"))
      {
        if (fscanf (statm, "%ld", &pages) != 1)
          pages = 0;
        fclose (statm);
      }
    struct rlimit limit;
    limit.rlim_cur = limit.rlim_max = (rlim_t) pages * sysconf (_SC_PAGESIZE) + 12 * size;
    if (pages == 0 || setrlimit (RLIMIT_AS, &limit) != 0)
      _exit (77);
    msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
    msgdomain_list_print (mdlp, out.c_str (), &output_format_po, true, false);
    /* Wrapped at the page width, and read back as it was.  */
    std::string written = read_file (out);
    if (std::count (written.begin (), written.end (), '\n') < (long) (size / 79))
      _exit (2);
    msgdomain_list *back = read_catalog_file (out.c_str (), &input_format_po);
    if (back->item[0]->messages->nitems != 2
        || big != back->item[0]->messages->item[1]->msgstr)
      _exit (3);
    _exit (0);
  };
  EXPECT_EXIT (read_and_write (), testing::ExitedWithCode (0), "")
    << "reading and writing a 10 MB string did not fit twelve times its size";
}

/* The lines of a file's strings, one group per keyword with its
   continuation lines, keyed by their text.  */
static std::vector<std::string>
string_groups (const std::string &text)
{
  std::vector<std::string> groups;
  std::istringstream in (text);
  std::string line;
  auto prefix_of = [] (const std::string &l) {
    for (const char *p : { "#~| ", "#~ ", "#| " })
      if (l.compare (0, strlen (p), p) == 0)
        return std::string (p);
    return std::string ();
  };
  bool open = false;
  std::string prefix;
  while (std::getline (in, line))
    {
      std::string p = prefix_of (line);
      std::string rest = line.substr (p.size ());
      if (open && p == prefix && !rest.empty () && rest[0] == '"')
        {
          groups.back () += line + "\n";
          continue;
        }
      open = !rest.empty () && (rest.compare (0, 3, "msg") == 0);
      prefix = p;
      if (open)
        groups.push_back (line + "\n");
    }
  return groups;
}

/* The widest line of GROUP (in CHARSET) in display columns.  */
static size_t
widest_line (const std::string &group, const std::string &charset)
{
  iconv_t cd = iconv_open ("UTF-32LE", charset.c_str ());
  size_t widest = 0;
  std::istringstream in (group);
  std::string line;
  while (std::getline (in, line))
    {
      std::string out (4 * line.size () + 4, '\0');
      char *ip = line.data (), *op = out.data ();
      size_t il = line.size (), ol = out.size ();
      iconv (cd, nullptr, nullptr, nullptr, nullptr);
      iconv (cd, &ip, &il, &op, &ol);
      size_t width = 0;
      for (const char *q = out.data (); q < op; q += 4)
        {
          uint32_t uc = (unsigned char) q[0] | ((unsigned char) q[1] << 8)
                        | ((unsigned char) q[2] << 16) | ((uint32_t) (unsigned char) q[3] << 24);
          width += unicode_display_width (uc);
        }
      widest = std::max (widest, width);
    }
  iconv_close (cd);
  return widest;
}

/* Whether the writer writes the quoted text of GROUP as it stands: no raw
   control characters and only the escapes it uses itself.  */
static bool
canonically_escaped (const std::string &group)
{
  for (size_t i = 0; i < group.size (); i++)
    {
      unsigned char c = group[i];
      if (c == '\n')
        continue;
      if (c < 0x20 || c == 0x7F)
        return false;
      if (c == '\\')
        {
          if (++i == group.size () || strchr ("\\\"abfnrtv", group[i]) == nullptr)
            return false;
        }
    }
  return true;
}

TEST (CorpusTest, OtherWritersStringsThatFitComeBackOnTheirLines)
{
  REQUIRE_CORPUS ();
  std::vector<std::string> files = catalogs_in ("po");
  size_t checked = 0, kept_apart = 0;
  for (const std::string &file : files)
    {
      recording rec;
      msgdomain_list *mdlp = read_catalog_file (file.c_str (), &input_format_po);
      std::string original = read_file (file);
      std::string written = write_to_string (mdlp);
      size_t cs = original.find ("charset=");
      std::string charset = original.substr (cs + 8, original.find_first_of ("\\\" \n", cs + 8) - cs - 8);
      std::map<std::string, int> out;
      for (const std::string &g : string_groups (written))
        out[g]++;
      for (const std::string &g : string_groups (original))
        {
          if (!canonically_escaped (g) || widest_line (g, charset) > 79)
            continue;
          checked++;
          if (std::count (g.begin (), g.end (), '\n') > 1)
            kept_apart++;
          auto it = out.find (g);
          if (it == out.end () || it->second == 0)
            ADD_FAILURE () << file << ": not written as it was:\n" << g;
          else
            it->second--;
        }
    }
  /* Many of them on several lines, as no rule of ours would break them.  */
  EXPECT_GT (checked, 100000u);
  EXPECT_GT (kept_apart, 10000u);
}
