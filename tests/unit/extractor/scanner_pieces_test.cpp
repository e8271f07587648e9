// The pieces that scanners share: the comment-line buffer, the token
// buffer, the source decoder, the lone-surrogate hook of the mixed string
// buffer and the nesting guard.
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-decoder.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-mixed-string.h"
#include "extractor/xv-token-buffer.h"

#include "catalog/po-charset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Tests small parts that scanners are built from, without running a scanner. Comment lines go
// through comment_line_buffer into savable_comment, and collected reads them back, with null as no
// lines. For source_decoder, byte_getc and byte_ungetc serve bytes from the global input, and
// decode_all resets that state, selects an encoding and collects code points up to the end. The
// remaining tests cover token_buffer, the hook for lone surrogates and the nesting counter. Since
// input, position and line number are shared, each decoder test must set them before it starts.
std::vector<std::string>
collected ()
{
  std::vector<std::string> out;
  if (savable_comment != nullptr)
    for (size_t i = 0; i < savable_comment->contents.nitems; i++)
      out.push_back (savable_comment->contents.item[i]);
  return out;
}

TEST (CommentLineBuffer, TrimsDelimitersAndTrailingBlanks)
{
  savable_comment_reset ();
  comment_line_buffer buffer;
  struct
  {
    const char *text;
    size_t remove;
    const char *expected;
  } cases[] = {
    { "plain", 0, "plain" },
    { "text \t \t", 0, "text" },
    { "closing  */", 2, "closing" },
    { "*/", 2, "" },
    { "", 0, "" },
    { "x", 5, "" },
  };
  std::vector<std::string> expected;
  for (auto &c : cases)
    {
      buffer.start ();
      EXPECT_TRUE (buffer.at_start ());
      for (const char *p = c.text; *p != '\0'; p++)
        buffer.add (*p);
      // Ends the line in two ways at once: text() becomes readable and the line joins
      // savable_comment. Empty lines are added too, so all six cases are collected.
      buffer.line_end (c.remove);
      EXPECT_STREQ (buffer.text (), c.expected);
      expected.push_back (c.expected);
    }
  EXPECT_EQ (collected (), expected);
  savable_comment_reset ();
}

TEST (CommentLineBuffer, CodePointsAreStoredAsUtf8AndLongLinesGrow)
{
  savable_comment_reset ();
  comment_line_buffer buffer;
  buffer.start ();
  // The four code points need one, two, three and four bytes, so every length of UTF-8 sequence is
  // covered before 100000 more bytes force the buffer to grow.
  buffer.add_unicode ('a');
  buffer.add_unicode (0xe9);
  buffer.add_unicode (0x20ac);
  buffer.add_unicode (0x1f600);
  std::string long_line (100000, 'x');
  for (char c : long_line)
    buffer.add (c);
  buffer.line_end (0);
  EXPECT_EQ (collected (),
             (std::vector<std::string> { "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80" + long_line }));
  savable_comment_reset ();
}

TEST (CommentLineBufferDeathTest, SurrogatesHaveNoUtf8Form)
{
  comment_line_buffer buffer;
  // Surrogates are halves of UTF-16 pairs and can't be encoded in UTF-8, so the call has to end
  // the process instead of storing bytes.
  EXPECT_DEATH (buffer.add_unicode (0xd800), "");
}

TEST (TokenBuffer, GrowsAndCopies)
{
  token_buffer tb;
  init_token_buffer (&tb);
  EXPECT_EQ (tb.allocated, 10u);
  EXPECT_TRUE (token_buffer_equals (&tb, ""));
  // 25 characters outgrow the first 10 places, and then 20, which leaves 40 allocated.
  for (int i = 0; i < 25; i++)
    token_buffer_append (&tb, 'a' + i % 26);
  EXPECT_EQ (tb.allocated, 40u);
  token_buffer_append_unicode (&tb, 0xe9);
  // Returns a copy that the caller frees; the buffer itself remains in use and is reset below.
  char *s = token_buffer_string (&tb);
  EXPECT_STREQ (s, "abcdefghijklmnopqrstuvwxy\xc3\xa9");
  free (s);
  token_buffer_reset (&tb);
  EXPECT_TRUE (token_buffer_equals (&tb, ""));
  token_buffer_append (&tb, 'm');
  token_buffer_append (&tb, 'c');
  EXPECT_TRUE (token_buffer_equals (&tb, "mc"));
  // The whole length counts, so a mere prefix of the contents isn't equal.
  EXPECT_FALSE (token_buffer_equals (&tb, "m"));
  free_token_buffer (&tb);
  // After being freed the buffer still reads as an empty token, so it holds no dangling pointer.
  s = token_buffer_string (&tb);
  EXPECT_STREQ (s, "");
  free (s);
}

/* A byte layer over a string that counts lines, for the decoder.  */
std::string input;
size_t input_pos;
// Raised and lowered by the two byte functions and read by the decoder through a pointer, which is
// how failures get their line.
size_t line_number;
lexical_context_kind lcontext;

int
byte_getc ()
{
  if (input_pos >= input.size ())
    return -1;
  // The cast keeps byte ff at 255, distinct from the -1 that marks the end.
  int c = (unsigned char) input[input_pos++];
  if (c == '\n')
    line_number++;
  return c;
}

void
byte_ungetc (int c)
{
  // Reading the end didn't move input_pos, so giving it back must not move it either.
  if (c == -1)
    return;
  input_pos--;
  if (c == '\n')
    line_number--;
}

const source_decoder_messages messages = {
  "Hint.",
  "%s:%zu: Invalid multibyte sequence.\n",
  "%s:%zu: Long incomplete multibyte sequence.\n",
  "%s:%zu: Incomplete multibyte sequence at end of file.\n",
  "%s:%zu: Incomplete multibyte sequence at end of line.\n",
  "%s:%zu: Invalid output.\n",
};

/* Makes ENCODING current for one test, as the driver does for a file.  */
struct encoding_scope
{
  iconv_t cd = (iconv_t) -1;
  explicit encoding_scope (const char *encoding)
  {
    const char *canon = po_charset_canonicalize (encoding);
    if (canon != po_charset_ascii && canon != po_charset_utf8)
      cd = iconv_open ("UTF-8", canon);
    xvoxlate_current_source_encoding = canon;
    xvoxlate_current_source_iconv = cd;
  }
  ~encoding_scope ()
  {
    if (cd != (iconv_t) -1)
      iconv_close (cd);
    xvoxlate_current_source_encoding = po_charset_ascii;
    xvoxlate_current_source_iconv = (iconv_t) -1;
  }
};

std::vector<int>
decode_all (const char *encoding, const std::string &text)
{
  // Comes first, so that the encoding and its converter are current when the decoder starts.
  encoding_scope scope (encoding);
  input = text;
  input_pos = 0;
  line_number = 1;
  lcontext = lexctx_code;
  // The last argument is the number of characters that can be pushed back; a third one ends the
  // process, as a test below shows.
  source_decoder decoder (&messages, byte_getc, byte_ungetc, 2);
  decoder.start ("in.py", &line_number, &lcontext);
  std::vector<int> out;
  for (int c; (c = decoder.getc ()) != -1;)
    out.push_back (c);
  return out;
}

TEST (SourceDecoder, DecodesEveryMode)
{
  EXPECT_EQ (decode_all ("ASCII", "a\n"), (std::vector<int> { 'a', '\n' }));
  EXPECT_EQ (decode_all ("UTF-8", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80'"),
             (std::vector<int> { 0xe9, 0x20ac, 0x1f600, '\'' }));
  EXPECT_EQ (decode_all ("ISO-8859-1", "\xe9x"), (std::vector<int> { 0xe9, 'x' }));
  // The second byte of 83 41 is also an ASCII "A" and must be consumed with its lead byte. The
  // first literal is split because the "a" would otherwise be read as another hex digit.
  EXPECT_EQ (decode_all ("SHIFT_JIS", "\x82\xa0" "a\x83\x41"),
             (std::vector<int> { 0x3042, 'a', 0x30a2 }));
  EXPECT_EQ (decode_all ("GB18030", "\x81\x30\x81\x30z"), (std::vector<int> { 0x80, 'z' }));
  /* An ASCII byte is itself, also where the converter would map it to
     another character: a backslash stays one in Shift_JIS.  */
  EXPECT_EQ (decode_all ("SHIFT_JIS", "\\~"), (std::vector<int> { '\\', '~' }));
}

TEST (SourceDecoder, PushbackComesFirstAndIsBounded)
{
  encoding_scope scope ("UTF-8");
  input = "ab";
  input_pos = 0;
  line_number = 1;
  source_decoder decoder (&messages, byte_getc, byte_ungetc, 2);
  decoder.start ("in.py", &line_number, &lcontext);
  int a = decoder.getc ();
  int b = decoder.getc ();
  // Pushed back in reverse, because the last one returned is the first one read again. The -1 is
  // ignored and takes up no room.
  decoder.ungetc (b);
  decoder.ungetc (a);
  decoder.ungetc (-1);
  EXPECT_EQ (decoder.getc (), 'a');
  EXPECT_EQ (decoder.getc (), 'b');
  EXPECT_EQ (decoder.getc (), -1);
  decoder.ungetc ('x');
  decoder.ungetc ('y');
  EXPECT_DEATH (decoder.ungetc ('z'), "");
}

TEST (SourceDecoderDeathTest, FailuresAreFatalWithTheScannersTexts)
{
  struct
  {
    const char *encoding;
    std::string text;
    const char *expected;
  } cases[] = {
    { "ASCII", "x\n\xe9", "^Non-ASCII character at in.py:2.\nHint.\n$" },
    /* A lead byte never swallows the quote that follows it.  */
    { "UTF-8", "'\xc3'", "^in.py:1: Invalid multibyte sequence.\n$" },
    { "UTF-8", "\x80", "^in.py:1: Invalid multibyte sequence.\n$" },
    { "UTF-8", "\xed\xa0\x80", "^in.py:1: Invalid multibyte sequence.\n$" },
    { "UTF-8", "\xe0\x80\x80", "^in.py:1: Invalid multibyte sequence.\n$" },
    { "UTF-8", "\xf0\x9f\x98", "^in.py:1: Incomplete multibyte sequence at end of file.\n$" },
    { "UTF-8", "\n\xe2\x82\n", "^in.py:2: Incomplete multibyte sequence at end of line.\n$" },
    { "SHIFT_JIS", "\x82", "^in.py:1: Incomplete multibyte sequence at end of file.\n$" },
    { "SHIFT_JIS", "\x82\n", "^in.py:1: Incomplete multibyte sequence at end of line.\n$" },
    { "EUC-JP", "\xa4\xff", "^in.py:1: Invalid multibyte sequence.\n$" },
    /* One character of the source that is two code points.  */
    { "BIG5-HKSCS", "\x88\x62", "^in.py:1: Invalid output.\n$" },
  };
  for (auto &c : cases)
    EXPECT_EXIT (decode_all (c.encoding, c.text), testing::ExitedWithCode (1), c.expected)
      << c.encoding << " " << c.text;
}

// A global because record_lone is a plain function with no place for extra data; the test clears
// it before use.
std::vector<unsigned int> lone_units;

void
record_lone (const mixed_string_buffer *, unsigned int unit)
{
  lone_units.push_back (unit);
}

TEST (MixedStringBuffer, LoneSurrogatesReachTheHook)
{
  encoding_scope ascii ("ASCII");
  lone_units.clear ();
  mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, "t.java", 1);
  EXPECT_TRUE (mixed_string_buffer_is_empty (bp));
  bp->lone_surrogate_hook = record_lone;
  mixed_string_buffer_append_unicode (bp, 0xd83d);
  // A high surrogate that waits for its partner already counts as content, although no character
  // has been written yet.
  EXPECT_FALSE (mixed_string_buffer_is_empty (bp));
  mixed_string_buffer_append_unicode (bp, 0xde00);   /* a pair: no call */
  mixed_string_buffer_append_unicode (bp, 0xd800);
  mixed_string_buffer_append_char (bp, 'a');
  mixed_string_buffer_append_unicode (bp, 0xdc01);
  mixed_string_buffer_append_unicode (bp, 0xdbff);
  // Must come before lone_units is checked: 0xdbff is still waiting for a partner, and only
  // finishing the buffer reports it.
  char *s = mixed_string_buffer_done (bp);
  EXPECT_STREQ (s, "\xf0\x9f\x98\x80\xef\xbf\xbd" "a\xef\xbf\xbd\xef\xbf\xbd");
  free (s);
  EXPECT_EQ (lone_units, (std::vector<unsigned int> { 0xd800, 0xdc01, 0xdbff }));
}

TEST (NestingGuard, ScopesBalanceTheDepth)
{
  // The depth found on entry is the reference, so the test doesn't depend on it being 0.
  int base = arglist_nesting_depth ();
  {
    arglist_nesting_scope outer ("n.c", 1);
    arglist_nesting_scope inner ("n.c", 1);
    EXPECT_EQ (arglist_nesting_depth (), base + 2);
  }
  EXPECT_EQ (arglist_nesting_depth (), base);
}

TEST (NestingGuardDeathTest, TooDeepIsFatal)
{
  EXPECT_EXIT (
    {
      for (int i = 0; i <= ARGLIST_MAX_NESTING_DEPTH; i++)
        arglist_nesting_enter ("n.c", 9);
    },
    testing::ExitedWithCode (1), "n.c:9: too deeply nested: more than 200000 levels\n");
}

} // namespace
