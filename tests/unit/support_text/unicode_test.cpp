/* Character names and display widths from the Unicode database.  */
#include "support/uniname.h"
#include "support/uniwidth.h"

#include <gtest/gtest.h>

#include <string>

// Checks name lookup in both directions and the column width of single code points and of UTF-8
// strings, largely through tables that pair an input with its expected result. The two directions
// of the name lookup are compared with literal values, not with each other, so matching errors in
// both cannot cancel out. Widths of code points are asked for under two encoding names, because
// the encoding decides how wide an ambiguous character is.
TEST (Uniname, NameToCharacter)
{
  // Matching ignores case but not a trailing space. A code point suffix must be in its usual form
  // and in range: 04E00 fails for its leading zero, 0041 because U+0041 is no ideograph.
  struct { const char *name; ucs4_t uc; } cases[] = {
    { "LATIN SMALL LETTER A", 0x61 },
    { "EURO SIGN", 0x20ac },
    { "GREEK CAPITAL LETTER OMEGA", 0x3a9 },
    { "CJK UNIFIED IDEOGRAPH-4E00", 0x4e00 },
    { "HANGUL SYLLABLE GA", 0xac00 },
    { "GRINNING FACE", 0x1f600 },
    { "LATIN CAPITAL LETTER GHA", 0x1a2 },      /* a formal name alias */
    { "em dash", 0x2014 },
    { "cjk unified ideograph-4e00", 0x4e00 },
    { "TANGUT IDEOGRAPH-17000", 0x17000 },
    { "HANGUL SYLLABLE GAG", 0xac01 },
    { "CJK UNIFIED IDEOGRAPH-04E00", UNINAME_INVALID },
    { "CJK UNIFIED IDEOGRAPH-0041", UNINAME_INVALID },
    { "LATIN CAPITAL LETTER A-0041", UNINAME_INVALID },
    { "NO SUCH CHARACTER", UNINAME_INVALID },
    { "", UNINAME_INVALID },
    { "LATIN SMALL LETTER A ", UNINAME_INVALID },
  };
  for (auto c : cases)
    EXPECT_EQ (unicode_name_character (c.name), c.uc) << c.name;
  EXPECT_EQ (unicode_name_character (std::string (300, 'A').c_str ()), UNINAME_INVALID);
}

TEST (Uniname, CharacterToName)
{
  char buf[UNINAME_MAX];
  // The assertion ends the test on a null result, before the uninitialised buffer would be
  // compared.
  ASSERT_NE (unicode_character_name (0x41, buf), nullptr);
  EXPECT_STREQ (buf, "LATIN CAPITAL LETTER A");
  ASSERT_NE (unicode_character_name (0xac00, buf), nullptr);
  EXPECT_STREQ (buf, "HANGUL SYLLABLE GA");
  // A surrogate and the first value past U+10FFFF have no name, which is reported by a null
  // return.
  EXPECT_EQ (unicode_character_name (0xd800, buf), nullptr);
  EXPECT_EQ (unicode_character_name (0x110000, buf), nullptr);
}

TEST (Uniwidth, CodePoints)
{
  // A width of -1 marks a control character, while NUL counts 0. The ambiguous rows are those
  // where the two columns differ.
  struct { ucs4_t uc; int utf8, eucjp; } cases[] = {
    { 'a', 1, 1 },
    { 0, 0, 0 },
    { 0x07, -1, -1 },
    { 0x7f, -1, -1 },
    { 0xe9, 1, 2 },             /* ambiguous: e with acute */
    { 0x0107, 1, 1 },           /* neutral: c with acute */
    { 0x0301, 0, 0 },           /* combining acute accent */
    { 0x20dd, 0, 0 },           /* enclosing circle */
    { 0x200b, 0, 0 },           /* zero width space (format) */
    { 0x00ad, 1, 1 },           /* soft hyphen */
    { 0x1160, 0, 0 },           /* Hangul medial vowel */
    { 0x11a8, 0, 0 },           /* Hangul final consonant */
    { 0x4e00, 2, 2 },
    { 0xac00, 2, 2 },
    { 0xff21, 2, 2 },           /* fullwidth A */
    { 0xff61, 1, 1 },           /* halfwidth ideographic full stop */
    { 0x1f600, 2, 2 },
    { 0x00a7, 1, 2 },           /* ambiguous: section sign */
    { 0x0391, 1, 2 },           /* ambiguous: Greek capital alpha */
  };
  for (auto c : cases)
    {
      EXPECT_EQ (uc_width (c.uc, "UTF-8"), c.utf8) << std::hex << c.uc;
      EXPECT_EQ (uc_width (c.uc, "EUC-JP"), c.eucjp) << std::hex << c.uc;
    }
}

TEST (Uniwidth, Strings)
{
  // Three 3-byte characters of two columns each give 6. The last literal is split because a hex
  // escape would otherwise swallow the following a and b.
  struct { const char *s; int width; } cases[] = {
    { "", 0 },
    { "hello", 5 },
    { "h\xc3\xa9llo", 5 },
    { "e\xcc\x81", 1 },                         /* e + combining acute */
    { "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 6 },
    { "a\tb\n", 2 },                            /* control characters count 0 */
    { "\xff" "ab", 3 },                         /* ill-formed byte counts 1 */
  };
  for (auto c : cases)
    EXPECT_EQ (u8_strwidth (c.s, "UTF-8"), c.width) << c.s;
  const char *s = "\xe6\x97\xa5\xe6\x9c\xac";
  // The length counts bytes: 3 of the 6 cover just the first character, hence 2 columns.
  EXPECT_EQ (u8_width (reinterpret_cast<const uint8_t *> (s), 3, "UTF-8"), 2);
  // Counting ends at the NUL inside the 5 bytes; going on to c and d would give 4.
  EXPECT_EQ (u8_width (reinterpret_cast<const uint8_t *> ("ab\0cd"), 5, "UTF-8"), 2);
}
