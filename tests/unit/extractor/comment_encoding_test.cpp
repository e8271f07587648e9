// Savable comments, source-encoding conversion and the mixed string buffer.
#include "extractor/xv-comment.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-mixed-string.h"

#include "catalog/po-charset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Exercises three layers that carry source text into messages: comment lines kept in shared lists,
// conversion from the source encoding to UTF-8, and a buffer that mixes raw bytes with Unicode
// escapes. The state is process-wide: savable_comment, the current encoding and its converter. So
// the comment tests begin with savable_comment_reset, and encoding_scope sets the encoding for one
// block. Fatal outcomes run under EXPECT_EXIT, whose statement executes in a child process, so the
// parent goes on with its own state unchanged. lines copies a list into a vector for comparison.
std::vector<std::string>
lines (const shared_string_list *list)
{
  std::vector<std::string> out;
  for (size_t i = 0; i < list->contents.nitems; i++)
    out.push_back (list->contents.item[i]);
  return out;
}

/* Makes ENCODING current (with a converter to UTF-8) for one test.  */
struct encoding_scope
{
  // The value iconv_open returns on failure doubles as "no converter", so the destructor closes
  // only a descriptor that was really opened.
  iconv_t cd = (iconv_t) -1;
  explicit encoding_scope (const char *encoding)
  {
    const char *canon = po_charset_canonicalize (encoding);
    // Compares pointers, not text: this relies on po_charset_canonicalize returning the
    // po_charset_ascii and po_charset_utf8 constants themselves for these two encodings.
    if (canon != po_charset_ascii && canon != po_charset_utf8)
      cd = iconv_open ("UTF-8", canon);
    xvoxlate_current_source_encoding = canon;
    xvoxlate_current_source_iconv = cd;
  }
  ~encoding_scope ()
  {
    if (cd != (iconv_t) -1)
      iconv_close (cd);
    // Sets ASCII rather than the values found on entry, so these scopes must not be nested: the
    // end of an inner one would leave the outer block running as ASCII.
    xvoxlate_current_source_encoding = po_charset_ascii;
    xvoxlate_current_source_iconv = (iconv_t) -1;
  }
};

TEST (SavableComment, TokensKeepTheLinesTheySaw)
{
  savable_comment_reset ();
  savable_comment_add ("one");
  shared_string_list *first = add_reference (savable_comment);
  // No line was added since the first reference, so both tokens get the same list. The next add
  // happens while they hold it, so "two" must not show up in what they see.
  shared_string_list *second = add_reference (savable_comment);
  savable_comment_add ("two");
  shared_string_list *third = add_reference (savable_comment);
  EXPECT_EQ (lines (first), (std::vector<std::string> { "one" }));
  EXPECT_EQ (first, second);
  EXPECT_EQ (lines (third), (std::vector<std::string> { "one", "two" }));
  // Gives up only the collector's own hold and leaves the global null; the list lives on through
  // the reference in third.
  savable_comment_reset ();
  EXPECT_EQ (savable_comment, nullptr);
  EXPECT_EQ (lines (third), (std::vector<std::string> { "one", "two" }));

  // Indexes count from the oldest line: with "one" and "two" loaded, 1 is "two" and 2 is past the
  // end, which gives null rather than an error.
  savable_comment_to_xvoxlate_comment (third);
  EXPECT_STREQ (xvoxlate_comment (1), "two");
  EXPECT_EQ (xvoxlate_comment (2), nullptr);
  xvoxlate_comment_reset ();
  EXPECT_EQ (xvoxlate_comment (0), nullptr);
  drop_reference (first);
  // The same pointer as first, but a second reference, so it needs its own drop.
  drop_reference (second);
  drop_reference (third);
  // Null is accepted, so a token that no comment precedes can take its reference without a check.
  EXPECT_EQ (add_reference (nullptr), nullptr);
}

/* A token taking a reference after every comment line (strings and
   comments on the same lines, inside calls that stay open) must not make
   each line copy the lines before it: that is quadratic memory, gigabytes
   for a source of a few hundred kilobytes.  The lists share the lines.  */
TEST (SavableComment, HeldListsShareTheirLines)
{
  savable_comment_reset ();
  // Large enough for copying to show: a separate copy per token would hold 1 + 2 + ... + 5000 =
  // 12,502,500 lines instead of 5000.
  const size_t n = 5000;
  std::vector<shared_string_list *> held;
  for (size_t i = 0; i < n; i++)
    {
      savable_comment_add (std::to_string (i).c_str ());
      held.push_back (add_reference (savable_comment));
    }
  // Samples eleven lists, 0, 499, ... 4990. List i was taken right after line i was added, so it
  // must report i + 1 lines even though later lists extend the same storage.
  for (size_t i = 0; i < n; i += 499)
    {
      ASSERT_EQ (held[i]->contents.nitems, i + 1);
      EXPECT_EQ (std::string (held[i]->contents.item[i]), std::to_string (i));
      /* The same line, not a copy of it.  */
      EXPECT_EQ (held[i]->contents.item[0], held[n - 1]->contents.item[0]);
    }
  /* Released in any order, the lists keep their lines to the last.  */
  savable_comment_reset ();
  // Drops the even lists first, so the short list 1 and the longest one, 4999, outlive their
  // neighbours and must still read correctly.
  for (size_t i = 0; i < n; i += 2)
    drop_reference (held[i]);
  EXPECT_EQ (lines (held[1]), (std::vector<std::string> { "0", "1" }));
  EXPECT_EQ (std::string (held[n - 1]->contents.item[n - 1]), std::to_string (n - 1));
  for (size_t i = 1; i < n; i += 2)
    drop_reference (held[i]);

  /* A list that tokens let go of again goes on collecting in place.  */
  savable_comment_add ("a");
  // Once this reference is dropped again the collector is the only holder, so adding "b" may
  // extend the list in place; the unchanged pointer shows that no new list was made.
  shared_string_list *token = add_reference (savable_comment);
  drop_reference (token);
  shared_string_list *collector = savable_comment;
  savable_comment_add ("b");
  EXPECT_EQ (savable_comment, collector);
  EXPECT_EQ (lines (savable_comment), (std::vector<std::string> { "a", "b" }));
  savable_comment_reset ();
}

TEST (SourceEncoding, ConversionAndPassThrough)
{
  {
    encoding_scope latin1 ("ISO-8859-1");
    // Byte e9 is U+00E9 in Latin-1, which is c3 a9 in UTF-8. A converted text is a new allocation
    // that the caller frees.
    char *s = from_current_source_encoding ("caf\xe9", lexctx_string, "t.c", 1);
    EXPECT_STREQ (s, "caf\xc3\xa9");
    free (s);
  }
  {
    encoding_scope utf8 ("UTF-8");
    const char *text = "caf\xc3\xa9 \xf0\x9f\x98\x80";
    // An address comparison: valid UTF-8, like plain ASCII below, comes back as the argument
    // itself, so here the result must not be freed.
    EXPECT_EQ (from_current_source_encoding (text, lexctx_string, "t.c", 1), text);
  }
  encoding_scope ascii ("ASCII");
  const char *text = "plain";
  EXPECT_EQ (from_current_source_encoding (text, lexctx_string, "t.c", 1), text);
}

TEST (SourceEncoding, NonAsciiMessages)
{
  struct
  {
    lexical_context_kind kind;
    // (size_t) -1 stands for an unknown line, and the message then ends after the file name.
    size_t line;
    const char *expected;
  } cases[] = {
    { lexctx_code, 12, "Non-ASCII character at a.c:12." },
    { lexctx_comment, 12, "Non-ASCII comment at or before a.c:12." },
    { lexctx_string, (size_t) -1, "Non-ASCII string at a.c." },
  };
  for (auto &c : cases)
    {
      char *m = non_ascii_error_message (c.kind, "a.c", c.line);
      EXPECT_STREQ (m, c.expected);
      free (m);
    }
}

TEST (SourceEncodingDeathTest, NonAsciiInAsciiModeIsFatal)
{
  encoding_scope ascii ("ASCII");
  EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_comment, "a.c", 12),
               testing::ExitedWithCode (1),
               "^Non-ASCII comment at or before a.c:12.\n"
               "Please specify the source encoding through --from-code.\n$");
}

TEST (SourceEncodingDeathTest, InvalidUtf8InUtf8ModeIsFatal)
{
  encoding_scope utf8 ("UTF-8");
  // Each text breaks UTF-8 in its own way: a lead byte with nothing after it, the surrogate U+D800
  // in three bytes, an overlong form of "/", and a three-byte sequence cut after two. The kind
  // only changes the wording and whether "at" or "at or before" is used.
  struct
  {
    const char *text;
    lexical_context_kind kind;
    const char *expected;
  } cases[] = {
    { "caf\xe9", lexctx_string, "^Invalid UTF-8 string at a.c:7.\n$" },
    { "\xed\xa0\x80", lexctx_comment, "^Invalid UTF-8 comment at or before a.c:7.\n$" },
    { "\xc0\xaf", lexctx_code, "^Invalid UTF-8 character at a.c:7.\n$" },
    { "\xe2\x82", lexctx_string, "^Invalid UTF-8 string at a.c:7.\n$" },
  };
  for (auto &c : cases)
    EXPECT_EXIT (from_current_source_encoding (c.text, c.kind, "a.c", 7),
                 testing::ExitedWithCode (1), c.expected)
      << c.text;
}

/* Declared UTF-8 (--from-code=UTF-8), a text that is not: the hint at
   --from-code, except in a file that is UTF-8 whatever --from-code says,
   and in any scope nested inside one.  */
TEST (SourceEncodingDeathTest, FromCodeHintOnlyWhereFromCodeApplies)
{
  // Put back by hand at the end. The EXPECT_ macros don't leave the function on failure, so the
  // restoring line is still reached.
  const char *saved_global = xvoxlate_global_source_encoding;
  xvoxlate_global_source_encoding = po_charset_utf8;
  encoding_scope utf8 ("UTF-8");
  const char *hint = "^Invalid UTF-8 string at a.c:3.\n"
                     "Please specify the correct source encoding through --from-code.\n$";
  const char *bare = "^Invalid UTF-8 string at a.c:3.\n$";
  EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
               testing::ExitedWithCode (1), hint);
  {
    // Built without an argument, the scope makes UTF-8 current but leaves the hint in place.
    utf8_source_encoding_scope scanner_decoded;
    EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
                 testing::ExitedWithCode (1), hint);
  }
  {
    utf8_source_encoding_scope file (true);
    EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
                 testing::ExitedWithCode (1), bare);
    {
      // This scope doesn't pass true itself; the missing hint has to be inherited from the
      // enclosing one.
      utf8_source_encoding_scope inner;
      EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
                   testing::ExitedWithCode (1), bare);
    }
    // Checks that the inner scope's end restored the enclosing state and not the default, which
    // would bring the hint back too early.
    EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
                 testing::ExitedWithCode (1), bare);
  }
  EXPECT_EXIT (from_current_source_encoding ("caf\xe9", lexctx_string, "a.c", 3),
               testing::ExitedWithCode (1), hint);
  xvoxlate_global_source_encoding = saved_global;
}

// Finishes the buffer and frees the string it returns, after copying it. Callers allocate a new
// buffer afterwards instead of using bp again.
std::string
done (mixed_string_buffer *bp)
{
  char *s = mixed_string_buffer_done (bp);
  std::string r (s);
  free (s);
  return r;
}

TEST (MixedStringBuffer, SurrogatesCombineOrBecomeReplacementCharacters)
{
  encoding_scope ascii ("ASCII");
  mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, "t.c", 1);
  // The halves combine as 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, written as the four bytes f0
  // 9f 98 80.
  mixed_string_buffer_append_unicode (bp, 0xd83d);
  mixed_string_buffer_append_unicode (bp, 0xde00);
  EXPECT_EQ (done (bp), "\xf0\x9f\x98\x80");

  bp = mixed_string_buffer_alloc (lexctx_string, "t.c", 1);
  // Three ways for a surrogate to stay alone: a high one followed by a character, a low one with
  // no high one before it, and a high one still waiting when the buffer is finished. Each turns
  // into U+FFFD, ef bf bd, at its own place in the text.
  mixed_string_buffer_append_unicode (bp, 0xd83d);
  mixed_string_buffer_append_char (bp, 'a');
  mixed_string_buffer_append_unicode (bp, 0xde00);
  mixed_string_buffer_append_unicode (bp, 0xd800);
  EXPECT_EQ (done (bp), "\xef\xbf\xbd" "a" "\xef\xbf\xbd" "\xef\xbf\xbd");
}

TEST (MixedStringBuffer, RawRunsAroundEscapesAreConvertedInOrder)
{
  encoding_scope latin1 ("ISO-8859-1");
  mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, "t.c", 1);
  for (char c : std::string ("a\xe9"))
    mixed_string_buffer_append_char (bp, (unsigned char) c);
  // The escape is already a code point and bypasses the Latin-1 converter. The raw bytes gathered
  // before it must therefore be converted first, or the euro sign would overtake them.
  mixed_string_buffer_append_unicode (bp, 0x20ac);
  for (char c : std::string ("\xe9\nb"))
    mixed_string_buffer_append_char (bp, (unsigned char) c);
  EXPECT_EQ (done (bp), "a\xc3\xa9\xe2\x82\xac\xc3\xa9\nb");
}

TEST (MixedStringBufferDeathTest, ARunEndingAtANewlineIsReportedOnItsOwnLine)
{
  encoding_scope ascii ("ASCII");
  EXPECT_EXIT (
    {
      mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, "t.c", 5);
      mixed_string_buffer_append_char (bp, 0xe9);
      mixed_string_buffer_append_char (bp, '\n');
    },
    testing::ExitedWithCode (1), "^Non-ASCII string at t.c:4.\n");
}

} // namespace
