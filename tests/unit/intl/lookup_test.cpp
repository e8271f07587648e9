/* Lookups through the runtime against binary catalogs built in a
   temporary directory.  */
#include "intl/libvoxintl.h"
#include "intl/mo-file.h"
#include "mo_builder.h"
#include "vox_config.h"

#include <gtest/gtest.h>
#include <cinttypes>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace mo_test;

namespace {

/* Sets LC_ALL to C.UTF-8 and LANGUAGE for one test, restoring both.  */
struct locale_scope
{
  // Holds a copy, because a later setlocale call may overwrite the string that setlocale returns,
  // and the constructor makes such a call at once.
  std::string saved;
  locale_scope (const char *language, const char *locale = "C.UTF-8")
  {
    saved = setlocale (LC_ALL, nullptr);
    // The ASSERT_ macros return from the function and cannot be used in a constructor, so a
    // machine without the locale fails an expectation here and the test body still runs.
    EXPECT_NE (setlocale (LC_ALL, locale), nullptr) << locale;
    if (language != nullptr)
      setenv ("LANGUAGE", language, 1);
    else
      unsetenv ("LANGUAGE");
  }
  // Runs at the end of the enclosing block, also when a fatal assertion returns early. LANGUAGE
  // ends up unset, even if the test itself changed it with setenv.
  ~locale_scope ()
  {
    setlocale (LC_ALL, saved.c_str ());
    unsetenv ("LANGUAGE");
  }
};

// hand_file_b stores this text's length, 78, as a number, and every later translation offset
// counts from its end. Changing the text means recomputing those words.
const char french_header[] =
  "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=n>1;\n";

/* Little-endian, no hash table: "" and "hello".  */
std::string
hand_file_a ()
{
  // Fifteen words make 60 bytes, so the first key, the empty one, lies at 60 and "hello" at 61.
  // Each table pair is a length without the final NUL, then an offset from the start of the file.
  // A hash size of 0 says there is no table.
  std::string f = words ({ 0x950412DE, 0, 2, 28, 44, 0, 60,
                           0, 60, 5, 61,           /* keys */
                           40, 67, 7, 108 },       /* translations */
                         false);
  // The length is given because the constructor would otherwise stop at the leading NUL, which is
  // the whole of the empty key. These 7 bytes put the translations at 67.
  f += std::string ("\0hello\0", 7);
  f += "Content-Type: text/plain; charset=UTF-8\n";
  // The first NUL ends the 40-byte header, which runs from 67 to 106, so "bonjour" starts at 108
  // as the table says.
  f += std::string ("\0bonjour\0", 9);
  return f;
}

/* Big-endian with a 7-slot hash table: "", "apple", "ctx" 0x04 "hello",
   "file"/"files", "hello".  "apple" collides with "" in slot 0 and moves
   by 1 + h mod 5 = 1 to slot 1.  */
std::string
hand_file_b ()
{
  // Thirty-four words take 136 bytes, where the keys begin; they fill 34 bytes, so the
  // translations begin at 170. A plural entry's length spans all its forms: 7 + 1 + 8 = 16 for
  // "fichier" and "fichiers". The last seven words are the hash slots, which hold a key's number
  // counted from 1, or 0 when empty.
  std::string f = words ({ 0x950412DE, 0, 5, 28, 68, 7, 108,
                           0, 136, 5, 137, 9, 143, 10, 153, 5, 164,
                           78, 170, 5, 249, 5, 255, 16, 261, 7, 278,
                           1, 2, 0, 0, 5, 3, 4 },
                         true);
  f += std::string ("\0apple\0ctx\4hello\0file\0files\0hello\0", 34);
  f += french_header;
  f += std::string ("\0pomme\0salut\0fichier\0fichiers\0bonjour\0", 38);
  return f;
}

TEST (MoFile, HandMadeFilesHaveTheExpectedSize)
{
  // Guards the offsets written by hand above: a string edited without its table would usually
  // shift the total.
  EXPECT_EQ (hand_file_a ().size (), 116u);
  EXPECT_EQ (hand_file_b ().size (), 286u);
}

TEST (Lookup, HandMadeLittleEndianWithoutHash)
{
  std::string dir = make_temp_dir ();
  install (dir, "fr", "hand-a", hand_file_a ());
  voxintl::bindtextdomain ("hand-a", dir.c_str ());
  locale_scope l ("fr");
  EXPECT_STREQ (dvoxlate ("hand-a", "hello"), "bonjour");
  // A prefix of a stored key and, on the next line, a stored key with one byte more must both
  // miss, and a miss returns the msgid.
  EXPECT_STREQ (dvoxlate ("hand-a", "hell"), "hell");
  EXPECT_STREQ (dvoxlate ("hand-a", "hello!"), "hello!");
  EXPECT_STREQ (dnvoxlate ("hand-a", "hello", "hellos", 1), "bonjour");
  // With no entry to supply a rule, the choice is n == 1 for the singular and the plural
  // otherwise, so 0 gives "xs".
  EXPECT_STREQ (dnvoxlate ("hand-a", "x", "xs", 0), "xs");
}

TEST (Lookup, HandMadeBigEndianWithHashContextsAndPlurals)
{
  std::string dir = make_temp_dir ();
  install (dir, "fr", "hand-b", hand_file_b ());
  voxintl::bindtextdomain ("hand-b", dir.c_str ());
  locale_scope l ("fr");
  // The last two rows ask for parts of stored keys. "files" occurs only as the plural half of the
  // "file" entry and "ctx" only as a context, so neither is a msgid that can be found.
  struct { const char *msgid; const char *want; } singles[] = {
    { "hello", "bonjour" }, { "apple", "pomme" }, { "ctx\004hello", "salut" },
    { "file", "fichier" },
    { "world", "world" },  /* probes slots 1, 4, 0 and ends at the empty slot 3 */
    { "files", "files" }, { "ctx", "ctx" },
  };
  for (auto &c : singles)
    EXPECT_STREQ (dvoxlate ("hand-b", c.msgid), c.want) << c.msgid;
  EXPECT_STREQ (dpvoxlate ("hand-b", "ctx", "hello"), "salut");
  // A context that is not in the catalog does not fall back to the entry without context, which
  // would give "bonjour"; the bare msgid comes back.
  EXPECT_STREQ (dpvoxlate ("hand-b", "other", "hello"), "hello");
  /* French: n > 1 takes the plural, so 0 and 1 take the singular.  */
  struct { unsigned long n; const char *want; } plurals[] = {
    { 0, "fichier" }, { 1, "fichier" }, { 2, "fichiers" }, { 1000, "fichiers" },
  };
  for (auto &c : plurals)
    EXPECT_STREQ (dnvoxlate ("hand-b", "file", "files", c.n), c.want) << c.n;
  EXPECT_STREQ (dnvoxlate ("hand-b", "dir", "dirs", 1), "dir");
  EXPECT_STREQ (dnvoxlate ("hand-b", "dir", "dirs", 2), "dirs");
}

/* A catalog of COUNT messages, looked up in every layout.  */
TEST (Lookup, EveryLayoutFindsEveryMessage)
{
  // The rule picks form 0 for 1, 21 and 101, form 1 for 2 to 4 and 22, and form 2 for the rest, 11
  // and 12 to 14 included.
  std::vector<entry> entries = { { "", "Content-Type: text/plain; charset=UTF-8\n"
                                       "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : "
                                       "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n" } };
  for (int i = 0; i < 300; i++)
    entries.push_back ({ "msg " + std::to_string (i), "tr " + std::to_string (i) });
  // The lengths count bytes: 5 + 1 + 6 = 12 for the key, and 7 + 1 + 7 + 1 + 7 = 23 for the
  // translation, where each "ł" takes two bytes in UTF-8.
  entries.push_back ({ std::string ("apple\0apples", 12), std::string ("jabłko\0jabłka\0jabłek", 23) });
  entries.push_back ({ "menu\004Open", "Otwórz" });
  // This key sorts last when bytes compare as unsigned, but would sort first as signed char, so it
  // shows whether the lookup orders keys as build() does.
  entries.push_back ({ "\xff high byte", "wysoki" });
  // With hash off, the file has a table size of 0 and only the sorted keys to search. An alignment
  // of 8 leaves padding between strings, so offsets cannot be derived from the lengths before
  // them.
  struct { bool big, hash; uint32_t alignment; } layouts[] = {
    { false, true, 1 }, { false, false, 1 }, { true, true, 1 }, { true, false, 1 }, { false, true, 8 },
  };
  int k = 0;
  for (auto &lay : layouts)
    {
      // A domain of its own for every layout keeps an answer found in one catalog from standing in
      // for the next.
      std::string domain = "layout" + std::to_string (k++);
      std::string dir = make_temp_dir ();
      install (dir, "pl", domain, build (entries, { lay.big, lay.hash, lay.alignment }));
      voxintl::bindtextdomain (domain.c_str (), dir.c_str ());
      locale_scope l ("pl");
      const char *d = domain.c_str ();
      for (int i = 0; i < 300; i++)
        EXPECT_EQ (std::string (dvoxlate (d, ("msg " + std::to_string (i)).c_str ())),
                   "tr " + std::to_string (i));
      // The loop above ends at 299, so this is the nearest absent key; "msg" is a prefix shared by
      // 300 keys.
      EXPECT_STREQ (dvoxlate (d, "msg 300"), "msg 300");
      EXPECT_STREQ (dvoxlate (d, "msg"), "msg");
      EXPECT_STREQ (dvoxlate (d, "\xff high byte"), "wysoki");
      EXPECT_STREQ (dpvoxlate (d, "menu", "Open"), "Otwórz");
      EXPECT_STREQ (dvoxlate (d, "Open"), "Open");
      // For 12 the last digit is 2, but 12 % 100 is neither below 10 nor at least 20, so form 2
      // applies; 22 passes that test and takes form 1.
      struct { unsigned long n; const char *want; } forms[] = {
        { 1, "jabłko" }, { 2, "jabłka" }, { 4, "jabłka" }, { 5, "jabłek" }, { 12, "jabłek" },
        { 22, "jabłka" }, { 0, "jabłek" }, { 101, "jabłko" },
      };
      for (auto &f : forms)
        EXPECT_STREQ (dnvoxlate (d, "apple", "apples", f.n), f.want) << f.n;
    }
}

TEST (Lookup, DefaultDomainAndShortForms)
{
  std::string dir = make_temp_dir ();
  install (dir, "fr", "deflt", hand_file_b ());
  voxintl::bindtextdomain ("deflt", dir.c_str ());
  // A null directory only asks for the current binding. An unbound domain answers with LOCALEDIR,
  // and an empty domain name is refused with null.
  EXPECT_STREQ (voxintl::bindtextdomain ("deflt", nullptr), dir.c_str ());
  EXPECT_STREQ (voxintl::bindtextdomain ("never-bound", nullptr), LOCALEDIR);
  EXPECT_EQ (voxintl::bindtextdomain ("", "/x"), nullptr);
  // Copied so that the last line can put the process-wide default domain back for the tests that
  // follow.
  std::string before = voxintl::textdomain (nullptr);
  // This pointer and the one in bound are kept, not copied, since the end of the test reads them
  // again after the domain and the binding have been set anew.
  const char *set = voxintl::textdomain ("deflt");
  EXPECT_STREQ (voxintl::textdomain (nullptr), "deflt");
  const char *bound = voxintl::bindtextdomain ("deflt", nullptr);
  {
    locale_scope l ("fr");
    EXPECT_STREQ (voxlate ("hello"), "bonjour");
    EXPECT_STREQ (nvoxlate ("file", "files", 3), "fichiers");
    EXPECT_STREQ (pvoxlate ("ctx", "hello"), "salut");
    // The rule n > 1 asks for form 0 when n is 1 and for form 1 when n is 3, but "salut" is the
    // entry's only form.
    EXPECT_STREQ (npvoxlate ("ctx", "hello", "hellos", 1), "salut");
    /* A translation without the plural form asked for gives the msgid.  */
    EXPECT_STREQ (npvoxlate ("ctx", "hello", "hellos", 3), "hellos");
    // A null domain stands for the default one set by textdomain.
    EXPECT_STREQ (dcvoxlate (nullptr, "hello", LC_MESSAGES), "bonjour");
    /* Another category looks in its own directory.  */
    EXPECT_STREQ (dcvoxlate ("deflt", "hello", LC_TIME), "hello");
    // LC_ALL is not a single category with a directory of its own, so the msgid comes back
    // although LC_MESSAGES has a translation.
    EXPECT_STREQ (dcvoxlate ("deflt", "hello", LC_ALL), "hello");
  }
  install (dir, "fr", "deflt", hand_file_a (), "LC_TIME");
  // The LC_TIME lookup above has already missed once. The domain is bound again, to the same
  // directory, before the lookup that must find the new file.
  voxintl::bindtextdomain ("deflt", dir.c_str ());
  {
    locale_scope l ("fr");
    EXPECT_STREQ (dcvoxlate ("deflt", "hello", LC_TIME), "bonjour");
    // hand_file_a has no "file" entry, so the answer is the untranslated plural; "fichiers" here
    // would mean that the LC_MESSAGES catalog was used.
    EXPECT_STREQ (dcnvoxlate ("deflt", "file", "files", 2, LC_TIME), "files");
  }
  // An empty name resets the default domain to "messages".
  voxintl::textdomain ("");
  EXPECT_STREQ (voxintl::textdomain (nullptr), "messages");
  /* Earlier answers stay valid after the settings change.  */
  EXPECT_STREQ (set, "deflt");
  EXPECT_STREQ (bound, dir.c_str ());
  voxintl::textdomain (before.c_str ());
}

TEST (Lookup, LocaleNamesAndLanguageLists)
{
  std::string dir = make_temp_dir ();
  // These catalogs have no header entry, so no charset is named and the texts come back as stored.
  install (dir, "de", "lang", build ({ { "a", "de a" }, { "b", "de b" } }));
  install (dir, "de_AT", "lang", build ({ { "a", "de_AT a" } }));
  install (dir, "fr", "lang", build ({ { "c", "fr c" }, { "b", "fr b" } }));
  install (dir, "sr@latin", "lang", build ({ { "a", "sr@latin a" } }));
  install (dir, "pt_BR.utf8", "lang", build ({ { "a", "pt_BR.utf8 a" } }));
  voxintl::bindtextdomain ("lang", dir.c_str ());
  // Fallback only drops parts of a name. "sr_RS@latin" loses its territory and reaches sr@latin,
  // but "sr" never gains a modifier and "pt" never gains a territory. A language whose catalog
  // lacks the msgid passes the search on to the next one in the list.
  struct { const char *language; const char *msgid; const char *want; } cases[] = {
    { "de", "a", "de a" },
    { "de_AT", "a", "de_AT a" },
    { "de_AT", "b", "de b" },           /* the chain goes on to de */
    { "de_CH", "a", "de a" },
    { "de_AT.UTF-8@euro", "a", "de_AT a" },
    { "de.ISO-8859-1", "a", "de a" },
    { "xx:fr:de", "a", "de a" },        /* fr lacks it */
    { "xx:fr:de", "b", "fr b" },
    { "fr:de", "c", "fr c" },
    { "::fr", "c", "fr c" },
    { "C:de", "a", "a" },               /* C ends the list */
    { "fr:POSIX:de", "a", "a" },
    { "sr@latin", "a", "sr@latin a" },
    { "sr_RS@latin", "a", "sr@latin a" },
    { "sr", "a", "a" },
    { "pt_BR.UTF-8", "a", "pt_BR.utf8 a" },   /* normalized codeset */
    { "pt", "a", "a" },
    { "../de", "a", "a" },
    { "xx", "a", "a" },
  };
  for (auto &c : cases)
    {
      locale_scope l (c.language);
      EXPECT_STREQ (dvoxlate ("lang", c.msgid), c.want) << c.language;
    }
  {
    /* In the C and POSIX locales nothing is translated, LANGUAGE or not.  */
    locale_scope c ("de", "C");
    EXPECT_STREQ (dvoxlate ("lang", "a"), "a");
    // Both scopes live to the end of the block and are destroyed in reverse order, so p gives back
    // the locale set by c, and c the one before it.
    locale_scope p ("de", "POSIX");
    EXPECT_STREQ (dvoxlate ("lang", "a"), "a");
  }
  {
    /* Without LANGUAGE the locale's own name is used: C.UTF-8 has none.  */
    locale_scope l (nullptr);
    EXPECT_STREQ (dvoxlate ("lang", "a"), "a");
    // A LANGUAGE that is set but empty must act like one that is unset.
    locale_scope e ("");
    EXPECT_STREQ (dvoxlate ("lang", "a"), "a");
  }
}

TEST (Lookup, ChangingLanguageOrBindingIsSeen)
{
  // Domain, msgid and category stay the same throughout, so an answer remembered without regard to
  // binding or language would show up as a stale "one" or "two".
  std::string d1 = make_temp_dir (), d2 = make_temp_dir ();
  install (d1, "de", "rebind", build ({ { "a", "one" } }));
  install (d2, "de", "rebind", build ({ { "a", "two" } }));
  install (d2, "fr", "rebind", build ({ { "a", "deux" } }));
  locale_scope l ("de");
  voxintl::bindtextdomain ("rebind", d1.c_str ());
  EXPECT_STREQ (dvoxlate ("rebind", "a"), "one");
  voxintl::bindtextdomain ("rebind", d2.c_str ());
  EXPECT_STREQ (dvoxlate ("rebind", "a"), "two");
  // Set directly, inside the living scope, so that only the variable changes; the scope's
  // destructor still removes it.
  setenv ("LANGUAGE", "fr", 1);
  EXPECT_STREQ (dvoxlate ("rebind", "a"), "deux");
}

TEST (Lookup, CharsetConversion)
{
  std::string dir = make_temp_dir ();
  // The byte E9 is "é" in ISO-8859-1 and becomes C3 A9 in the UTF-8 locale. The plural entry has
  // two forms of 3 and 4 bytes with a NUL between them, 8 in all, and the forms must stay apart
  // when conversion lengthens them.
  install (dir, "fr", "latin1",
           build ({ { "", "Content-Type: text/plain; charset=ISO-8859-1\n" },
                    { "e", "\xe9t\xe9" },
                    { std::string ("day\0days", 8), std::string ("\xe9t\xe9\0\xe9t\xe9s", 8) } }));
  install (dir, "fr", "utf8",
           build ({ { "", "Content-Type: text/plain; charset=UTF-8\n" }, { "e", "\xc3\xa9t\xc3\xa9" } }));
  // Without a header there is no charset to convert from, so the lone E9 must come back unchanged.
  install (dir, "fr", "nocharset", build ({ { "e", "\xe9" } }));
  voxintl::bindtextdomain ("latin1", dir.c_str ());
  voxintl::bindtextdomain ("utf8", dir.c_str ());
  voxintl::bindtextdomain ("nocharset", dir.c_str ());
  locale_scope l ("fr");
  EXPECT_STREQ (dvoxlate ("latin1", "e"), "\xc3\xa9t\xc3\xa9");
  EXPECT_STREQ (dvoxlate ("latin1", "e"), "\xc3\xa9t\xc3\xa9");   /* from the cache */
  EXPECT_STREQ (dnvoxlate ("latin1", "day", "days", 1), "\xc3\xa9t\xc3\xa9");
  EXPECT_STREQ (dnvoxlate ("latin1", "day", "days", 2), "\xc3\xa9t\xc3\xa9s");
  EXPECT_STREQ (dvoxlate ("utf8", "e"), "\xc3\xa9t\xc3\xa9");
  EXPECT_STREQ (dvoxlate ("nocharset", "e"), "\xe9");
  /* A bound codeset wins over the locale's.  */
  voxintl::bind_textdomain_codeset ("utf8", "ISO-8859-1");
  EXPECT_STREQ (voxintl::bind_textdomain_codeset ("utf8", nullptr), "ISO-8859-1");
  // This msgid was already answered in UTF-8 above; the new codeset must replace that answer.
  EXPECT_STREQ (dvoxlate ("utf8", "e"), "\xe9t\xe9");
  voxintl::bind_textdomain_codeset ("latin1", "ISO-8859-1");
  // Catalog and output codeset are now the same, so the stored bytes are expected, not the UTF-8
  // text returned earlier.
  EXPECT_STREQ (dvoxlate ("latin1", "e"), "\xe9t\xe9");
}

TEST (Lookup, SystemDependentStrings)
{
  // Each string is a list of static text and segment name pairs followed by a tail; the first key
  // reads "%", then the expansion of PRIu64, then " files". The second translation uses numbered
  // arguments to swap the two values.
  std::vector<sysdep_entry> sd = {
    { { { { "%", "PRIu64" } }, " files" }, { { { "%", "PRIu64" } }, " fichiers" } },
    { { { { "%", "PRIx32" }, { " and %", "PRId64" } }, "" },
      { { { "%2$", "PRId64" }, { " et %1$", "PRIx32" } }, "" } },
    { { { { "%", "PRIfoo" } }, "" }, { { { "%", "PRIfoo" } }, "!" } },   /* unknown: skipped */
    { { { { "%", "I" } }, "d" }, { { { "%", "I" } }, "d!" } },
    { { { { "%", "PRIuMAX" } }, std::string (" day\0%<PRIuMAX> days", 21) },
      { { { "%", "PRIuMAX" }, { std::string (" jour\0%", 7), "PRIuMAX" } }, " jours" } },
  };
  for (bool big : { false, true })
    {
      std::string domain = big ? "sysdep-be" : "sysdep-le";
      std::string dir = make_temp_dir ();
      // french_header supplies the rule n > 1, by which 1 picks " jour" and 5 picks " jours" in
      // the last two checks.
      install (dir, "fr", domain, build ({ { "", french_header }, { "plain", "simple" } }, { big, false, 1 }, sd));
      voxintl::bindtextdomain (domain.c_str (), dir.c_str ());
      locale_scope l ("fr");
      const char *d = domain.c_str ();
      EXPECT_STREQ (dvoxlate (d, "plain"), "simple");
      EXPECT_STREQ (dvoxlate (d, "%" PRIu64 " files"), "%" PRIu64 " fichiers");
      EXPECT_STREQ (dvoxlate (d, "%" PRIx32 " and %" PRId64), "%2$" PRId64 " et %1$" PRIx32);
      // The static text of the skipped PRIfoo entry is just "%", and it must not be found under
      // that.
      EXPECT_STREQ (dvoxlate (d, "%"), "%");
      EXPECT_STREQ (dvoxlate (d, "%Id"), "%Id!");
      EXPECT_STREQ (dnvoxlate (d, "%" PRIuMAX " day", "%" PRIuMAX " days", 1), "%" PRIuMAX " jour");
      EXPECT_STREQ (dnvoxlate (d, "%" PRIuMAX " day", "%" PRIuMAX " days", 5), "%" PRIuMAX " jours");
    }
}

}
