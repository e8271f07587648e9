/* Sorting, equality, header fields, dates, English catalogs, ASCII tests
   and file lists.  */
#include "catalog/catalog-ascii.h"
#include "catalog/catalog-english.h"
#include "catalog/catalog-equal.h"
#include "catalog/catalog-sort.h"
#include "catalog/file-list.h"
#include "catalog/header-fields.h"
#include "catalog/po-charset.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using std::string;
using std::vector;

namespace {

// Runs the catalog operations on small catalogs built in memory and compares the outcome with
// tables of expected texts. A test passes its messages to this function, which appends them in the
// given order to the default domain; from then on they belong to the catalog and are released with
// it. The operation under test then changes or compares the catalog, and the result is read back
// as keys, translations or positions. Texts with several plural forms are written as strings with
// explicit lengths, because the forms are separated by NUL bytes.
msgdomain_list *
catalog_of (vector<message *> msgs)
{
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  for (message *mp : msgs)
    message_list_append (mdlp->item[0]->messages, mp);
  return mdlp;
}

// Frees the domains one by one, then the array and the struct that held them. Messages handed to
// catalog_of must not be freed separately, and pointers to them are invalid afterwards.
void
free_catalog (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    msgdomain_free (mdlp->item[k]);
  free (mdlp->item);
  free (mdlp);
}

// Returns its argument so that calls can be nested around make_message; the inner call adds its
// position first.
message *
at (message *mp, const char *file, size_t line)
{
  message_comment_filepos (mp, file, line);
  return mp;
}

} // namespace

// Context is compared before msgid: entries without context come first, then the empty context
// ("|z"), then "ctx". An empty msgid makes a header only without context, so "ctx|" sorts inside
// its context. The bytes must compare as unsigned, otherwise the entry starting with 0xc3 would
// come before "B".
TEST (Sort, ByMsgidPutsHeaderFirstAndNoContextBeforeContexts)
{
  msgdomain_list *mdlp = catalog_of ({
    make_message (nullptr, "b", ""), make_message ("ctx", "a", ""),
    make_message (nullptr, "B", ""), make_message (nullptr, "\xc3\xa9", ""),
    make_message ("", "z", ""), make_message (nullptr, "", "Content-Type: x\n"),
    make_message (nullptr, "a", ""), make_message ("ctx", "", ""),
  });
  msgdomain_list_sort_by_msgid (mdlp);
  /* Byte order: upper case before lower case, non-ASCII bytes last.  */
  EXPECT_EQ (keys_of (mdlp->item[0]->messages),
             (vector<string>{ "", "B", "a", "b", "\xc3\xa9", "|z", "ctx|", "ctx|a" }));
  free_catalog (mdlp);
}

TEST (Sort, ByMsgidIsStableForDuplicates)
{
  message *first = make_message (nullptr, "x", "1");
  message *second = make_message (nullptr, "x", "2");
  msgdomain_list *mdlp = catalog_of ({ make_message (nullptr, "y", ""), first,
                                       make_message (nullptr, "a", ""), second });
  msgdomain_list_sort_by_msgid (mdlp);
  message_list *mlp = mdlp->item[0]->messages;
  EXPECT_EQ (keys_of (mlp), (vector<string>{ "a", "x", "x", "y" }));
  // Both entries have the same key, so only the pointers show whether they kept their original
  // order.
  EXPECT_EQ (mlp->item[1], first);
  EXPECT_EQ (mlp->item[2], second);
  free_catalog (mdlp);
}

TEST (Sort, ByFilepos)
{
  msgdomain_list *mdlp = catalog_of ({
    at (make_message (nullptr, "m10", ""), "src/main.c", 10),
    at (make_message (nullptr, "u2", ""), "src/util.c", 2),
    make_message (nullptr, "none-b", ""),
    at (at (make_message (nullptr, "m9", ""), "src/main.c", 9), "a.c", 1),
    at (make_message (nullptr, "m2", ""), "src/main.c", 2),
    at (make_message ("c", "m2", ""), "src/main.c", 2),
    at (make_message (nullptr, "nolineB", ""), "src/main.c", (size_t) -1),
    at (make_message (nullptr, "nolineA", ""), "src/main.c", (size_t) -1),
    make_message (nullptr, "", "Project-Id-Version: p\n"),
    make_message (nullptr, "none-a", ""),
  });
  // Comparing line numbers as text would put m10 before m2. The two entries with line (size_t) -1,
  // the largest value, land after m10 but still before src/util.c, because the file name is
  // compared first.
  msgdomain_list_sort_by_filepos (mdlp);
  /* An entry's positions are put in order first and the entry sorts under
     its earliest (m9 under a.c:1); lines compare as numbers; equal
     positions fall back to msgid, then context; messages without positions
     come right after the header.  */
  EXPECT_EQ (keys_of (mdlp->item[0]->messages),
             (vector<string>{ "", "none-a", "none-b", "m9", "m2", "c|m2", "m10", "nolineA",
                              "nolineB", "u2" }));
  // Index 3 follows the header and the two entries without positions. Its positions were added as
  // src/main.c, then a.c, so the sort has reordered the message's own list as well.
  const message *m9 = mdlp->item[0]->messages->item[3];
  EXPECT_STREQ (m9->filepos_list[0].file_name, "a.c");
  EXPECT_STREQ (m9->filepos_list[1].file_name, "src/main.c");
  free_catalog (mdlp);
}

TEST (Sort, EveryDomainAndSearchStillWorks)
{
  msgdomain_list *mdlp = catalog_of ({ make_message (nullptr, "b", "B"), make_message (nullptr, "a", "A") });
  message_list *other = msgdomain_list_sublist (mdlp, "other", true);
  message_list_append (other, make_message (nullptr, "z", ""));
  message_list_append (other, make_message (nullptr, "y", ""));
  msgdomain_list_sort_by_msgid (mdlp);
  EXPECT_EQ (keys_of (mdlp->item[0]->messages), (vector<string>{ "a", "b" }));
  EXPECT_EQ (keys_of (other), (vector<string>{ "y", "z" }));
  // Sorting moves the entries, so a search must not rely on the places they had before; "b" went
  // from index 0 to 1.
  EXPECT_EQ (translation_of (message_list_search (mdlp->item[0]->messages, nullptr, "b")), "B");
  free_catalog (mdlp);
}

TEST (Equal, DetectsEveryKindOfDifference)
{
  // Each call builds an equal but separate message, so two results share no strings and equality
  // has to come from the contents. The length 7 keeps the NUL and the second form, which a plain
  // literal conversion would cut off.
  auto base = [] () {
    message *mp = make_message ("ctx", "id", string ("one\0two", 7), "ids");
    message_comment_append (mp, "translator");
    message_comment_dot_append (mp, "extracted");
    message_comment_filepos (mp, "a.c", 3);
    mp->format_flags[format_c] = yes;
    return mp;
  };
  // One way to alter a message. The lambdas capture nothing, so they convert to plain function
  // pointers.
  struct change
  {
    const char *what;
    void (*apply) (message *);
  };
  // Each entry changes one property. Where a string is replaced, the old one is freed first,
  // because message_free will see only the new pointer. Byte 5 of "one\0two" is the "w" of the
  // second form, beyond the first NUL, so a strcmp would miss that change. A length of 4 leaves
  // just "one" and its NUL.
  const change changes[] = {
    { "context", [] (message *mp) { free ((void *) mp->msgctxt); mp->msgctxt = nullptr; } },
    { "msgid", [] (message *mp) { free ((void *) mp->msgid); mp->msgid = xstrdup ("other"); } },
    { "plural", [] (message *mp) { free ((void *) mp->msgid_plural); mp->msgid_plural = nullptr; } },
    { "second form", [] (message *mp) { ((char *) mp->msgstr)[5] = 'X'; } },
    { "form count", [] (message *mp) { mp->msgstr_len = 4; } },
    { "comment", [] (message *mp) { message_comment_append (mp, "more"); } },
    { "dot comment", [] (message *mp) { message_comment_dot_append (mp, "more"); } },
    { "position line", [] (message *mp) { mp->filepos_list[0].line_number = 4; } },
    { "fuzzy", [] (message *mp) { mp->fuzzy = true; } },
    { "format", [] (message *mp) { mp->format_flags[format_c] = possible; } },
    { "range", [] (message *mp) { mp->range = { 0, 5 }; } },
    { "wrap", [] (message *mp) { mp->wrap = wrap_no; } },
    { "previous", [] (message *mp) { mp->previous_msgid = xstrdup ("old"); } },
    { "obsolete", [] (message *mp) { mp->obsolete = true; } },
  };
  for (const change &c : changes)
    {
      message *a = base ();
      message *b = base ();
      // Equality is checked before the change too, so the later inequality can only come from that
      // change.
      EXPECT_TRUE (message_equal (a, b, false)) << c.what;
      c.apply (b);
      EXPECT_FALSE (message_equal (a, b, false)) << c.what;
      // The swapped arguments check that the answer is symmetric, and passing true checks that
      // ignoring the creation date hides none of these differences.
      EXPECT_FALSE (message_equal (b, a, true)) << c.what;
      message_free (a);
      message_free (b);
    }
  /* Neither the definition place nor the work mark count.  */
  message *a = base ();
  message *b = base ();
  // mark and position are set on one side only, and the messages must still be equal.
  b->mark = 3;
  b->position.line_number = 99;
  EXPECT_TRUE (message_equal (a, b, false));
  message_free (a);
  message_free (b);
}

TEST (Equal, PotCreationDateIgnoredOnlyWhenAsked)
{
  // strict is the expected result when the dates count, lenient when they are ignored.
  struct row
  {
    const char *h1, *h2;
    bool strict, lenient;
  };
  // Ignoring the date drops the whole line, with or without a final newline, so "x\n" and "y"
  // agree in the second row. A difference in another field still counts, and so does a field
  // present on one side only.
  const row rows[] = {
    { "A: 1\nPOT-Creation-Date: 2020-01-01 10:00+0000\nB: 2\n",
      "A: 1\nPOT-Creation-Date: 2024-05-05 11:11+0200\nB: 2\n", false, true },
    { "A: 1\nPOT-Creation-Date: x\n", "A: 1\nPOT-Creation-Date: y", false, true },
    { "A: 1\nPOT-Creation-Date: x\nB: 2\n", "A: 1\nPOT-Creation-Date: x\nB: 3\n", false, false },
    { "A: 1\nPOT-Creation-Date: x\n", "A: 1\n", false, false },
    { "A: 1\n", "A: 1\n", true, true },
  };
  for (const row &r : rows)
    {
      msgdomain_list *m1 = catalog_of ({ make_message (nullptr, "", r.h1), make_message (nullptr, "a", "b") });
      msgdomain_list *m2 = catalog_of ({ make_message (nullptr, "", r.h2), make_message (nullptr, "a", "b") });
      EXPECT_EQ (msgdomain_list_equal (m1, m2, false), r.strict) << r.h1 << "|" << r.h2;
      EXPECT_EQ (msgdomain_list_equal (m1, m2, true), r.lenient) << r.h1 << "|" << r.h2;
      free_catalog (m1);
      free_catalog (m2);
    }
  /* A non-header message's text is never shortened.  */
  message *a = make_message (nullptr, "a", "POT-Creation-Date: 1\n");
  message *b = make_message (nullptr, "a", "POT-Creation-Date: 2\n");
  EXPECT_FALSE (message_equal (a, b, true));
  message_free (a);
  message_free (b);
}

TEST (Equal, OrderCountAndDomainsMatter)
{
  msgdomain_list *m1 = catalog_of ({ make_message (nullptr, "a", ""), make_message (nullptr, "b", "") });
  msgdomain_list *m2 = catalog_of ({ make_message (nullptr, "b", ""), make_message (nullptr, "a", "") });
  msgdomain_list *m3 = catalog_of ({ make_message (nullptr, "a", "") });
  msgdomain_list *m4 = catalog_of ({ make_message (nullptr, "a", ""), make_message (nullptr, "b", "") });
  EXPECT_TRUE (msgdomain_list_equal (m1, m4, false));
  EXPECT_FALSE (msgdomain_list_equal (m1, m2, false));
  EXPECT_FALSE (msgdomain_list_equal (m1, m3, false));
  // The new domain is empty, yet it makes the catalogs differ: two domains against one.
  msgdomain_list_sublist (m4, "extra", true);
  EXPECT_FALSE (msgdomain_list_equal (m1, m4, false));
  // Now both have two domains with equal messages, and only the names "other" and "extra" tell
  // them apart.
  msgdomain_list_sublist (m1, "other", true);
  EXPECT_FALSE (msgdomain_list_equal (m1, m4, false));
  for (msgdomain_list *m : { m1, m2, m3, m4 })
    free_catalog (m);
}

TEST (HeaderFields, GetField)
{
  struct row
  {
    const char *header, *name, *value;
  };
  // A name matches only at the start of a line, in the same case and directly before the colon, so
  // "Language-Team" and "X-Language" are no match for "Language". At most one space after the
  // colon is skipped: two spaces leave " de". A present but empty field gives "", a missing one
  // gives null.
  const row rows[] = {
    { "Language: de\nPlural-Forms: nplurals=2;\n", "Language", "de" },
    { "Language: de\nPlural-Forms: nplurals=2;\n", "Plural-Forms", "nplurals=2;" },
    { "Language:de\n", "Language", "de" },
    { "Language:  de\n", "Language", " de" },
    { "Language: \n", "Language", "" },
    { "A: 1\nLanguage: last", "Language", "last" },
    { "Language-Team: x\nLanguage: y\n", "Language", "y" },
    { "language: de\n", "Language", nullptr },
    { "X-Language: de\n", "Language", nullptr },
    { "", "Language", nullptr },
  };
  for (const row &r : rows)
    {
      char *v = header_get_field (r.header, r.name);
      if (r.value == nullptr)
        EXPECT_EQ (v, nullptr) << r.header;
      else
        {
          // An assertion rather than an expectation, so that a null result ends the test before
          // the text comparison.
          ASSERT_NE (v, nullptr) << r.header;
          EXPECT_STREQ (v, r.value) << r.header;
        }
      // The value is a separate allocation owned by the caller; for a missing field it is null,
      // which free accepts.
      free (v);
    }
}

TEST (HeaderFields, PutField)
{
  struct row
  {
    const char *header, *name, *value, *result;
  };
  // An existing value is replaced where it stands. If nothing follows the colon, the new value is
  // put directly after it, giving "Language:fr" without a space. A missing field is appended, with
  // a newline inserted first if the last line lacks one: "A: 1" becomes "A: 1\nLanguage: fr\n". In
  // each case the result ends in a newline.
  const row rows[] = {
    { "A: 1\nLanguage: de\nB: 2\n", "Language", "fr", "A: 1\nLanguage: fr\nB: 2\n" },
    { "A: 1\nLanguage: de", "Language", "fr", "A: 1\nLanguage: fr\n" },
    { "A: 1\nLanguage:\nB: 2\n", "Language", "fr", "A: 1\nLanguage:fr\nB: 2\n" },
    { "A: 1\n", "Language", "fr", "A: 1\nLanguage: fr\n" },
    { "A: 1", "Language", "fr", "A: 1\nLanguage: fr\n" },
    { "", "Language", "fr", "Language: fr\n" },
  };
  for (const row &r : rows)
    {
      char *t = header_put_field (r.header, r.name, r.value);
      EXPECT_STREQ (t, r.result) << r.header;
      free (t);
    }
}

TEST (HeaderFields, Charset)
{
  struct row
  {
    const char *header, *charset, *replaced;
  };
  // The charset name ends at white space, so "latin1 x" gives "latin1" and the rest of the line
  // survives the replacement. An empty name after "charset=" is "" and can be filled in, whereas a
  // header without "charset=" gives null and comes back unchanged. Unlike header_put_field, the
  // replacement adds no final newline.
  const row rows[] = {
    { "Content-Type: text/plain; charset=EUC-JP\nX: y\n", "EUC-JP",
      "Content-Type: text/plain; charset=UTF-8\nX: y\n" },
    { "Content-Type: text/plain; charset=CHARSET\n", "CHARSET", "Content-Type: text/plain; charset=UTF-8\n" },
    { "Content-Type: text/plain; charset=latin1 x\n", "latin1", "Content-Type: text/plain; charset=UTF-8 x\n" },
    { "Content-Type: text/plain; charset=", "", "Content-Type: text/plain; charset=UTF-8" },
    { "Content-Type: text/plain\n", nullptr, "Content-Type: text/plain\n" },
  };
  for (const row &r : rows)
    {
      char *c = po_header_charset (r.header);
      if (r.charset)
        EXPECT_STREQ (c, r.charset);
      else
        EXPECT_EQ (c, nullptr);
      free (c);
      // Returns a new string even when there was nothing to replace, so it is freed in each row.
      char *t = header_replace_charset (r.header, "UTF-8");
      EXPECT_STREQ (t, r.replaced);
      free (t);
    }
}

TEST (HeaderFields, SetHeaderFieldInEveryDomain)
{
  struct row
  {
    const char *field, *header, *result;
  };
  // The field name works with or without its colon. When Language is missing, its place follows
  // from the fields around it: after Language-Team, before MIME-Version, or before Content-Type if
  // that is all there is to go by.
  const row rows[] = {
    /* Replaced in place.  */
    { "Language:", "Language-Team: G\nLanguage: en\nMIME-Version: 1.0\n",
      "Language-Team: G\nLanguage: de\nMIME-Version: 1.0\n" },
    /* A missing standard field goes to its usual place.  */
    { "Language:", "Project-Id-Version: p\nLanguage-Team: G\nMIME-Version: 1.0\nContent-Type: c\n",
      "Project-Id-Version: p\nLanguage-Team: G\nLanguage: de\nMIME-Version: 1.0\nContent-Type: c\n" },
    { "Language", "Last-Translator: me\n", "Last-Translator: me\nLanguage: de\n" },
    { "Language:", "Content-Type: c\nX-Generator: g\n", "Language: de\nContent-Type: c\nX-Generator: g\n" },
    /* Other fields are appended.  */
    { "X-Note:", "Content-Type: c\n", "Content-Type: c\nX-Note: de\n" },
    { "Language:", "", "Language: de\n" },
  };
  for (const row &r : rows)
    {
      // The second message has a msgid that looks like a header field; it is there to show that
      // only the entry with the empty msgid is edited.
      msgdomain_list *mdlp = catalog_of ({ make_message (nullptr, "", r.header), make_message (nullptr, "Language: x", "y") });
      message_list *other = msgdomain_list_sublist (mdlp, "other", true);
      message_list_append (other, make_message (nullptr, "", r.header));
      msgdomain_list_set_header_field (mdlp, r.field, "de");
      for (message_list *mlp : { mdlp->item[0]->messages, other })
        {
          EXPECT_EQ (translation_of (mlp->item[0]), r.result) << r.field << " in " << r.header;
          // The stored length has to follow the new text and include its NUL; "Language: de\n"
          // gives 14.
          EXPECT_EQ (mlp->item[0]->msgstr_len, strlen (r.result) + 1);
        }
      EXPECT_EQ (translation_of (mdlp->item[0]->messages->item[1]), "y");
      free_catalog (mdlp);
    }
  /* A domain without header gets none.  */
  msgdomain_list *mdlp = catalog_of ({ make_message (nullptr, "a", "") });
  msgdomain_list_set_header_field (mdlp, "Language:", "de");
  EXPECT_EQ (keys_of (mdlp->item[0]->messages), (vector<string>{ "a" }));
  free_catalog (mdlp);
}

TEST (Dates, LocalTimeWithOffset)
{
  struct row
  {
    const char *tz;
    time_t t;
    const char *text;
  };
  // In these TZ strings the sign is the opposite of the printed offset: "EST5" is west of UTC and
  // prints -0500, "CET-1" prints +0100. The two CET rows fall on either side of the summer time
  // change. 1704070800 is 01:00 UTC on 2024-01-01, so five hours less lands on 20:00 of the
  // previous year. The half and quarter hour zones check that minutes enter the offset too.
  // Seconds are dropped.
  const row rows[] = {
    { "UTC0", 0, "1970-01-01 00:00+0000" },
    { "UTC0", 1700000000, "2023-11-14 22:13+0000" },
    { "CET-1CEST,M3.5.0,M10.5.0/3", 1700000000, "2023-11-14 23:13+0100" },
    { "CET-1CEST,M3.5.0,M10.5.0/3", 1690000000, "2023-07-22 06:26+0200" },
    /* Crossing midnight and the year backwards.  */
    { "EST5", 1704070800, "2023-12-31 20:00-0500" },
    { "<+0530>-5:30", 1704053000, "2024-01-01 01:33+0530" },
    { "<-0930>9:30", 1700000000, "2023-11-14 12:43-0930" },
    { "<+1345>-13:45", 1704067200, "2024-01-01 13:45+1345" },
  };
  const char *saved = getenv ("TZ");
  // Copied at once, because the setenv calls below may invalidate the pointer from getenv.
  // Afterwards saved only tells whether TZ was set at all, so that an unset variable is not
  // restored as an empty one.
  string saved_tz = saved ? saved : "";
  for (const row &r : rows)
    {
      setenv ("TZ", r.tz, 1);
      // Makes the C library take up the new TZ before the time is converted.
      tzset ();
      char *s = po_strftime (&r.t);
      EXPECT_STREQ (s, r.text) << r.tz;
      free (s);
    }
  if (saved)
    setenv ("TZ", saved_tz.c_str (), 1);
  else
    unsetenv ("TZ");
  // Without this the library could go on using the last row's zone in later tests.
  tzset ();
}

TEST (English, UntranslatedMessagesGetTheirMsgid)
{
  // A plural entry counts as untranslated when all its forms are empty, whether it holds two of
  // them or one. "half" has an empty first form but a second form "x", so it must stay as it is.
  msgdomain_list *mdlp = catalog_of ({
    make_message (nullptr, "", "Content-Type: text/plain; charset=UTF-8\n"),
    make_message (nullptr, "open", ""),
    make_message (nullptr, "save", "sichern"),
    make_message ("menu", "file", ""),
    make_message (nullptr, "one file", string ("\0\0", 2), "%d files"),
    make_message (nullptr, "one dir", string ("\0", 1), "%d dirs"),
    make_message (nullptr, "one item", string ("ein\0viele", 9), "%d items"),
    make_message (nullptr, "half", string ("\0x", 2), "halves"),
  });
  message_list *other = msgdomain_list_sublist (mdlp, "other", true);
  message_list_append (other, make_message (nullptr, "quit", ""));
  // The catalog is changed in place and the same pointer comes back, so there is only one to free.
  EXPECT_EQ (msgdomain_list_english (mdlp), mdlp);
  message_list *mlp = mdlp->item[0]->messages;
  // Filled plural entries get the msgid and the plural separated by a NUL: 8 bytes of "one file",
  // the NUL and 8 bytes of "%d files" make 17.
  const string expected[] = {
    "Content-Type: text/plain; charset=UTF-8\n", "open", "sichern", "file",
    string ("one file\0%d files", 17), string ("one dir\0%d dirs", 15),
    string ("ein\0viele", 9), string ("\0x", 2),
  };
  ASSERT_EQ (mlp->nitems, 8u);
  for (size_t j = 0; j < 8; j++)
    EXPECT_EQ (translation_of (mlp->item[j]), expected[j]) << j;
  EXPECT_EQ (translation_of (other->item[0]), "quit");
  free_catalog (mdlp);
}

TEST (Ascii, EveryTextOfAMessageCounts)
{
  // Two bytes above 0x7f, enough to make any text that contains them non-ASCII.
  const char *u = "\xc3\xa4";
  auto plain = [] () { return make_message ("c", "id", string ("a\0b", 3), "ids"); };
  message *mp = plain ();
  EXPECT_TRUE (is_ascii_message (mp));
  message_free (mp);
  struct change
  {
    const char *what;
    void (*apply) (message *, const char *);
  };
  // The second form is altered at byte 2, after the NUL in "a\0b", so a check that stops at the
  // first NUL would still call the message ASCII.
  const change changes[] = {
    { "context", [] (message *m, const char *s) { m->msgctxt = xstrdup (s); } },
    { "msgid", [] (message *m, const char *s) { m->msgid = xstrdup (s); } },
    { "plural", [] (message *m, const char *s) { m->msgid_plural = xstrdup (s); } },
    { "second form", [] (message *m, const char *) { ((char *) m->msgstr)[2] = (char) 0xe4; } },
    { "comment", [] (message *m, const char *s) { message_comment_append (m, s); } },
    { "dot comment", [] (message *m, const char *s) { message_comment_dot_append (m, s); } },
    { "previous", [] (message *m, const char *s) { m->previous_msgid = xstrdup (s); } },
  };
  for (const change &c : changes)
    {
      message *m = plain ();
      /* Replace without leaking the old text: keep it aside.  */
      const char *old[3] = { m->msgctxt, m->msgid, m->msgid_plural };
      c.apply (m, u);
      EXPECT_FALSE (is_ascii_message (m)) << c.what;
      // A pointer still held by the message is left alone and one that was replaced is freed. For
      // "msgid" only old[1] is gone from the message; for the comment rows nothing is freed here.
      for (const char *o : old)
        if (o != m->msgctxt && o != m->msgid && o != m->msgid_plural)
          free ((void *) o);
      // The altered message stands second, after a plain one, so the check has to go past the
      // first entry. It belongs to the catalog from here on.
      msgdomain_list *mdlp = catalog_of ({ make_message (nullptr, "x", ""), m });
      EXPECT_FALSE (is_ascii_message_list (mdlp->item[0]->messages)) << c.what;
      EXPECT_FALSE (is_ascii_msgdomain_list (mdlp)) << c.what;
      free_catalog (mdlp);
    }
  // A null list has no text that could fail, so it counts as ASCII.
  EXPECT_TRUE (is_ascii_string_list (nullptr));
  // 0x7f is the last ASCII byte and 0x80 the first one outside.
  EXPECT_TRUE (is_ascii_string ("\x7f"));
  EXPECT_FALSE (is_ascii_string ("\x80"));
}

TEST (FileList, ReadNamesFromFile)
{
  // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
  char dir[] = "/tmp/vox-names-XXXXXX";
  ASSERT_NE (mkdtemp (dir), nullptr);
  string path = string (dir) + "/list";
  FILE *fp = fopen (path.c_str (), "w");
  // White space at the end of a line is cut, including tab and carriage return, while leading
  // spaces belong to the name. Empty and blank lines and lines starting with "#" are skipped. The
  // last name has no newline and must still be read.
  fputs ("a.po\n\n# comment\nb c.po  \t\r\n   \n  lead.po\n#x.po\nlast.po", fp);
  fclose (fp);
  string_list *slp = read_names_from_file (path.c_str ());
  vector<string> got (slp->item, slp->item + slp->nitems);
  EXPECT_EQ (got, (vector<string>{ "a.po", "b c.po", "  lead.po", "last.po" }));
  string_list_free (slp);
  unlink (path.c_str ());
  rmdir (dir);
  // The function ends the process on failure, so gtest runs the call in a child process and
  // matches its exit status and error output. The directory is already removed, so the file cannot
  // exist.
  EXPECT_EXIT (read_names_from_file ((string (dir) + "/missing").c_str ()),
               testing::ExitedWithCode (1),
               "error while opening \".*/missing\" for reading: No such file or directory");
}

/* Adding positions keeps the first occurrence of each (file, line) pair,
   in the order of addition, however long the list grows; the same holds
   for a copy, for a list shortened behind the function's back, and for a
   new entry that may reuse a freed entry's memory.  */
TEST (Filepos, ManyPositionsStayUniqueAndInOrder)
{
  const char *const files[] = { "a.c", "b.c", "sub/a.c" };
  vector<std::pair<string, size_t>> expected;
  message *mp = make_message (nullptr, "x", "");
  for (int round = 0; round < 3; round++)
    for (size_t line = 1; line <= 200; line++)
      for (const char *file : files)
        {
          /* Rounds 2 and 3 repeat round 1 and add every line once more
             under a line number never used before.  */
          size_t l = round == 0 ? line : (line % 2 == 0 ? line : 1000 * round + line);
          bool fresh = round == 0 || line % 2 != 0;
          message_comment_filepos (mp, file, l);
          if (fresh)
            expected.emplace_back (file, l);
        }
  // Turns the positions into pairs of string and number, so that names are compared by content and
  // not by address.
  auto positions = [] (const message *m) {
    vector<std::pair<string, size_t>> v;
    for (size_t j = 0; j < m->filepos_count; j++)
      v.emplace_back (m->filepos_list[j].file_name, m->filepos_list[j].line_number);
    return v;
  };
  ASSERT_EQ (positions (mp), expected);

  message *copy = message_copy (mp);
  // b.c:7 came over from the original and is ignored; b.c:7000 is new. This shows that a copied
  // list is checked for duplicates like one built step by step.
  message_comment_filepos (copy, "b.c", 7);
  message_comment_filepos (copy, "b.c", 7000);
  expected.emplace_back ("b.c", 7000);
  EXPECT_EQ (positions (copy), expected);
  message_free (copy);

  /* Drop the last 10 positions directly; adding one of them again must
     bring it back.  */
  for (size_t j = mp->filepos_count - 10; j < mp->filepos_count; j++)
    free (const_cast<char *> (mp->filepos_list[j].file_name));
  // The names of the dropped entries were freed just above, since nothing past the count will be
  // looked at again.
  mp->filepos_count -= 10;
  // expected also holds b.c:7000, which went only to the copy, so 11 entries are cut from 1201 and
  // the 1190 left match the shortened list.
  expected.resize (expected.size () - 11);
  // sub/a.c:2199 was the very last position, hence among the ten dropped. The first call must add
  // it again and the second must find it present.
  message_comment_filepos (mp, files[2], 2000 + 199);
  message_comment_filepos (mp, files[2], 2000 + 199);
  expected.emplace_back (files[2], 2199);
  EXPECT_EQ (positions (mp), expected);
  message_free (mp);

  for (int k = 0; k < 4; k++)
    {
      message *fresh = make_message (nullptr, "y", "");
      for (size_t line = 1; line <= 40; line++)
        message_comment_filepos (fresh, "a.c", line);
      message_comment_filepos (fresh, "a.c", 500);
      EXPECT_EQ (fresh->filepos_count, 41u);
      message_free (fresh);
    }
}
