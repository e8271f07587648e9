/* The UTF-8 and UTF-16 codecs, valid and ill-formed input.  */
#include "support/unistr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs the UTF-8 and UTF-16 decoders and the UTF-8 encoder over tables of valid, ill-formed and
// truncated input, then sends each Unicode scalar value through the encoder and back. One u8_case
// row serves three decoders: u8_mbtouc and u8_mbtouc_unsafe must agree on a length and a
// character, with U+FFFD standing for bad input, while u8_mbtoucr reports bad input by a negative
// result.
struct u8_case
{
  // A std::string can hold an embedded NUL, and its size is the byte count given to the decoders.
  std::string bytes;
  int len;              /* u8_mbtouc */
  ucs4_t uc;            /* u8_mbtouc */
  // The length on success, -1 for ill-formed input, -2 for a valid start that the input cuts
  // short.
  int strict;           /* u8_mbtoucr */
};

// The valid rows sit on the length boundaries, such as U+07FF with 2 bytes and U+0800 with 3. For
// e2 82 28 the length is 2, as e2 82 is a valid start; for e0 80 80 it is 1, as 80 cannot follow
// e0.
const u8_case u8_cases[] = {
  { "A", 1, 0x41, 1 },
  { std::string ("\0", 1), 1, 0, 1 },
  { "\x7f", 1, 0x7f, 1 },
  { "\xc2\x80", 2, 0x80, 2 },
  { "\xc3\xa9", 2, 0xe9, 2 },
  { "\xdf\xbf", 2, 0x7ff, 2 },
  { "\xe0\xa0\x80", 3, 0x800, 3 },
  { "\xe2\x82\xac", 3, 0x20ac, 3 },
  { "\xef\xbf\xbf", 3, 0xffff, 3 },
  { "\xf0\x90\x80\x80", 4, 0x10000, 4 },
  { "\xf0\x9f\x98\x80", 4, 0x1f600, 4 },
  { "\xf4\x8f\xbf\xbf", 4, 0x10ffff, 4 },
  /* Ill-formed: U+FFFD and the longest valid prefix.  */
  { "\x80", 1, 0xfffd, -1 },
  { "\xbf", 1, 0xfffd, -1 },
  { "\xc0\x80", 1, 0xfffd, -1 },                /* overlong */
  { "\xc1\xbf", 1, 0xfffd, -1 },
  { "\xe0\x80\x80", 1, 0xfffd, -1 },            /* overlong */
  { "\xed\xa0\x80", 1, 0xfffd, -1 },            /* surrogate */
  { "\xf0\x80\x80\x80", 1, 0xfffd, -1 },        /* overlong */
  { "\xf4\x90\x80\x80", 1, 0xfffd, -1 },        /* beyond U+10FFFF */
  { "\xf5\x80\x80\x80", 1, 0xfffd, -1 },
  { "\xff", 1, 0xfffd, -1 },
  { "\xc3\x28", 1, 0xfffd, -1 },
  { "\xe2\x28\xa1", 1, 0xfffd, -1 },
  { "\xe2\x82\x28", 2, 0xfffd, -1 },
  { "\xf0\x9f\x98\x28", 3, 0xfffd, -1 },
  /* Cut short by the end of the input.  */
  { "\xc3", 1, 0xfffd, -2 },
  { "\xe2\x82", 2, 0xfffd, -2 },
  { "\xe2", 1, 0xfffd, -2 },
  { "\xf0\x9f\x98", 3, 0xfffd, -2 },
};

}

TEST (Unistr, U8Decoders)
{
  for (const u8_case &c : u8_cases)
    {
      const uint8_t *s = reinterpret_cast<const uint8_t *> (c.bytes.data ());
      size_t n = c.bytes.size ();
      // No row expects 1234, so a decoder that fails to store a character is noticed. It is set
      // again before each call to hide the previous result.
      ucs4_t uc = 1234;
      EXPECT_EQ (u8_mbtouc (&uc, s, n), c.len) << c.bytes;
      EXPECT_EQ (uc, c.uc) << c.bytes;
      uc = 1234;
      EXPECT_EQ (u8_mbtouc_unsafe (&uc, s, n), c.len) << c.bytes;
      EXPECT_EQ (uc, c.uc) << c.bytes;
      uc = 1234;
      EXPECT_EQ (u8_mbtoucr (&uc, s, n), c.strict) << c.bytes;
      // The character is compared only after success; what the strict decoder stores on failure is
      // left open.
      if (c.strict > 0)
        {
          EXPECT_EQ (uc, c.uc) << c.bytes;
        }
    }
}

TEST (Unistr, U8DecoderReadsOnlyTheAvailableBytes)
{
  /* The second byte would complete the character but is not available.  */
  const uint8_t s[] = { 0xc3, 0xa9 };
  ucs4_t uc;
  EXPECT_EQ (u8_mbtouc (&uc, s, 1), 1);
  EXPECT_EQ (uc, 0xfffdu);
  EXPECT_EQ (u8_mbtoucr (&uc, s, 1), -2);
}

TEST (Unistr, U16Decoder)
{
  // U+D7FF and U+E000 enclose the surrogate range and stay single units. The pair d83d de00 gives
  // 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600. An unpaired surrogate uses up one unit, so the A
  // after it is still there to decode.
  struct { std::u16string units; int len; ucs4_t uc; } cases[] = {
    { u"A", 1, 0x41 },
    { u"\xd7ff", 1, 0xd7ff },
    { u"\xe000", 1, 0xe000 },
    { u"\xffff", 1, 0xffff },
    { u"\U0001F600", 2, 0x1f600 },
    { u"\U00010000", 2, 0x10000 },
    { u"\U0010FFFF", 2, 0x10ffff },
    { std::u16string (1, 0xd83d), 1, 0xfffd },              /* high surrogate at the end */
    { std::u16string { 0xd83d, u'A' }, 1, 0xfffd },          /* not followed by a low one */
    { std::u16string (1, 0xde00), 1, 0xfffd },              /* lone low surrogate */
    { std::u16string { 0xde00, 0xd83d }, 1, 0xfffd },
  };
  for (auto &c : cases)
    {
      ucs4_t uc = 1234;
      EXPECT_EQ (u16_mbtouc (&uc, reinterpret_cast<const uint16_t *> (c.units.data ()), c.units.size ()), c.len);
      EXPECT_EQ (uc, c.uc);
    }
}

TEST (Unistr, U8Encoder)
{
  // A result of -2 means too little room, as for U+00E9 with 1 byte where 2 are needed; -1 means a
  // surrogate or a value beyond U+10FFFF, whatever the room.
  struct { ucs4_t uc; ptrdiff_t room; int ret; const char *bytes; } cases[] = {
    { 0x41, 1, 1, "A" },
    { 0x41, 0, -2, "" },
    { 0xe9, 1, -2, "" },
    { 0xe9, 2, 2, "\xc3\xa9" },
    { 0x20ac, 2, -2, "" },
    { 0x20ac, 3, 3, "\xe2\x82\xac" },
    { 0x1f600, 4, 4, "\xf0\x9f\x98\x80" },
    { 0x10ffff, 8, 4, "\xf4\x8f\xbf\xbf" },
    { 0xd800, 4, -1, "" },
    { 0xdfff, 4, -1, "" },
    { 0x110000, 4, -1, "" },
  };
  for (auto c : cases)
    {
      uint8_t buf[8] = {};
      EXPECT_EQ (u8_uctomb (buf, c.uc, c.room), c.ret) << std::hex << c.uc;
      if (c.ret > 0)
        {
          EXPECT_EQ (std::string (reinterpret_cast<char *> (buf), c.ret), c.bytes);
        }
    }
}

TEST (Unistr, EveryScalarValueRoundTrips)
{
  // Assertions are used here so that the first failure ends the loop instead of repeating for a
  // million values.
  for (ucs4_t uc = 0; uc <= 0x10ffff; uc++)
    {
      // Surrogates are not scalar values, and the encoder refuses them with -1.
      if (uc >= 0xd800 && uc < 0xe000)
        continue;
      uint8_t buf[4];
      int n = u8_uctomb (buf, uc, 4);
      // This must hold before n is passed on as a byte count, where a negative value would turn
      // into a huge size.
      ASSERT_GT (n, 0) << uc;
      ucs4_t back;
      ASSERT_EQ (u8_mbtoucr (&back, buf, n), n) << uc;
      ASSERT_EQ (back, uc);
      ASSERT_EQ (u8_mbtouc (&back, buf, n), n) << uc;
      ASSERT_EQ (back, uc);
    }
}
