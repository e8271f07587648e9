/* The literal text builder of the decoding scanners must give what the
   mixed string buffer alone gives for the same characters, whether the
   text stays code points only or a surrogate half or a byte makes the
   buffer take it over.  The scanners that read ASCII bytes past the
   source decoder rely on its pushback test.  */
#include "catalog/po-charset.h"
#include "extractor/xv-decoder.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-literal-text.h"
#include "extractor/xv-mixed-string.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

/* An item of a literal: a code point, a byte (BYTE + value) or an ASCII
   run (RUN, given as text).  */
enum { BYTE = 0x1000000 };

// A non-null run wins and its value is then ignored. Otherwise a value from BYTE upwards is a
// byte, and a smaller one a code point; BYTE lies above 0x10FFFF, so the ranges cannot meet. Thus
// { 0, "" } is an empty run, but { 0, nullptr } is the NUL character.
struct item
{
  int value;
  const char *run;
};

// Gives the reference result: a run goes in one character at a time, as ordinary code points, so
// no shortcut for ASCII is involved.
std::string
through_mixed_buffer (const std::vector<item> &items)
{
  mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, "t.py", 1);
  for (const item &it : items)
    {
      if (it.run != nullptr)
        for (const char *p = it.run; *p != '\0'; p++)
          mixed_string_buffer_append_unicode (bp, (unsigned char) *p);
      else if (it.value >= BYTE)
        mixed_string_buffer_append_char (bp, it.value - BYTE);
      else
        mixed_string_buffer_append_unicode (bp, it.value);
    }
  char *text = mixed_string_buffer_done (bp);
  // The copy stops at the first NUL, and the buffer's own text must be freed after it.
  std::string result (text);
  free (text);
  return result;
}

// Shared by the tests below, so each text has to begin with literal_text_start, which must clear
// what the previous one left.
literal_text builder;

// Feeds the same items as the reference, except that a run is passed whole in one call. The length
// reported by the builder goes out through the pointer.
std::string
through_builder (const std::vector<item> &items, size_t *length)
{
  literal_text_start (&builder, "t.py", 1);
  for (const item &it : items)
    {
      if (it.run != nullptr)
        literal_text_append_ascii (&builder, reinterpret_cast<const unsigned char *> (it.run),
                                   strlen (it.run));
      else if (it.value >= BYTE)
        literal_text_append_byte (&builder, it.value - BYTE);
      else
        literal_text_append_unicode (&builder, it.value);
    }
  char *text = literal_text_finish (&builder, length);
  std::string result (text);
  free (text);
  return result;
}

TEST (LiteralText, AgreesWithTheMixedStringBuffer)
{
  // With UTF-8 as source encoding and no converter, the bytes 0xc3 0xa9 combine to one character.
  // The encoding is global, so the end of the test sets it to ASCII again.
  xvoxlate_current_source_encoding = po_charset_utf8;
  xvoxlate_current_source_iconv = (iconv_t) -1;
  struct
  {
    const char *name;
    std::vector<item> items;
    const char *expected;
  } cases[] = {
    { "empty", {}, "" },
    { "ASCII runs and characters", { { 0, "ab" }, { 'c', nullptr }, { 0, "" }, { 0, "de" } },
      "abcde" },
    { "non-ASCII", { { 0xe9, nullptr }, { 0x20ac, nullptr }, { 0x1f600, nullptr } },
      "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" },
    { "a surrogate pair after text", { { 0, "x" }, { 0xe9, nullptr }, { 0xd83d, nullptr },
                                       { 0xde00, nullptr }, { 0, "y" } },
      "x\xc3\xa9\xf0\x9f\x98\x80y" },
    { "lone halves", { { 0xd83d, nullptr }, { '!', nullptr }, { 0xde00, nullptr },
                       { 0xd83d, nullptr } },
      "\xef\xbf\xbd!\xef\xbf\xbd\xef\xbf\xbd" },
    { "bytes of the source encoding", { { 0, "a" }, { BYTE + 0xc3, nullptr },
                                        { BYTE + 0xa9, nullptr }, { 'b', nullptr } },
      "a\xc3\xa9" "b" },
    { "a NUL ends the text", { { 0, "a" }, { 0, nullptr }, { 0, "b" } }, "a" },
  };
  for (const auto &c : cases)
    {
      size_t length;
      EXPECT_EQ (through_builder (c.items, &length), c.expected) << c.name;
      // The length must describe the text as cut: "a", NUL, "b" has to report 1, not 3.
      EXPECT_EQ (length, strlen (c.expected)) << c.name;
      EXPECT_EQ (through_mixed_buffer (c.items), c.expected) << c.name;
    }
  xvoxlate_current_source_encoding = po_charset_ascii;
}

/* The lone halves that the hook saw, with the line of each.  */
std::vector<std::pair<unsigned int, size_t>> lone_halves;

// The line is read from the buffer at the moment of the call, which shows whether the builder
// passed its current line on.
void
record_lone_half (const mixed_string_buffer *bp, unsigned int unit)
{
  lone_halves.emplace_back (unit, bp->line_number);
}

TEST (LiteralText, HandsItsLoneSurrogateHookToTheMixedBuffer)
{
  xvoxlate_current_source_encoding = po_charset_utf8;
  xvoxlate_current_source_iconv = (iconv_t) -1;
  lone_halves.clear ();
  literal_text_start (&builder, "t.cs", 1);
  // The hook has to be set after the start, because starting a text clears it.
  builder.lone_surrogate_hook = record_lone_half;
  literal_text_append_ascii (&builder, reinterpret_cast<const unsigned char *> ("a"), 1);
  /* A low half alone calls the hook at once, on the take-over.  */
  literal_text_set_line (&builder, 2);
  // No high half precedes this one, so it becomes U+FFFD and is reported. The next two calls form
  // a pair, U+1F600, and must not reach the hook.
  literal_text_append_unicode (&builder, 0xde00);
  literal_text_append_unicode (&builder, 0xd83d);
  literal_text_append_unicode (&builder, 0xde00);
  literal_text_set_line (&builder, 3);
  // A high half could still find its partner, so it is known to be lone only when the text is
  // finished.
  literal_text_append_unicode (&builder, 0xd83d);
  size_t length;
  char *text = literal_text_finish (&builder, &length);
  EXPECT_STREQ (text, "a\xef\xbf\xbd\xf0\x9f\x98\x80\xef\xbf\xbd");
  free (text);
  ASSERT_EQ (lone_halves.size (), 2u);
  EXPECT_EQ (lone_halves[0], std::make_pair (0xde00u, (size_t) 2));
  EXPECT_EQ (lone_halves[1], std::make_pair (0xd83du, (size_t) 3));

  /* A new text starts without a hook.  */
  lone_halves.clear ();
  // The same low half that was reported above must now pass unreported, as the hook belonged to
  // the earlier text.
  literal_text_start (&builder, "t.py", 1);
  literal_text_append_unicode (&builder, 0xde00);
  free (literal_text_finish (&builder, &length));
  EXPECT_TRUE (lone_halves.empty ());
  xvoxlate_current_source_encoding = po_charset_ascii;
}

TEST (LiteralTextDeathTest, ABadByteIsFatalAtTheLiteralsLine)
{
  xvoxlate_current_source_encoding = po_charset_ascii;
  xvoxlate_current_source_iconv = (iconv_t) -1;
  EXPECT_EXIT (
    {
      literal_text_start (&builder, "t.py", 3);
      literal_text_append_ascii (&builder, reinterpret_cast<const unsigned char *> ("ok"), 2);
      literal_text_set_line (&builder, 4);
      literal_text_append_byte (&builder, 0xe9);
      size_t length;
      free (literal_text_finish (&builder, &length));
    },
    testing::ExitedWithCode (1), "^Non-ASCII string at t.py:4.\n");
}

const char *byte_input;

// The cast keeps bytes from 0x80 up positive, so none is taken for the end mark -1. At the end the
// pointer stays put, and further calls give -1 again.
int
byte_getc ()
{
  return *byte_input != '\0' ? (unsigned char) *byte_input++ : -1;
}

// Steps back without looking at the argument, so it may only follow a read that returned a byte.
void
byte_ungetc (int)
{
  byte_input--;
}

TEST (SourceDecoder, TellsWhetherCodePointsWaitPushedBack)
{
  const source_decoder_messages messages = { "", "", "", "", "", "" };
  source_decoder decoder (&messages, byte_getc, byte_ungetc, 2);
  size_t line = 1;
  lexical_context_kind lcontext = lexctx_code;
  xvoxlate_current_source_encoding = po_charset_utf8;
  byte_input = "ab";
  decoder.start ("t.py", &line, &lcontext);
  EXPECT_FALSE (decoder.has_pushback ());
  int a = decoder.getc ();
  // Pushing back the end mark must leave nothing waiting; otherwise a scanner would believe a code
  // point is pending.
  decoder.ungetc (-1);
  EXPECT_FALSE (decoder.has_pushback ());
  decoder.ungetc (a);
  // The 'a' now waits in the decoder and no longer in the byte input. A scanner reading bytes
  // directly at this point would skip it, hence the test.
  EXPECT_TRUE (decoder.has_pushback ());
  EXPECT_EQ (decoder.getc (), 'a');
  EXPECT_FALSE (decoder.has_pushback ());
  EXPECT_EQ (decoder.getc (), 'b');
  xvoxlate_current_source_encoding = po_charset_ascii;
}

} // namespace
