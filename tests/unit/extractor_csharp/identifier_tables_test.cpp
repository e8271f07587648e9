/* The C# identifier bitmaps generated at build time: the Unicode 4.0
   counts of start and part characters, the layout's size and plane
   coverage, and the characters whose category changed after 4.0.  */
#include "extractor/x-csharp.h"

#include <gtest/gtest.h>

namespace {

// The total is a member count because a lookup contributes 1 for a member and 0 for anything else.
// The upper bound is inclusive, since 0x10FFFF is itself a code point.
size_t
count_members (const int32_t *table)
{
  size_t n = 0;
  for (unsigned int uc = 0; uc <= 0x10FFFF; uc++)
    n += bitmap_lookup (table, uc);
  return n;
}

TEST (CsharpIdentifierTables, CountsAreThoseOfUnicode4)
{
  EXPECT_EQ (count_members (table_identifier_start), 90601u);
  EXPECT_EQ (count_members (table_identifier_part), 91948u);
}

TEST (CsharpIdentifierTables, LayoutSizesAndPlanes)
{
  // The word counts are in int32_t units, so times 4 they give bytes: 932 words for the start
  // table and 1104 for the part table.
  EXPECT_EQ (table_identifier_start_words * 4, 3728u);
  EXPECT_EQ (table_identifier_part_words * 4, 4416u);
  /* Start characters reach plane 2 (CJK extension B), part characters
     plane 14 (variation selectors and tags).  */
  EXPECT_EQ (table_identifier_start[0], 3);
  // The first word is one more than the highest plane reached: plane 2 gives 3, plane 14 gives 15.
  EXPECT_EQ (table_identifier_part[0], 15);
  EXPECT_TRUE (bitmap_lookup (table_identifier_start, 0x2A6D6));
  // 0xE0100 lies in plane 14, past the three planes of the start table, so the lookup has to
  // answer from its bound.
  EXPECT_FALSE (bitmap_lookup (table_identifier_start, 0xE0100));
  EXPECT_TRUE (bitmap_lookup (table_identifier_part, 0xE0100));
  // 0x110000 is the first value after the last code point and would be plane 17. Values this large
  // must give false and not be used as an index.
  EXPECT_FALSE (bitmap_lookup (table_identifier_part, 0x110000));
  EXPECT_FALSE (bitmap_lookup (table_identifier_part, 0xFFFFFFFFu));
}

// Expected answers for one code point. In these rows a start character is also a part character,
// while digits, marks and connectors are part only.
struct membership_case
{
  unsigned int uc;
  bool start;
  bool part;
  const char *why;
};

const membership_case cases[] = {
  { 0x0041, true, true, "LATIN CAPITAL LETTER A" },
  { 0x005F, true, true, "the underscore" },
  { 0x0030, false, true, "DIGIT ZERO" },
  { 0x0024, false, false, "DOLLAR SIGN" },
  { 0x0300, false, true, "a combining mark" },
  { 0x00AD, false, true, "SOFT HYPHEN, a format character" },
  { 0x2160, true, true, "ROMAN NUMERAL ONE, a letter number" },
  { 0x203F, false, true, "UNDERTIE, a connector" },
  { 0x0221, true, true, "assigned in 4.0" },
  { 0x0237, false, false, "assigned in 4.1" },
  { 0x1369, false, true, "ETHIOPIC DIGIT ONE: Nd in 4.0" },
  { 0x1371, false, true, "ETHIOPIC DIGIT NINE: Nd in 4.0" },
  { 0x30FB, false, true, "KATAKANA MIDDLE DOT: Pc in 4.0" },
  { 0xFF65, false, true, "HALFWIDTH KATAKANA MIDDLE DOT: Pc in 4.0" },
  { 0x2132, false, false, "TURNED CAPITAL F: So in 4.0" },
  { 0x1885, true, true, "MONGOLIAN LETTER ALI GALI BALUDA: Lo in 4.0" },
  { 0x1886, true, true, "MONGOLIAN LETTER ALI GALI THREE BALUDA: Lo in 4.0" },
  { 0x02EC, false, false, "MODIFIER LETTER VOICING: Sk in 4.0" },
  { 0x0374, false, false, "GREEK NUMERAL SIGN: Sk in 4.0" },
  { 0x200B, false, false, "ZERO WIDTH SPACE: Zs in 4.0" },
  { 0x180E, false, false, "MONGOLIAN VOWEL SEPARATOR: Zs in 4.0" },
  { 0xD800, false, false, "a surrogate" },
  { 0x10FFFF, false, false, "a noncharacter" },
};

TEST (CsharpIdentifierTables, Membership)
{
  for (const membership_case &c : cases)
    {
      // The two tables are looked up independently, so a row can fail for one and pass for the
      // other; the reason text names the row.
      EXPECT_EQ (bitmap_lookup (table_identifier_start, c.uc), c.start) << c.why;
      EXPECT_EQ (bitmap_lookup (table_identifier_part, c.uc), c.part) << c.why;
    }
}

} // namespace
