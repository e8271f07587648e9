/* Whole-buffer conversions through iconv.  */
#include "support/striconv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/* An iconv descriptor closed at the end of the scope.  */
struct converter
{
  // The order is target first, then source, as in iconv_open.
  converter (const char *to, const char *from) : cd (iconv_open (to, from)) {}
  // A failed iconv_open gives no descriptor to close, so the destructor checks first.
  ~converter () { if (ok ()) iconv_close (cd); }
  bool ok () const { return cd != reinterpret_cast<iconv_t> (-1); }
  iconv_t cd;
};

// Starts with a null result, so the conversion has to allocate any output, which is copied and
// freed here. A failure gives an empty string; so can a success, which is why callers look at *ret
// too.
std::string
mem_convert (const std::string &in, const char *to, const char *from, int *ret)
{
  converter c (to, from);
  EXPECT_TRUE (c.ok ());
  char *result = nullptr;
  size_t length = 0;
  *ret = mem_cd_iconv (in.data (), in.size (), c.cd, &result, &length);
  if (*ret != 0)
    return "";
  std::string out (result, length);
  free (result);
  return out;
}

}

TEST (MemCdIconv, EmptyInputLeavesResultPointer)
{
  converter c ("UTF-16LE", "UTF-8");
  ASSERT_TRUE (c.ok ());
  char sentinel;
  char *result = &sentinel;
  // A value that cannot be right, so the test sees that the length is really set to 0.
  size_t length = 99;
  EXPECT_EQ (mem_cd_iconv ("", 0, c.cd, &result, &length), 0);
  EXPECT_EQ (length, 0u);
  // With no output the pointer is left alone: nothing is allocated and the caller has nothing to
  // free.
  EXPECT_EQ (result, &sentinel);
}

TEST (MemCdIconv, CallerBufferUsedOnlyWhenLargeEnough)
{
  converter c ("UTF-16LE", "UTF-8");
  ASSERT_TRUE (c.ok ());
  const char *src = "h\xc3\xa9!";             /* 3 characters, 6 bytes in UTF-16 */
  // Each character takes two bytes, low byte first. The zero bytes are part of the data, so
  // comparisons use an explicit length of 6.
  const char expected[] = "h\0\xe9\0!\0";

  char exact[6];
  char *result = exact;
  // The length works both ways: the capacity of the buffer on entry, the size of the result on
  // return.
  size_t length = sizeof exact;
  ASSERT_EQ (mem_cd_iconv (src, strlen (src), c.cd, &result, &length), 0);
  EXPECT_EQ (result, exact);
  EXPECT_EQ (std::string (result, length), std::string (expected, 6));

  // One byte too few for the 6 needed, so the result goes into a new buffer that the caller has to
  // free.
  char small[5];
  result = small;
  length = sizeof small;
  ASSERT_EQ (mem_cd_iconv (src, strlen (src), c.cd, &result, &length), 0);
  EXPECT_NE (result, small);
  EXPECT_EQ (std::string (result, length), std::string (expected, 6));
  free (result);

  // A null pointer with length 0 asks for an allocated result.
  result = nullptr;
  length = 0;
  ASSERT_EQ (mem_cd_iconv (src, strlen (src), c.cd, &result, &length), 0);
  ASSERT_NE (result, nullptr);
  EXPECT_EQ (length, 6u);
  free (result);
}

TEST (MemCdIconv, Failures)
{
  // The last row has a lead byte followed by a byte that cannot continue it. That is an error,
  // unlike a sequence merely cut off at the end of the input.
  struct { const char *in, *to, *from; } cases[] = {
    { "ab\xff", "UTF-16LE", "UTF-8" },               /* invalid */
    { "\xe2\x82\xac", "ISO-8859-1", "UTF-8" },       /* unconvertible */
    { "a\xc3\x28", "UTF-16LE", "UTF-8" },
  };
  for (auto c : cases)
    {
      converter cv (c.to, c.from);
      ASSERT_TRUE (cv.ok ());
      // The buffer has ample room for these inputs, so its size cannot be the cause of a failure.
      char buf[64];
      char *result = buf;
      size_t length = sizeof buf;
      errno = 0;
      EXPECT_EQ (mem_cd_iconv (c.in, strlen (c.in), cv.cd, &result, &length), -1);
      EXPECT_EQ (errno, EILSEQ);
      // On failure the result pointer and the length keep the values the caller gave them.
      EXPECT_EQ (result, buf);
      EXPECT_EQ (length, sizeof buf);
    }
}

TEST (MemCdIconv, IncompleteTailDroppedAndShiftStateFlushed)
{
  int ret;
  // The lone lead byte at the end is dropped without an error, leaving two characters of two bytes
  // each.
  EXPECT_EQ (mem_convert ("ab\xc3", "UTF-16LE", "UTF-8", &ret), std::string ("a\0b\0", 4));
  EXPECT_EQ (ret, 0);
  // The whole input is one incomplete character, so the call succeeds with no output.
  EXPECT_EQ (mem_convert ("\xe2\x82", "UTF-16LE", "UTF-8", &ret), "");
  EXPECT_EQ (ret, 0);
  /* A stateful encoding: the result returns to ASCII at the end.  */
  EXPECT_EQ (mem_convert ("\xe6\x97\xa5", "ISO-2022-JP", "UTF-8", &ret), "\x1b$BF|\x1b(B");
  EXPECT_EQ (ret, 0);
}

TEST (MemCdIconv, OutputLargerThanTheCountingBuffer)
{
  // With the character appended below there are 10001 characters. At four bytes each that makes
  // 40004 bytes, and the last character starts at offset 40000.
  std::string in (10000, 'x');
  in += "\xc3\xa9";
  int ret;
  std::string out = mem_convert (in, "UTF-32LE", "UTF-8", &ret);
  ASSERT_EQ (ret, 0);
  ASSERT_EQ (out.size (), 10001u * 4);
  EXPECT_EQ (out.substr (0, 4), std::string ("x\0\0\0", 4));
  EXPECT_EQ (out.substr (40000), std::string ("\xe9\0\0\0", 4));
}

TEST (StrCdIconv, InitialBufferSize)
{
  // The values fit five bytes per source byte plus one for the terminator: 5 * 13107 + 1 = 65536.
  // One byte more would pass 65536, and the size drops to the source length plus one.
  EXPECT_EQ (str_cd_iconv_initial_size (0), 1u);
  EXPECT_EQ (str_cd_iconv_initial_size (13107), 65536u);
  EXPECT_EQ (str_cd_iconv_initial_size (13108), 13109u);
}

TEST (StrCdIconv, Conversions)
{
  // The long rows need more room than the initial size gives: 13108 source bytes start with 13109
  // bytes of buffer but produce 26216 bytes and a terminator.
  struct { std::string in; const char *to, *from; std::string out; } cases[] = {
    { "caf\xc3\xa9", "ISO-8859-1", "UTF-8", "caf\xe9" },
    { "caf\xe9", "UTF-8", "ISO-8859-1", "caf\xc3\xa9" },
    { "ab\xc3", "ISO-8859-1", "UTF-8", "ab" },                 /* incomplete tail */
    { "\xe6\x97\xa5x", "ISO-2022-JP", "UTF-8", "\x1b$BF|\x1b(Bx" },
    { "\xe6\x97\xa5", "ISO-2022-JP", "UTF-8", "\x1b$BF|\x1b(B" }, /* flush */
    /* Sources past 13107 bytes start small and grow several times.  */
    { std::string (13108, '\xe9'), "UTF-8", "ISO-8859-1", [] { std::string s; for (int i = 0; i < 13108; i++) s += "\xc3\xa9"; return s; } () },
    { std::string (20000, '\xe6'), "UTF-8", "CP1252", [] { std::string s; for (int i = 0; i < 20000; i++) s += "\xc3\xa6"; return s; } () },
    { [] { std::string s; for (int i = 0; i < 13107; i++) s += "\xe4"; return s; } (), "UTF-16BE", "ISO-8859-1",
      [] { std::string s; for (int i = 0; i < 13107; i++) s += std::string ("\0\xe4", 2); return s; } () },
  };
  for (auto &c : cases)
    {
      converter cv (c.to, c.from);
      ASSERT_TRUE (cv.ok ());
      char *r = str_cd_iconv (c.in.c_str (), cv.cd);
      ASSERT_NE (r, nullptr) << c.in.size ();
      // UTF-16 output contains zero bytes, and reading it as a C string would stop at the first
      // one. The expected size is used instead.
      if (strcmp (c.to, "UTF-16BE") == 0)
        EXPECT_EQ (std::string (r, c.out.size ()), c.out);
      else
        EXPECT_EQ (std::string (r), c.out) << c.in.size ();
      free (r);
    }
}

TEST (StrCdIconv, InvalidInputFails)
{
  converter cv ("ISO-8859-1", "UTF-8");
  ASSERT_TRUE (cv.ok ());
  errno = 0;
  EXPECT_EQ (str_cd_iconv ("ok\xff", cv.cd), nullptr);
  EXPECT_EQ (errno, EILSEQ);
  errno = 0;
  // The x variant also returns null for text that cannot be converted.
  EXPECT_EQ (xstr_cd_iconv ("\xe2\x82\xac", cv.cd), nullptr);
  EXPECT_EQ (errno, EILSEQ);
}

TEST (StrIconv, PlainCopyWithoutConverter)
{
  /* The names are unknown to iconv: only a copy can succeed.  */
  struct { const char *in, *from, *to; } cases[] = {
    { "", "NO-SUCH-CODESET", "OTHER-NONSENSE" },
    { "abc", "No-Such-Codeset", "NO-SUCH-CODESET" },
  };
  // An empty string is copied whatever the names are, and names that differ only in case count as
  // the same codeset.
  for (auto c : cases)
    {
      char *r = str_iconv (c.in, c.from, c.to);
      ASSERT_NE (r, nullptr) << c.in;
      EXPECT_STREQ (r, c.in);
      // Even without a conversion the result is a new allocation, which the caller frees.
      EXPECT_NE (r, c.in);
      free (r);
    }
}

TEST (StrIconv, ConvertsAndReportsFailures)
{
  // The order here is source codeset, then target, the reverse of the converter above.
  char *r = str_iconv ("\xc3\xbc", "UTF-8", "ISO-8859-1");
  ASSERT_NE (r, nullptr);
  EXPECT_STREQ (r, "\xfc");
  free (r);

  r = xstr_iconv ("\xc3\xbc", "UTF-8", "ASCII//TRANSLIT");
  ASSERT_NE (r, nullptr);
  // What the transliteration produces varies between iconv implementations, so only a text that is
  // not empty is required.
  EXPECT_NE (r[0], '\0');
  free (r);

  errno = 0;
  EXPECT_EQ (str_iconv ("x", "UTF-8", "NO-SUCH-CODESET"), nullptr);
  // An unknown codeset name gives EINVAL, while a character missing from the target gives EILSEQ
  // below.
  EXPECT_EQ (errno, EINVAL);
  errno = 0;
  EXPECT_EQ (xstr_iconv ("\xe2\x82\xac", "UTF-8", "ISO-8859-1"), nullptr);
  EXPECT_EQ (errno, EILSEQ);
}
