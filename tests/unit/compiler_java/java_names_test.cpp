// The Java and .NET naming and hashing rules of the compiler's writers.
#include "compiler/helper-programs.h"
#include "compiler/write-java.h"

#include <gtest/gtest.h>

namespace {

TEST (StringHashcode, AgreesWithJavaStringHashCode)
{
  struct { const char *s; unsigned int h; } cases[] = {
    { "", 0 },
    { "a", 97 },
    { "Aa", 2112 },
    { "BB", 2112 },
    { "hello", 99162322 },
    // U+00E9 is one UTF-16 unit.
    { "\xc3\xa9", 0xe9 },
    // U+1F600 is the surrogate pair D83D DE00: 0xD83D * 31 + 0xDE00.
    { "\xf0\x9f\x98\x80", 0xd83d * 31 + 0xde00 },
    // Java's hash of this string is Integer.MIN_VALUE; the sign bit is
    // cleared.
    { "polygenelubricants", 0 },
  };
  for (const auto &c : cases)
    EXPECT_EQ (string_hashcode (c.s), c.h) << c.s;
}

TEST (CheckResourceName, CountsDotsOfValidNames)
{
  struct { const char *name; int result; } cases[] = {
    { "Messages", 0 }, { "com.example.App", 2 }, { "$a._b1.C$2", 2 }, { "_", 0 },
    { "", -1 }, { "9x", -1 }, { "a..b", -1 }, { "a.", -1 }, { ".a", -1 },
    { "a-b", -1 }, { "com.9x", -1 }, { "a b", -1 }, { "\xc3\xa9", -1 },
  };
  for (const auto &c : cases)
    EXPECT_EQ (check_resource_name (c.name), c.result) << c.name;
}

TEST (ComputeHashsize, SmallestScoreWins)
{
  bool collisions;
  // Distinct residues for S = n: no probing.
  EXPECT_EQ (compute_hashsize ({ 97, 98 }, &collisions), 2u);
  EXPECT_FALSE (collisions);
  // 97 and 99 collide for 2, not for 3.
  EXPECT_EQ (compute_hashsize ({ 97, 99 }, &collisions), 3u);
  EXPECT_FALSE (collisions);
  // Equal codes always collide: 2 and 4 are even, 3 scores 3 * 3 + 3 = 12,
  // 5 scores 14.
  EXPECT_EQ (compute_hashsize ({ 2112, 2112 }, &collisions), 3u);
  EXPECT_TRUE (collisions);
  // One code: size 1.
  EXPECT_EQ (compute_hashsize ({ 12345 }, &collisions), 1u);
  EXPECT_FALSE (collisions);
}

TEST (ComputeHashsize, EveryCodeOfAFullTableIsReachable)
{
  // Four equal codes: whatever size wins, its probe sequence from h mod S
  // with step 1 + h mod (S - 2) must visit S distinct slots, or the
  // generated lookup would loop.
  bool collisions;
  std::vector<unsigned int> codes (4, 2112);
  unsigned int size = compute_hashsize (codes, &collisions);
  ASSERT_GE (size, 4u);
  EXPECT_TRUE (collisions);
  unsigned int incr = 1 + 2112 % (size - 2);
  std::vector<bool> seen (size);
  unsigned int idx = 2112 % size;
  for (unsigned int k = 0; k < size; k++)
    {
      EXPECT_FALSE (seen[idx]) << "slot " << idx << " visited twice, size " << size;
      seen[idx] = true;
      idx = (idx + incr) % size;
    }
}

TEST (CsharpCultureName, MapsLocaleNames)
{
  struct { const char *locale, *culture; } cases[] = {
    { "de", "de" }, { "de_AT", "de-AT" }, { "sr_CS", "sr-SP-Latn" },
    { "sr_CS@cyrillic", "sr-SP-Cyrl" }, { "sr_CS@latin", "sr-SP-Latn" },
    { "sr_CS.UTF-8", "sr-SP.UTF-8" }, { "uz_UZ", "uz-UZ-Latn" },
    { "uz_UZ@cyrillic", "uz-UZ-Cyrl" }, { "de@euro", "de@euro" },
    { "sr@latin", "sr-Latn" },
  };
  for (const auto &c : cases)
    EXPECT_EQ (csharp_culture_name (c.locale), c.culture) << c.locale;
}

TEST (ConstructClassName, EscapesAllButPlainIdentifiers)
{
  struct { const char *resource, *name; } cases[] = {
    { "Messages", "Messages" }, { "a_b", "a_b" }, { "_9", "_9" },
    { "My.App", "__UESCAPED__My_u002eApp" }, { "9lives", "__UESCAPED__9lives" },
    { "a-b_c", "__UESCAPED__a_u002db_u005fc" }, { "", "__UESCAPED__" },
    { "\xc3\xa9\xf0\x9f\x98\x80", "__UESCAPED___u00e9_U0001f600" },
  };
  for (const auto &c : cases)
    EXPECT_EQ (construct_class_name (c.resource), c.name) << c.resource;
  EXPECT_EQ (csharp_class_name ("My.App", "sr-SP-Latn"), "__UESCAPED__My_u002eApp_sr_SP_Latn");
}

}
