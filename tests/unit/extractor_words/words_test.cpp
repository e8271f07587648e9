// The literal words that the shell and Tcl scanners share: the text of a
// word with a NUL byte, and code points appended as UTF-8.
#include "extractor/x-words.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST (LiteralWord, TextEndsAtTheFirstNulByte)
{
  struct
  {
    // Built with an explicit length where it holds a NUL, since a plain literal would end there:
    // "ab\0cd" with length 5 keeps all five bytes.
    std::string bytes;
    const char *expected;
    size_t nul_line;
  } cases[] = {
    { "plain", "plain", 0 },
    { std::string ("ab\0cd", 5), "ab", 7 },
    { std::string ("\0", 1), "", 7 },
    { "", "", 0 },
  };
  for (auto &c : cases)
    {
      literal_word w;
      literal_word_start (&w, 3);
      for (char ch : c.bytes)
        literal_word_append (&w, ch, 7);
      EXPECT_EQ (w.nul_line, c.nul_line);
      testing::internal::CaptureStderr ();
      char *s = literal_word_string (&w, "f.sh");
      std::string warning = testing::internal::GetCapturedStderr ();
      EXPECT_STREQ (s, c.expected);
      EXPECT_EQ (warning.empty (), c.nul_line == 0) << warning;
      free (s);
      literal_word_free (&w);
    }
}

TEST (LiteralWord, NulByteIsWarnedAboutOncePerWord)
{
  literal_word w;
  literal_word_start (&w, 1);
  for (char ch : std::string ("a\0b", 3))
    literal_word_append (&w, ch, 4);
  testing::internal::CaptureStderr ();
  char *first = literal_word_string (&w, "f.sh");
  // A repeated request must give the same cut text in a string of its own, but no second warning.
  char *second = literal_word_string (&w, "f.sh");
  std::string warnings = testing::internal::GetCapturedStderr ();
  EXPECT_STREQ (first, "a");
  EXPECT_STREQ (second, "a");
  EXPECT_EQ (warnings, "f.sh:4: warning: string holds a NUL byte; its text is cut there\n");
  free (first);
  free (second);
  literal_word_free (&w);
}

TEST (LiteralWord, AppendsCodePointsAsUtf8)
{
  literal_word w;
  literal_word_start (&w, 1);
  // One code point for each UTF-8 length: 0x41 takes one byte, 0xE9 two, 0x20AC three and 0x1F600
  // four, ten bytes in all.
  for (unsigned int uc : { 0x41u, 0xE9u, 0x20ACu, 0x1F600u })
    literal_word_append_unicode (&w, uc, 1);
  char *s = literal_word_string (&w, "f.tcl");
  EXPECT_STREQ (s, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  free (s);
  literal_word_free (&w);
}

} // namespace
