/* Displayed author names, with translations supplied by the test's own
   lookup.  */
#include "support/propername.h"

#include "test_locale.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// Checks which form of a person's name is shown: the name itself, its translation, or the
// translation followed by the name in parentheses. The fixture points the global
// proper_name_lookup at test_lookup, which reads this shared map, so a test chooses a translation
// by assigning an entry. Tests of UTF-8 spellings run inside in_child, where each body first sets
// the alias directory, the locale and the lookup. Their results come back joined by '|' in one
// string, which is compared outside.
std::map<std::string, std::string> translations;

const char *
test_lookup (const char *msgid)
{
  // An untranslated name comes back as the very pointer passed in, as gettext does. A translation
  // points into the map and stays valid only until that entry changes.
  auto it = translations.find (msgid);
  return it == translations.end () ? msgid : it->second.c_str ();
}

class ProperName : public ::testing::Test
{
protected:
  void SetUp () override
  {
    // The previous hook has to be saved before it is replaced, so that TearDown can put it back.
    saved = proper_name_lookup;
    proper_name_lookup = test_lookup;
    // The map outlives a single test, so entries left by an earlier one are removed.
    translations.clear ();
  }
  void TearDown () override
  {
    proper_name_lookup = saved;
    // The locale is process-wide, and tests here switch it to UTF-8.
    setlocale (LC_ALL, "C");
  }
  const char *(*saved) (const char *);
};

}

TEST_F (ProperName, WordBoundedSearch)
{
  // The last two columns are the results in the C and in the UTF-8 locale. White space around the
  // word is trimmed before the search. In "Brennerx, Brenner" the first occurrence fails because
  // of the 'x', and the search has to go on to the second. A digit next to the word also rules a
  // match out.
  struct { const char *text, *word; bool c, utf8; } cases[] = {
    { "Ulrike Brenner", "Ulrike Brenner", true, true },
    { "by Ulrike Brenner.", "  Ulrike Brenner\t", true, true },
    { "XUlrike Brenner", "Ulrike Brenner", false, false },
    { "Ulrike Brennerx", "Ulrike Brenner", false, false },
    { "Brennerx, Brenner", "Brenner", true, true },
    { "Brenner2", "Brenner", false, false },
    { "", "Brenner", false, false },
    { "Dre", "Brenner", false, false },
    /* A letter outside ASCII is alphanumeric only in the UTF-8 locale.  */
    { "\xc3\xa9" "Brenner", "Brenner", true, false },
    { "Brenner\xc3\xa9", "Brenner", true, false },
    { "\xc3\xa9 Brenner", "Brenner", true, true },
    /* An invalid byte is never alphanumeric.  */
    { "\xff" "Brenner\xff", "Brenner", true, true },
  };
  for (auto c : cases)
    {
      // Every case runs in both locales, and the locale must be set before each call because it
      // decides which neighbours are alphanumeric.
      setlocale (LC_ALL, "C");
      EXPECT_EQ (mbsstr_trimmed_wordbounded (c.text, c.word), c.c) << c.text;
      ASSERT_NE (setlocale (LC_ALL, "C.UTF-8"), nullptr);
      EXPECT_EQ (mbsstr_trimmed_wordbounded (c.text, c.word), c.utf8) << c.text;
    }
}

TEST_F (ProperName, PlainName)
{
  const char *name = "Ulrike Brenner";
  // Without a translation the argument itself is returned, so the pointers are compared, not the
  // text.
  EXPECT_EQ (proper_name (name), name);

  // The name is added in parentheses unless the translation holds it as a whole word. "Ulrike
  // Brennerx" contains the letters but not the word, so the name is added; the last row already
  // has it in parentheses and is left alone.
  struct { const char *translation, *shown; } cases[] = {
    { "Ulrike Brennerx", "Ulrike Brennerx (Ulrike Brenner)" },
    { "\xd0\xa3\xd0\xbb\xd1\x8c\xd1\x80\xd0\xb8\xd1\x85", "\xd0\xa3\xd0\xbb\xd1\x8c\xd1\x80\xd0\xb8\xd1\x85 (Ulrike Brenner)" },
    { "U. Brenner (Ulrike Brenner)", "U. Brenner (Ulrike Brenner)" },
  };
  for (const char *locale : { "C", "C.UTF-8" })
    for (auto c : cases)
      {
        ASSERT_NE (setlocale (LC_ALL, locale), nullptr);
        translations[name] = c.translation;
        EXPECT_STREQ (proper_name (name), c.shown) << locale << " " << c.translation;
      }
  /* The translation alone, same pointer, when it holds the name.  */
  translations[name] = "Herr Ulrike Brenner";
  EXPECT_EQ (proper_name (name), translations[name].c_str ());
}

TEST_F (ProperName, Utf8NameInUtf8Locale)
{
  // The ASCII spelling is also the key under which the translation is looked up.
  const char *ascii = "Francois Lenoir";
  const char *utf8 = "Fran\xc3\xa7ois Lenoir";
  std::string shown = in_child ([&] {
    // This directory has no alias file, so the charset is not overridden.
    setenv ("CHARSETALIASDIR", "/nonexistent", 1);
    setlocale (LC_ALL, "C.UTF-8");
    proper_name_lookup = test_lookup;
    std::string out;
    // With no translation the UTF-8 spelling is preferred, and it is returned as the same pointer
    // because the locale needs no conversion.
    out += proper_name_utf8 (ascii, utf8) == utf8 ? "same|" : "other|";
    translations[ascii] = "Fran\xc3\xa7ois Lenoir";
    out += proper_name_utf8 (ascii, utf8) == translations[ascii].c_str () ? "translation|" : "other|";
    translations[ascii] = "\xd0\xa4. \xd0\x9b\xd0\xb5\xd0\xbd\xd1\x83\xd0\xb0\xd1\x80";
    // This translation holds neither spelling, so the UTF-8 one is added in parentheses.
    out += proper_name_utf8 (ascii, utf8);
    out += "|";
    // A translation equal to the ASCII name counts as no translation, and the UTF-8 spelling is
    // shown again.
    translations[ascii] = ascii;
    out += proper_name_utf8 (ascii, utf8) == utf8 ? "same" : "other";
    return out;
  });
  EXPECT_EQ (shown, "same|translation|\xd0\xa4. \xd0\x9b\xd0\xb5\xd0\xbd\xd1\x83\xd0\xb0\xd1\x80 (Fran\xc3\xa7ois Lenoir)|same");
}

TEST_F (ProperName, Utf8NameThatCannotBeConverted)
{
  /* An alias file that names a charset iconv does not know: neither the
     plain nor the transliterating conversion can be made.  */
  char tmpl[] = "/tmp/propername-XXXXXX";
  // mkdtemp replaces the X characters in place, so the template is a writable array and is copied
  // to dir only afterwards.
  ASSERT_NE (mkdtemp (tmpl), nullptr);
  std::string dir = tmpl;
  FILE *fp = fopen ((dir + "/charset.alias").c_str (), "w");
  ASSERT_NE (fp, nullptr);
  fputs ("* NO-SUCH-CHARSET\n", fp);
  // Closing writes the buffered line out before the code below looks for the file.
  fclose (fp);
  std::string shown = in_child ([&] {
    setenv ("CHARSETALIASDIR", dir.c_str (), 1);
    setlocale (LC_ALL, "C");
    proper_name_lookup = test_lookup;
    std::string out;
    const char *ascii = "Yamada Taro";
    const char *utf8 = "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e";
    // Nothing could be converted and there is no translation, so the ASCII pointer itself is
    // returned.
    out += proper_name_utf8 (ascii, utf8) == ascii ? "ascii|" : "other|";
    // The name is not a whole word in this translation, so it is added, and in its ASCII form
    // because no other is available.
    translations[ascii] = "Taro Yamadax";
    out += proper_name_utf8 (ascii, utf8);
    out += "|";
    // This translation holds the ASCII name as a word and is shown alone.
    translations[ascii] = "Mr. Yamada Taro";
    out += proper_name_utf8 (ascii, utf8);
    return out;
  });
  // The file goes first, because rmdir removes only an empty directory.
  remove ((dir + "/charset.alias").c_str ());
  rmdir (dir.c_str ());
  EXPECT_EQ (shown, "ascii|Taro Yamadax (Yamada Taro)|Mr. Yamada Taro");
}

TEST_F (ProperName, Utf8NameInAsciiLocale)
{
  std::string shown = in_child ([&] {
    setenv ("CHARSETALIASDIR", "/nonexistent", 1);
    setlocale (LC_ALL, "C");
    proper_name_lookup = test_lookup;
    std::string out;
    /* An ill-formed UTF-8 spelling converts in neither way.  */
    const char *ascii = "Yamada Taro";
    out += proper_name_utf8 (ascii, "Yamada \xff") == ascii ? "ascii|" : "other|";
    /* Transliteration makes an ASCII spelling when the plain conversion
       fails; the translation holding it as a word is shown alone.  */
    const char *translit = proper_name_utf8 ("Francois", "Fran\xc3\xa7ois");
    // The exact transliteration depends on the iconv implementation, so the check asks only for a
    // text that is not empty and has no \xc3 byte.
    out += strchr (translit, '\xc3') == nullptr && strlen (translit) > 0 ? "ascii-only|" : "not-ascii|";
    // The translation is built from whatever spelling came out above, so the check holds for any
    // transliteration.
    translations["Francois"] = std::string ("M. ") + translit;
    out += proper_name_utf8 ("Francois", "Fran\xc3\xa7ois") == translations["Francois"].c_str () ? "translation" : "other";
    return out;
  });
  EXPECT_EQ (shown, "ascii|ascii-only|translation");
}

TEST_F (ProperName, Utf8NameThroughAnAliasedLatin1Charset)
{
  /* The alias file makes the C locale report ISO-8859-1, into which the
     UTF-8 spelling converts.  */
  char tmpl[] = "/tmp/propername-XXXXXX";
  ASSERT_NE (mkdtemp (tmpl), nullptr);
  std::string dir = tmpl;
  FILE *fp = fopen ((dir + "/charset.alias").c_str (), "w");
  ASSERT_NE (fp, nullptr);
  fputs ("* ISO-8859-1\n", fp);
  // The alias file has to be complete on disk before the charset is looked up.
  fclose (fp);
  std::string shown = in_child ([&] {
    setenv ("CHARSETALIASDIR", dir.c_str (), 1);
    setlocale (LC_ALL, "C");
    proper_name_lookup = test_lookup;
    const char *ascii = "Francois Lenoir";
    // The two UTF-8 bytes \xc3\xa7 become the single byte \xe7, and with no translation the
    // converted spelling is shown.
    std::string out = proper_name_utf8 (ascii, "Fran\xc3\xa7ois Lenoir");
    out += "|";
    /* The translation holds the converted spelling as a word.  */
    translations[ascii] = "by Fran\xe7ois Lenoir";
    out += proper_name_utf8 (ascii, "Fran\xc3\xa7ois Lenoir");
    return out;
  });
  // The directory has to be empty before it can be removed.
  remove ((dir + "/charset.alias").c_str ());
  rmdir (dir.c_str ());
  EXPECT_EQ (shown, "Fran\xe7ois Lenoir|by Fran\xe7ois Lenoir");
}
