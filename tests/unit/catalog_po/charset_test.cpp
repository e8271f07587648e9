/* Canonical charset names and character iteration.  */
#include "catalog/po-charset.h"

#include <gtest/gtest.h>

#include <cstring>

// Looks up charset names in varied spellings, then passes the canonical results to the queries
// that build on them: the test for weird charsets and the choice of a character iterator.
// Canonical names are compared by address as well as by text, because callers may rely on pointer
// equality. The last test extracts the charset from a PO header.
TEST (CharsetTest, CanonicalNamesArePointerComparable)
{
  struct { const char *name; const char *canonical; } cases[] = {
    { "UTF-8", "UTF-8" }, { "utf-8", "UTF-8" }, { "utf8", "UTF-8" },
    { "US-ASCII", "ASCII" }, { "ascii", "ASCII" }, { "ANSI_X3.4-1968", "ASCII" },
    { "iso-8859-1", "ISO-8859-1" }, { "ISO8859-15", "ISO-8859-15" }, { "latin1", "ISO-8859-1" },
    { "sjis", "SHIFT_JIS" }, { "Shift_JIS", "SHIFT_JIS" }, { "big5", "BIG5" },
    { "eucJP", "EUC-JP" }, { "KOI8-R", "KOI8-R" }, { "cp1251", "CP1251" },
  };
  for (const auto &c : cases)
    {
      const char *canon = po_charset_canonicalize (c.name);
      ASSERT_NE (canon, nullptr) << c.name;
      EXPECT_STREQ (canon, c.canonical);
      // EXPECT_EQ on two char pointers compares addresses, so an equal string stored elsewhere
      // would fail.
      EXPECT_EQ (canon, po_charset_canonicalize (c.canonical)) << c.name;
    }
  EXPECT_EQ (po_charset_canonicalize ("utf-8"), po_charset_utf8);
  EXPECT_EQ (po_charset_canonicalize ("us-ascii"), po_charset_ascii);
  EXPECT_EQ (po_charset_canonicalize ("CHARSET"), nullptr);
  // A known name with something after it is not a match.
  EXPECT_EQ (po_charset_canonicalize ("UTF-88"), nullptr);
  EXPECT_EQ (po_charset_canonicalize (""), nullptr);
}

TEST (CharsetTest, WeirdCharsets)
{
  // In these charsets the second byte of a character can fall in the ASCII range, as 0x5C, the
  // backslash, does in SHIFT_JIS. EUC-JP and EUC-KR below are multibyte too, but keep to high
  // bytes.
  for (const char *name : { "SHIFT_JIS", "BIG5", "BIG5-HKSCS", "GBK", "GB18030", "JOHAB", "CP932" })
    {
      EXPECT_TRUE (po_is_charset_weird (po_charset_canonicalize (name))) << name;
      EXPECT_TRUE (po_is_charset_weird_cjk (po_charset_canonicalize (name))) << name;
    }
  for (const char *name : { "UTF-8", "EUC-JP", "ISO-8859-1", "ASCII", "EUC-KR" })
    EXPECT_FALSE (po_is_charset_weird (po_charset_canonicalize (name))) << name;
}

TEST (CharsetTest, IteratorSteps)
{
  // In the SHIFT_JIS text, 0x5C after 0x95 belongs to the character, giving 2, while the next
  // backslash stands alone, giving 1. In "\xC3(" the parenthesis cannot continue the sequence, so
  // the lead byte counts by itself.
  struct { const char *charset; const char *text; std::vector<size_t> lengths; } cases[] = {
    { "UTF-8", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", { 1, 2, 3, 4 } },
    { "UTF-8", "\xC3(\xFF", { 1, 1, 1 } },                /* invalid bytes count as one */
    { "SHIFT_JIS", "\x95\x5C\\\xB1", { 2, 1, 1 } },          /* half-width katakana is one byte */
    { "BIG5", "\xA4\x40x", { 2, 1 } },
    { "EUC-JP", "\x8F\xB0\xA1\x8E\xB1\xA4\xA2", { 3, 2, 2 } },
    { "GB18030", "\x81\x30\x81\x30\xB0\xA1", { 4, 2 } },
    { "ISO-8859-1", "\xE4\xF6", { 1, 1 } },
  };
  for (const auto &c : cases)
    {
      character_iterator_t next = po_charset_character_iterator (po_charset_canonicalize (c.charset));
      std::vector<size_t> got;
      // Each step starts where the last length ended, so one wrong length also shifts those after
      // it.
      for (const char *p = c.text; *p != '\0'; p += got.back ())
        got.push_back (next (p));
      EXPECT_EQ (got, c.lengths) << c.charset;
    }
}

TEST (CharsetTest, HeaderCharset)
{
  char *s = po_header_charset ("Language: de\nContent-Type: text/plain; charset=ISO-8859-2\n");
  EXPECT_STREQ (s, "ISO-8859-2");
  // The caller owns the returned string and frees it.
  free (s);
  // Here the value ends with the string itself, not at a newline.
  s = po_header_charset ("Content-Type: text/plain; charset=UTF-8");
  EXPECT_STREQ (s, "UTF-8");
  free (s);
  EXPECT_EQ (po_header_charset ("Language: de\n"), nullptr);
}
