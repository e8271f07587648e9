// Keyword specifications, call-shape sets, flag tables and iterators.
#include "extractor/xv-keyword.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Follows keyword and flag specifications from their text form into lookup tables and back out.
// split_keywordspec turns a text into a name and a callshape, and add_keyword_spec merges the
// shapes of one name. xvoxlate_record_flag files format flags in per-language tables, where each
// name has a list sorted by argument number that an iterator reads one argument at a time. The
// flags of one argument are packed into a single flag_context word. Tests that insert directly use
// a local table that starts zeroed, while the RecordFlag test writes to the global flag_table_
// tables.
struct spec_case
{
  const char *spec;
  const char *name;
  // Argument numbers count from 1; 0 in argnum2 or argnumc means that the specification named no
  // such argument.
  int argnum1, argnum2, argnumc;
  // Set by a g suffix on the first or second message argument.
  bool glib1, glib2;
  // The number from a t suffix, 0 without one: "foo:1,2t" gives 2, and that 2 doesn't become a
  // second message argument.
  int argtotal;
  std::vector<std::string> comments;
};

TEST (SplitKeywordspec, Table)
{
  // Numbers without a suffix fill argnum1 and then argnum2, whatever stands between them:
  // "foo:2c,3,4" gives argnumc 2, argnum1 3 and argnum2 4. A 0 counts as not given, so "foo:0,2"
  // falls back to 1 for the first and keeps 2 for the second. The name ends at the last colon, as
  // in "a:b:1". Quoted comments may stand anywhere, stay in order and may be empty. A single bad
  // part rejects the whole specification, including a number too large for an int.
  const spec_case cases[] = {
    { "foo", "foo", 1, 0, 0, false, false, 0, {} },
    { "foo:1,2", "foo", 1, 2, 0, false, false, 0, {} },
    { "foo:1c,2", "foo", 2, 0, 1, false, false, 0, {} },
    { "foo:2c,3,4", "foo", 3, 4, 2, false, false, 0, {} },
    { "foo:1g", "foo", 1, 0, 0, true, false, 0, {} },
    { "foo:1g,2g", "foo", 1, 2, 0, true, true, 0, {} },
    { "foo:1,2t", "foo", 1, 0, 0, false, false, 2, {} },
    { "foo:1,\"note\"", "foo", 1, 0, 0, false, false, 0, { "note" } },
    { "foo:\"a\",1,\"\",\"b c\"", "foo", 1, 0, 0, false, false, 0, { "a", "", "b c" } },
    { "foo:0,2", "foo", 1, 2, 0, false, false, 0, {} },
    { "a:b:1", "a:b", 1, 0, 0, false, false, 0, {} },
    // Invalid: the whole text is the name, msgid 1.
    { "foo:2c", "foo:2c", 1, 0, 0, false, false, 0, {} },
    { "foo:3t", "foo:3t", 1, 0, 0, false, false, 0, {} },
    { "foo:", "foo:", 1, 0, 0, false, false, 0, {} },
    { "foo:x", "foo:x", 1, 0, 0, false, false, 0, {} },
    { "foo:1,2,3", "foo:1,2,3", 1, 0, 0, false, false, 0, {} },
    { "foo:1c,2c,3", "foo:1c,2c,3", 1, 0, 0, false, false, 0, {} },
    { "foo:1t,2t,3", "foo:1t,2t,3", 1, 0, 0, false, false, 0, {} },
    { "foo:1c,2g", "foo:1c,2g", 1, 0, 0, false, false, 0, {} },
    { "foo:1 ", "foo:1 ", 1, 0, 0, false, false, 0, {} },
    { "foo:x1", "foo:x1", 1, 0, 0, false, false, 0, {} },
    { "foo:1,x\"c\"", "foo:1,x\"c\"", 1, 0, 0, false, false, 0, {} },
    { "foo:1,c\"", "foo:1,c\"", 1, 0, 0, false, false, 0, {} },
    { "foo:99999999999", "foo:99999999999", 1, 0, 0, false, false, 0, {} },
    { "1", "1", 1, 0, 0, false, false, 0, {} },
    { "", "", 1, 0, 0, false, false, 0, {} },
  };
  for (const spec_case &c : cases)
    {
      // All rows fail on the same assertions, so the trace adds the specification that tells them
      // apart.
      SCOPED_TRACE (c.spec);
      const char *end;
      callshape shape;
      split_keywordspec (c.spec, &end, &shape);
      // end points into the specification and the name has no terminator of its own, hence the
      // range. For an invalid text the range covers all of it.
      EXPECT_EQ (std::string (c.spec, end), c.name);
      EXPECT_EQ (shape.argnum1, c.argnum1);
      EXPECT_EQ (shape.argnum2, c.argnum2);
      EXPECT_EQ (shape.argnumc, c.argnumc);
      EXPECT_EQ (shape.argnum1_glib_context, c.glib1);
      EXPECT_EQ (shape.argnum2_glib_context, c.glib2);
      EXPECT_EQ (shape.argtotal, c.argtotal);
      std::vector<std::string> comments;
      for (size_t i = 0; i < shape.xcomments.nitems; i++)
        comments.push_back (shape.xcomments.item[i]);
      EXPECT_EQ (comments, c.comments);
      // The splitter fills shape without prior initialization, and the caller then owns the
      // comment list.
      string_list_destroy (&shape.xcomments);
    }
}

TEST (InsertKeywordCallshape, SameNumbersReplaceCommentsOtherNumbersAddShapes)
{
  // All zeros is a valid empty table; no separate initialization comes before the first insert.
  hash_table table = {};
  // This and the next specification have equal argument numbers, so the later comment replaces the
  // earlier one. "f:1c,2" has other numbers and is appended as a second shape.
  add_keyword_spec (&table, "f:1,\"old\"");
  add_keyword_spec (&table, "f:1,\"new\"");
  add_keyword_spec (&table, "f:1c,2");
  add_keyword_spec (&table, "g::h");  // a name with a colon: dropped
  add_keyword_spec (&table, "f:");    // likewise

  const callshape_set *set = keyword_callshapes (&table, "f", 1);
  ASSERT_NE (set, nullptr);
  EXPECT_EQ (std::string (set->keyword, set->keyword_len), "f");
  ASSERT_EQ (set->nshapes, 2u);
  EXPECT_EQ (set->shapes[0].argnum1, 1);
  ASSERT_EQ (set->shapes[0].xcomments.nitems, 1u);
  EXPECT_STREQ (set->shapes[0].xcomments.item[0], "new");
  EXPECT_EQ (set->shapes[1].argnumc, 1);
  EXPECT_EQ (set->shapes[1].argnum1, 2);
  // "g::h" isn't a valid specification, so its whole text became the name, and a name with a colon
  // isn't stored, neither whole nor cut at its last colon.
  EXPECT_EQ (keyword_callshapes (&table, "g:", 2), nullptr);
  EXPECT_EQ (keyword_callshapes (&table, "g::h", 4), nullptr);
  EXPECT_EQ (keyword_callshapes (&table, "f:", 2), nullptr);
  // Counts names, not shapes: f has two shapes but takes one entry.
  EXPECT_EQ (table.filled, 1u);
}

TEST (FlagContext, SlotsArePackedAsDocumented)
{
  flag_context fc = null_context;
  // Each slot takes four bits from the top of the word, three for the format and one below them
  // for pass. Slot 1 has its format at bit 29 and pass at bit 28; slot 3 has its format at bit 21,
  // that is 29 - 2 * 4.
  fc = flag_context_with (fc, 1, yes_according_to_context, true);
  EXPECT_EQ (fc.word, (3u << 29) | (1u << 28));
  fc = flag_context_with (fc, 3, impossible, false);
  EXPECT_EQ (fc.word, (3u << 29) | (1u << 28) | (5u << 21));
  EXPECT_EQ (flag_context_format (fc, 3), impossible);
  EXPECT_FALSE (flag_context_pass (fc, 2));
  // Bits 28 and 24: pass is set in slots 1 and 2 with no format value, and slot 3 has no pass bit.
  EXPECT_EQ (passthrough_context.word, 0x11000000u);
}

TEST (FlagContext, InheritedContextTakesOuterValuesOfPassThroughSlots)
{
  flag_context outer = flag_context_with (flag_context_with (null_context, 1, yes, false),
                                          2, no, false);
  outer = flag_context_with (outer, 3, possible, false);
  // Slots 1 and 3 pass and so take the outer value, while slot 2 doesn't and keeps its own. Slot 1
  // also takes over the outer pass bit, which is why it no longer passes in the result.
  flag_context modifier = flag_context_with (null_context, 1, undecided, true);
  modifier = flag_context_with (modifier, 2, impossible, false);
  modifier = flag_context_with (modifier, 3, undecided, true);
  flag_context r = inherited_context (outer, modifier);
  EXPECT_EQ (flag_context_format (r, 1), yes);
  EXPECT_FALSE (flag_context_pass (r, 1));
  EXPECT_EQ (flag_context_format (r, 2), impossible);
  EXPECT_EQ (flag_context_format (r, 3), possible);
  // passthrough_context passes only slots 1 and 2, so the outer "possible" in slot 3 is lost.
  EXPECT_EQ (inherited_context (outer, passthrough_context).word,
             flag_context_with (flag_context_with (null_context, 1, yes, false), 2, no, false).word);
}

TEST (FlagTable, InsertKeepsOneNodePerArgumentInOrderAndTheFirstNodeStable)
{
  hash_table table = {};
  EXPECT_EQ (flag_context_list_table_lookup (&table, "k", 1), nullptr);
  const char *name = "k";
  flag_context_list_table_insert (&table, 1, name, name + 1, 3, yes_according_to_context, false);
  flag_context_list *first = flag_context_list_table_lookup (&table, "k", 1);
  ASSERT_NE (first, nullptr);
  // Argument 1 sorts before the existing 3, yet the address held in first must stay the head. So
  // the head node takes over argument 1 and the old contents move to a node behind it.
  flag_context_list_table_insert (&table, 1, name, name + 1, 1, no, false);
  flag_context_list_table_insert (&table, 2, name, name + 1, 3, possible, true);
  // Same argument and slot as the first insert: it overwrites that value and leaves slot 2 of the
  // node as it was.
  flag_context_list_table_insert (&table, 1, name, name + 1, 3, impossible, false);
  flag_context_list_table_insert (&table, 1, name, name + 1, 5, yes, false);
  EXPECT_EQ (flag_context_list_table_lookup (&table, "k", 1), first);

  std::vector<int> args;
  for (const flag_context_list *l = first; l != nullptr; l = l->next)
    args.push_back (l->argnum);
  EXPECT_EQ (args, (std::vector<int> { 1, 3, 5 }));
  const flag_context_list *three = first->next;
  EXPECT_EQ (flag_context_format (three->flags, 1), impossible);
  EXPECT_EQ (flag_context_format (three->flags, 2), possible);
  EXPECT_TRUE (flag_context_pass (three->flags, 2));

  // Advancing yields one context per argument, not one per node. With nodes at 1, 3 and 5, the
  // gaps at 2 and 4 and the arguments past the end come out undecided.
  flag_context_iterator it = flag_context_list_iterator (first);
  std::vector<int> slot1;
  for (int arg = 1; arg <= 7; arg++)
    slot1.push_back (flag_context_format (flag_context_list_iterator_advance (&it), 1));
  EXPECT_EQ (slot1, (std::vector<int> { no, undecided, impossible, undecided, yes, undecided,
                                        undecided }));
}

TEST (FlagTable, IteratorsOverNoListAndThePassThroughList)
{
  // Advancing modifies the iterator, so each constant is copied into a local first. Neither runs
  // out: they repeat the same context for every argument asked for.
  flag_context_iterator none = null_context_list_iterator;
  flag_context_iterator pass = passthrough_context_list_iterator;
  for (int arg = 1; arg <= 5; arg++)
    {
      EXPECT_EQ (flag_context_list_iterator_advance (&none).word, null_context.word);
      EXPECT_EQ (flag_context_list_iterator_advance (&pass).word, passthrough_context.word);
    }
}

TEST (RecordFlag, FormatTypesGoToTheirTablesAndSlots)
{
  // The first two flags share name and argument but land in different slots of one node, the brace
  // format in slot 2 with pass and the plain one in slot 1. Number and flag are taken from the end
  // of the text, which lets "a:b" and "::ns::t" contain colons.
  xvoxlate_record_flag ("pf:2:pass-python-brace-format");
  xvoxlate_record_flag ("pf:2:python-format");
  xvoxlate_record_flag ("cf:1:possible-c-format");
  xvoxlate_record_flag ("a:b:4:no-objc-format");
  xvoxlate_record_flag ("lispy:1:lisp-format");
  xvoxlate_record_flag ("::ns::t:1:impossible-tcl-format");
  xvoxlate_record_flag ("::t:1:tcl-format");
  xvoxlate_record_flag ("q:1:qt-plural-format");
  xvoxlate_record_flag ("st:1:smalltalk-format");
  xvoxlate_record_flag ("pa:1:pascal-format");

  const flag_context_list *l = flag_context_list_table_lookup (&flag_table_python, "pf", 2);
  ASSERT_NE (l, nullptr);
  EXPECT_EQ (l->argnum, 2);
  EXPECT_EQ (flag_context_format (l->flags, 1), yes_according_to_context);
  EXPECT_FALSE (flag_context_pass (l->flags, 1));
  EXPECT_EQ (flag_context_format (l->flags, 2), yes_according_to_context);
  EXPECT_TRUE (flag_context_pass (l->flags, 2));

  // One C flag is filed in five tables, for C, three C++ variants and Objective-C, but not in
  // those for Vala or the internal format.
  for (hash_table *t : { &flag_table_c, &flag_table_cxx_qt, &flag_table_cxx_kde,
                         &flag_table_cxx_boost, &flag_table_objc })
    {
      l = flag_context_list_table_lookup (t, "cf", 2);
      ASSERT_NE (l, nullptr);
      EXPECT_EQ (flag_context_format (l->flags, 1), possible);
    }
  EXPECT_EQ (flag_context_list_table_lookup (&flag_table_vala, "cf", 2), nullptr);
  EXPECT_EQ (flag_context_list_table_lookup (&flag_table_korv_internal, "cf", 2), nullptr);

  l = flag_context_list_table_lookup (&flag_table_objc, "a:b", 3);
  ASSERT_NE (l, nullptr);
  EXPECT_EQ (l->argnum, 4);
  EXPECT_EQ (flag_context_format (l->flags, 2), no);

  // Lisp names are stored in upper case, so a lookup has to use that form.
  EXPECT_NE (flag_context_list_table_lookup (&flag_table_lisp, "LISPY", 5), nullptr);
  EXPECT_EQ (flag_context_list_table_lookup (&flag_table_lisp, "lispy", 5), nullptr);
  // Tcl names lose a leading "::", while the one inside the name stays.
  l = flag_context_list_table_lookup (&flag_table_tcl, "ns::t", 5);
  ASSERT_NE (l, nullptr);
  EXPECT_EQ (flag_context_format (l->flags, 1), impossible);
  EXPECT_NE (flag_context_list_table_lookup (&flag_table_tcl, "t", 1), nullptr);
  l = flag_context_list_table_lookup (&flag_table_cxx_qt, "q", 1);
  ASSERT_NE (l, nullptr);
  EXPECT_EQ (flag_context_format (l->flags, 3), yes_according_to_context);
}

TEST (RecordFlagDeathTest, SyntaxErrorsAreFatal)
{
  // Among the rejected forms are argument 0, text after the number, an empty name or number, a
  // flag without "-format", and a pass or no prefix with no format type behind it.
  for (const char *bad : { "f:0:c-format", "f:1x:c-format", ":1:c-format", "f::c-format",
                           "f:1:c", "f:1:pass-format", "f:1:cobol-format", "f:1:-format",
                           "f:1:no-format", "1:c-format", "f" })
    {
      SCOPED_TRACE (bad);
      // The expected text is a regular expression, so the literal brackets around pass- are
      // escaped.
      EXPECT_EXIT (xvoxlate_record_flag (bad), testing::ExitedWithCode (1),
                   "A --flag argument doesn't have the <keyword>:<argnum>:\\[pass-\\]<flag> syntax");
    }
}

} // namespace
