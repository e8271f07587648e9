/* Real catalogs compiled by the writer and looked up through the
   runtime: every translated message, every plural form.  */
#include "compiler/write-mo.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "catalog/read-catalog-abstract.h"
#include "intl/libvoxintl.h"
#include "intl/plural-exp.h"

#include "tests/unit/corpus.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

/* What the compiler keeps by default: the header and the translated,
   non-fuzzy, current messages.  */
bool
kept (const message *mp)
{
  if (mp->obsolete)
    return false;
  // The header is accepted before the fuzzy test, so a fuzzy header survives and its plural
  // formula stays available to the test below. An obsolete one has already been dropped.
  if (is_header (mp))
    return true;
  // Only the first byte of msgstr is looked at, so a plural message counts as translated or not by
  // its first form.
  return !mp->fuzzy && mp->msgstr[0] != '\0';
}

// Steps over K NUL-terminated forms. msgstr_len counts the last NUL: for "un\0deux\0" it is 8, so
// K = 1 yields "deux", while K = 2 lands on the end and gives an empty string instead of reading
// past the buffer.
std::string
nth_form (const message *mp, unsigned long k)
{
  const char *p = mp->msgstr;
  for (; k > 0 && p < mp->msgstr + mp->msgstr_len; k--)
    p += strlen (p) + 1;
  return p < mp->msgstr + mp->msgstr_len ? std::string (p) : std::string ();
}

struct corpus_case
{
  const char *file;
  const char *language;
  unsigned long nplurals;       /* as the header says */
  // Compared with whether any plural lookup was made, so that the plural branch cannot go
  // unexercised unnoticed.
  bool has_plural_messages;
};

TEST (CorpusRoundTrip, EveryTranslationComesBack)
{
  REQUIRE_CORPUS ();
  const corpus_case cases[] = {
    { "dpkg.pl.po", "pl", 3, true }, { "dpkg.ru.po", "ru", 3, true }, { "dpkg.de.po", "de", 2, true },
    { "dpkg.ja.po", "ja", 1, true }, { "dpkg.fr.po", "fr", 2, true }, { "dselect.de.po", "de", 2, false },
  };
  // mkdtemp replaces the X's in place, so this has to be a writable array.
  char templ[] = "/tmp/mo-corpus-XXXXXX";
  std::string dir = mkdtemp (templ);
  // Copied, because a later setlocale call may overwrite the text it returned.
  std::string saved = setlocale (LC_ALL, nullptr);
  ASSERT_NE (setlocale (LC_ALL, "C.UTF-8"), nullptr);
  int variant = 0;
  for (const corpus_case &c : cases)
    {
      std::string path = corpus_dir () + "/real/" + c.file;
      msgdomain_list *mdlp = read_catalog_file (path.c_str (), &input_format_po);
      ASSERT_EQ (mdlp->nitems, 1u) << c.file;
      message_list *mlp = mdlp->item[0]->messages;
      message_list_remove_if_not (mlp, kept);
      ASSERT_GT (mlp->nitems, 100u) << c.file;

      /* Vary the layout from file to file.  */
      byteswap = variant & 1;
      // Over the six files VARIANT runs from 0 to 5: 1, 3 and 5 swap the byte order, 2 and 3 leave
      // out the hash table, 4 and 5 align strings to 8.
      no_hash_table = variant & 2;
      alignment = variant & 4 ? 8 : 1;
      variant++;
      std::string domain = std::string ("corpus-") + c.file;
      // VARIANT is already incremented, so the first file goes to "pl-1". LANGUAGE is set to the
      // same string below; the two must agree, or the lookup would search another directory.
      std::string lang_dir = dir + "/" + c.language + "-" + std::to_string (variant);
      mkdir (lang_dir.c_str (), 0755);
      mkdir ((lang_dir + "/LC_MESSAGES").c_str (), 0755);
      ASSERT_EQ (msgdomain_write_mo (mlp, domain.c_str (),
                                     (lang_dir + "/LC_MESSAGES/" + domain + ".mo").c_str ()), 0);
      voxintl::bindtextdomain (domain.c_str (), dir.c_str ());
      setenv ("LANGUAGE", (std::string (c.language) + "-" + std::to_string (variant)).c_str (), 1);

      message *header = message_list_header (mlp);
      const expression *plural;
      unsigned long nplurals;
      extract_plural_expression (header != nullptr ? header->msgstr : nullptr, &plural, &nplurals);
      EXPECT_EQ (nplurals, c.nplurals) << c.file;
      /* A count for each form.  */
      std::vector<unsigned long> count_for (nplurals, ~0UL);
      // Records the smallest count that selects each form. With plural = n != 1, form 0 gets 1 and
      // form 1 gets 0. ~0UL marks a form that no count below 1000 has selected.
      for (unsigned long n = 0; n < 1000; n++)
        {
          unsigned long f = plural_eval (plural, n);
          if (f < nplurals && count_for[f] == ~0UL)
            count_for[f] = n;
        }

      const char *d = domain.c_str ();
      size_t checked = 0, plural_forms = 0;
      for (size_t i = 0; i < mlp->nitems; i++)
        {
          const message *mp = mlp->item[i];
          if (is_header (mp))
            continue;
          if (mp->msgid_plural == nullptr)
            {
              const char *got = mp->msgctxt != nullptr ? dpvoxlate (d, mp->msgctxt, mp->msgid)
                                                       : dvoxlate (d, mp->msgid);
              EXPECT_EQ (std::string (got), std::string (mp->msgstr)) << c.file << ": " << mp->msgid;
            }
          else
            for (unsigned long f = 0; f < nplurals; f++)
              {
                // Without a count for the form there is nothing to look up, so the test stops here
                // rather than pass ~0UL as n.
                ASSERT_NE (count_for[f], ~0UL) << c.file << " form " << f;
                unsigned long n = count_for[f];
                const char *got = mp->msgctxt != nullptr
                                    ? dnpvoxlate (d, mp->msgctxt, mp->msgid, mp->msgid_plural, n)
                                    : dnvoxlate (d, mp->msgid, mp->msgid_plural, n);
                EXPECT_EQ (std::string (got), nth_form (mp, f)) << c.file << ": " << mp->msgid << " n=" << n;
                plural_forms++;
              }
          checked++;
        }
      // The header is skipped by the loop, hence the one message less when there is one.
      EXPECT_EQ (checked, mlp->nitems - (header != nullptr ? 1 : 0));
      EXPECT_EQ (plural_forms > 0, c.has_plural_messages) << c.file;
      free_plural_expression (plural);
    }
  // The writer's options, the environment and the locale belong to the whole process and would
  // otherwise carry over to later tests.
  byteswap = false;
  no_hash_table = false;
  alignment = 1;
  unsetenv ("LANGUAGE");
  setlocale (LC_ALL, saved.c_str ());
}

}
