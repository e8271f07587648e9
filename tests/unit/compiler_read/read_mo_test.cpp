/* The binary catalog reader: what the messages it makes hold, catalogs
   written by the compiler's writer read back entry by entry, and damaged
   catalogs (every truncation, every header and table word replaced by
   hostile values) refused with one of the reader's diagnostics.  */
#include "compiler/read-mo.h"
#include "catalog/message.h"
#include "compiler/write-mo.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct msg
{
  const char *msgctxt;
  const char *msgid;
  const char *msgid_plural;
  std::string msgstr;           /* forms separated by NUL, without the last NUL */
  bool c_format;
};

/* The binary catalog the writer makes of MSGS.  */
std::string
compile (const std::vector<msg> &msgs, bool swapped = false)
{
  message_list *mlp = message_list_alloc (false);
  filepos pos = { "test.po", 1 };
  for (const msg &m : msgs)
    {
      message *mp = message_alloc (m.msgctxt ? xstrdup (m.msgctxt) : nullptr, xstrdup (m.msgid),
                                   m.msgid_plural ? xstrdup (m.msgid_plural) : nullptr,
                                   static_cast<const char *> (xmemdup (m.msgstr.c_str (), m.msgstr.size () + 1)),
                                   m.msgstr.size () + 1, &pos);
      if (m.c_format)
        mp->format_flags[format_c] = yes;
      message_list_append (mlp, mp);
    }
  byteswap = swapped;
  char *buf = nullptr;
  size_t size = 0;
  FILE *fp = open_memstream (&buf, &size);
  EXPECT_TRUE (write_table (fp, mlp));
  fclose (fp);
  byteswap = false;
  std::string data (buf, size);
  free (buf);
  message_list_free (mlp, 0);
  return data;
}

/* Reads DATA; the messages into *MLP, the diagnostic (empty: none) is
   returned.  */
std::string
read (const std::string &data, message_list **mlp)
{
  catalog_image image;
  image.file_name = "t.mo";
  image.data = static_cast<unsigned char *> (xmalloc (data.size () + 1));
  memcpy (image.data, data.data (), data.size ());
  image.size = data.size ();
  image.big_endian = false;
  *mlp = message_list_alloc (false);
  char *diagnostic = read_mo_image (*mlp, &image);
  free (image.data);
  std::string result = diagnostic != nullptr ? diagnostic : "";
  free (diagnostic);
  return result;
}

std::string
read (const std::string &data)
{
  message_list *mlp;
  std::string diagnostic = read (data, &mlp);
  message_list_free (mlp, 0);
  return diagnostic;
}

const std::vector<msg> sample = {
  { nullptr, "", nullptr, "Content-Type: text/plain; charset=UTF-8\n", false },
  { nullptr, "file", "files", std::string ("Datei\0Dateien", 13), false },
  { "menu", "Open", nullptr, "Öffnen", false },
  { nullptr, "%<PRIu64> bytes", nullptr, "%<PRIu64> Bytes", true },
  { "disk", "%<PRId32> block", "%<PRId32> blocks", std::string ("%<PRId32> Block\0%Id Blöcke", 26), true },
};

TEST (ReadMo, MessagesOfBothByteOrdersAndRevisions)
{
  for (bool swapped : { false, true })
    {
      message_list *mlp;
      ASSERT_EQ (read (compile (sample, swapped), &mlp), "") << swapped;
      /* The static entries in key order, then the system-dependent ones
         in list order.  */
      const int order[] = { 0, 1, 2, 3, 4 };
      ASSERT_EQ (mlp->nitems, 5u);
      for (int k = 0; k < 5; k++)
        {
          const msg &m = sample[order[k]];
          const message *mp = mlp->item[k];
          SCOPED_TRACE (m.msgid);
          EXPECT_STREQ (mp->msgctxt != nullptr ? mp->msgctxt : "(none)",
                        m.msgctxt != nullptr ? m.msgctxt : "(none)");
          EXPECT_STREQ (mp->msgid, m.msgid);
          EXPECT_STREQ (mp->msgid_plural != nullptr ? mp->msgid_plural : "(none)",
                        m.msgid_plural != nullptr ? m.msgid_plural : "(none)");
          EXPECT_EQ (std::string (mp->msgstr, mp->msgstr_len), m.msgstr + std::string (1, '\0'));
          EXPECT_STREQ (mp->position.file_name, "read-mo");
          EXPECT_EQ (mp->position.line_number, 240u);
          EXPECT_EQ (mp->format_flags[format_c], m.c_format ? yes : undecided);
          EXPECT_EQ (mp->format_flags[format_objc], undecided);
        }
      message_list_free (mlp, 0);
    }
}

TEST (ReadMo, AppendsToTheList)
{
  message_list *mlp;
  ASSERT_EQ (read (compile ({ { nullptr, "a", nullptr, "x", false } }), &mlp), "");
  catalog_image image;
  std::string second = compile ({ { nullptr, "b", nullptr, "y", false } });
  image.file_name = "second.mo";
  image.data = reinterpret_cast<unsigned char *> (second.data ());
  image.size = second.size ();
  EXPECT_EQ (read_mo_image (mlp, &image), nullptr);
  ASSERT_EQ (mlp->nitems, 2u);
  EXPECT_STREQ (mlp->item[0]->msgid, "a");
  EXPECT_STREQ (mlp->item[1]->msgid, "b");
  message_list_free (mlp, 0);
}

TEST (ReadMo, EveryTruncationIsReported)
{
  std::string data = compile (sample);
  for (size_t n = 0; n < data.size (); n++)
    EXPECT_EQ (read (data.substr (0, n)), "file \"t.mo\" is truncated") << n;
}

TEST (ReadMo, EntriesBeforeAFaultStayAppended)
{
  std::string data = compile (sample);
  message_list *mlp;
  /* Cut inside the strings of the system-dependent part: the static
     entries were read.  */
  EXPECT_EQ (read (data.substr (0, data.size () - 3), &mlp), "file \"t.mo\" is truncated");
  EXPECT_EQ (mlp->nitems, 4u);
  message_list_free (mlp, 0);
}

/* Every word of the header and the tables replaced by values that point
   outside the file, wrap around 32 bits or are 0: each damaged file is
   read or refused with one of the reader's diagnostics (under the
   sanitizers, without any invalid access).  */
TEST (ReadMo, HostileWords)
{
  const std::string diagnostics[] = {
    "",
    "file \"t.mo\" is truncated",
    "file \"t.mo\" is not in BRENX .mo format",
    "file \"t.mo\" contains a not NUL terminated string",
  };
  for (bool swapped : { false, true })
    {
      std::string data = compile (sample, swapped);
      uint32_t size = uint32_t (data.size ());
      const uint32_t values[] = { 0, 1, 3, size - 1, size, size + 1, 0x7FFFFFFF, 0xFFFFFFF8,
                                  0xFFFFFFFE, 0xFFFFFFFF };
      /* The words up to the string data: header, tables and records.  */
      for (size_t offset = 0; offset + 4 <= data.size () && offset < 240; offset += 4)
        for (uint32_t v : values)
          {
            std::string damaged = data;
            for (int i = 0; i < 4; i++)
              damaged[offset + i] = char (swapped != (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
                                          ? (v >> (24 - 8 * i)) & 0xFF : (v >> (8 * i)) & 0xFF);
            std::string d = read (damaged);
            bool known = d.starts_with ("file \"t.mo\" contains a not NUL terminated string, at sysdep_segment[");
            for (const std::string &k : diagnostics)
              known = known || d == k;
            EXPECT_TRUE (known) << offset << " " << v << ": " << d;
          }
    }
}

/* Records shared between strings and strings shared between entries can
   make a small file stand for a huge catalog; the reader refuses it.  */
TEST (ReadMo, SharedStringsAreRefused)
{
  /* 4000 entries whose keys and translations all locate one 1000-byte
     string: 8 MB of copies from a 65 kB file.  */
  std::string data;
  auto word = [&] (uint32_t w) { data.append (reinterpret_cast<const char *> (&w), 4); };
  const uint32_t n = 4000, strings = 28 + 16 * n;
  for (uint32_t w : { 0x950412DEu, 0u, n, 28u, 28 + 8 * n, 0u, strings })
    word (w);
  for (uint32_t i = 0; i < 2 * n; i++)
    {
      word (999);
      word (strings);
    }
  data.append (999, 'a');
  data.append (1, '\0');
  message_list *mlp;
  EXPECT_EQ (read (data, &mlp), "file \"t.mo\" is not in BRENX .mo format");
  EXPECT_LT (mlp->nitems, 200u);
  message_list_free (mlp, 0);
}

}
