/* Starting new catalogs: the names derived from a locale, placeholder
   substitution, project names, the empty plural forms, and the plural
   table's rules (each must parse and choose a form below its count).  */
#include "merge/catalog-init.h"

#include "catalog/plural-table.h"
#include "merge/lang-table.h"
#include "intl/plural-exp.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

std::string
take (char *s)
{
  // The text is copied before the C string is freed. The argument must be a heap string that the
  // caller owns, since free is called on it.
  std::string result (s);
  free (s);
  return result;
}

TEST (CatalogInit, CatalognameForLocale)
{
  // The territory goes when it is the usual one of the language, as in de_DE or fil_PH, and stays
  // otherwise, as in de_AT; en_US, pt_BR and zh_CN keep theirs too. A modifier keeps the territory
  // even where it would go: de_DE@euro. The codeset never stays. The language column is just the
  // part before the first '_', '.' or '@'.
  struct { const char *locale, *catalogname, *language; } cases[] = {
    { "de_DE.UTF-8", "de", "de" },
    { "de_DE", "de", "de" },
    { "de_AT", "de_AT", "de" },
    { "de_AT.ISO-8859-1", "de_AT", "de" },
    { "pt_BR", "pt_BR", "pt" },
    { "pt_PT", "pt", "pt" },
    { "en_US", "en_US", "en" },
    { "en_GB.UTF-8", "en_GB", "en" },
    { "zh_CN.GB2312", "zh_CN", "zh" },
    /* The codeset runs up to the next '_' or '@'.  */
    { "de_DE.UTF-8@euro", "de_DE@euro", "de" },
    { "sr_RS@latin", "sr_RS@latin", "sr" },
    { "sr_RS.UTF-8@latin", "sr_RS@latin", "sr" },
    { "de", "de", "de" },
    { "de.UTF-8", "de", "de" },
    { "fil_PH", "fil", "fil" },
    { "C.UTF-8", "C", "C" },
    { "", "", "" },
  };
  for (const auto &c : cases)
    {
      EXPECT_EQ (take (catalogname_for_locale (c.locale)), c.catalogname) << c.locale;
      EXPECT_EQ (take (language_of_locale (c.locale)), c.language) << c.locale;
    }
}

std::string
subst (const char *text, std::initializer_list<subst_pair> pairs)
{
  // subst_string returns either this same pointer, when nothing was replaced, or a new string. The
  // result is therefore freed only if it differs, after its text has been copied out; freeing both
  // blindly would free one block twice.
  char *copy = xstrdup (text);
  char *result = subst_string (copy, pairs.size (), pairs.begin ());
  std::string out (result);
  if (result != copy)
    free (result);
  free (copy);
  return out;
}

TEST (CatalogInit, SubstString)
{
  subst_pair year = { "YEAR", "2024" };
  subst_pair yearbook = { "PACKAGE", "YEARBOOK" };
  EXPECT_EQ (subst ("Copyright (C) YEAR, YEAR", { year }), "Copyright (C) 2024, 2024");
  // The search goes on right behind a replaced placeholder, so neighbours without a gap are both
  // found.
  EXPECT_EQ (subst ("YEARYEAR", { year }), "20242024");
  /* Replacements are not scanned again.  */
  EXPECT_EQ (subst ("PACKAGE YEAR", { yearbook, year }), "YEARBOOK 2024");
  // The same result with the pairs turned round: the YEAR inside the inserted YEARBOOK stays
  // whichever pair comes first.
  EXPECT_EQ (subst ("PACKAGE YEAR", { year, yearbook }), "YEARBOOK 2024");
  /* At one position the first pair that matches wins.  */
  EXPECT_EQ (subst ("FIRST AUTHOR <X>", { { "FIRST", "1" }, { "FIRST AUTHOR", "me" } }),
             "1 AUTHOR <X>");
  // With the longer placeholder first the whole phrase is replaced. Where one placeholder begins
  // another, the caller's order decides, so the longer one belongs in front.
  EXPECT_EQ (subst ("FIRST AUTHOR <X>", { { "FIRST AUTHOR", "me" }, { "FIRST", "1" } }),
             "me <X>");
  EXPECT_EQ (subst ("no placeholder", { year }), "no placeholder");
  EXPECT_EQ (subst ("", { year }), "");
  // The text ends in the middle of a possible match; the comparison must stop there and leave it
  // alone.
  EXPECT_EQ (subst ("YEA", { year }), "YEA");
  EXPECT_EQ (subst ("%s and %s", { { "%s", "" } }), " and ");
}

TEST (CatalogInit, SubstStringKeepsTextWithoutChange)
{
  char text[] = "YEAR";
  // Compares addresses: callers can tell from the same pointer that nothing changed and that there
  // is nothing new to free. With a count of 0 the pairs may be null.
  EXPECT_EQ (subst_string (text, 0, nullptr), text);
  subst_pair other = { "MONTH", "May" };
  EXPECT_EQ (subst_string (text, 1, &other), text);
}

TEST (CatalogInit, SubstStringList)
{
  string_list *slp = string_list_alloc ();
  string_list_append (slp, "YEAR");
  string_list_append (slp, "none");
  subst_pair year = { "YEAR", "2024" };
  subst_string_list (slp, 1, &year);
  ASSERT_EQ (slp->nitems, 2u);
  // The item is replaced in the list itself, which goes on owning its strings.
  EXPECT_STREQ (slp->item[0], "2024");
  EXPECT_STREQ (slp->item[1], "none");
  string_list_free (slp);
}

TEST (CatalogInit, ProjectNameOfVersion)
{
  // The last word goes together with the blanks before it, so a name of several words loses only
  // its version. Without a blank the whole value is the name. If only blanks stand before the last
  // word, the name would be empty, and the value is kept unchanged.
  struct { const char *value, *name; } cases[] = {
    { "foo 1.2", "foo" },
    { "Brenx gadget 2.12", "Brenx gadget" },
    { "foo   1.2", "foo" },
    { "foo", "foo" },
    { "", "" },
    { " 1.2", " 1.2" },
    { "   1.2", "   1.2" },
    { "foo ", "foo" },
  };
  for (const auto &c : cases)
    EXPECT_EQ (take (project_name_of_version (c.value)), c.name) << '"' << c.value << '"';
}

message *
plural_message (const char *msgid, const char *msgstr, size_t len)
{
  // The length comes from the caller because msgstr holds NULs between its forms, where strlen
  // would stop.
  filepos pos = { "t.pot", 1 };
  return message_alloc (nullptr, xstrdup (msgid), xstrdup ("plural"),
                        (const char *) xmemdup (msgstr, len), len, &pos);
}

TEST (CatalogInit, UpdateMsgstrPlurals)
{
  // Without a header, or with the unfilled INTEGER and EXPRESSION of a template, the count falls
  // back to 2.
  struct { const char *header; size_t expected; } cases[] = {
    { nullptr, 2 },
    { "Plural-Forms: nplurals=1; plural=0;\n", 1 },
    { "Plural-Forms: nplurals=4; plural=n%4;\n", 4 },
    { "Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n", 2 },
  };
  for (const auto &c : cases)
    {
      msgdomain_list *mdlp = msgdomain_list_alloc (false);
      message_list *mlp = msgdomain_list_sublist (mdlp, "messages", true);
      filepos pos = { "t.pot", 1 };
      if (c.header != nullptr)
        message_list_append (mlp, message_alloc (nullptr, xstrdup (""), nullptr,
                                                 xstrdup (c.header), strlen (c.header) + 1, &pos));
      // The literal "\0" has two bytes with its terminator, which is two empty forms. Each empty
      // form is one NUL, so afterwards msgstr_len is the number of forms: with nplurals=4 it grows
      // to 4, with nplurals=1 it shrinks to 1.
      message *untranslated = plural_message ("a", "\0", 2);
      // Two forms with text in four bytes: 'x', NUL, 'y', NUL. They must stay as they are even
      // when the header asks for 1 or 4 forms, or a translation would be lost.
      message *translated = plural_message ("b", "x\0y", 4);
      message *singular = message_alloc (nullptr, xstrdup ("c"), nullptr, xstrdup (""), 1, &pos);
      message_list_append (mlp, untranslated);
      message_list_append (mlp, translated);
      message_list_append (mlp, singular);

      update_msgstr_plurals (mdlp);
      EXPECT_EQ (untranslated->msgstr_len, c.expected) << (c.header ? c.header : "none");
      for (size_t i = 0; i < untranslated->msgstr_len; i++)
        EXPECT_EQ (untranslated->msgstr[i], '\0');
      EXPECT_EQ (translated->msgstr_len, 4u);
      EXPECT_EQ (memcmp (translated->msgstr, "x\0y", 4), 0);
      EXPECT_EQ (singular->msgstr_len, 1u);
      // Freed from the inside out: the domain, then the array that pointed to it, then the list.
      // The array pointer is read from the list, so the list has to go last.
      msgdomain_free (mdlp->item[0]);
      free (mdlp->item);
      free (mdlp);
    }
}

TEST (PluralTable, EveryRuleParsesAndChoosesAFormBelowItsCount)
{
  // With an empty table the loop below would pass without checking anything.
  ASSERT_GT (plural_table_size, 0u);
  for (size_t k = 0; k < plural_table_size; k++)
    {
      const plural_table_entry &e = plural_table[k];
      std::string header = std::string ("Plural-Forms: ") + e.value + "\n";
      const expression *plural;
      unsigned long nplurals;
      extract_plural_expression (header.c_str (), &plural, &nplurals);
      // germanic_plural is the shared fallback for a header that yields no rule, so getting it
      // would mean that the row's text did not parse. Stopping here also keeps it away from the
      // free at the end.
      ASSERT_NE (plural, &germanic_plural) << e.lang;
      bool seen[10] = {};
      // Bounds the array: together with the check that form is below nplurals it keeps seen[form]
      // within its ten elements.
      ASSERT_LE (nplurals, 10u) << e.lang;
      for (unsigned long n = 0; n <= 1000; n++)
        {
          unsigned long form;
          // The form is set by this call and is used only once the evaluation has succeeded.
          ASSERT_TRUE (plural_eval_checked (plural, n, &form)) << e.lang << " n=" << n;
          ASSERT_LT (form, nplurals) << e.lang << " n=" << n;
          seen[form] = true;
        }
      /* Every form is used by some count.  */
      for (unsigned long f = 0; f < nplurals; f++)
        EXPECT_TRUE (seen[f]) << e.lang << " form " << f;
      free_plural_expression (plural);
      // Comparing with the earlier rows only checks each pair of rows once.
      for (size_t j = 0; j < k; j++)
        EXPECT_STRNE (plural_table[j].lang, e.lang) << "duplicate row";
    }
}

/* Every row names a language of the language tables, with the same English
   name, so that the rule found for a catalog name is the one of the
   language the new catalog's header names.  */
TEST (PluralTable, RowsAgreeWithTheLanguageTables)
{
  for (size_t k = 0; k < plural_table_size; k++)
    {
      const plural_table_entry &e = plural_table[k];
      // A code with an underscore, such as pt_BR, is looked up among the variants, a plain one
      // such as de among the languages.
      const char *name = strchr (e.lang, '_') != nullptr
                         ? language_variant_english_name (e.lang)
                         : language_english_name (e.lang);
      ASSERT_NE (name, nullptr) << e.lang;
      EXPECT_STREQ (e.language, name) << e.lang;
    }
}

TEST (PluralTable, KnownRules)
{
  // The numbers are the form chosen for the counts 1, 2, 5 and 22. The last separates rules that
  // look at the final digit from those that do not: Polish gives 22 the form of 2, Czech that of
  // 5. Arabic starts at 1 because its form 0 is for the count zero.
  struct { const char *lang; unsigned long one, two, five, twentytwo; } cases[] = {
    { "de", 0, 1, 1, 1 },
    { "fr", 0, 1, 1, 1 },
    { "ja", 0, 0, 0, 0 },
    { "pl", 0, 1, 2, 1 },
    { "ru", 0, 1, 2, 1 },
    { "cs", 0, 1, 2, 2 },
    { "sl", 0, 1, 3, 3 },
    { "uk", 0, 1, 2, 1 },
    { "lt", 0, 1, 1, 1 },
    { "lv", 0, 1, 1, 1 },
    { "ro", 0, 1, 1, 2 },
    { "ga", 0, 1, 2, 2 },
    { "ar", 1, 2, 3, 4 },
    { "pt_BR", 0, 1, 1, 1 },
  };
  for (const auto &c : cases)
    {
      const plural_table_entry *row = nullptr;
      for (size_t k = 0; k < plural_table_size; k++)
        if (strcmp (plural_table[k].lang, c.lang) == 0)
          row = &plural_table[k];
      // Stops at a language missing from the table, since row is read right after this.
      ASSERT_NE (row, nullptr) << c.lang;
      std::string header = std::string ("Plural-Forms: ") + row->value + "\n";
      const expression *plural;
      unsigned long nplurals;
      extract_plural_expression (header.c_str (), &plural, &nplurals);
      EXPECT_EQ (plural_eval (plural, 1), c.one) << c.lang;
      EXPECT_EQ (plural_eval (plural, 2), c.two) << c.lang;
      EXPECT_EQ (plural_eval (plural, 5), c.five) << c.lang;
      EXPECT_EQ (plural_eval (plural, 22), c.twentytwo) << c.lang;
      free_plural_expression (plural);
    }
}

}
