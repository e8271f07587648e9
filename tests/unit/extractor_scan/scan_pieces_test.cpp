// The pieces that the byte-reading scanners share: the block input with
// its read error, the pool of token names, the C-style comment readers,
// the keyword sets and the argument walk of the name-call languages.
#include "extractor/xv-balanced.h"
#include "extractor/xv-c-comment.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-scanner.h"
#include "extractor/xvoxlate.h"

#include "catalog/po-charset.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace {

// Copies the saved lines, so the result stays valid after the comments are reset. A null list
// counts as no comments.
std::vector<std::string>
collected_comments ()
{
  std::vector<std::string> out;
  if (savable_comment != nullptr)
    for (size_t i = 0; i < savable_comment->contents.nitems; i++)
      out.push_back (savable_comment->contents.item[i]);
  return out;
}

/* ============================ byte_input ============================ */

TEST (ByteInput, ReadsAcrossBlocksAndPutsBackTheLastByte)
{
  // The data spans three full blocks of 65536 bytes and a rest of 3392. As 26 does not divide the
  // block size, a block read twice or out of order would change the text.
  std::string data;
  for (int i = 0; i < 200000; i++)
    data += static_cast<char> ('a' + i % 26);
  FILE *fp = fmemopen (data.data (), data.size (), "r");
  ASSERT_NE (fp, nullptr);
  byte_input input;
  input.start (fp, "mem");
  std::string got;
  for (int c; (c = input.getc ()) != EOF;)
    {
      got += static_cast<char> (c);
      /* Every byte, the first of each block included, can be put back
         once and read again.  */
      if (got.size () % 65536 == 1)
        {
          // Reached at sizes 1, 65537, 131073 and 196609, where the position in the block has only
          // just moved off its start.
          input.ungetc (c);
          EXPECT_EQ (input.getc (), c);
        }
    }
  EXPECT_EQ (got, data);
  // Putting back the end mark must change nothing, and the end must be reported again on each
  // later read.
  input.ungetc (EOF);
  EXPECT_EQ (input.getc (), EOF);
  EXPECT_EQ (input.getc (), EOF);
  fclose (fp);
}

TEST (ByteInput, LooksAheadToTheBlockEndAndSkips)
{
  std::string data (70000, 'x');
  // Index 65536 is the first byte of the second block, so the 'y' marks the boundary.
  data[65536] = 'y';
  FILE *fp = fmemopen (data.data (), data.size (), "r");
  ASSERT_NE (fp, nullptr);
  byte_input input;
  input.start (fp, "mem");
  // Starting reads nothing yet; the first getc loads a block. A caller that looks ahead must
  // therefore treat 0 as "read one byte normally", not as the end of the input.
  EXPECT_EQ (input.ahead_length (), 0u);
  EXPECT_EQ (input.getc (), 'x');
  /* The rest of the first block is in view, not beyond it.  */
  ASSERT_EQ (input.ahead_length (), 65535u);
  EXPECT_EQ (input.ahead ()[0], 'x');
  // This uses up exactly what is in view. The skip does not load the next block, so the view is
  // empty until another getc.
  input.skip (65535);
  EXPECT_EQ (input.ahead_length (), 0u);
  /* The last byte skipped can be put back.  */
  input.ungetc ('x');
  EXPECT_EQ (input.ahead_length (), 1u);
  EXPECT_EQ (input.getc (), 'x');
  EXPECT_EQ (input.getc (), 'y');
  // The 'y' was byte 65537 of the input, so 4463 bytes of the short second block remain in view.
  EXPECT_EQ (input.ahead_length (), 70000u - 65537u);
  fclose (fp);
}

TEST (ByteInput, AReadErrorIsFatal)
{
  // A directory can often be opened for reading although reads from it fail, which gives a real
  // read error. The name is a writable array because mkdtemp fills in the X's in place.
  char dir[] = "/tmp/byte_input.XXXXXX";
  ASSERT_NE (mkdtemp (dir), nullptr);
  FILE *fp = fopen (dir, "r");
  if (fp == nullptr)
    {
      rmdir (dir);
      GTEST_SKIP () << "a directory cannot be opened as a stream here";
    }
  byte_input input;
  input.start (fp, "the-dir");
  // The exit happens in a child process, so the stream and the directory are still cleaned up
  // here.
  EXPECT_EXIT (input.getc (), testing::ExitedWithCode (1),
               "error while reading \"the-dir\"");
  fclose (fp);
  rmdir (dir);
}

/* ============================ name pool ============================ */

TEST (ScannerNames, ShortNamesReuseBlocksLongOnesAreAllocated)
{
  char *a = scanner_name_alloc ("abc", 3);
  EXPECT_STREQ (a, "abc");
  scanner_name_free (a);
  // The length decides, not a terminator: three bytes of "xyz!" are copied and a NUL is added.
  char *b = scanner_name_alloc ("xyz!", 3);
  EXPECT_STREQ (b, "xyz");
  // This compares the pointers, not the texts: the block just freed must be the one handed out
  // next.
  EXPECT_EQ (a, b);
  // A name of 1000 characters takes the other path, yet it is released by the same function, so
  // callers need not know which kind they hold. Null is accepted there too.
  std::string longer (1000, 'n');
  char *c = scanner_name_alloc (longer.data (), longer.size ());
  EXPECT_EQ (std::string (c), longer);
  scanner_name_free (c);
  scanner_name_free (b);
  scanner_name_free (nullptr);
}

/* ========================= literal joining ========================= */

TEST (LiteralJoin, PiecesAfterANulByteAreDropped)
{
  // The first piece is the text that the join starts from, the others are added in order. The flag
  // of a piece says that its text was already cut at a NUL.
  struct join_case
  {
    std::vector<std::pair<const char *, bool>> pieces;  /* text, held a NUL */
    const char *joined;
    bool cut;
  };
  const join_case cases[] = {
    { { { "a", false }, { "b", false }, { "", false }, { "c", false } }, "abc", false },
    { { { "a", true }, { "b", false } }, "a", true },
    { { { "a", false }, { "b", true }, { "c", false } }, "ab", true },
    { { { "", true }, { "x", true } }, "", true },
  };
  for (const join_case &c : cases)
    {
      // The text must be on the heap, because joining makes it grow. The join gets the addresses
      // of text and cut, so both variables have to outlive it and show its result.
      char *text = xstrdup (c.pieces[0].first);
      bool cut = c.pieces[0].second;
      literal_join join = literal_join_start (&text, &cut);
      for (size_t i = 1; i < c.pieces.size (); i++)
        literal_join_add (&join, c.pieces[i].first, c.pieces[i].second);
      EXPECT_STREQ (text, c.joined);
      // A cut piece still contributes its own text and only later ones are lost: "a", then "b"
      // cut, then "c" gives "ab". Once set, the flag stays set.
      EXPECT_EQ (cut, c.cut) << c.joined;
      free (text);
    }
}

TEST (LiteralJoin, ALongChainGrowsTheTextInPlace)
{
  char *text = xstrdup ("x");
  bool cut = false;
  literal_join join = literal_join_start (&text, &cut);
  for (int i = 1; i < 100000; i++)
    literal_join_add (&join, "yz", false);
  // One character plus 99999 pieces of two makes 199999. The length kept in the join must match
  // the real one after all these appends.
  EXPECT_EQ (strlen (text), 1u + 2u * 99999u);
  EXPECT_EQ (join.length, strlen (text));
  EXPECT_EQ (std::string (text).substr (0, 5), "xyzyz");
  free (text);
}

/* ======================== C-style comments ======================== */

/* A character layer over a string, with or without a direct path.  */
template <bool Direct>
struct string_layer
{
  // Each instantiation has its own position, so it must be set through the same Direct value that
  // the reader uses.
  static inline const char *pos;
  static int getc () { return *pos != '\0' ? (unsigned char) *pos++ : EOF; }
  static bool direct () { return Direct; }
  static int direct_getc () { return getc (); }
  // Gives back the character that ended a direct run. EOF did not advance the position, so
  // stepping back for it would repeat the last character.
  static void direct_end (int c)
  {
    if (c != EOF)
      pos--;
  }
  // A newline is not plain because each line of a comment is saved separately.
  static bool plain (int c) { return c != EOF && c != '\n'; }
};

// Input, expected lines and expected remainder of one comment. If a block comment is never closed,
// the lines completed so far are kept, the unfinished one is dropped and the input is used up: "no
// end\nlost" saves only "no end".
struct comment_case
{
  const char *input;            /* after the opening delimiter */
  bool block;
  std::vector<std::string> lines;
  const char *rest;             /* what the reader leaves */
};

template <bool Direct>
void
check_comments ()
{
  const comment_case cases[] = {
    { " one line */x", true, { "one line" }, "x" },
    { "\n   first\n\t second  */", true, { "", "first", "second" }, "" },
    { "a**/", true, { "a*" }, "" },
    { "*/", true, { "" }, "" },
    { "no end\nlost", true, { "no end" }, "" },
    { "  text  \nnext", false, { "text" }, "next" },
    { "at the end", false, { "at the end" }, "" },
    { "/* not nested */", false, { "/* not nested */" }, "" },
  };
  for (const comment_case &c : cases)
    {
      // Saved comments accumulate, so without this a case would also see the lines of the one
      // before.
      savable_comment_reset ();
      comment_line_buffer buffer;
      string_layer<Direct>::pos = c.input;
      if (c.block)
        read_c_block_comment<string_layer<Direct>> (buffer);
      else
        read_c_line_comment<string_layer<Direct>> (buffer);
      EXPECT_EQ (collected_comments (), c.lines) << c.input;
      EXPECT_STREQ (string_layer<Direct>::pos, c.rest) << c.input;
    }
  savable_comment_reset ();
}

TEST (CComments, LinesAreTrimmedAndDelimitersCut)
{
  // The same table runs with the direct path off and on, since that path may change the speed but
  // not the result.
  check_comments<false> ();
  check_comments<true> ();
}

/* ======================== keywords and walk ======================== */

/* A walk over a list of tokens, written as words: "(" ")" "[" "]" ","
   and "." are punctuation, "'text'" a string, "'text'!" a string that
   held a NUL byte, any other word a symbol.  */
struct WalkTest : testing::Test
{
  std::vector<std::string> words;
  size_t next = 0;
  scanner_keywords keywords;
  hash_table flags = {};
  message_list *mlp = message_list_alloc (true);
  // The walk calls next_token as a plain function without a context argument, so the running
  // fixture is reached through this pointer.
  static inline WalkTest *current;

  // The extraction code reads its settings from globals, so each test sets them anew. The format
  // parsers of C are needed for the [c] flag that run reports.
  void
  SetUp () override
  {
    current = this;
    msgstr_prefix = msgstr_suffix = nullptr;
    extractor ex = language_to_extractor ("C");
    current_formatstring_parser1 = ex.formatstring_parser1;
    current_formatstring_parser2 = ex.formatstring_parser2;
    current_formatstring_parser3 = nullptr;
    current_literalstring_parser = nullptr;
    xvoxlate_current_source_encoding = po_charset_utf8;
    xvoxlate_current_source_iconv = (iconv_t) -1;
    // With f, argument 1 is the message and argument 2 its plural; with g, the first argument
    // alone is taken.
    scanner_keywords_add (&keywords, "f:1,2");
    scanner_keywords_add (&keywords, "g");
  }

  static void
  next_token (walk_token *t)
  {
    WalkTest *w = current;
    *t = walk_token { wt_eof, nullptr, nullptr, 0, false, 1 };
    // At the end the cursor stays where it is, so asking again gives wt_eof again.
    if (w->next == w->words.size ())
      return;
    const std::string &s = w->words[w->next++];
    // The line number is the position of the word counted from 1, so ":3" in an expected result
    // means the third word.
    t->line_number = (int) w->next;
    static const struct { const char *text; walk_token_kind kind; } punct[] = {
      { "(", wt_lparen }, { ")", wt_rparen }, { "[", wt_lbracket },
      { "]", wt_rbracket }, { ",", wt_comma }, { ".", wt_other },
    };
    for (auto &p : punct)
      if (s == p.text)
        {
          t->kind = p.kind;
          return;
        }
    if (s == "~")
      {
        t->kind = wt_formatted;
        return;
      }
    if (s[0] == '\'')
      {
        // The closing "!" makes three characters to remove and not two: 'b'! has four characters
        // and leaves "b".
        bool nul = s.back () == '!';
        t->kind = wt_string;
        t->string = xstrdup (s.substr (1, s.size () - (nul ? 3 : 2)).c_str ());
        t->nul_cut = nul;
        return;
      }
    t->kind = wt_symbol;
    // Symbol names come from the name pool while strings come from xstrdup, so the two kinds are
    // not released the same way.
    t->string = scanner_name_alloc (s.data (), s.size ());
  }

  bool utf8_strings = false;
  const char *formatted_warning = nullptr;

  // Walks the words and describes each message in the list. The list is not emptied first, so a
  // test that runs twice has to set nitems to 0 in between to see only the new messages.
  std::vector<std::string>
  run (std::vector<std::string> tokens, bool string_call = false, bool extract_all = false)
  {
    words = tokens;
    next = 0;
    balanced_walk walk = {};
    walk.mlp = mlp;
    walk.next_token = next_token;
    walk.file_name = "t.src";
    walk.keywords = &keywords;
    walk.flag_table = &flags;
    walk.extract_all = extract_all;
    walk.string_call = string_call;
    walk.utf8_strings = utf8_strings;
    walk.formatted_warning = formatted_warning;
    extract_balanced_file (&walk);
    std::vector<std::string> out;
    for (size_t i = 0; i < mlp->nitems; i++)
      {
        const message *mp = mlp->item[i];
        // An entry reads msgid, then "/" and the plural if there is one, then " [c]" if the
        // context made it a C format, then the line: "one/many:3".
        std::string e = mp->msgid;
        if (mp->msgid_plural)
          e += std::string ("/") + mp->msgid_plural;
        if (mp->format_flags[format_c] == yes_according_to_context)
          e += " [c]";
        e += ":" + std::to_string (mp->filepos_list[0].line_number);
        out.push_back (e);
      }
    return out;
  }
};

TEST_F (WalkTest, CallsArgumentsAndNesting)
{
  // 'grouped' and 'index' sit in brackets of their own, which are not the argument list of g, and
  // 'second' is argument 2. The "]" right after "g (" has no partner and must not end the call, so
  // word 36 is still its first argument.
  EXPECT_EQ (run ({ "f", "(", "'one'", ",", "'many'", ",", "n", ")",
                    "g", "(", "(", "'grouped'", ")", ")",
                    "h", "(", "g", "(", "'inner'", ")", ",", "'outer'", ")",
                    "g", "(", "x", "[", "'index'", "]", ",", "'second'", ")",
                    "g", "(", "]", "'bracket ignored'", ")" }),
             (std::vector<std::string> { "one/many:3", "inner:19", "bracket ignored:36" }));
}

TEST_F (WalkTest, UnbalancedClosersAtFileLevelDoNotStopTheWalk)
{
  EXPECT_EQ (run ({ ")", "]", "g", "(", "'after'", ")" }),
             (std::vector<std::string> { "after:5" }));
}

TEST (ScannerKeywords, DefaultsComeOnceUnlessDropped)
{
  scanner_keywords kw;
  // A null keyword drops the defaults, so the init that follows adds none.
  scanner_keywords_add (&kw, nullptr);
  const char *const defaults[] = { "dflt" };
  scanner_keywords_init (&kw, defaults, 1);
  EXPECT_EQ (scanner_keywords_lookup (&kw, "dflt"), nullptr);
  scanner_keywords kw2;
  scanner_keywords_init (&kw2, defaults, 1);
  scanner_keywords_add (&kw2, "late");
  // The second init must neither bring the defaults in again nor lose "late".
  scanner_keywords_init (&kw2, defaults, 1);
  EXPECT_NE (scanner_keywords_lookup (&kw2, "dflt"), nullptr);
  EXPECT_NE (scanner_keywords_lookup (&kw2, "late"), nullptr);
  // The whole name has to match; a prefix such as "dfl" is not a hit.
  EXPECT_EQ (scanner_keywords_lookup (&kw2, "dfl"), nullptr);
  EXPECT_EQ (scanner_keywords_lookup (&kw2, "other"), nullptr);
}

TEST_F (WalkTest, AKeywordFollowedByAStringIsACallWhereTheLanguageSaysSo)
{
  std::vector<std::string> tokens = { "g", "'direct'", "x", "'not'", "g", ".", "'neither'" };
  // Only 'direct' follows a keyword immediately. The name x is no keyword, and the dot separates g
  // from 'neither'.
  EXPECT_EQ (run (tokens, true), (std::vector<std::string> { "direct:2" }));
  mlp->nitems = 0;
  EXPECT_EQ (run (tokens, false), (std::vector<std::string> {}));
}

TEST_F (WalkTest, ExtractAllTakesEveryString)
{
  // With extract_all, 'b' and 'c' become two messages, not the pair "b/c" that the keyword f would
  // otherwise make.
  EXPECT_EQ (run ({ "x", "'a'", "f", "(", "'b'", ",", "'c'", ")" }, false, true),
             (std::vector<std::string> { "a:2", "b:5", "c:7" }));
}

TEST_F (WalkTest, FlagsPassFromTheCalledNameToItsArguments)
{
  const char printf_name[] = "printf";
  const char g_name[] = "g";
  flag_context_list_table_insert (&flags, 1, printf_name, printf_name + 6, 1,
                                  yes_according_to_context, false);
  // The final true makes g pass on the context it stands in. Its argument is thus a C format
  // inside argument 1 of printf, also through grouping parentheses, but not inside puts or
  // argument 2.
  flag_context_list_table_insert (&flags, 1, g_name, g_name + 1, 1, undecided, true);
  EXPECT_EQ (run ({ "printf", "(", "g", "(", "'passed'", ")", ")",
                    "puts", "(", "g", "(", "'plain'", ")", ")",
                    "printf", "(", "x", ",", "g", "(", "'second argument'", ")", ")",
                    "printf", "(", "(", "g", "(", "'grouping'", ")", ")", ")" }),
             (std::vector<std::string> { "passed [c]:5", "plain:12", "second argument:21",
                                         "grouping [c]:29" }));
}

TEST_F (WalkTest, ANulCutStringWarnsOnlyWhereACallTakesIt)
{
  testing::internal::CaptureStderr ();
  // Only 'b' is taken. 'a' is outside a call and 'd' is the second argument of g, so cutting them
  // loses no message.
  run ({ "x", "'a'!", "g", "(", "'b'!", ")", "g", "(", "'c'", ",", "'d'!", ")" });
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "t.src:5: warning: string holds a NUL byte; its text is cut there\n");
}

// "~" stands for a string formatted at run time.
TEST_F (WalkTest, AFormattedStringFillsNoArgumentAKeywordWants)
{
  // The arguments are the file name, the line, and the length and start of the keyword, which
  // "%.*s" prints.
  formatted_warning = "%s:%d: warning: formatted argument of '%.*s'";
  testing::internal::CaptureStderr ();
  // A formatted plural also discards the singular 'one', and text joined to a formatted piece,
  // like 'taken otherwise', is discarded with it. There is no warning for h, which is no keyword,
  // nor for argument 3 of f, which f does not want.
  EXPECT_EQ (run ({ "g", "(", "~", ")",
                    "f", "(", "'one'", ",", "~", ",", "n", ")",
                    "g", "(", "~", ".", "'taken otherwise'", ")",
                    "h", "(", "~", ")",
                    "f", "(", "'kept'", ",", "'many'", ",", "~", ")" }),
             (std::vector<std::string> { "kept/many:25" }));
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "t.src:3: warning: formatted argument of 'g'\n"
             "t.src:9: warning: formatted argument of 'f'\n"
             "t.src:15: warning: formatted argument of 'g'\n");
  testing::internal::CaptureStderr ();
  mlp->nitems = 0;
  // When every string is extracted, the keyword's wish no longer matters: 'all' is taken and the
  // warning stays away.
  EXPECT_EQ (run ({ "g", "(", "~", ".", "'all'", ")" }, false, true),
             (std::vector<std::string> { "all:5" }));
  EXPECT_EQ (testing::internal::GetCapturedStderr (), "");
}

// Strings that the scanner decoded to UTF-8 are not converted again from
// the file's encoding, whatever the walk does with them.
TEST_F (WalkTest, UTF8StringsPassInTheirOwnEncoding)
{
  // A converter from Latin-1 is in place, so a second conversion would show: the bytes c3 a9 would
  // become c3 83 c2 a9.
  iconv_t cd = iconv_open ("UTF-8", "ISO-8859-1");
  ASSERT_NE (cd, (iconv_t) -1);
  const char *latin1 = po_charset_canonicalize ("ISO-8859-1");
  xvoxlate_current_source_encoding = latin1;
  xvoxlate_current_source_iconv = cd;
  utf8_strings = true;
  EXPECT_EQ (run ({ "g", "(", "'caf\xc3\xa9'", ")", "f", "(", "'\xc3\xa0'", ",", "'b'", ")" }),
             (std::vector<std::string> { "caf\xc3\xa9:3", "\xc3\xa0/b:7" }));
  mlp->nitems = 0;
  EXPECT_EQ (run ({ "'na\xc3\xafve'" }, false, true),
             (std::vector<std::string> { "na\xc3\xafve:1" }));
  // The walk may switch the encoding while it handles the strings, but it has to leave the file's
  // own setting in force.
  EXPECT_EQ (xvoxlate_current_source_encoding, latin1);
  // The globals are reset before the converter is closed, so they do not keep a closed descriptor.
  xvoxlate_current_source_encoding = po_charset_utf8;
  xvoxlate_current_source_iconv = (iconv_t) -1;
  iconv_close (cd);
}

} // namespace
