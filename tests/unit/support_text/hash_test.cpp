/* Byte-keyed hash tables: lookup, duplicates, insertion-order iteration.  */
#include "support/hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Exercises the hash table through its C interface, from single lookups to 200000 entries. This
// wrapper ties hash_init and hash_destroy to a scope, so each test has a table of its own that is
// released even when an assertion returns early. Stored data are plain integers dressed as
// pointers by val and are never dereferenced. The helper contents walks a table into a vector,
// which lets tests compare keys, values and order in one step.
struct table
{
  explicit table (unsigned long size = 10) { EXPECT_EQ (hash_init (&t, size), 0); }
  ~table () { hash_destroy (&t); }
  hash_table t;
};

void *
val (uintptr_t v)
{
  return reinterpret_cast<void *> (v);
}

std::vector<std::pair<std::string, uintptr_t>>
contents (hash_table *t)
{
  std::vector<std::pair<std::string, uintptr_t>> out;
  // A null iterator starts the walk at the first entry. Each call returning 0 delivers one entry,
  // and another result ends the loop.
  void *iter = nullptr;
  const void *key;
  size_t keylen;
  void *data;
  while (hash_iterate (t, &iter, &key, &keylen, &data) == 0)
    out.emplace_back (std::string (static_cast<const char *> (key), keylen),
                      reinterpret_cast<uintptr_t> (data));
  return out;
}

}

TEST (Hash, InsertFindAndDuplicates)
{
  table tb;
  const char key[] = "alpha";
  const void *copy = hash_insert_entry (&tb.t, key, 5, val (1));
  ASSERT_NE (copy, nullptr);
  // The table keeps its own copy of the key, so the caller's buffer need not outlive the call.
  EXPECT_NE (copy, key);
  EXPECT_STREQ (static_cast<const char *> (copy), "alpha");   /* a C string too */
  // A duplicate is refused with null and changes nothing: the lookup below still finds 1, not 2,
  // and the count stays at 1.
  EXPECT_EQ (hash_insert_entry (&tb.t, "alpha", 5, val (2)), nullptr);
  void *result = val (99);
  ASSERT_EQ (hash_find_entry (&tb.t, "alpha", 5, &result), 0);
  EXPECT_EQ (result, val (1));
  EXPECT_EQ (tb.t.filled, 1u);

  /* Length is part of the key: prefixes, embedded NULs, the empty key.  */
  EXPECT_NE (hash_insert_entry (&tb.t, "alp", 3, val (3)), nullptr);
  EXPECT_NE (hash_insert_entry (&tb.t, "alpha\0", 6, val (4)), nullptr);
  EXPECT_NE (hash_insert_entry (&tb.t, "", 0, val (5)), nullptr);
  EXPECT_EQ (hash_insert_entry (&tb.t, "", 0, val (6)), nullptr);
  struct { const char *k; size_t len; int found; uintptr_t v; } cases[] = {
    { "alpha", 5, 0, 1 }, { "alp", 3, 0, 3 }, { "alpha\0", 6, 0, 4 }, { "", 0, 0, 5 },
    { "alph", 4, -1, 0 }, { "alpha\0\0", 7, -1, 0 }, { "beta", 4, -1, 0 },
  };
  for (auto c : cases)
    {
      // The marker 99 is set again for each case to show that a failed lookup leaves the result
      // variable untouched.
      result = val (99);
      EXPECT_EQ (hash_find_entry (&tb.t, c.k, c.len, &result), c.found) << c.k << c.len;
      EXPECT_EQ (result, c.found == 0 ? val (c.v) : val (99));
    }
  EXPECT_EQ (tb.t.filled, 4u);
}

TEST (Hash, SetValueReplacesOrAdds)
{
  table tb;
  hash_insert_entry (&tb.t, "a", 1, val (1));
  hash_insert_entry (&tb.t, "b", 1, val (2));
  EXPECT_EQ (hash_set_value (&tb.t, "a", 1, val (10)), 0);
  EXPECT_EQ (hash_set_value (&tb.t, "c", 1, val (3)), 0);
  /* Replacing keeps the entry's place in the order.  */
  EXPECT_EQ (contents (&tb.t),
             (std::vector<std::pair<std::string, uintptr_t>> { { "a", 10 }, { "b", 2 }, { "c", 3 } }));
}

TEST (Hash, ManyEntriesKeepInsertionOrderAndStableKeys)
{
  // A starting size of 4 forces the table to grow many times on the way to 200000 entries.
  table tb (4);
  // The multiplier 7919 shares no factor with 200000, so the keys are all different: i = 1 gives
  // 7919 and i = 26 gives 205894 - 200000 = 5894. The largest product, 199999 * 7919 = 1583792081,
  // still fits an int, which limits how far n can be raised.
  const int n = 200000;
  std::vector<const char *> copies;
  for (int i = 0; i < n; i++)
    {
      /* Keys in a scrambled order, so that order is not that of the hash.  */
      std::string k = "msgid " + std::to_string ((i * 7919) % n);
      const void *c = hash_insert_entry (&tb.t, k.data (), k.size (), val (i));
      ASSERT_NE (c, nullptr) << k;
      // These pointers are compared only after all insertions, so growth must neither move nor
      // free the stored keys.
      copies.push_back (static_cast<const char *> (c));
    }
  EXPECT_EQ (tb.t.filled, static_cast<unsigned long> (n));
  auto all = contents (&tb.t);
  ASSERT_EQ (all.size (), static_cast<size_t> (n));
  for (int i = 0; i < n; i++)
    {
      std::string k = "msgid " + std::to_string ((i * 7919) % n);
      ASSERT_EQ (all[i].first, k);
      ASSERT_EQ (all[i].second, static_cast<uintptr_t> (i));
      ASSERT_STREQ (copies[i], k.c_str ());
      void *result;
      ASSERT_EQ (hash_find_entry (&tb.t, k.data (), k.size (), &result), 0);
      ASSERT_EQ (result, val (i));
      ASSERT_EQ (hash_insert_entry (&tb.t, k.data (), k.size (), val (0)), nullptr);
    }
}

TEST (Hash, IterateModify)
{
  table tb;
  for (uintptr_t i = 1; i <= 5; i++)
    {
      // The key for i is i letters long, so length and value must agree in the walk below.
      std::string k (i, 'k');
      hash_insert_entry (&tb.t, k.data (), k.size (), val (i));
    }
  void *iter = nullptr;
  const void *key;
  size_t keylen;
  void **datap;
  int seen = 0;
  // Here the walk hands out the address of the stored value, and writing through it changes the
  // table itself. That is why "kkk" later gives 3 * 100 = 300.
  while (hash_iterate_modify (&tb.t, &iter, &key, &keylen, &datap) == 0)
    {
      EXPECT_EQ (keylen, reinterpret_cast<uintptr_t> (*datap));
      *datap = val (reinterpret_cast<uintptr_t> (*datap) * 100);
      seen++;
    }
  EXPECT_EQ (seen, 5);
  /* The end stays the end.  */
  EXPECT_EQ (hash_iterate_modify (&tb.t, &iter, &key, &keylen, &datap), -1);
  void *result;
  ASSERT_EQ (hash_find_entry (&tb.t, "kkk", 3, &result), 0);
  EXPECT_EQ (result, val (300));
}

TEST (Hash, EmptyTableIteration)
{
  // A requested size of 0 must still produce a usable table.
  table tb (0);
  EXPECT_TRUE (contents (&tb.t).empty ());
  void *result;
  EXPECT_EQ (hash_find_entry (&tb.t, "x", 1, &result), -1);
}

TEST (Hash, NextPrime)
{
  // The result is the smallest prime not below the seed, so a prime such as 65521 returns itself.
  // The squares 25 and 121 catch a divisor search that stops just before the square root.
  struct { unsigned long seed, prime; } cases[] = {
    { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 3 }, { 4, 5 }, { 8, 11 }, { 9, 11 },
    { 10, 11 }, { 24, 29 }, { 25, 29 }, { 100, 101 }, { 121, 127 },
    { 65521, 65521 }, { 65522, 65537 }, { 1000000, 1000003 },
  };
  for (auto c : cases)
    EXPECT_EQ (next_prime (c.seed), c.prime) << c.seed;
}
