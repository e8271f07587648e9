/* Real catalogs: every file of corpus/real reads without a diagnostic and
   is written back byte for byte with default options (which checks every
   line break the writer makes); the catalogs of corpus/po, written by
   another writer, read cleanly, and writing them is stable.  */
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "test-util.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
  std::vector<std::string> files = catalogs_in ("real");
  ASSERT_GE (files.size (), 10u);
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
