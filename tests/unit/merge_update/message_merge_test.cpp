// message_merge: what the definition and the reference each contribute,
// when the result becomes fuzzy, and the field-by-field header merge.
#include "merge/message-merge.h"

#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Builds a message from heap copies of the strings. The default len of 0 stands for one string
// with its NUL; a translation with several plural forms has NULs inside and must pass its full
// size, because strlen would stop at the first.
message *
make (const char *msgid, const char *msgid_plural, const char *msgstr, size_t len = 0)
{
  filepos pos = { "x.po", 7 };
  if (len == 0)
    len = strlen (msgstr) + 1;
  return message_alloc (nullptr, xstrdup (msgid),
                        msgid_plural ? xstrdup (msgid_plural) : nullptr,
                        static_cast<const char *> (xmemdup (msgstr, len)), len, &pos);
}

const plural_distribution no_distribution {};

TEST (MessageMerge, DefinitionGivesTranslationReferenceGivesIdentity)
{
  message *def = make ("Open file", nullptr, "Datei oeffnen");
  // Differs from the 7 that make gives both messages, so the check below can tell which one the
  // position came from.
  def->position.line_number = 42;
  message_comment_append (def, "translator");
  message_comment_dot_append (def, "old extracted");
  message_comment_filepos (def, "old.c", 1);
  message *ref = make ("Open files", nullptr, "");
  message_comment_dot_append (ref, "new extracted");
  message_comment_filepos (ref, "new.c", 2);
  ref->wrap = wrap_no;

  merge_settings settings;
  // The third argument makes the result fuzzy. The tests of plurals, ranges and format strings
  // pass false, so that fuzziness there has its cause in the row.
  message *m = message_merge (def, ref, true, &no_distribution, settings);
  EXPECT_STREQ (m->msgid, "Open files");
  // Freeing msgstr through one of the two messages would leave the other with a dangling pointer.
  EXPECT_EQ (m->msgstr, def->msgstr);  // shared, not copied
  EXPECT_EQ (m->position.line_number, 42u);
  ASSERT_EQ (m->translator_comments->nitems, 1u);
  EXPECT_STREQ (m->translator_comments->item[0], "translator");
  ASSERT_EQ (m->comment_dot->nitems, 1u);
  EXPECT_STREQ (m->comment_dot->item[0], "new extracted");
  // The position and the extracted comment of the definition are dropped, not joined to those of
  // the reference.
  ASSERT_EQ (m->filepos_count, 1u);
  EXPECT_STREQ (m->filepos_list[0].file_name, "new.c");
  EXPECT_EQ (m->wrap, wrap_no);
  EXPECT_TRUE (m->fuzzy);
  EXPECT_EQ (m->previous_msgid, nullptr);  // only with keep_previous
}

TEST (MessageMerge, PreviousIdsComeFromTheDefinitionOrItsOwnPrevious)
{
  merge_settings settings;
  settings.keep_previous = true;
  message *ref = make ("new", nullptr, "");

  // Two plural forms: "alt" with its NUL takes 4 bytes and "alte" with its NUL takes 5, together
  // 9.
  message *plain = make ("old", "olds", "alt\0alte", 9);
  message *m = message_merge (plain, ref, true, &no_distribution, settings);
  EXPECT_STREQ (m->previous_msgid, "old");
  EXPECT_STREQ (m->previous_msgid_plural, "olds");

  message *fuzzy = make ("old", nullptr, "alt");
  // The translation of a fuzzy definition belongs to the msgid recorded as previous, so "older" is
  // passed on and not "old". It had no previous plural, so the result has none either.
  fuzzy->fuzzy = true;
  fuzzy->previous_msgid = xstrdup ("older");
  m = message_merge (fuzzy, ref, false, &no_distribution, settings);
  EXPECT_STREQ (m->previous_msgid, "older");
  EXPECT_EQ (m->previous_msgid_plural, nullptr);
}

TEST (MessageMerge, FuzzyWhenPluralsOrRangesDisagree)
{
  struct row
  {
    const char *def_plural, *ref_plural;
    argument_range def_range, ref_range;
    bool fuzzy;
    // Expected mark: 1 when the reference alone has a plural, 2 when the definition alone has one,
    // else 0.
    int mark;
  };
  const argument_range none = { -1, -1 };
  // A definition with a range must cover the range of the reference: 0..20 covers 1..10, while
  // 1..5 ends too early and 2..20 misses 1. Against a reference without a range, a limited
  // definition is fuzzy; a definition without a range fits any reference here.
  const row rows[] = {
    { nullptr, nullptr, none, none, false, 0 },
    { "files", "files", none, none, false, 0 },
    { "files", "documents", none, none, true, 0 },
    { nullptr, "files", none, none, true, 1 },
    { "files", nullptr, none, none, true, 2 },
    { "files", "files", { 1, 5 }, { 1, 10 }, true, 0 },
    { "files", "files", { 0, 20 }, { 1, 10 }, false, 0 },
    { "files", "files", { 2, 20 }, { 1, 10 }, true, 0 },
    { "files", "files", { 1, 5 }, none, true, 0 },
    { "files", "files", none, { 1, 10 }, false, 0 },
  };
  merge_settings settings;
  for (const row &r : rows)
    {
      message *def = make ("file", r.def_plural, "Datei");
      def->range = r.def_range;
      message *ref = make ("file", r.ref_plural, "");
      ref->range = r.ref_range;
      message *m = message_merge (def, ref, false, &no_distribution, settings);
      EXPECT_EQ (m->fuzzy, r.fuzzy) << r.def_plural << " " << r.ref_plural
                                    << " " << r.def_range.min << ".." << r.def_range.max;
      EXPECT_EQ (m->mark, r.mark);
      // The range comes from the reference even where the definition is wider: 0..20 merged with
      // 1..10 starts at 1.
      EXPECT_EQ (m->range.min, r.ref_range.min);
    }
}

TEST (MessageMerge, NewFormatStringChecksTheTranslation)
{
  merge_settings settings;
  struct row
  {
    const char *msgid, *msgstr;
    format_status def_flag;
    bool fuzzy;
  };
  // The translation is checked when the reference is a format string and the definition was not
  // yet marked as one. "Dateien" lacks the argument and "%d" takes another type than "%s", so both
  // become fuzzy.
  const row rows[] = {
    { "%s files", "%s Dateien", undecided, false },
    { "%s files", "Dateien", undecided, true },
    { "%s files", "%d Dateien", no, true },
    // Already a format string in the definition: not checked again.
    { "%s files", "Dateien", yes, false },
  };
  for (const row &r : rows)
    {
      message *def = make (r.msgid, nullptr, r.msgstr);
      def->format_flags[format_c] = r.def_flag;
      message *ref = make (r.msgid, nullptr, "");
      ref->format_flags[format_c] = yes;
      message *m = message_merge (def, ref, false, &no_distribution, settings);
      EXPECT_EQ (m->fuzzy, r.fuzzy) << r.msgstr;
      EXPECT_EQ (m->format_flags[format_c], yes);
    }
}

TEST (HeaderMerge, FieldsInOrderDatesFromTheReference)
{
  // The lower-case field name must still be recognised; the result spells it in the usual way. The
  // last line has no newline, but the result ends each field with one.
  const char *def = "Language-Team: French <fr@li.org>\n"
                    "X-Other: 1\n"
                    "pot-creation-date: old\n"
                    "Project-Id-Version: p 1";
  const char *ref = "Project-Id-Version: PACKAGE\n"
                    "Report-Msgid-Bugs-To: bugs@example.org\n"
                    "POT-Creation-Date: new";
  // The result is a heap string that the caller frees. Known fields come out in a fixed order
  // whatever the order of the definition, and the unknown X-Other goes last.
  char *h = merge_header_translation (def, ref, nullptr);
  EXPECT_STREQ (h, "Project-Id-Version: p 1\n"
                   "Report-Msgid-Bugs-To: bugs@example.org\n"
                   "POT-Creation-Date: new\n"
                   "Language-Team: French <fr@li.org>\n"
                   "Language: fr\n"
                   "X-Other: 1\n");
  free (h);
  // With an empty reference the creation date falls back to the definition's "old", and
  // Report-Msgid-Bugs-To, which came from the reference, is gone. The given language fr_CA wins
  // over the fr found from the team.
  h = merge_header_translation (def, "", "fr_CA");
  EXPECT_STREQ (h, "Project-Id-Version: p 1\n"
                   "POT-Creation-Date: old\n"
                   "Language-Team: French <fr@li.org>\n"
                   "Language: fr_CA\n"
                   "X-Other: 1\n");
  free (h);
}

TEST (HeaderMerge, LanguageFromTheTeam)
{
  // The language name ends before the mail address or URL, and blanks around it do not count. The
  // whole name has to match: "Old English" is ang, not en. An unknown or empty team gives an empty
  // Language field.
  const struct { const char *team, *language; } rows[] = {
    { "German <de@li.org>", "de" },
    { "\tGerman ", "de" },
    { "Spanish (Canary Islands) https://example.org/", "es_IC" },
    { "Austrian team@example.org", "de_AT" },
    { "Old English <x>", "ang" },
    { "Somebody's team", "" },
    { "", "" },
  };
  for (const auto &r : rows)
    {
      std::string def = std::string ("Language-Team: ") + r.team + "\n";
      char *h = merge_header_translation (def.c_str (), nullptr, nullptr);
      std::string want = def + "Language: " + r.language + "\n";
      EXPECT_EQ (std::string (h), want) << r.team;
      free (h);
    }
  // Without a Language-Team field no Language field is added, not even an empty one.
  char *h = merge_header_translation ("MIME-Version: 1.0\n", nullptr, nullptr);
  EXPECT_STREQ (h, "MIME-Version: 1.0\n");
  free (h);
}

} // namespace
