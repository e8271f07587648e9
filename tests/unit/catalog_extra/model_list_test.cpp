/* The model's lists: search by context and msgid, insertion, removal and
   release, each with and without the hash index (the two must agree),
   lists of lists, domains and the input directory list.  */
#include "catalog/dir-list.h"
#include "catalog/message.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds small message lists and checks what searching, inserting, removing, copying and freeing
// do to them. Each message gets its own heap copies of its strings and the fixed position f.po:7,
// so a test can free it alone or through its list. The ModelList cases pass their bool parameter
// to message_list_alloc and hold both kinds of list to the same expectations. They compare entries
// by translation, which is why the messages carry short distinct texts such as "1" or "2". The
// other cases cover single messages, lists of lists, domains and the directory list.
message *
make (const char *ctxt, const char *id, const char *str)
{
  filepos pos = { "f.po", 7 };
  return message_alloc (ctxt ? xstrdup (ctxt) : nullptr, xstrdup (id), nullptr, xstrdup (str),
                        strlen (str) + 1, &pos);
}

/* Which entry a search finds, as its translation; "-" for none.  */
std::string
found (message_list *mlp, const char *ctxt, const char *id)
{
  message *mp = message_list_search (mlp, ctxt, id);
  // The text is copied into the returned string, so the result does not depend on the message
  // staying alive. No message here is translated as "-", which keeps a miss distinct from a hit.
  return mp ? mp->msgstr : "-";
}

// Predicate for message_list_remove_if_not, true for entries that stay. It reads the first
// character of the translation as a digit, so "3" is kept and "4" is dropped; the translation must
// start with a digit.
bool
keep_odd (const message *mp)
{
  return (mp->msgstr[0] - '0') % 2 == 1;
}

// The parameter goes straight to message_list_alloc; testing::Bool () supplies false and true.
class ModelList : public testing::TestWithParam<bool>
{
};

TEST_P (ModelList, SearchTellsContextsApart)
{
  message_list *mlp = message_list_alloc (GetParam ());
  message_list_append (mlp, make (nullptr, "", "0"));
  message_list_append (mlp, make (nullptr, "open", "1"));
  message_list_append (mlp, make ("menu", "open", "2"));
  message_list_append (mlp, make ("", "open", "3"));
  struct row
  {
    const char *ctxt, *id, *expected;
  };
  // A null context and an empty one are different keys: "open" gives "1" without context and "3"
  // under "". The misses try near matches, a longer context ("menu2") and a shortened msgid
  // ("ope"), and an empty msgid under "menu", which must not find the header.
  const row rows[] = {
    { nullptr, "open", "1" }, { "menu", "open", "2" }, { "", "open", "3" },
    { "menu2", "open", "-" }, { nullptr, "ope", "-" }, { nullptr, "", "0" }, { "menu", "", "-" },
  };
  for (const row &r : rows)
    EXPECT_EQ (found (mlp, r.ctxt, r.id), r.expected) << (r.ctxt ? r.ctxt : "(none)") << "/" << r.id;
  // The header is the entry with no context and an empty msgid, here the first one appended.
  EXPECT_STREQ (message_list_header (mlp)->msgstr, "0");
  message_list_free (mlp, 0);
}

TEST_P (ModelList, TheFirstDefinitionInListOrderIsFound)
{
  message_list *mlp = message_list_alloc (GetParam ());
  message_list_append (mlp, make (nullptr, "a", "1"));
  message_list_append (mlp, make (nullptr, "a", "2"));
  EXPECT_EQ (found (mlp, nullptr, "a"), "1");
  /* Placed before the others, the new one comes first.  */
  message_list_prepend (mlp, make (nullptr, "a", "3"));
  EXPECT_EQ (found (mlp, nullptr, "a"), "3");
  // The list goes from 1 2 to 3 1 2 by the prepend, to 5 3 1 2 by this insertion, and back to 3 1
  // 2 by the deletion. The search has to follow each shift of positions.
  message_list_insert_at (mlp, 0, make (nullptr, "a", "5"));
  EXPECT_EQ (found (mlp, nullptr, "a"), "5");
  message_list_delete_nth (mlp, 0);
  EXPECT_EQ (found (mlp, nullptr, "a"), "3");
  ASSERT_EQ (mlp->nitems, 3u);
  EXPECT_STREQ (mlp->item[0]->msgstr, "3");
  EXPECT_STREQ (mlp->item[2]->msgstr, "2");
  message_list_free (mlp, 0);
}

TEST_P (ModelList, RemoveIfNotKeepsOrderAndSearches)
{
  message_list *mlp = message_list_alloc (GetParam ());
  const char *ids[] = { "a", "b", "c", "d", "e", "f" };
  // Kept beside the list so that the removed messages can still be reached and freed afterwards.
  message *all[6];
  for (int i = 0; i < 6; i++)
    {
      std::string s = std::to_string (i);
      all[i] = make (nullptr, ids[i], s.c_str ());
      message_list_append (mlp, all[i]);
    }
  // The translations are "0" to "5", so b (1), d (3) and f (5) stay and a, c and e go.
  message_list_remove_if_not (mlp, keep_odd);
  ASSERT_EQ (mlp->nitems, 3u);
  EXPECT_STREQ (mlp->item[0]->msgid, "b");
  EXPECT_STREQ (mlp->item[1]->msgid, "d");
  EXPECT_STREQ (mlp->item[2]->msgid, "f");
  EXPECT_EQ (found (mlp, nullptr, "a"), "-");
  EXPECT_EQ (found (mlp, nullptr, "d"), "3");
  /* The removed messages are not freed: they stay usable (the sanitizer
     build would see a use after free).  */
  for (int i = 0; i < 6; i += 2)
    {
      EXPECT_STREQ (all[i]->msgid, ids[i]);
      // The removed messages no longer belong to the list, so freeing the list below would not
      // reach them.
      message_free (all[i]);
    }
  message_list_free (mlp, 0);
}

TEST_P (ModelList, FreeingTheListOnlyKeepsTheMessages)
{
  message_list *mlp = message_list_alloc (GetParam ());
  message *mp = make ("c", "a", "x");
  message_list_append (mlp, mp);
  // With 1 as second argument only the list goes and the message still has to be freed by its
  // holder; the other tests pass 0 and leave the messages to the list.
  message_list_free (mlp, 1);
  EXPECT_STREQ (mp->msgctxt, "c");
  message_free (mp);
}

INSTANTIATE_TEST_SUITE_P (Index, ModelList, testing::Bool ());

TEST (ModelMessage, CopyIsDeepAndComplete)
{
  message *mp = make ("c", "id", "str");
  mp->msgid_plural = xstrdup ("ids");
  message_comment_append (mp, "translator");
  message_comment_dot_append (mp, "extracted");
  message_comment_filepos (mp, "src.c", 3);
  message_comment_filepos (mp, "src.c", 3);
  message_comment_filepos (mp, "src.c", 4);
  mp->fuzzy = true;
  mp->format_flags[format_c] = yes;
  mp->range = { 1, 5 };
  mp->wrap = wrap_no;
  mp->previous_msgid = xstrdup ("old");
  mp->obsolete = true;
  message *copy = message_copy (mp);
  // The original goes before the checks, so a string or list shared with it would be read after
  // being freed.
  message_free (mp);
  EXPECT_STREQ (copy->msgctxt, "c");
  EXPECT_STREQ (copy->msgid_plural, "ids");
  // The length includes the terminating NUL: three bytes of "str" plus one.
  EXPECT_EQ (copy->msgstr_len, 4u);
  EXPECT_STREQ (copy->position.file_name, "f.po");
  EXPECT_EQ (copy->position.line_number, 7u);
  ASSERT_EQ (copy->translator_comments->nitems, 1u);
  EXPECT_STREQ (copy->comment_dot->item[0], "extracted");
  ASSERT_EQ (copy->filepos_count, 2u);
  EXPECT_EQ (copy->filepos_list[1].line_number, 4u);
  EXPECT_TRUE (copy->fuzzy);
  EXPECT_EQ (copy->format_flags[format_c], yes);
  EXPECT_EQ (copy->range.max, 5);
  EXPECT_EQ (copy->wrap, wrap_no);
  EXPECT_STREQ (copy->previous_msgid, "old");
  EXPECT_TRUE (copy->obsolete);
  message_free (copy);
}

TEST (ModelMessage, PositionsAreAddedOnceInOrder)
{
  /* Few and many positions (the latter take the hashed path), each given
     twice over, with names that differ only in their line.  */
  for (size_t count : { 5u, 3000u })
    {
      std::vector<std::string> names;
      std::vector<filepos> list;
      for (size_t i = 0; i < count; i++)
        names.push_back ("src" + std::to_string (i % 3) + ".c");
      // The positions point into the strings of names, so names must be complete before the first
      // pointer is taken; growing the vector later could move the strings.
      for (int round = 0; round < 2; round++)
        for (size_t i = 0; i < count; i++)
          list.push_back ({ names[i].c_str (), i / 3 });
      message *mp = make (nullptr, "a", "b");
      // This position is also entry 1 of the list (1 % 3 is 1, 1 / 3 is 0). Added beforehand it
      // keeps the first place, and the total stays at count instead of count + 1.
      message_comment_filepos (mp, "src1.c", 0);
      message_comment_filepos_list (mp, list.data (), list.size ());
      ASSERT_EQ (mp->filepos_count, count) << count;
      EXPECT_STREQ (mp->filepos_list[0].file_name, "src1.c");
      // k runs over the stored positions and starts after src1.c:0; i runs over the expected ones
      // and skips that entry. With five, the stored order is src1.c:0, src0.c:0, src2.c:0,
      // src0.c:1, src1.c:1.
      for (size_t i = 0, k = 1; i < count; i++)
        {
          if (i == 1)
            continue;           /* src1.c:0 was there first */
          EXPECT_EQ (mp->filepos_list[k].file_name, names[i]) << count << " " << i;
          EXPECT_EQ (mp->filepos_list[k].line_number, i / 3) << count << " " << i;
          k++;
        }
      message *copy = message_copy (mp);
      EXPECT_EQ (copy->filepos_count, count);
      message_free (copy);
      message_free (mp);
    }
}

// "x" is in both lists but has an empty translation in the first, so the second list's "xb" wins.
// "y" is translated in both, so list order decides and gives "ya". One list is made with false and
// the other with true, so both kinds are searched together.
TEST (ModelListList, FirstMatchPreferringATranslation)
{
  message_list *a = message_list_alloc (false);
  message_list *b = message_list_alloc (true);
  message_list_append (a, make (nullptr, "x", ""));
  message_list_append (a, make (nullptr, "y", "ya"));
  message_list_append (b, make (nullptr, "x", "xb"));
  message_list_append (b, make (nullptr, "y", "yb"));
  message_list_list *ll = message_list_list_alloc ();
  message_list_list_append (ll, a);
  message_list_list_append (ll, b);
  EXPECT_STREQ (message_list_list_search (ll, nullptr, "x")->msgstr, "xb");
  EXPECT_STREQ (message_list_list_search (ll, nullptr, "y")->msgstr, "ya");
  EXPECT_EQ (message_list_list_search (ll, "c", "y"), nullptr);
  message_list_list_free (ll, 0);
}

TEST (ModelDomains, SublistFindsOrCreates)
{
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  // A new domain list already holds the default domain as item 0, so it is found without asking
  // for creation.
  EXPECT_EQ (msgdomain_list_sublist (mdlp, MESSAGE_DOMAIN_DEFAULT, false), mdlp->item[0]->messages);
  EXPECT_EQ (msgdomain_list_sublist (mdlp, "other", false), nullptr);
  message_list *other = msgdomain_list_sublist (mdlp, "other", true);
  ASSERT_NE (other, nullptr);
  EXPECT_EQ (mdlp->nitems, 2u);
  // Asking for creation again must return the existing list and leave the count at 2.
  EXPECT_EQ (msgdomain_list_sublist (mdlp, "other", true), other);
  EXPECT_EQ (mdlp->nitems, 2u);
}

TEST (DirList, CurrentDirectoryUnlessDirectoriesAreGiven)
{
  void *saved = dir_list_save_reset ();
  EXPECT_STREQ (dir_list_nth (0), ".");
  EXPECT_EQ (dir_list_nth (1), nullptr);
  // A second reset gives the names below a fresh list; the state that answered "." is kept in dot.
  void *dot = dir_list_save_reset ();
  dir_list_append ("po");
  dir_list_append ("lib");
  dir_list_append ("po");
  EXPECT_STREQ (dir_list_nth (0), "po");
  EXPECT_STREQ (dir_list_nth (1), "lib");
  // The second "po" was not added again, so only two entries exist. An index past the end or below
  // zero gives null.
  EXPECT_EQ (dir_list_nth (2), nullptr);
  EXPECT_EQ (dir_list_nth (-1), nullptr);
  // The states are put back in reverse order of saving, which leaves the list as it was before the
  // test.
  dir_list_restore (dot);
  dir_list_restore (saved);
}

} // namespace
