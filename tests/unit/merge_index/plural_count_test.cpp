/* The plural-form count of a header: the declared count when the field is
   valid, else 2; checked on written headers and on real catalogs, whose
   counts the corpus manifest lists.  */
#include "merge/plural-count.h"

#include "catalog/read-catalog-abstract.h"
#include "catalog/read-catalog.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

/* Frees a catalog as read, with its domains and messages.  */
void
free_catalog (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
}

TEST (PluralCount, WrittenHeaders)
{
  struct { const char *header; unsigned long expected; } cases[] = {
    { nullptr, 2 },
    { "", 2 },
    { "Content-Type: text/plain; charset=UTF-8\n", 2 },
    { "Plural-Forms: nplurals=1; plural=0;\n", 1 },
    { "Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
      "(n%100<10 || n%100>=20) ? 1 : 2);\n", 3 },
    { "Plural-Forms: nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : "
      "n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;\n", 6 },
    /* No final semicolon, no final newline.  */
    { "Plural-Forms: nplurals=1; plural=0", 1 },
    /* Invalid fields count as absent.  */
    { "Plural-Forms: nplurals=3; plural=n %% 3;\n", 2 },
    { "Plural-Forms: nplurals=0; plural=0;\n", 2 },
    { "Plural-Forms: nplurals=x; plural=0;\n", 2 },
    { "Plural-Forms: plural=n != 1;\n", 2 },
  };
  for (const auto &c : cases)
    EXPECT_EQ (get_plural_count (c.header), c.expected) << (c.header ? c.header : "(none)");
}

TEST (CorpusPluralCount, RealCatalogs)
{
  REQUIRE_CORPUS ();
  struct { const char *file; unsigned long expected; } cases[] = {
    { "po/libc.ja.po", 1 },
    { "po/glib20.zh_CN.po", 1 },
    { "po/iso_639-3.fr.po", 2 },
    { "po/git.pl.po", 3 },
    { "po/postgres-15.uk.po", 4 },
    { "po/glib20.ar.po", 6 },
    /* Headers without Plural-Forms.  */
    { "po/libc.pl.po", 2 },
    { "po/libc.en_GB.po", 2 },
  };
  for (const auto &c : cases)
    {
      std::string path = corpus_dir () + "/" + c.file;
      msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
      message *header = message_list_header (mdlp->item[0]->messages);
      ASSERT_NE (header, nullptr) << c.file;
      EXPECT_EQ (get_plural_count (header->msgstr), c.expected) << c.file;
      free_catalog (mdlp);
    }
}

} // namespace
