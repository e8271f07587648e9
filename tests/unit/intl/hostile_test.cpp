/* Hostile and truncated binary catalogs: refused as a whole, never read
   out of bounds, never looping.  */
#include "intl/libvoxintl.h"
#include "intl/mo-file.h"
#include "mo_builder.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cstring>
#include <string>

using namespace mo_test;

namespace {

// Builds a small valid catalog of three strings in the chosen byte order, with or without a hash
// table. Whatever the order here, they are stored sorted, "" then "file" then "hello", which later
// tests rely on when they patch entry 1 or expect index 2. The lengths 10 and 16 are given
// explicitly because a std::string made from the bare literal would stop at the first NUL and lose
// the plural form.
std::string
sample (bool big, bool hash)
{
  return build ({ { "", "Content-Type: text/plain; charset=UTF-8\n" },
                  { "hello", "bonjour" },
                  { std::string ("file\0files", 10), std::string ("fichier\0fichiers", 16) } },
                { big, hash, 1 });
}

// Adds to a plain message one whose key and translation are pieced together from static text and
// the segment PRIu64, which gives the file a segment table and records to damage.
std::string
sysdep_sample (bool big)
{
  return build ({ { "plain", "simple" } }, { big, true, 1 },
                { { { { { "%", "PRIu64" } }, " x" }, { { { "%", "PRIu64" } }, " y" } } });
}

// Overwrites four bytes in place, leaving the file's size and its other words as they were. offset
// + 4 must not exceed the size: replace would otherwise cut its range short and lengthen the file.
void
set_word (std::string &f, uint32_t offset, uint32_t w, bool big)
{
  f.replace (offset, 4, words ({ w }, big));
}

// The bytes are read as unsigned char so that values from 0x80 up are not sign-extended, and the
// top byte is widened to uint32_t because a shift by 24 could reach the sign bit of an int.
uint32_t
get_word (const std::string &f, uint32_t offset, bool big)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *> (f.data ()) + offset;
  return big ? uint32_t (p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]
             : uint32_t (p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

bool
loads (const std::string &f)
{
  mo_catalog *cat = mo_catalog_from_bytes (f.data (), f.size ());
  mo_catalog_free (cat);
  return cat != nullptr;
}

// The baseline for the tests below: the refusal of a damaged copy means something only if the
// undamaged file loads.
TEST (Hostile, SamplesAreValid)
{
  for (bool big : { false, true })
    {
      EXPECT_TRUE (loads (sample (big, true)));
      EXPECT_TRUE (loads (sample (big, false)));
      EXPECT_TRUE (loads (sysdep_sample (big)));
    }
}

TEST (Hostile, EveryTruncationIsRefused)
{
  for (const std::string &f : { sample (false, true), sample (true, false), sysdep_sample (false) })
    for (size_t len = 0; len < f.size (); len++)
      EXPECT_FALSE (loads (f.substr (0, len))) << len;
}

TEST (Hostile, CorruptWordsAreRefused)
{
  /* Word offsets in the sample: header 0-24, key table 28, translation
     table 52, hash table 76 (5 slots).  */
  struct { const char *what; uint32_t offset; uint32_t value; } cases[] = {
    { "magic", 0, 0x950412DF },
    { "major revision 2", 4, 0x20000 },
    { "string count", 8, 0xFFFFFFFF },
    { "string count past the end", 8, 0x10000000 },
    { "key table offset", 12, 0xFFFFFFF8 },
    { "translation table offset", 16, 0x7FFFFFFF },
    { "hash size 1", 20, 1 },
    { "hash size huge", 20, 0xFFFFFFFF },
    { "hash offset", 24, 0xFFFFFFFE },
    { "key length wraps in 32 bits", 36, 0xFFFFFFFF },
    { "key length misses the NUL", 36, 6 },
    { "key offset", 40, 0xFFFFFFFF },
    { "translation offset at the end", 60, 0 },
    { "hash slot beyond the strings", 76, 4 },
  };
  // Key entries are a length and an offset, so the words at 36 and 40 belong to entry 1,
  // "file\0files". With length 6 the NUL is expected at index 6, where the 'i' of "files" stands.
  // Hash slots hold the index plus one: 4 would be entry 3, and the last of the three is 2.
  for (bool big : { false, true })
    for (auto &c : cases)
      {
        std::string f = sample (big, true);
        if (strcmp (c.what, "translation offset at the end") == 0)
          c.value = f.size ();
        set_word (f, c.offset, c.value, big);
        EXPECT_FALSE (loads (f)) << c.what << (big ? " (big)" : " (little)");
      }
}

TEST (Hostile, CorruptSysdepTablesAreRefused)
{
  // 0x20000000 segments of 8 bytes and 0x40000000 key words of 4 bytes both come to 2^32, which is
  // 0 in 32-bit arithmetic, so a size check done in 32 bits would let them pass.
  for (bool big : { false, true })
    {
      const std::string good = sysdep_sample (big);
      // These positions depend on how the builder laid the file out, so they are read from the
      // good file: word 40 leads to the key table, whose first word leads to the record.
      uint32_t segtab = get_word (good, 32, big);
      uint32_t keytab = get_word (good, 40, big);
      uint32_t record = get_word (good, keytab, big);
      struct { const char *what; uint32_t offset; uint32_t value; } cases[] = {
        { "segment count", 28, 0x20000000 },
        { "sysdep count", 36, 0x40000000 },
        { "sysdep key table", 40, 0xFFFFFFFC },
        { "segment length 0", segtab, 0 },
        { "segment length past the end", segtab, 100000 },
        { "segment offset", segtab + 4, 0xFFFFFFF0 },
        { "record offset", keytab, 0xFFFFFFF0 },
        { "static text offset", record, 0xFFFFFFF0 },
        { "static length", record + 4, 0xFFFFFFFF },
        { "segment index", record + 8, 1 },
        { "last static length", record + 12, 0x7FFFFFFF },
      };
      for (auto &c : cases)
        {
          std::string f = good;
          set_word (f, c.offset, c.value, big);
          EXPECT_FALSE (loads (f)) << c.what;
        }
      /* A record whose end marker is missing runs into the following
         words and must still stop at the end of the file.  */
      std::string f = good;
      set_word (f, record + 16, 0, big);
      // No outcome is asserted, since the words that follow decide whether the record still makes
      // sense; the call has to return without reading outside.
      mo_catalog_free (mo_catalog_from_bytes (f.data (), f.size ()));
    }
}

TEST (Hostile, SharedSysdepRecordsCannotMultiplyTheWork)
{
  /* 20000 system-dependent messages whose table words all name the one
     record pair of the sample: each looks valid, together they would be
     expanded far more often than the file has room for.  */
  for (bool big : { false, true })
    {
      std::string f = sysdep_sample (big);
      uint32_t keytab = get_word (f, 40, big), transtab = get_word (f, 44, big);
      uint32_t key_record = get_word (f, keytab, big), trans_record = get_word (f, transtab, big);
      const uint32_t count = 20000;
      // Both tables are appended, so offsets already in the file stay right; the size before each
      // append is where that table starts.
      uint32_t new_keytab = f.size ();
      for (uint32_t i = 0; i < count; i++)
        f += words ({ key_record }, big);
      uint32_t new_transtab = f.size ();
      for (uint32_t i = 0; i < count; i++)
        f += words ({ trans_record }, big);
      set_word (f, 36, count, big);
      set_word (f, 40, new_keytab, big);
      set_word (f, 44, new_transtab, big);
      EXPECT_FALSE (loads (f));
      /* The same with a count the file can hold is accepted.  */
      set_word (f, 36, 3, big);
      EXPECT_TRUE (loads (f));
    }
}

/* Random word and byte damage (a fixed seed, so failures repeat): what
   loads must answer lookups without reading outside the file, which the
   sanitizer build checks.  */
TEST (Hostile, RandomDamageNeverReadsOutside)
{
  // The xorshift steps map 0 to 0, so the seed must not be zero.
  uint64_t seed = 0x9E3779B97F4A7C15u;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  const char *probes[] = { "", "hello", "file", "plain", "% x", "absent" };
  int loaded = 0;
  for (const std::string &good : { sample (false, true), sample (true, false), sysdep_sample (false),
                                    sysdep_sample (true) })
    for (int round = 0; round < 3000; round++)
      {
        std::string f = good;
        int damage = 1 + int (next () % 3);
        for (int d = 0; d < damage; d++)
          {
            size_t at = next () % f.size ();
            if (next () % 2 == 0 && at + 4 <= f.size ())
              set_word (f, uint32_t (at & ~size_t (3)), uint32_t (next () % (f.size () + 16)), next () % 2);
            else
              f[at] = char (next ());
          }
        /* Exactly sized heap copy, so that any overrun is caught.  */
        mo_catalog *cat = mo_catalog_from_bytes (f.data (), f.size ());
        if (cat == nullptr)
          continue;
        loaded++;
        for (const char *p : probes)
          {
            long i = mo_catalog_find (cat, p);
            if (i >= 0)
              {
                size_t len;
                const char *t = mo_catalog_translation (cat, uint32_t (i), &len);
                EXPECT_EQ (t[len], '\0');
              }
          }
        mo_catalog_free (cat);
      }
  /* Damage to string bytes leaves many files loadable.  */
  EXPECT_GT (loaded, 100);
}

// With no empty slot, a search for a missing key needs a bound on its probes to end. "file" is in
// the catalog, yet -1 is expected because no slot names it: the lookup relies on the hash table
// and does not fall back to the sorted strings.
TEST (Hostile, FullOrOddHashTablesTerminate)
{
  for (uint32_t size : { 3u, 4u, 5u })
    {
      std::string f = sample (false, true);
      set_word (f, 20, size, false);
      /* Every slot names "hello" (entry 2, value 3).  */
      for (uint32_t s = 0; s < size; s++)
        set_word (f, 76 + 4 * s, 3, false);
      mo_catalog *cat = mo_catalog_from_bytes (f.data (), f.size ());
      ASSERT_NE (cat, nullptr);
      EXPECT_EQ (mo_catalog_find (cat, "absent"), -1);
      EXPECT_EQ (mo_catalog_find (cat, "file"), -1);
      EXPECT_EQ (mo_catalog_find (cat, "hello"), 2);
      mo_catalog_free (cat);
    }
}

TEST (Hostile, RuntimeTreatsABadFileAsNoCatalog)
{
  std::string dir = make_temp_dir ();
  std::string f = sample (false, true);
  install (dir, "xx", "hostile", f.substr (0, f.size () - 1));
  install (dir, "yy", "hostile", std::string ("\xde\x12\x04\x95", 4));
  install (dir, "zz", "hostile", "");
  install (dir, "fr", "hostile", f);
  voxintl::bindtextdomain ("hostile", dir.c_str ());
  // Copied at once, because a later setlocale call may overwrite the string it returned.
  std::string saved = setlocale (LC_ALL, nullptr);
  ASSERT_NE (setlocale (LC_ALL, "C.UTF-8"), nullptr);
  for (const char *language : { "xx", "yy", "zz" })
    {
      setenv ("LANGUAGE", language, 1);
      EXPECT_STREQ (dvoxlate ("hostile", "hello"), "hello") << language;
    }
  // The three bad files are passed over and the search goes on to fr. The sample's header gives no
  // plural rule, and 7 still selects the second form.
  setenv ("LANGUAGE", "xx:yy:zz:fr", 1);
  EXPECT_STREQ (dvoxlate ("hostile", "hello"), "bonjour");
  EXPECT_STREQ (dnvoxlate ("hostile", "file", "files", 7), "fichiers");
  unsetenv ("LANGUAGE");
  setlocale (LC_ALL, saved.c_str ());
}

}
