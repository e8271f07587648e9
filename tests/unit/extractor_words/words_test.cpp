// The byte layer and the literal words that the shell and Tcl scanners
// share: line counting with put-back bytes across the blocks of the
// input, the end of input, and the text of a word with a NUL byte.
#include "extractor/x-words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

FILE *
stream_of (const std::string &text)
{
  FILE *fp = tmpfile ();
  fwrite (text.data (), 1, text.size (), fp);
  rewind (fp);
  return fp;
}

TEST (WordInput, CountsLinesAndPutsBackAcrossBlocks)
{
  // The newline is the first byte of the second block of 64 KiB.
  std::string text (65536, 'x');
  text += "\nyz";
  FILE *fp = stream_of (text);
  word_input in {};
  word_input_start (&in, fp, "t");
  for (size_t i = 0; i < 65536; i++)
    ASSERT_EQ (word_input_getc (&in), 'x');
  EXPECT_EQ (in.line_number, 1u);
  int c = word_input_getc (&in);
  EXPECT_EQ (c, '\n');
  EXPECT_EQ (in.line_number, 2u);
  word_input_ungetc (&in, c);
  EXPECT_EQ (in.line_number, 1u);
  EXPECT_EQ (word_input_getc (&in), '\n');
  EXPECT_EQ (in.line_number, 2u);
  EXPECT_EQ (word_input_getc (&in), 'y');
  EXPECT_EQ (word_input_getc (&in), 'z');
  // The end of input stays the end; putting it back does nothing.
  EXPECT_EQ (word_input_getc (&in), EOF);
  word_input_ungetc (&in, EOF);
  EXPECT_EQ (word_input_getc (&in), EOF);
  EXPECT_EQ (in.line_number, 2u);
  word_input_finish (&in);
  fclose (fp);
}

TEST (LiteralWord, TextEndsAtTheFirstNulByte)
{
  struct
  {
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

TEST (LiteralWord, AppendsCodePointsAsUtf8)
{
  literal_word w;
  literal_word_start (&w, 1);
  for (unsigned int uc : { 0x41u, 0xE9u, 0x20ACu, 0x1F600u })
    literal_word_append_unicode (&w, uc, 1);
  char *s = literal_word_string (&w, "f.tcl");
  EXPECT_STREQ (s, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  free (s);
  literal_word_free (&w);
}

} // namespace
