// The argument-list parser's choice among call shapes, and what it files.
#include "extractor/xv-arglist.h"
#include "extractor/xv-message.h"
#include "extractor/xvoxlate.h"

#include "support/error.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets its own keyword table and message list. Calls within one test share the list, so
// a later call can meet messages filed by an earlier one.
struct ArglistTest : testing::Test
{
  hash_table keywords = {};
  message_list *mlp = message_list_alloc (true);

  // These are globals, reset here so that a value set elsewhere cannot affect the messages filed.
  void SetUp () override { msgstr_prefix = msgstr_suffix = nullptr; }

  const callshape_set *
  shapes (const char *name)
  {
    return keyword_callshapes (&keywords, name, strlen (name));
  }

  /* Feeds LITERALS as arguments 1, 2... of a call of NAME.  */
  void
  call (const char *name, std::vector<const char *> literals, int line = 1)
  {
    // Runs one complete call: allocate a parser for the keyword's shapes, hand over the literals,
    // then finish with the argument count. That count is what shapes with a total, such as "2t",
    // are compared with.
    arglist_parser *ap = arglist_parser_alloc (mlp, shapes (name));
    int arg = 0;
    for (const char *s : literals)
      arglist_parser_remember (ap, ++arg, xstrdup (s), null_context, "t.c", line, nullptr);
    arglist_parser_done (ap, arg);
  }

  // Writes each message as context|msgid/plural, leaving out absent parts. A bar inside a string
  // looks the same as the separator, so "menu|Open|x" does not show where the context ends.
  std::vector<std::string>
  entries ()
  {
    std::vector<std::string> out;
    for (size_t i = 0; i < mlp->nitems; i++)
      {
        const message *mp = mlp->item[i];
        std::string e = mp->msgctxt ? std::string (mp->msgctxt) + "|" : "";
        e += mp->msgid;
        if (mp->msgid_plural)
          e += std::string ("/") + mp->msgid_plural;
        out.push_back (e);
      }
    return out;
  }
};

TEST_F (ArglistTest, ContextShapeWinsOverPlainMsgidWithoutAmbiguity)
{
  // With one argument only the plain shape completes and "a" is the msgid. With two, both
  // complete: the plain shape would take "c" as msgid, but the shape with a context wins, and
  // silently.
  add_keyword_spec (&keywords, "f");
  add_keyword_spec (&keywords, "f:1c,2,2t");
  testing::internal::CaptureStderr ();
  call ("f", { "a" });
  call ("f", { "c", "m" });
  EXPECT_EQ (testing::internal::GetCapturedStderr (), "");
  EXPECT_EQ (entries (), (std::vector<std::string> { "a", "c|m" }));
}

TEST_F (ArglistTest, TwoPluralShapesCompletedAreAmbiguousAndTheFirstIsTaken)
{
  add_keyword_spec (&keywords, "f:1,2");
  add_keyword_spec (&keywords, "f:2,3");
  testing::internal::CaptureStderr ();
  // All three literals complete both shapes, as a/b and as b/c. The report names the line of the
  // call, and the shape that was added first decides.
  call ("f", { "a", "b", "c" }, 7);
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "t.c:7: ambiguous argument specification for keyword 'f'\n");
  EXPECT_EQ (entries (), (std::vector<std::string> { "a/b" }));
}

TEST_F (ArglistTest, TotalCountMustMatch)
{
  // The msgid is argument 1, but the call must have exactly two arguments. Three are too many and
  // one is too few, so only the last call files its msgid, "two".
  add_keyword_spec (&keywords, "f:1,2t");
  call ("f", { "three", "args", "here" });
  call ("f", { "one" });
  call ("f", { "two", "args" });
  EXPECT_EQ (entries (), (std::vector<std::string> { "two" }));
}

TEST_F (ArglistTest, IncompleteCallsFileNothing)
{
  add_keyword_spec (&keywords, "f:1,2");
  // The shape needs a plural as argument 2, so the msgid alone is not filed.
  call ("f", { "only msgid" });
  // A null shape set stands for a name without shapes: literals are accepted and nothing is filed.
  arglist_parser *ap = arglist_parser_alloc (mlp, nullptr);
  arglist_parser_remember (ap, 1, xstrdup ("no shapes"), null_context, "t.c", 1, nullptr);
  arglist_parser_done (ap, 1);
  EXPECT_TRUE (entries ().empty ());
}

TEST_F (ArglistTest, GlibContexts)
{
  // With "g" the context is part of the literal, before a bar. A missing context only draws a
  // warning and the message is filed all the same. When singular and plural disagree, as with
  // a|one and b|many, the singular's context is kept; when only the plural has one, as in the last
  // call, that one is used.
  add_keyword_spec (&keywords, "g:1g");
  add_keyword_spec (&keywords, "n:1g,2g");
  testing::internal::CaptureStderr ();
  call ("g", { "menu|Open|x" }, 1);
  call ("g", { "Open" }, 2);
  call ("n", { "a|one", "b|many" }, 3);
  call ("n", { "one", "x|many" }, 4);
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "t.c:2: warning: missing context for keyword 'g'\n"
             "t.c:3: context mismatch between singular and plural form\n"
             "t.c:4: warning: missing context for keyword 'n'\n");
  EXPECT_EQ (entries (), (std::vector<std::string> { "menu|Open|x", "Open", "a|one/many",
                                                      "x|one/many" }));
}

TEST_F (ArglistTest, OneLiteralAsMsgidAndPlural)
{
  // Both roles name argument 1, so the single literal must serve as msgid and as plural.
  add_keyword_spec (&keywords, "f:1,1");
  call ("f", { "same" });
  EXPECT_EQ (entries (), (std::vector<std::string> { "same/same" }));
}

TEST_F (ArglistTest, KeywordCommentsFollowOnceAndNotForExcludedMessages)
{
  // The quoted part of the specification is a comment that is added to the messages found. The
  // second call meets the same msgid and must neither add an entry nor repeat the comment.
  add_keyword_spec (&keywords, "f:1,2,\"kw note\"");
  call ("f", { "a", "as" });
  call ("f", { "a", "as" });
  ASSERT_EQ (mlp->nitems, 1u);
  ASSERT_NE (mlp->item[0]->comment_dot, nullptr);
  EXPECT_EQ (mlp->item[0]->comment_dot->nitems, 1u);

  // exclude is a global list of messages that are not to be filed. The length 1 below is the NUL
  // of the empty msgstr.
  exclude = message_list_alloc (true);
  message_list_append (exclude, message_alloc (nullptr, xstrdup ("x"), nullptr, xstrdup (""), 1,
                                               nullptr));
  call ("f", { "x", "xs" });
  message_list_free (exclude, 0);
  // Reset after freeing, so that later tests do not look into a freed list.
  exclude = nullptr;
  EXPECT_EQ (entries (), (std::vector<std::string> { "a/as" }));
}

TEST_F (ArglistTest, ClonesAreIndependent)
{
  add_keyword_spec (&keywords, "f:1,2");
  arglist_parser *ap = arglist_parser_alloc (mlp, shapes ("f"));
  arglist_parser_remember (ap, 1, xstrdup ("m"), null_context, "t.c", 1, nullptr);
  // The clone is made after argument 1 was captured, so both parsers hold "m" and then receive
  // different plurals.
  arglist_parser *copy = arglist_parser_clone (ap);
  arglist_parser_remember (ap, 2, xstrdup ("p1"), null_context, "t.c", 1, nullptr);
  arglist_parser_remember (copy, 2, xstrdup ("p2"), null_context, "t.c", 1, nullptr);
  // The order of these two calls decides the result: the clone is finished first and files m/p2,
  // so p1 comes too late.
  arglist_parser_done (copy, 2);
  arglist_parser_done (ap, 2);
  // One msgid: the first plural found wins.
  EXPECT_EQ (entries (), (std::vector<std::string> { "m/p2" }));
}

TEST_F (ArglistTest, Decidedp)
{
  add_keyword_spec (&keywords, "f:1");
  add_keyword_spec (&keywords, "f:1c,3");
  add_keyword_spec (&keywords, "g:1c,3,1t");
  arglist_parser *ap = arglist_parser_alloc (mlp, shapes ("f"));
  EXPECT_FALSE (arglist_parser_decidedp (ap, 1));
  arglist_parser_remember (ap, 1, xstrdup ("c"), null_context, "t.c", 1, nullptr);
  // The second shape has its context but still waits for argument 3, so nothing is settled at
  // argument 2. At argument 3 the parser counts as decided, even though no literal was captured
  // there.
  EXPECT_FALSE (arglist_parser_decidedp (ap, 2));
  EXPECT_TRUE (arglist_parser_decidedp (ap, 3));
  arglist_parser_done (ap, 1);
  // A shape whose total count is already exceeded no longer counts.
  ap = arglist_parser_alloc (mlp, shapes ("g"));
  // The shape allows one argument in total. At 1 that still fits and argument 3 is still ahead; at
  // 2 the total is exceeded.
  EXPECT_FALSE (arglist_parser_decidedp (ap, 1));
  EXPECT_TRUE (arglist_parser_decidedp (ap, 2));
  arglist_parser_done (ap, 2);
  // Only "f:1" was complete, so the literal "c" is filed as a msgid and not as a context.
  EXPECT_EQ (entries (), (std::vector<std::string> { "c" }));
}

TEST_F (ArglistTest, DecidedpWaitsForTheCountOfATotalCountShape)
{
  // Its msgid captured, the shape still matches or fails by the number
  // of arguments: undecided until that number is exceeded.
  add_keyword_spec (&keywords, "f:2,3t");
  arglist_parser *ap = arglist_parser_alloc (mlp, shapes ("f"));
  arglist_parser_remember (ap, 2, xstrdup ("m"), null_context, "t.c", 1, nullptr);
  // The shape requires three arguments in total: after 2 or 3 the call may still end with the
  // right count, and only a fourth argument rules it out.
  EXPECT_FALSE (arglist_parser_decidedp (ap, 2));
  EXPECT_FALSE (arglist_parser_decidedp (ap, 3));
  EXPECT_TRUE (arglist_parser_decidedp (ap, 4));
  arglist_parser_done (ap, 3);
  // A shape without a count beside it is decided once captured.
  add_keyword_spec (&keywords, "g:1");
  ap = arglist_parser_alloc (mlp, shapes ("g"));
  arglist_parser_remember (ap, 1, xstrdup ("n"), null_context, "t.c", 2, nullptr);
  EXPECT_TRUE (arglist_parser_decidedp (ap, 1));
  arglist_parser_done (ap, 1);
  // A shape with a count whose msgid was refused can match no call.
  add_keyword_spec (&keywords, "h:1,2t");
  ap = arglist_parser_alloc (mlp, shapes ("h"));
  EXPECT_FALSE (arglist_parser_decidedp (ap, 1));
  // Refusing returns true when a shape was still waiting for the argument. The call below ends
  // with the required two arguments, yet nothing is filed for it.
  EXPECT_TRUE (arglist_parser_refuse (ap, 1));
  EXPECT_TRUE (arglist_parser_decidedp (ap, 1));
  arglist_parser_done (ap, 2);
  EXPECT_EQ (entries (), (std::vector<std::string> { "m", "n" }));
}

TEST_F (ArglistTest, RefusedArgumentsCompleteNoShapeThatAwaitsThem)
{
  add_keyword_spec (&keywords, "f:1");
  add_keyword_spec (&keywords, "f:1,2");
  add_keyword_spec (&keywords, "g:1c,2");
  // Argument 1 refused: a literal there later files nothing.
  arglist_parser *ap = arglist_parser_alloc (mlp, shapes ("f"));
  EXPECT_TRUE (arglist_parser_refuse (ap, 1));
  // A literal that arrives after the refusal does not revive the shapes that were waiting for
  // argument 1, and here both were.
  arglist_parser_remember (ap, 1, xstrdup ("joined"), null_context, "t.c", 1, nullptr);
  arglist_parser_done (ap, 1);
  // The plural refused: the shape with only a msgid still completes.
  ap = arglist_parser_alloc (mlp, shapes ("f"));
  arglist_parser_remember (ap, 1, xstrdup ("m"), null_context, "t.c", 2, nullptr);
  // This rules out "f:1,2" only; "f:1" is already complete and files "m".
  EXPECT_TRUE (arglist_parser_refuse (ap, 2));
  arglist_parser_done (ap, 2);
  // A captured argument and one that no shape takes refuse nothing.
  ap = arglist_parser_alloc (mlp, shapes ("g"));
  arglist_parser_remember (ap, 1, xstrdup ("c"), null_context, "t.c", 3, nullptr);
  EXPECT_FALSE (arglist_parser_refuse (ap, 1));
  EXPECT_FALSE (arglist_parser_refuse (ap, 3));
  arglist_parser_remember (ap, 2, xstrdup ("n"), null_context, "t.c", 3, nullptr);
  EXPECT_TRUE (arglist_parser_decidedp (ap, 2));
  arglist_parser_done (ap, 3);
  // The context refused.
  ap = arglist_parser_alloc (mlp, shapes ("g"));
  EXPECT_TRUE (arglist_parser_refuse (ap, 1));
  // Without its context the shape cannot complete, but argument 2 is still ahead, so the parser
  // reports a decision only once that has been passed.
  EXPECT_FALSE (arglist_parser_decidedp (ap, 1));
  arglist_parser_remember (ap, 2, xstrdup ("lost"), null_context, "t.c", 4, nullptr);
  EXPECT_TRUE (arglist_parser_decidedp (ap, 2));
  arglist_parser_done (ap, 2);
  EXPECT_EQ (entries (), (std::vector<std::string> { "m", "c|n" }));
}

TEST_F (ArglistTest, ChooseTellsWhatDoneWillFileAndChangesNothing)
{
  // The order of these specifications matters: arglist_parser_choose returns the index of a shape
  // in it, counted from 0, or -1 when none is complete.
  add_keyword_spec (&keywords, "f:1,2");
  add_keyword_spec (&keywords, "f:2,3");
  add_keyword_spec (&keywords, "f:1c,2");
  struct row
  {
    std::vector<const char *> literals;
    int choice;
    bool ambiguous;
    std::vector<std::string> filed;
  };
  // In the second row "f:1,2" and "f:1c,2" are both complete; the one with a context, index 2,
  // wins, but unlike against a plain msgid this counts as ambiguous. In the third row all three
  // are complete, index 2 wins again and the literal "c" goes unused.
  const row rows[] = {
    { { "a" }, -1, false, {} },                          // no shape complete
    { { "c", "m" }, 2, true, { "c|m" } },                // b1 wins over b2
    { { "a", "b", "c" }, 2, true, { "a|b" } },           // b1 again, b2 twice
  };
  for (const row &r : rows)
    {
      // A new list for each row, so that the checks below see only what this row files.
      message_list_free (mlp, 0);
      mlp = message_list_alloc (true);
      arglist_parser *ap = arglist_parser_alloc (mlp, shapes ("f"));
      int arg = 0;
      for (const char *s : r.literals)
        arglist_parser_remember (ap, ++arg, xstrdup (s), null_context, "t.c", 1, nullptr);
      // Starts as the opposite of the expected value, so the check fails if the function leaves it
      // unset.
      bool ambiguous = !r.ambiguous;
      EXPECT_EQ (arglist_parser_choose (ap, arg, &ambiguous), r.choice);
      EXPECT_EQ (ambiguous, r.ambiguous);
      // Asking again must give the same answer, which shows that choosing changes no state; the
      // flag may also be null.
      EXPECT_EQ (arglist_parser_choose (ap, arg, nullptr), r.choice);
      EXPECT_EQ (mlp->nitems, 0u);
      // Finishing an ambiguous call prints a report; it is captured only to keep it out of the
      // test output.
      testing::internal::CaptureStderr ();
      arglist_parser_done (ap, arg);
      testing::internal::GetCapturedStderr ();
      EXPECT_EQ (entries (), r.filed);
    }
}

TEST (ArglistNesting, EnterLeaveAndTheLimit)
{
  // The depth is one counter shared by the whole program, so each enter needs its leave; otherwise
  // later code would start from a depth above 0.
  EXPECT_EQ (arglist_nesting_depth (), 0);
  arglist_nesting_enter ("t.c", 1);
  arglist_nesting_enter ("t.c", 1);
  EXPECT_EQ (arglist_nesting_depth (), 2);
  arglist_nesting_leave ();
  arglist_nesting_leave ();
  EXPECT_EQ (arglist_nesting_depth (), 0);
  // Installed because the pattern below is anchored and expects the message to begin with the
  // position.
  rpl_error_print_progname = maybe_print_progname;
  // The loop enters one level more than the limit allows. It runs in a child process, so the depth
  // it builds up does not remain in this one.
  EXPECT_EXIT (
    {
      for (int i = 0; i <= ARGLIST_MAX_NESTING_DEPTH; i++)
        arglist_nesting_enter ("t.c", 9);
    },
    testing::ExitedWithCode (1), "^t.c:9: too deeply nested: more than 200000 levels\n$");
}

} // namespace
