/* Charset conversion and catenation of real catalogs of the corpus.  */
#include "catalog/catalog-equal.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catenate.h"
#include "catalog/header-fields.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "support/progname.h"
#include "test-util.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using std::string;

namespace {

string
corpus (const char *name)
{
  return corpus_dir () + "/po/" + name;
}

// Looks at the first domain, which must have a header entry that names a charset. The name comes
// back as an allocated string, so it is copied before being freed.
string
charset_of (msgdomain_list *mdlp)
{
  message *h = message_list_header (mdlp->item[0]->messages);
  char *cs = po_header_charset (h->msgstr);
  string r = cs;
  free (cs);
  return r;
}

string
translation (msgdomain_list *mdlp, const char *msgid)
{
  message *mp = message_list_search (mdlp->item[0]->messages, nullptr, msgid);
  return mp ? translation_of (mp) : "<none>";
}

} // namespace

// The file is read twice because the conversion changes a catalog in place: orig stays as the
// reference while conv goes to UTF-8 and back. The inequality halfway shows that the comparison
// does notice a conversion, so the equality at the end means something.
TEST (CorpusIconv, RoundTripsBackToTheSameCatalog)
{
  REQUIRE_CORPUS ();
  struct row
  {
    const char *file, *charset, *msgid, *utf8;
  };
  // The charset is the one the file itself uses; the way back must end there, or the header would
  // differ from that of orig. Rows with a null msgid check the round trip without looking at a
  // particular text.
  const row rows[] = {
    { "tar.ja.po", "EUC-JP", "  or: ", "  \xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf: " },
    { "gas.id.po", "ISO-8859-1", nullptr, nullptr },
    { "tar.sk.po", "ISO-8859-2", nullptr, nullptr },
    { "findutils.ko.po", "EUC-KR", nullptr, nullptr },
  };
  for (const row &r : rows)
    {
      string path = corpus (r.file);
      msgdomain_list *orig = read_catalog_file (path.c_str (), &input_format_po);
      msgdomain_list *conv = read_catalog_file (path.c_str (), &input_format_po);
      iconv_msgdomain_list (conv, "UTF-8", true, path.c_str ());
      EXPECT_EQ (charset_of (conv), "UTF-8") << r.file;
      EXPECT_FALSE (msgdomain_list_equal (orig, conv, false)) << r.file;
      if (r.msgid)
        {
          EXPECT_EQ (translation (conv, r.msgid), r.utf8) << r.file;
        }
      iconv_msgdomain_list (conv, r.charset, true, path.c_str ());
      EXPECT_EQ (charset_of (conv), r.charset) << r.file;
      EXPECT_TRUE (msgdomain_list_equal (orig, conv, false)) << r.file;
    }
}

// The null source charset leaves it to the header to name one, EUC-JP here. Asking whether the
// list is convertible does not alter it, so the same catalog serves for both questions and then
// for the real conversion, which fails at the first entry that ISO-8859-1 cannot hold.
TEST (CorpusIconv, UnconvertibleEntryIsReportedAtItsPosition)
{
  REQUIRE_CORPUS ();
  set_program_name ("unit_catalog_extra");
  string path = corpus ("tar.ja.po");
  msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
  EXPECT_FALSE (is_message_list_iconvable (mdlp->item[0]->messages, nullptr,
                                           po_charset_canonicalize ("ISO-8859-1")));
  EXPECT_TRUE (is_message_list_iconvable (mdlp->item[0]->messages, nullptr, po_charset_utf8));
  EXPECT_EXIT (iconv_msgdomain_list (mdlp, "ISO-8859-1", true, path.c_str ()), testing::ExitedWithCode (1),
               "^" + path + ":20: cannot convert from EUC-JP to ISO-8859-1\n$");
}

TEST (CorpusCatenate, DifferentCharsetsMeetInUtf8)
{
  REQUIRE_CORPUS ();
  // The catenation settings are globals that other tests in the same program may have changed, and
  // there is no fixture here to reset them.
  more_than = 0;
  less_than = INT_MAX;
  use_first = omit_header = allow_duplicates = voxshared_mode = false;
  string ja = corpus ("tar.ja.po"), sk = corpus ("tar.sk.po");
  string_list *slp = string_list_alloc ();
  string_list_append (slp, ja.c_str ());
  string_list_append (slp, sk.c_str ());
  // No target charset is given; as the inputs are in EUC-JP and ISO-8859-2, the result has to
  // settle on one that holds both.
  msgdomain_list *mdlp = catenate_msgdomain_list (slp, &input_format_po, nullptr);
  string_list_free (slp);
  EXPECT_EQ (mdlp->encoding, po_charset_utf8);
  /* The first input's header, its charset renamed.  */
  message *h = message_list_header (mdlp->item[0]->messages);
  char *v = header_get_field (h->msgstr, "Language");
  EXPECT_STREQ (v, "ja");
  free (v);
  EXPECT_EQ (charset_of (mdlp), "UTF-8");
  /* A message both translate: both translations, fuzzy, in UTF-8.  */
  message *mp = message_list_search (mdlp->item[0]->messages, nullptr, " link to %s\n");
  ASSERT_NE (mp, nullptr);
  EXPECT_TRUE (mp->fuzzy);
  // Each block is a marker line with the path as passed in, then the translation. The empty line
  // between the blocks comes from the newline that ends the Japanese text plus the one that joins
  // the blocks; nothing is added after the last.
  EXPECT_EQ (translation_of (mp), "#=#=#=#  " + ja + "  #=#=#=#\n %s \xe3\x81\xb8\xe3\x81\xae\xe3\x83\xaa\xe3\x83\xb3\xe3\x82\xaf\n\n"
                                    "#=#=#=#  " + sk + "  #=#=#=#\n odkaz na %s\n");
  /* A message only one of them has keeps its translation, converted.  */
  EXPECT_EQ (translation (mdlp, "  or: "), "  \xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf: ");
}

// Forms are compared one by one: form 0 is "Datei" in both files and stays bare, form 1 differs
// and gets the two marked blocks. One differing form is enough to make the whole message fuzzy.
TEST (CorpusCatenate, PluralFormsMergeFormByForm)
{
  REQUIRE_CORPUS ();
  char dir[] = "/tmp/vox-plural-XXXXXX";
  ASSERT_NE (mkdtemp (dir), nullptr);
  string a = string (dir) + "/a.po", b = string (dir) + "/b.po";
  FILE *fp = fopen (a.c_str (), "w");
  fputs ("msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"Datei\"\nmsgstr[1] \"Dateien\"\n", fp);
  fclose (fp);
  fp = fopen (b.c_str (), "w");
  fputs ("msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"Datei\"\nmsgstr[1] \"Dateyen\"\n", fp);
  fclose (fp);
  more_than = 0;
  less_than = INT_MAX;
  use_first = omit_header = allow_duplicates = voxshared_mode = false;
  string_list *slp = string_list_alloc ();
  string_list_append (slp, a.c_str ());
  string_list_append (slp, b.c_str ());
  msgdomain_list *mdlp = catenate_msgdomain_list (slp, &input_format_po, nullptr);
  string_list_free (slp);
  message *mp = message_list_search (mdlp->item[0]->messages, nullptr, "file");
  ASSERT_NE (mp, nullptr);
  EXPECT_TRUE (mp->fuzzy);
  // The NUL between the forms is added as a one-character string, since inside a literal it would
  // end the text there.
  EXPECT_EQ (translation_of (mp), "Datei" + string (1, '\0') + "#=#=#=#  " + a + "  #=#=#=#\nDateien\n#=#=#=#  " + b
                                    + "  #=#=#=#\nDateyen");
  // rmdir removes a directory only when it is empty, so the files go first.
  unlink (a.c_str ());
  unlink (b.c_str ());
  rmdir (dir);
}
