/* The C-family literal decoder with each escape kind: the C scanner
   always passes both kinds, the Vala scanner passes what its token
   carries, so the kinds alone and none at all are tested here.  */
#include "catalog/po-charset.h"
#include "extractor/x-c.h"
#include "extractor/xv-encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string
decode (const char *raw, int mask)
{
  xvoxlate_current_source_encoding = po_charset_utf8;
  xvoxlate_current_source_iconv = (iconv_t) -1;
  filepos pos = { "t.c", 1 };
  char *s = literalstring_c.parse (raw, &pos, mask);
  std::string r = s;
  free (s);
  return r;
}

struct literal_case
{
  const char *raw;
  int mask;
  const char *expected;
};

const literal_case cases[] = {
  /* C escapes.  */
  { "\\101\\1012", escape_c | escape_unicode, "AA2" },
  { "\\x41\\x141", escape_c, "AA" },
  { "\\x000000000000000000000000000041", escape_c, "A" },
  { "\\xffffffffffffffffffffffffffff42", escape_c, "B" },
  { "\\xg", escape_c, "\\xg" },
  { "\\x\\n", escape_c, "\\x\\n" },
  { "end\\x", escape_c, "end\\x" },
  { "\\?\\q\\\"\\'\\\\", escape_c, "?q\"'\\" },
  { "\\a\\b\\f\\n\\r\\t\\v", escape_c, "\a\b\f\n\r\t\v" },
  { "\\502x", escape_c, "Bx" },
  { "trailing\\", escape_c, "trailing" },
  { "nul\\0after", escape_c, "nul" },
  /* Universal character names.  */
  { "\\u00e9", escape_c | escape_unicode, "\xc3\xa9" },
  { "\\U0001F600", escape_unicode, "\xf0\x9f\x98\x80" },
  { "\\uD83D\\uDE00", escape_unicode, "\xf0\x9f\x98\x80" },
  { "\\uD83Da", escape_unicode, "\xef\xbf\xbd" "a" },
  { "\\u12z", escape_c | escape_unicode, "\\u12z" },
  /* One kind without the other.  */
  { "\\u00e9", escape_c, "u00e9" },
  { "\\n\\x41", escape_unicode, "nx41" },
  /* No escapes at all: the text stays as it is.  */
  { "a\\nb\\u00e9", 0, "a\\nb\\u00e9" },
  { "plain text", escape_c | escape_unicode, "plain text" },
};

TEST (LiteralStringC, EscapesByKind)
{
  for (const literal_case &c : cases)
    EXPECT_EQ (decode (c.raw, c.mask), c.expected) << "raw: " << c.raw << " mask " << c.mask;
}

TEST (LiteralStringC, SourceBytesGoThroughTheEncoding)
{
  /* An escaped byte is a byte of the source encoding, like a raw one.  */
  EXPECT_EQ (decode ("caf\\xc3\\xa9", escape_c), "caf\xc3\xa9");
  EXPECT_EQ (decode ("caf\xc3\xa9", escape_c), "caf\xc3\xa9");
}

TEST (LiteralStringC, AnEscapeGivingNulWarnsOnceWithTheValaBit)
{
  /* The C family passes no such bit: its "\0" ends the text silently.  */
  const int vala = escape_c | escape_unicode | escape_warn_nul;
  const char *warning = "t.c:1: warning: string holds a NUL byte; its text is cut there\n";
  struct
  {
    const char *raw;
    int mask;
    const char *expected;
    bool warns;
  } cases[] = {
    { "nul\\0after\\0", escape_c | escape_unicode, "nul", false },
    { "nul\\0after\\0", vala, "nul", true },
    { "\\x00hex", vala, "", true },
    { "\\x100", vala, "", true },
    { "\\u0000u", vala, "", true },
    { "\\1\\x01\\u0001", vala, "\x01\x01\x01", false },
    { "plain", vala, "plain", false },
  };
  for (auto &c : cases)
    {
      testing::internal::CaptureStderr ();
      EXPECT_EQ (decode (c.raw, c.mask), c.expected) << c.raw;
      EXPECT_EQ (testing::internal::GetCapturedStderr (), c.warns ? warning : "") << c.raw;
    }
}

} // namespace
