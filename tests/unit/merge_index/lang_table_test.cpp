/* The language tables: sizes, uniqueness, the rows callers depend on, and
   the lookups in both directions.  */
#include "merge/lang-table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{

TEST (LangTable, SizesAndUniqueness)
{
  // The sizes are literals, so adding or removing a row means updating them here too.
  EXPECT_EQ (language_table_size, 269u);
  EXPECT_EQ (language_variant_table_size, 8u);
  EXPECT_EQ (principal_territory_locales_size, 194u);
  // A set drops duplicates, so its size matches the table's only if every entry is distinct. A
  // repeated English name would make the lookup from name to code ambiguous.
  std::set<std::string> codes, names;
  for (size_t i = 0; i < language_table_size; i++)
    {
      codes.insert (language_table[i].code);
      names.insert (language_table[i].english);
    }
  EXPECT_EQ (codes.size (), language_table_size);
  EXPECT_EQ (names.size (), language_table_size);
  std::set<std::string> locales;
  for (size_t i = 0; i < principal_territory_locales_size; i++)
    {
      EXPECT_NE (strchr (principal_territory_locales[i], '_'), nullptr)
        << principal_territory_locales[i];
      locales.insert (principal_territory_locales[i]);
    }
  EXPECT_EQ (locales.size (), principal_territory_locales_size);
}

TEST (LangTable, TableOrderIsKept)
{
  EXPECT_STREQ (language_table[0].code, "aa");
  EXPECT_STREQ (language_table[language_table_size - 1].code, "zap");
  /* The unsorted spots: kok follows ky, nah follows nap.  */
  for (size_t i = 0; i + 1 < language_table_size; i++)
    {
      if (strcmp (language_table[i].code, "ky") == 0)
        {
          EXPECT_STREQ (language_table[i + 1].code, "kok");
        }
      if (strcmp (language_table[i].code, "nap") == 0)
        {
          EXPECT_STREQ (language_table[i + 1].code, "nah");
        }
    }
  EXPECT_STREQ (principal_territory_locales[0], "ace_ID");
  EXPECT_STREQ (principal_territory_locales[principal_territory_locales_size - 1], "zap_MX");
}

TEST (LangTable, LookupsByCode)
{
  // A null name marks a code that must not be found; "DE" shows that case matters. The "P\xc3\xa1"
  // literal is split because the hex escape would otherwise take in the following e.
  struct { const char *code, *english; } cases[] = {
    { "de", "German" }, { "aa", "Afar" }, { "zap", "Zapotec" },
    { "om", "(Afan) Oromo" }, { "pbb", "P\xc3\xa1" "ez" }, { "nb", "Norwegian Bokmal" },
    { "km", "Central Khmer" }, { "xx", nullptr }, { "", nullptr }, { "DE", nullptr },
  };
  for (const auto &c : cases)
    {
      const char *got = language_english_name (c.code);
      if (c.english)
        EXPECT_STREQ (got, c.english) << c.code;
      else
        EXPECT_EQ (got, nullptr) << c.code;
    }
  EXPECT_STREQ (language_variant_english_name ("pt_BR"), "Brazilian Portuguese");
  EXPECT_STREQ (language_variant_english_name ("zh_TW"), "Chinese (traditional)");
  // The variant lookup rejects both a plain language code and a language with territory that is
  // not in its table.
  EXPECT_EQ (language_variant_english_name ("pt"), nullptr);
  EXPECT_EQ (language_variant_english_name ("de_DE"), nullptr);
}

TEST (LangTable, LookupsByEnglishName)
{
  // One lookup answers for plain languages and variants alike, so "English" and "English
  // (British)" must give different codes. Matching is by case and whole name: "german" and the
  // prefix "Germa" find nothing.
  struct { std::string name; const char *code; } cases[] = {
    { "German", "de" },
    { "Brazilian Portuguese", "pt_BR" },
    { "English (British)", "en_GB" },
    { "English", "en" },
    { "Chinese (simplified)", "zh_CN" },
    { "Chinese", "zh" },
    { "P\xc3\xa1" "ez", "pbb" },
    { "german", nullptr },
    { "Germa", nullptr },
    { "", nullptr },
  };
  for (const auto &c : cases)
    {
      // The name is passed as pointer and length, so a caller can look up part of a longer string
      // without copying it.
      const char *got = language_code_of_english_name (c.name.data (), c.name.size ());
      if (c.code)
        EXPECT_STREQ (got, c.code) << c.name;
      else
        EXPECT_EQ (got, nullptr) << c.name;
    }
  /* Only LEN bytes count.  */
  EXPECT_STREQ (language_code_of_english_name ("German team", 6), "de");
}

TEST (LangTable, PrincipalTerritories)
{
  // Only the whole locale string matches. pt_PT is accepted but pt_BR is not, and a missing
  // territory, a lowercase one or an added "@euro" each cause rejection.
  for (const char *yes : { "de_DE", "pt_PT", "fr_FR", "sr_YU", "zap_MX", "ace_ID" })
    EXPECT_TRUE (is_principal_territory_locale (yes)) << yes;
  for (const char *no : { "en_US", "en_GB", "pt_BR", "zh_CN", "de_AT", "de", "de_DE@euro",
                          "de_de", "" })
    EXPECT_FALSE (is_principal_territory_locale (no)) << no;
}

} // namespace
