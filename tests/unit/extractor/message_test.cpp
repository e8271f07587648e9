// remember_a_message and remember_a_message_plural: merging, placeholders,
// comments, special comments and format flags.
#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "extractor/xvoxlate.h"

#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how separate occurrences of a text become one message, and how comments, plural forms,
// format flags and the exclusion list shape it. The fixture's remember plays the scanner's part:
// it collects comment lines in savable_comment, passes a reference to remember_a_message and
// clears the collector. Behaviour is steered by globals such as add_all_comments, comment_tag and
// the current format parsers, which SetUp resets before each test. dots returns a message's
// extracted comments, with a null list read as none.
std::vector<std::string>
dots (const message *mp)
{
  std::vector<std::string> out;
  if (mp->comment_dot != nullptr)
    for (size_t i = 0; i < mp->comment_dot->nitems; i++)
      out.push_back (mp->comment_dot->item[i]);
  return out;
}

struct MessageTest : testing::Test
{
  // Each test gets its own fixture object and therefore an empty list, so messages never merge
  // across tests.
  message_list *mlp = message_list_alloc (true);
  filepos pos = { "t.c", 3 };

  void
  SetUp () override
  {
    msgstr_prefix = msgstr_suffix = nullptr;
    add_all_comments = false;
    comment_tag = nullptr;
    current_formatstring_parser1 = current_formatstring_parser2 = nullptr;
    current_formatstring_parser3 = nullptr;
  }
  void
  TearDown () override
  {
    add_all_comments = false;
    comment_tag = nullptr;
    current_formatstring_parser1 = nullptr;
  }

  // Returns the message that the occurrence went into, new or existing, or null if it is excluded.
  // The msgid is passed as a heap copy that isn't freed here.
  message *
  remember (const char *msgid, std::vector<const char *> comments = {},
            flag_context context = null_context, size_t line = 3)
  {
    for (const char *c : comments)
      savable_comment_add (c);
    filepos p = { "t.c", line };
    // The reference must be taken before the reset, which otherwise would release the lines before
    // the message reads them. The reset keeps them from reaching the next call as well.
    shared_string_list *ref = add_reference (savable_comment);
    savable_comment_reset ();
    message *mp = remember_a_message (mlp, nullptr, xstrdup (msgid), context, &p, nullptr, ref);
    drop_reference (ref);
    return mp;
  }
};

TEST_F (MessageTest, OccurrencesMergeWithPositionsAndCommentsOnce)
{
  add_all_comments = true;
  message *a = remember ("x", { "same" }, null_context, 1);
  message *b = remember ("x", { "same" }, null_context, 2);
  message *c = remember ("x", { "other" }, null_context, 3);
  message *d = remember ("x", { "other", "two lines" }, null_context, 4);
  ASSERT_EQ (a, b);
  ASSERT_EQ (a, c);
  ASSERT_EQ (a, d);
  EXPECT_EQ (mlp->nitems, 1u);
  EXPECT_EQ (a->filepos_count, 4u);
  // Repeats are detected for the whole comment block, not line by line. The second "same" adds
  // nothing, but the block "other", "two lines" is new as a whole, so "other" appears twice.
  EXPECT_EQ (dots (a), (std::vector<std::string> { "same", "other", "other", "two lines" }));
}

TEST_F (MessageTest, ManyPositionsStayUniqueAndInOrder)
{
  message *mp = nullptr;
  for (size_t line = 1; line <= 40; line++)
    mp = remember ("x", {}, null_context, line);
  // Repeats from the start, the middle and the end of the list, all of which must be recognized.
  for (size_t line : { 1, 17, 40, 3 })
    remember ("x", {}, null_context, line);
  // Positions added behind the framework's back are seen too.
  message_comment_filepos (mp, "u.c", 1);
  remember ("x", {}, null_context, 41);
  filepos p = { "u.c", 1 };
  remember_a_message (mlp, nullptr, xstrdup ("x"), null_context, &p, nullptr, nullptr);
  // 40 lines, u.c:1 and then t.c:41. The second u.c:1 adds nothing, although the first one was
  // added without remember_a_message.
  ASSERT_EQ (mp->filepos_count, 42u);
  for (size_t j = 0; j < 40; j++)
    EXPECT_EQ (mp->filepos_list[j].line_number, j + 1);
  EXPECT_STREQ (mp->filepos_list[40].file_name, "u.c");
  EXPECT_EQ (mp->filepos_list[41].line_number, 41u);
}

TEST_F (MessageTest, ExtractedCommentTextIsCutAtNewlines)
{
  // The empty line in the middle is kept, but the final newline doesn't produce a fourth, empty
  // line.
  message *mp = remember_a_message (mlp, nullptr, xstrdup ("x"), null_context, &pos,
                                    "one\n\ntwo\n", nullptr);
  EXPECT_EQ (dots (mp), (std::vector<std::string> { "one", "", "two" }));
}

TEST_F (MessageTest, CommentTagTakesLinesFromTheTaggedOneAndStripsItsPrefix)
{
  comment_tag = "TAG:";
  // Lines before the tag are dropped, and from the tag on the rest of the block is taken. What
  // stands before the tag, here " * ", is also removed from later lines that begin with it;
  // "third" doesn't and stays whole.
  message *mp = remember ("x", { "before", " * TAG: first", " * second", "third" });
  EXPECT_EQ (dots (mp), (std::vector<std::string> { "TAG: first", "second", "third" }));
  mp = remember ("y", { "no tag" });
  EXPECT_TRUE (dots (mp).empty ());
}

TEST_F (MessageTest, SpecialCommentsSetFlagsRangeAndWrap)
{
  add_all_comments = true;
  message *mp = remember ("x", { "xvoxlate: c-format, range: 0..5, no-wrap", "plain" });
  EXPECT_EQ (mp->format_flags[format_c], yes);
  EXPECT_EQ (mp->range.min, 0);
  EXPECT_EQ (mp->range.max, 5);
  EXPECT_EQ (mp->wrap, wrap_no);
  EXPECT_EQ (dots (mp), (std::vector<std::string> { "plain" }));
  // Ranges of one message are widened to cover both: 0..5 and 3..10 give 0..10.
  remember ("x", { "xvoxlate: range: 3..10" });
  EXPECT_EQ (mp->range.min, 0);
  EXPECT_EQ (mp->range.max, 10);
  // No part of this line is a known instruction, so it stays an ordinary comment and the wrap
  // setting ends up as wrap_yes.
  message *other = remember ("y", { "xvoxlate: nothing" });
  EXPECT_EQ (dots (other), (std::vector<std::string> { "xvoxlate: nothing" }));
  EXPECT_EQ (other->wrap, wrap_yes);
}

TEST_F (MessageTest, PlaceholdersAndTheFirstPluralWins)
{
  msgstr_prefix = "<";
  msgstr_suffix = ">";
  message *mp = remember ("one");
  remember_a_message_plural (mp, xstrdup ("many"), null_context, &pos, nullptr);
  remember_a_message_plural (mp, xstrdup ("lots"), null_context, &pos, nullptr);
  EXPECT_STREQ (mp->msgid_plural, "many");
  ASSERT_EQ (mp->msgstr_len, sizeof "<one>" + sizeof "<many>");
  // The forms are stored one after the other, each with its terminator: 6 + 7 = 13 bytes. The
  // explicit length takes in the inner NUL and also the literal's own terminator as byte 13.
  EXPECT_EQ (std::string (mp->msgstr, mp->msgstr_len), std::string ("<one>\0<many>", 13));
}

TEST_F (MessageTest, FormatGuessingWithTheFilesParsers)
{
  current_formatstring_parser1 = formatstring_parsers[format_c];
  // The guess has three outcomes: a valid text with a directive is possible, a valid one without
  // is left undecided, and one that the parser rejects is impossible.
  EXPECT_EQ (remember ("%d files")->format_flags[format_c], possible);
  EXPECT_EQ (remember ("no directive")->format_flags[format_c], undecided);
  EXPECT_EQ (remember ("%y bad")->format_flags[format_c], impossible);
  // Not a current parser: never guessed.
  EXPECT_EQ (remember ("%d files")->format_flags[format_python], undecided);

  // A declared context is checked; the failure turns it impossible.
  flag_context yes_ctx = flag_context_with (null_context, 1, yes_according_to_context, false);
  testing::internal::CaptureStderr ();
  message *mp = remember ("%q", {}, yes_ctx, 8);
  std::string err = testing::internal::GetCapturedStderr ();
  EXPECT_EQ (mp->format_flags[format_c], impossible);
  // rfind from position 0 is a prefix test, so the parser's wording of the reason isn't fixed
  // here. The line in the warning is the 8 passed to remember.
  EXPECT_EQ (err.rfind ("t.c:8: warning: Although being used in a format string position, the msgid is not a valid C format string. Reason: ", 0), 0u) << err;
}

TEST_F (MessageTest, PluralParseFailureTurnsAPossibleFlagImpossible)
{
  current_formatstring_parser1 = formatstring_parsers[format_c];
  message *mp = remember ("%d file");
  EXPECT_EQ (mp->format_flags[format_c], possible);
  // The singular alone was accepted as a C format. The plural belongs to the same message, so its
  // failure withdraws the flag for both.
  remember_a_message_plural (mp, xstrdup ("%y files"), null_context, &pos, nullptr);
  EXPECT_EQ (mp->format_flags[format_c], impossible);
}

TEST_F (MessageTest, ExclusionComparesContextAndMsgidOnly)
{
  exclude = message_list_alloc (true);
  message_list_append (exclude, message_alloc (nullptr, xstrdup ("x"), nullptr, xstrdup (""), 1,
                                               nullptr));
  // Left in the collector on purpose: an excluded message must still use up the waiting comments,
  // or they would attach to the next one.
  savable_comment_add ("pending");
  EXPECT_EQ (remember ("x", { "comment" }), nullptr);
  EXPECT_EQ (savable_comment, nullptr);
  EXPECT_EQ (xvoxlate_comment (0), nullptr);
  // The same msgid, but with a context that the excluded entry lacks, so it is remembered.
  message *mp = remember_a_message (mlp, xstrdup ("ctx"), xstrdup ("x"), null_context, &pos,
                                    nullptr, nullptr);
  EXPECT_NE (mp, nullptr);
  message_list_free (exclude, 0);
  // SetUp doesn't reset this global, so later tests would consult a freed list if it kept its
  // value.
  exclude = nullptr;
}

} // namespace
