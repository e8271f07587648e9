#include "support/xalloc.h"

#include <gtest/gtest.h>
#include <cstring>

TEST (Xalloc, ZeroSizesGiveUsableBlocks)
{
  void *p = xmalloc (0);
  ASSERT_NE (p, nullptr);
  free (p);
  p = xrealloc (nullptr, 16);
  ASSERT_NE (p, nullptr);
  memset (p, 1, 16);
  free (p);
  p = xcalloc (0, 8);
  ASSERT_NE (p, nullptr);
  free (p);
}

TEST (Xalloc, SaturatingSums)
{
  EXPECT_EQ (xsum (SIZE_MAX, 1), SIZE_MAX);
  EXPECT_EQ (xsum (2, 3), 5u);
  EXPECT_EQ (xsum3 (SIZE_MAX - 1, 1, 1), SIZE_MAX);
  EXPECT_EQ (xsum4 (1, 2, 3, 4), 10u);
  EXPECT_EQ (xmax (3, 9), 9u);
}

TEST (XallocDeath, ExhaustionEndsTheProgram)
{
  EXPECT_EXIT (xmalloc (SIZE_MAX), testing::ExitedWithCode (1), "memory exhausted");
  EXPECT_EXIT (xnmalloc (SIZE_MAX / 4 + 1, 4), testing::ExitedWithCode (1), "memory exhausted");
  /* One above the bound ends the program even though memory is plentiful.  */
  EXPECT_EXIT (xnboundedmalloc (11, 10, 1), testing::ExitedWithCode (1), "memory exhausted");
}

TEST (Mmalloca, FreeaRecognisesItsBlocksOnly)
{
  freea (nullptr);
  /* A stack buffer of the small-buffer rule: used from byte 8 (or the
     header size) on, with zero bytes in front.  */
  alignas (16) char stack[64] = {};
  freea (stack + 32);

  /* Many blocks, so that some share a slot; freeing every other one keeps
     the rest reachable.  */
  std::vector<void *> blocks;
  for (int i = 0; i < 2000; i++)
    {
      void *p = mmalloca (24);
      ASSERT_NE (p, nullptr);
      ASSERT_EQ (reinterpret_cast<uintptr_t> (p) % alignof (max_align_t), 0u);
      memset (p, 0xAB, 24);
      blocks.push_back (p);
    }
  for (size_t i = 0; i < blocks.size (); i += 2)
    freea (blocks[i]);
  for (size_t i = 1; i < blocks.size (); i += 2)
    freea (blocks[i]);
  EXPECT_EQ (mmalloca (SIZE_MAX - 4), nullptr);
}

TEST (Xalloc, Strings)
{
  char *s = xasprintf ("%s-%d", "a", 42);
  EXPECT_STREQ (s, "a-42");
  free (s);
  struct { const char *dir, *name, *suffix, *want; } rows[] = {
    { "/usr/lib", "charset.alias", nullptr, "/usr/lib/charset.alias" },
    { "/usr/lib/", "charset.alias", nullptr, "/usr/lib/charset.alias" },
    { "", "x", ".mo", "x.mo" },
    { "d", "x", ".mo", "d/x.mo" },
  };
  for (auto &r : rows)
    {
      char *f = xconcatenated_filename (r.dir, r.name, r.suffix);
      EXPECT_STREQ (f, r.want);
      free (f);
    }
}
