/* Messages as readers make them: packed with their strings into shared
   pool blocks, freed in any order and on any thread, their strings
   replaced through message_free_string, converted and copied; the
   index of large lists; and the position file names that messages
   share.  */
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using std::string;

namespace {

// Every message string gets a heap block of its own, terminator included, because the message
// takes the pointers it is given. A string literal in place of such a copy could not be handed
// over like this.
char *
dup (const string &s)
{
  return static_cast<char *> (xmemdup (s.c_str (), s.size () + 1));
}

/* A packed message with the strings of number I: every field set.  */
message *
packed (size_t i, unsigned pack, const string &padding = "")
{
  string n = std::to_string (i);
  // The line number carries I, so a test that holds only the message can work out which strings to
  // expect. The shuffled and the cross-thread tests depend on this.
  filepos pos = { "pool.po", i };
  // The explicit length 6 keeps the NUL in front of "form "; without it the string would come out
  // empty and the second plural form would be lost. For I = 3 the text is "str 3\0form 3", 12
  // bytes, and 13 are passed on with the terminator.
  string msgstr = "str " + n + padding + string ("\0form ", 6) + n;
  return message_alloc_packed (dup ("ctx " + n), dup ("id " + n + padding), dup ("ids " + n),
                               static_cast<char *> (xmemdup (msgstr.data (), msgstr.size () + 1)),
                               msgstr.size () + 1, &pos, dup ("pctx " + n), dup ("pid " + n),
                               dup ("pids " + n), pack);
}

/* Whether the message has the strings of number I.  */
void
expect_strings (const message *mp, size_t i, const string &padding = "")
{
  string n = std::to_string (i);
  EXPECT_STREQ (mp->msgctxt, ("ctx " + n).c_str ());
  EXPECT_STREQ (mp->msgid, ("id " + n + padding).c_str ());
  EXPECT_STREQ (mp->msgid_plural, ("ids " + n).c_str ());
  // Compared by length, since a C string comparison would stop after the first plural form. The
  // expected text ends in one more NUL because msgstr_len counts the terminator.
  EXPECT_EQ (string (mp->msgstr, mp->msgstr_len),
             "str " + n + padding + string ("\0form ", 6) + n + string (1, '\0'));
  EXPECT_STREQ (mp->previous_msgctxt, ("pctx " + n).c_str ());
  EXPECT_STREQ (mp->previous_msgid, ("pid " + n).c_str ());
  EXPECT_STREQ (mp->previous_msgid_plural, ("pids " + n).c_str ());
  EXPECT_STREQ (mp->position.file_name, "pool.po");
  EXPECT_EQ (mp->position.line_number, i);
  // These fields are not among the arguments of message_alloc_packed, so they must come out with
  // their defaults and not with whatever the memory held.
  EXPECT_EQ (mp->range.min, -1);
  EXPECT_FALSE (mp->fuzzy);
  EXPECT_EQ (mp->layout, nullptr);
}

bool
inside (const message *mp, const char *s)
{
  // The range is half open: the message's own address belongs to it, the address block_size bytes
  // further does not. With a block_size of 0 the answer is false for every string, so a message
  // without a block counts as holding nothing.
  return s >= reinterpret_cast<const char *> (mp)
         && s < reinterpret_cast<const char *> (mp) + mp->block_size;
}

} // namespace

TEST (ModelPool, WhatIsPackedLiesInTheMessagesBlock)
{
  struct row
  {
    unsigned pack;
    bool ids, translation, previous;
  };
  // The three flags act on separate groups of strings: pack_ids on the context and both msgids,
  // pack_translation on msgstr, pack_previous on the previous strings. The rows with a single flag
  // show that one group can move into the block while the others stay outside.
  const row rows[] = {
    { 0, false, false, false },
    { pack_ids, true, false, false },
    { pack_ids | pack_translation | pack_previous, true, true, true },
    { pack_translation, false, true, false },
  };
  for (const row &r : rows)
    {
      message *mp = packed (3, r.pack);
      expect_strings (mp, 3);
      EXPECT_EQ (inside (mp, mp->msgctxt), r.ids) << r.pack;
      EXPECT_EQ (inside (mp, mp->msgid), r.ids) << r.pack;
      EXPECT_EQ (inside (mp, mp->msgid_plural), r.ids) << r.pack;
      EXPECT_EQ (inside (mp, mp->msgstr), r.translation) << r.pack;
      EXPECT_EQ (inside (mp, mp->previous_msgid), r.previous) << r.pack;
      // Holds for the row with pack 0 as well: the message itself lies in a block even if none of
      // its strings do, so a nonzero size does not mean that anything was packed.
      EXPECT_NE (mp->block_size, 0u);
      message_free (mp);
    }
}

TEST (ModelPool, LongStringsKeepTheirOwnBlocks)
{
  string big (10000, 'x');
  char *msgid = dup (big);
  char *msgctxt = dup ("c");
  filepos pos = { "pool.po", 1 };
  message *mp = message_alloc_packed (msgctxt, msgid, nullptr, dup (""), 1, &pos, nullptr,
                                      nullptr, nullptr, pack_ids | pack_translation);
  // An address comparison: despite pack_ids the 10000-byte msgid stays in the very block the
  // caller made. The short context of the same call is moved inside, so the choice is made for
  // each string and not for the whole message.
  EXPECT_EQ (mp->msgid, msgid);
  EXPECT_TRUE (inside (mp, mp->msgctxt));
  EXPECT_STREQ (mp->msgctxt, "c");
  EXPECT_EQ (mp->msgid_plural, nullptr);
  EXPECT_EQ (mp->previous_msgid, nullptr);
  // An empty translation has length 1, not 0, because the terminator counts.
  EXPECT_EQ (mp->msgstr_len, 1u);
  message_free (mp);
}

TEST (ModelPool, ReplacedStringsAndCopies)
{
  message *mp = packed (5, pack_ids | pack_translation | pack_previous);
  /* A tool replaces a packed translation and a packed msgid.  */
  message_free_string (mp, mp->msgstr);
  // The message is now mixed, with some strings in its block and this one on the heap.
  // message_free has to tell them apart, as inside does by address.
  mp->msgstr = dup ("new");
  // Three letters and the terminator. The length is a separate field and must be set with each new
  // msgstr, or later readers would use the old one.
  mp->msgstr_len = 4;
  message_free_string (mp, mp->msgid);
  mp->msgid = dup ("new id");
  EXPECT_FALSE (inside (mp, mp->msgstr));
  message *copy = message_copy (mp);
  // A copy has no block of its own and shares none, so its strings must survive the original. The
  // original is therefore freed before the copy is read.
  EXPECT_EQ (copy->block_size, 0u);
  message_free (mp);
  EXPECT_STREQ (copy->msgctxt, "ctx 5");
  EXPECT_STREQ (copy->msgid, "new id");
  EXPECT_STREQ (copy->msgstr, "new");
  EXPECT_STREQ (copy->previous_msgid_plural, "pids 5");
  message_free (copy);
}

TEST (ModelPool, ManyChunksFreedInAnyOrder)
{
  /* Enough messages, some of them large, for several chunks; freed in a
     random order, half of them before more are made.  */
  const size_t count = 30000;
  std::vector<message *> msgs;
  // Every hundredth message, beginning with number 0, has 3000 bytes of padding in both msgid and
  // msgstr, so small and large messages lie mixed.
  for (size_t i = 0; i < count; i++)
    msgs.push_back (packed (i, pack_ids | pack_translation | pack_previous,
                            i % 100 == 0 ? string (3000, 'p') : ""));
  // The fixed seed repeats the same order on every run, so a failure can be reproduced.
  std::mt19937 gen (28);
  std::shuffle (msgs.begin (), msgs.end (), gen);
  // The second half is saved before the first half is freed, so kept never holds a pointer to a
  // freed message.
  std::vector<message *> kept (msgs.begin () + count / 2, msgs.end ());
  for (size_t j = 0; j < count / 2; j++)
    message_free (msgs[j]);
  // Numbers go on from 30000, so the new messages cannot be confused with the old ones. They are
  // made while 15000 old messages are still alive, and a block handed out twice would show as
  // wrong strings below.
  for (size_t i = count; i < 2 * count; i++)
    kept.push_back (packed (i, pack_ids));
  for (message *mp : kept)
    {
      size_t i = mp->position.line_number;
      // Only the first batch was padded: 29900 expects the padding, 30000 does not, though both
      // are multiples of 100.
      expect_strings (mp, i, i < count && i % 100 == 0 ? string (3000, 'p') : "");
      message_free (mp);
    }
}

TEST (ModelPool, MessagesOfOneThreadFreedOnAnother)
{
  // One vector for each thread, so the pushes need no lock; the pool is the only thing the two
  // threads share here.
  std::vector<message *> made[2];
  std::thread makers[2];
  for (int t = 0; t < 2; t++)
    makers[t] = std::thread ([&made, t] {
      // Thread 0 makes the even numbers and thread 1 the odd ones, so all 40000 messages differ
      // and strings mixed up between threads would be noticed.
      for (size_t i = 0; i < 20000; i++)
        made[t].push_back (packed (2 * i + t, pack_ids | pack_translation));
    });
  // Both makers must have finished before the vectors are read, and their exit is part of the
  // test: the messages have to outlive the threads that made them.
  for (std::thread &th : makers)
    th.join ();
  /* The threads are gone; their last chunks go with their messages.  */
  std::thread freer ([&made] {
    for (int t = 0; t < 2; t++)
      for (message *mp : made[t])
        {
          expect_strings (mp, mp->position.line_number);
          message_free (mp);
        }
  });
  freer.join ();
}

TEST (ModelPool, PackedTextsAreConverted)
{
  filepos pos = { "l1.po", 1 };
  string head = "Content-Type: text/plain; charset=ISO-8859-1\n";
  message_list *mlp = message_list_alloc (true);
  const unsigned all = pack_ids | pack_translation | pack_previous;
  // The entry with the empty msgid is the only place that names ISO-8859-1, as the conversion
  // below is given nullptr and no charset. It has to be in the list before the call.
  message_list_append (mlp, message_alloc_packed (nullptr, dup (""), nullptr, dup (head),
                                                  head.size () + 1, &pos, nullptr, nullptr,
                                                  nullptr, all));
  message *mp = message_alloc_packed (dup ("K\xe9"), dup ("caf\xe9"), nullptr, dup ("th\xe9"), 4,
                                      &pos, nullptr, dup ("old \xe9"), nullptr, all);
  message_list_append (mlp, mp);
  // Each \xe9 byte grows to the two bytes \xc3\xa9, so the converted strings are longer than the
  // packed ones they replace. The message itself stays where it is, which is why mp can be used
  // afterwards.
  EXPECT_TRUE (iconv_message_list (mlp, nullptr, po_charset_utf8, "l1.po"));
  EXPECT_STREQ (mp->msgctxt, "K\xc3\xa9");
  EXPECT_STREQ (mp->msgid, "caf\xc3\xa9");
  EXPECT_STREQ (mp->msgstr, "th\xc3\xa9");
  EXPECT_STREQ (mp->previous_msgid, "old \xc3\xa9");
  EXPECT_STREQ (mlp->item[0]->msgstr, "Content-Type: text/plain; charset=UTF-8\n");
  // The keys changed during the conversion, so this search succeeds only if the list is looked up
  // by the new bytes.
  EXPECT_EQ (message_list_search (mlp, "K\xc3\xa9", "caf\xc3\xa9"), mp);
  message_list_free (mlp, 0);
}

TEST (ModelPool, PositionNamesOutliveTheirSource)
{
  /* Messages share one copy of each name, whatever the caller does with
     the string it gave.  */
  char *name = dup ("first.po");
  filepos pos = { name, 1 };
  message *a = message_alloc (nullptr, dup ("a"), nullptr, dup (""), 1, &pos);
  // The new name has the same eight letters' length as the old one, so it fits the buffer. The
  // address stays the same while the text changes: names recognised by address alone would give b
  // the name "first.po".
  strcpy (name, "other.po");
  message *b = message_alloc (nullptr, dup ("b"), nullptr, dup (""), 1, &pos);
  free (name);
  message *c = packed (1, pack_ids);
  EXPECT_STREQ (a->position.file_name, "first.po");
  EXPECT_STREQ (b->position.file_name, "other.po");
  EXPECT_STREQ (c->position.file_name, "pool.po");
  message *a2 = message_copy (a);
  // Compares addresses, not text: the copy shares the name and does not duplicate it.
  EXPECT_EQ (a2->position.file_name, a->position.file_name);
  for (message *mp : { a, b, c, a2 })
    message_free (mp);
}

TEST (ModelIndex, LargeListsFindEveryKeyAndNoOther)
{
  /* Keys whose context and msgid split the same bytes differently must
     stay apart; lists of every size up to a few growths of the index.  */
  message_list *mlp = message_list_alloc (true);
  const size_t count = 50000;
  for (size_t i = 0; i < count; i++)
    {
      string n = std::to_string (i);
      // The remainder of i by 3 picks the key: 3 gives "3" without a context, 4 gives context "a"
      // with "b4", 5 gives context "ab" with "5".
      message_list_append (mlp, make_message (i % 3 == 0 ? nullptr : i % 3 == 1 ? "a" : "ab",
                                              (i % 3 == 1 ? "b" + n : n).c_str (), n));
    }
  for (size_t i = 0; i < count; i++)
    {
      string n = std::to_string (i);
      const char *ctx = i % 3 == 0 ? nullptr : i % 3 == 1 ? "a" : "ab";
      string id = i % 3 == 1 ? "b" + n : n;
      message *mp = message_list_search (mlp, ctx, id.c_str ());
      ASSERT_NE (mp, nullptr) << i;
      EXPECT_EQ (translation_of (mp), n);
      /* Another context, or the same bytes with the boundary moved.  */
      EXPECT_EQ (message_list_search (mlp, "", id.c_str ()), nullptr) << i;
      // For i = 4 the stored key is "a" and "b4"; asking for "ab" and "4" joins to the same bytes
      // "ab4" but must find nothing. The list has no such key, since context "ab" goes only with
      // numbers of remainder 2.
      if (i % 3 == 1)
        {
          EXPECT_EQ (message_list_search (mlp, "ab", n.c_str ()), nullptr) << i;
        }
    }
  EXPECT_EQ (message_list_search (mlp, nullptr, "x"), nullptr);
  message *dup_key = make_message ("a", "b1", "again");
  // The key equals that of item 1, so the existing message is returned and nothing is added. The
  // rejected message still belongs to the caller, who frees it below.
  EXPECT_EQ (message_list_add_unique (mlp, dup_key), mlp->item[1]);
  EXPECT_EQ (mlp->nitems, count);
  message_free (dup_key);
  message_list_free (mlp, 0);
}

TEST (ModelIndex, ADroppedIndexLeavesSearchesToTheList)
{
  message_list *mlp = message_list_alloc (true);
  message_list_append (mlp, make_message ("c", "a", "1"));
  message_list_append (mlp, make_message (nullptr, "a", "2"));
  message_list_drop_index (mlp);
  // Added after the index is gone, so only a walk through the list can find it.
  message_list_append (mlp, make_message (nullptr, "b", "3"));
  message *again = make_message (nullptr, "a", "4");
  // Item 0 has the same msgid but the context "c"; without an index too, the context must be part
  // of the comparison.
  EXPECT_EQ (message_list_add_unique (mlp, again), mlp->item[1]);
  message_free (again);
  EXPECT_EQ (translation_of (message_list_search (mlp, "c", "a")), "1");
  EXPECT_EQ (translation_of (message_list_search (mlp, nullptr, "a")), "2");
  EXPECT_EQ (translation_of (message_list_search (mlp, nullptr, "b")), "3");
  EXPECT_EQ (message_list_search (mlp, "c", "b"), nullptr);
  EXPECT_FALSE (message_list_msgids_changed (mlp));
  message_list_free (mlp, 0);
}
