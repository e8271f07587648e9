/* The binary catalog writer: exact bytes of small catalogs, compared with
   words derived by hand from the format, and round trips through the
   runtime's reader.  */
#include "compiler/write-mo.h"
#include "catalog/message.h"
#include "intl/mo-file.h"
#include "support/progname.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stores 1 and looks at the byte with the lowest address: it is 0 on a big-endian host and 1 on a
// little-endian one. The expected words are built from this, since without byteswap the writer
// uses the host's order.
const bool host_big = [] {
  uint32_t one = 1;
  unsigned char c;
  memcpy (&c, &one, 1);
  return c == 0;
} ();

/* The bytes of WORDS in the host's order, or the opposite one.  */
std::string
words (std::initializer_list<uint32_t> ws, bool swapped = false)
{
  // Swapping inverts the host's order. On a little-endian host 0x950412DE becomes DE 12 04 95, and
  // with SWAPPED 95 04 12 DE.
  bool big = host_big != swapped;
  std::string out;
  for (uint32_t w : ws)
    for (int i = 0; i < 4; i++)
      out += char (big ? (w >> (24 - 8 * i)) & 0xFF : (w >> (8 * i)) & 0xFF);
  return out;
}

// The explicit length keeps NULs inside the literal; converting a plain char pointer would stop at
// the first one. N must therefore be counted by hand and include each NUL that is wanted.
std::string
bytes (const char *s, size_t n)
{
  return std::string (s, n);
}

struct msg
{
  const char *msgctxt;
  const char *msgid;
  const char *msgid_plural;
  std::string msgstr;           /* forms separated by NUL, without the last NUL */
  bool c_format;
};

// Builds a list in the order given, without sorting, so the tests can hand the writer unsorted
// input. The strings are heap copies. The msgstr length passed on is size + 1, because a message
// counts its final NUL: "un" has length 3.
message_list *
make_list (std::initializer_list<msg> msgs)
{
  message_list *mlp = message_list_alloc (false);
  filepos pos = { "test.po", 1 };
  for (const msg &m : msgs)
    {
      message *mp = message_alloc (m.msgctxt ? xstrdup (m.msgctxt) : nullptr, xstrdup (m.msgid),
                                   m.msgid_plural ? xstrdup (m.msgid_plural) : nullptr,
                                   static_cast<const char *> (xmemdup (m.msgstr.c_str (), m.msgstr.size () + 1)),
                                   m.msgstr.size () + 1, &pos);
      // Without this flag the writer leaves <PRIu64> as ordinary text, which
      // SystemDependentWithoutCFormatStaysStatic relies on.
      if (m.c_format)
        mp->format_flags[format_c] = yes;
      message_list_append (mlp, mp);
    }
  return mlp;
}

// Gives each test a fresh directory and default writer options. The options are globals, so they
// are reset on both sides: a test may change them freely, and neither an earlier nor a later test
// is affected.
class WriteMo : public ::testing::Test
{
protected:
  std::string dir;
  void SetUp () override
  {
    // The error messages compared below start with this name.
    set_program_name ("voxcompile");
    char templ[] = "/tmp/writemo-XXXXXX";
    dir = mkdtemp (templ);
    alignment = 1;
    byteswap = false;
    no_hash_table = false;
  }
  void TearDown () override
  {
    alignment = 1;
    byteswap = false;
    no_hash_table = false;
  }
  /* Writes MLP to a file and returns its bytes.  */
  std::string write (message_list *mlp, int *status = nullptr)
  {
    // The name is fixed, so a second call in one test finds the file of the first.
    // OffsetsBeyond32BitsAreRefused uses this to see whether a refused write touched the old
    // contents.
    std::string file = dir + "/out.mo";
    int r = msgdomain_write_mo (mlp, "test", file.c_str ());
    if (status != nullptr)
      *status = r;
    std::string data;
    FILE *f = fopen (file.c_str (), "rb");
    // A file that was never created yields an empty string, which is what EmptyDomainWritesNothing
    // expects.
    if (f != nullptr)
      {
        char buf[4096];
        size_t n;
        while ((n = fread (buf, 1, sizeof buf, f)) > 0)
          data.append (buf, n);
        fclose (f);
      }
    // The list is used up here; a caller needs a new one for each call.
    message_list_free (mlp, 0);
    return data;
  }
};

const char header40[] = "Content-Type: text/plain; charset=UTF-8\n";   /* 40 bytes */
const char header22[] = "Project-Id-Version: x\n";                     /* 22 bytes */

TEST_F (WriteMo, HeaderOnly)
{
  /* N = 1; 1 * 4 / 3 = 1 gives S = 3; "" hashes to 0, slot 0 holds 1.
     Header 28, keys at 28, translations at 36, hash at 44, strings at 56. */
  std::string want = words ({ 0x950412DE, 0, 1, 28, 36, 3, 44, 0, 56, 40, 57, 1, 0, 0 })
                     + bytes ("", 1) + header40 + bytes ("", 1);
  EXPECT_EQ (write (make_list ({ { nullptr, "", nullptr, header40, false } })), want);
}

/* "" (hash 0), "hello" (hash 7258927, mod 5 = 2) and "one" (hash 30277,
   mod 5 = 2: taken, step 1 + 30277 mod 3 = 2, slot 4).  Three messages
   give S = next_prime (4) = 5.  */
message_list *
three ()
{
  // Deliberately out of key order, so that the expected tables come out right only if the writer
  // sorts.
  return make_list ({ { nullptr, "one", nullptr, "un", false },
                      { nullptr, "", nullptr, header40, false },
                      { nullptr, "hello", nullptr, "bonjour", false } });
}

// The keys in sorted order, then their translations in the same order. The first NUL is the whole
// of the empty key, and the NUL before "bonjour" ends the header. The sizes are 11 + 40 + 12 = 63
// bytes.
const std::string three_strings = bytes ("\0hello\0one\0", 11) + header40 + bytes ("\0bonjour\0un\0", 12);

TEST_F (WriteMo, SortedTablesAndHashWithProbing)
{
  // The key table takes 3 * 8 bytes from 28 to 52, the translations go up to 76, and five hash
  // words bring the strings to 96. Lengths leave out the NUL, so the next offset is offset +
  // length + 1: "hello" at 97 is followed by "one" at 97 + 5 + 1 = 103. Hash slots hold the
  // message's index plus one, and 0 means empty: "hello" is 2 in slot 2, "one" is 3 in slot 4.
  std::string want = words ({ 0x950412DE, 0, 3, 28, 52, 5, 76,
                              0, 96, 5, 97, 3, 103,
                              40, 107, 7, 148, 2, 156,
                              1, 0, 2, 0, 3 })
                     + three_strings;
  EXPECT_EQ (write (three ()), want);
}

TEST_F (WriteMo, DomainDashWritesStandardOutput)
{
  std::string file = dir + "/stdout.mo";
  // Flushed before descriptor 1 is redirected, or test output still in the buffer would end up in
  // the catalog file.
  fflush (stdout);
  int saved = dup (1);
  FILE *f = fopen (file.c_str (), "wb");
  ASSERT_NE (f, nullptr);
  dup2 (fileno (f), 1);
  message_list *mlp = three ();
  int status = msgdomain_write_mo (mlp, "-", (dir + "/unused.mo").c_str ());
  // The writer's buffered bytes must reach the file before descriptor 1 points back to the old
  // output. The expectations come after the switch, so that their failure messages go to the real
  // standard output.
  fflush (stdout);
  dup2 (saved, 1);
  close (saved);
  fclose (f);
  message_list_free (mlp, 0);
  EXPECT_EQ (status, 0);
  std::string data;
  f = fopen (file.c_str (), "rb");
  char buf[512];
  size_t n;
  while ((n = fread (buf, 1, sizeof buf, f)) > 0)
    data.append (buf, n);
  fclose (f);
  // 96 bytes of header and tables plus 63 bytes of strings.
  EXPECT_EQ (data.size (), 159u);
  EXPECT_EQ (data.substr (0, 28), words ({ 0x950412DE, 0, 3, 28, 52, 5, 76 }));
  // With the domain "-" the file name argument is ignored.
  EXPECT_NE (access ((dir + "/unused.mo").c_str (), F_OK), 0);
}

TEST_F (WriteMo, NoHashTable)
{
  no_hash_table = true;
  // The size field is 0, while the offset field still holds 76, where the table would have been.
  // The strings move up into its place, so each offset is 20 less than with five hash words.
  std::string want = words ({ 0x950412DE, 0, 3, 28, 52, 0, 76,
                              0, 76, 5, 77, 3, 83,
                              40, 87, 7, 128, 2, 136 })
                     + three_strings;
  EXPECT_EQ (write (three ()), want);
}

TEST_F (WriteMo, OppositeByteOrder)
{
  byteswap = true;
  // Only the words are swapped. The strings are bytes and stay as they are, and the hash slots are
  // the same as in host order.
  std::string want = words ({ 0x950412DE, 0, 3, 28, 52, 5, 76,
                              0, 96, 5, 97, 3, 103,
                              40, 107, 7, 148, 2, 156,
                              1, 0, 2, 0, 3 }, true)
                     + three_strings;
  EXPECT_EQ (write (three ()), want);
}

TEST_F (WriteMo, ContextsPluralsAndAlignment)
{
  /* Keys "" (slot 0), "file" (446501 mod 5 = 1) and "menu" 0x04 "Open"
     (89724286 mod 5 = 1: taken, step 1 + 89724286 mod 3 = 2, slot 3).
     With -a 8 every string starts at a multiple of 8 after zero bytes.  */
  alignment = 8;
  // The key of a plural message is stored as "file\0files" with length 10, but its hash covers
  // "file" alone. Padding follows the NUL: "menu\4Open" starts at 120 and ends after 10 bytes at
  // 130, so the header moves to 136; it ends at 159 and needs one zero byte to reach 160.
  std::string want = words ({ 0x950412DE, 0, 3, 28, 52, 5, 76,
                              0, 96, 10, 104, 9, 120,
                              22, 136, 16, 160, 6, 184,
                              1, 2, 0, 3, 0 })
                     + bytes ("\0" "\0\0\0\0\0\0\0" "file\0files\0" "\0\0\0\0\0"
                              "menu\4Open\0" "\0\0\0\0\0\0", 40)
                     + header22
                     + bytes ("\0" "\0" "fichier\0fichiers\0" "\0\0\0\0\0\0\0" "Ouvrir\0", 1 + 1 + 17 + 7 + 7);
  EXPECT_EQ (write (make_list ({ { nullptr, "", nullptr, header22, false },
                                 { "menu", "Open", nullptr, "Ouvrir", false },
                                 { nullptr, "file", "files", bytes ("fichier\0fichiers", 16), false } })),
             want);
}

// The header is the one static message; the other pair goes to the system-dependent tables. Its
// key record reads: text at 163, 1 byte ("%"), segment 0, 7 bytes (" files" and its NUL), then
// 0xFFFFFFFF as the end. Segment lengths count the NUL, so "PRIu64" has 7. The hash table is sized
// for both messages, but holds just the static one.
TEST_F (WriteMo, SystemDependentString)
{
  /* Minor revision 1: header 48; N = 1, K = 1, M = 1; 2 * 4 / 3 = 2 gives
     S = 3.  Keys 48, translations 56, hash 64, segments 76, sysdep key
     table 84, translation table 88, records 92 (key) and 112, strings
     from 132: "" 132, header 133, "PRIu64" 156, key text 163, translation
     text 171.  */
  std::string want = words ({ 0x950412DE, 1, 1, 48, 56, 3, 64, 1, 76, 1, 84, 88,
                              0, 132, 22, 133, 1, 0, 0,
                              7, 156, 92, 112,
                              163, 1, 0, 7, 0xFFFFFFFF,
                              171, 1, 0, 10, 0xFFFFFFFF })
                     + bytes ("", 1) + header22 + bytes ("\0PRIu64\0% files\0% fichiers\0", 27);
  EXPECT_EQ (write (make_list ({ { nullptr, "", nullptr, header22, false },
                                 { nullptr, "%<PRIu64> files", nullptr, "%<PRIu64> fichiers", true } })),
             want);
}

TEST_F (WriteMo, SystemDependentWithoutCFormatStaysStatic)
{
  std::string data = write (make_list ({ { nullptr, "%<PRIu64> files", nullptr, "%<PRIu64> x", false } }));
  ASSERT_GE (data.size (), 28u);
  // Bytes 4 to 11 are the revision and the number of static messages: revision 0 shows that no
  // system-dependent tables were written.
  EXPECT_EQ (data.substr (4, 8), words ({ 0, 1 }));
}

TEST_F (WriteMo, LocaleDigitsFlagSetsMajorRevision)
{
  /* The I flag is system-dependent in translations only.  Header 48; N = 0,
     K = 1; S = 3; hash 48, segments 60, tables 68 and 72, records 76 (key,
     no directive: 12 bytes) and 88 (one directive: 20 bytes); strings
     from 108: "I" 108, key text 110, translation text 120.  */
  std::string want = words ({ 0x950412DE, 0x10001, 0, 48, 48, 3, 48, 1, 60, 1, 68, 72,
                              0, 0, 0,
                              2, 108, 76, 88,
                              110, 10, 0xFFFFFFFF,
                              120, 1, 0, 9, 0xFFFFFFFF })
                     + bytes ("I\0%d apples\0%d pommes\0", 2 + 10 + 10);
  std::string got = write (make_list ({ { nullptr, "%d apples", nullptr, "%Id pommes", true } }));
  EXPECT_EQ (got, want);
}

TEST_F (WriteMo, EmptyDomainWritesNothing)
{
  // Starts at a value the writer must replace, so that the 0 below is its own result.
  int status = -1;
  EXPECT_EQ (write (message_list_alloc (false), &status), "");
  EXPECT_EQ (status, 0);
  struct stat st;
  EXPECT_NE (stat ((dir + "/out.mo").c_str (), &st), 0);
}

TEST_F (WriteMo, UnopenableOutputIsReported)
{
  // The path lies in a directory that does not exist, which write () cannot express, so the writer
  // is called directly and the list is freed here.
  message_list *mlp = three ();
  std::string file = dir + "/missing/out.mo";
  testing::internal::CaptureStderr ();
  EXPECT_EQ (msgdomain_write_mo (mlp, "test", file.c_str ()), 1);
  EXPECT_EQ (testing::internal::GetCapturedStderr (),
             "voxcompile: error while opening \"" + file + "\" for writing: No such file or directory\n");
  message_list_free (mlp, 0);
}

TEST_F (WriteMo, OffsetsBeyond32BitsAreRefused)
{
  /* With -a 2^31 the third string would start at 2^32.  */
  std::string file = dir + "/out.mo";
  // The old contents show whether the size check comes before the output is opened: opening for
  // writing would already have emptied the file.
  FILE *f = fopen (file.c_str (), "wb");
  fputs ("old", f);
  fclose (f);
  // The tables end at 96, so alignment moves the first string to 2^31 and the next one to 2^32,
  // which no longer fits in a 32-bit offset.
  alignment = size_t (1) << 31;
  int status = -1;
  testing::internal::CaptureStderr ();
  std::string data = write (three (), &status);
  std::string err = testing::internal::GetCapturedStderr ();
  EXPECT_EQ (status, 1);
  EXPECT_EQ (data, "old");
  EXPECT_EQ (err, "voxcompile: cannot write \"" + file
                    + "\": the catalog would exceed the 4 GiB that the binary format can address\n");
  // Here the first string is already out of range. Cut to 32 bits this alignment would be 0, so
  // the check has to work in the wider type.
  alignment = size_t (1) << 33;
  testing::internal::CaptureStderr ();
  EXPECT_EQ (write (three (), &status), "old");
  testing::internal::GetCapturedStderr ();
  EXPECT_EQ (status, 1);
  /* A large alignment that keeps every offset small is fine: the sixth
     string starts at 6 * 4096.  */
  alignment = 4096;
  // The sixth string is "un", 2 bytes and its NUL, hence the 3.
  EXPECT_EQ (write (three (), &status).size (), 6 * 4096u + 3);
  EXPECT_EQ (status, 0);
}

TEST_F (WriteMo, RoundTripThroughTheReader)
{
  // The two low bits of VARIANT give the four combinations of byte order and hash table, so
  // lookups are tested both with the table and without it.
  for (int variant = 0; variant < 4; variant++)
    {
      byteswap = variant & 1;
      no_hash_table = variant & 2;
      message_list *mlp = make_list ({
        { nullptr, "", nullptr, "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;\n", false },
        { "menu", "Open", nullptr, "Ouvrir", false },
        { nullptr, "Open", nullptr, "Ouvre", false },
        { nullptr, "file", "files", bytes ("un\0deux\0beaucoup", 16), false },
        { nullptr, "%<PRIu64> bytes", "%<PRIu64> bytes", bytes ("%<PRIu64> octet\0%<PRIu64> octets\0%<PRIu64> mucho", 48), true },
      });
      for (int i = 0; i < 200; i++)
        {
          // The length below is that of the id, plus 3 for "tr " and 1 for the NUL.
          std::string id = "message " + std::to_string (i);
          message_list_append (mlp, message_alloc (nullptr, xstrdup (id.c_str ()), nullptr,
                                                   xstrdup (("tr " + id).c_str ()), id.size () + 4, nullptr));
        }
      std::string data = write (mlp);
      mo_catalog *cat = mo_catalog_from_bytes (data.data (), data.size ());
      ASSERT_NE (cat, nullptr) << variant;
      EXPECT_EQ (cat->nplurals, 3u);
      // Returns the translation with its full length, so the NULs between plural forms are
      // compared too. A missing key gives a negative index, which must not reach the uint32_t
      // conversion.
      auto find = [cat] (const char *key) -> std::string {
        long i = mo_catalog_find (cat, key);
        if (i < 0)
          return "<none>";
        size_t len;
        const char *t = mo_catalog_translation (cat, uint32_t (i), &len);
        return std::string (t, len);
      };
      EXPECT_EQ (find ("menu\004Open"), "Ouvrir");
      EXPECT_EQ (find ("Open"), "Ouvre");
      EXPECT_EQ (find ("file"), bytes ("un\0deux\0beaucoup", 16));
      // The reader replaces <PRIu64> by the platform's own conversion, so both the key and the
      // expected forms use the macro: where it is "lu", the key is "%lu bytes".
      EXPECT_EQ (find ("%" PRIu64 " bytes"),
                 "%" PRIu64 " octet" + bytes ("", 1) + "%" PRIu64 " octets" + bytes ("", 1) + "%" PRIu64 " mucho");
      for (int i = 0; i < 200; i += 17)
        EXPECT_EQ (find (("message " + std::to_string (i)).c_str ()), "tr message " + std::to_string (i));
      // The ids end at 199, so this key is absent, though it closely resembles those present.
      EXPECT_EQ (find ("message 200"), "<none>");
      mo_catalog_free (cat);
    }
}

TEST_F (WriteMo, KeysInByteOrderWhateverTheListOrder)
{
  /* Keys whose order turns on where a context ends (its EOT against the
     bytes around 0x04) or on a context against a msgid alone: the key
     table is in strcmp order of the built keys, and the file is the same
     from any order of the list.  */
  const std::vector<msg> unique = {
    { nullptr, "", nullptr, header22, false },
    { "a", "x", "xs", bytes ("1\0many", 6), false },
    { "a\003", "x", nullptr, "2", false },
    { "a\004", "x", nullptr, "3", false },
    { "a\005", "x", nullptr, "4", false },
    { "ab", "x", nullptr, "5", false },
    { nullptr, "a", nullptr, "6", false },
    { nullptr, "a\003", nullptr, "7", false },
    { nullptr, "a\004w", nullptr, "8", false },
    { nullptr, "a\004y", nullptr, "9", false },
    { nullptr, "a\005", nullptr, "10", false },
    { "a", "", nullptr, "11", false },
    { "", "a", nullptr, "12", false },
  };
  // A missing context and an empty one differ: the first gives "a", the second "\004a".
  auto key_of = [] (const msg &m) {
    return m.msgctxt ? std::string (m.msgctxt) + "\004" + m.msgid : std::string (m.msgid);
  };
  std::string first;
  for (int order = 0; order < 5; order++)
    {
      /* As given, reversed, rotated, in key order (which the writer sees
         and keeps) and in (context, msgid) order, which differs.  */
      std::vector<msg> list = unique;
      if (order == 1)
        std::reverse (list.begin (), list.end ());
      else if (order == 2)
        std::rotate (list.begin (), list.begin () + 5, list.end ());
      else if (order == 3)
        std::sort (list.begin (), list.end (), [&] (const msg &a, const msg &b) {
          return strcmp (key_of (a).c_str (), key_of (b).c_str ()) < 0;
        });
      else if (order == 4)
        std::sort (list.begin (), list.end (), [] (const msg &a, const msg &b) {
          int c = strcmp (a.msgctxt ? a.msgctxt : "", b.msgctxt ? b.msgctxt : "");
          return c != 0 ? c < 0 : strcmp (a.msgid, b.msgid) < 0;
        });
      message_list *mlp = message_list_alloc (false);
      filepos pos = { "test.po", 1 };
      for (const msg &m : list)
        message_list_append (mlp, message_alloc (m.msgctxt ? xstrdup (m.msgctxt) : nullptr,
                                                 xstrdup (m.msgid),
                                                 m.msgid_plural ? xstrdup (m.msgid_plural) : nullptr,
                                                 static_cast<const char *> (xmemdup (m.msgstr.c_str (), m.msgstr.size () + 1)),
                                                 m.msgstr.size () + 1, &pos));
      std::string data = write (mlp);
      // The file from the first order is the reference. As the others must equal it byte for byte,
      // checking its key table alone is enough.
      if (order == 0)
        first = data;
      else
        EXPECT_EQ (data, first) << order;
    }
  /* The key table of the host-order file: words 2 (N) and 3 (offset).  */
  auto word = [&first] (size_t at) {
    // memcpy reads the word without any demand on its alignment. The file is in host order because
    // the fixture left byteswap off.
    uint32_t w;
    memcpy (&w, first.data () + at, 4);
    return w;
  };
  uint32_t n = word (8), keys = word (12);
  ASSERT_EQ (n, unique.size ());
  std::vector<std::string> got, want;
  for (uint32_t i = 0; i < n; i++)
    got.push_back (first.c_str () + word (keys + 8 * i + 4));
  for (const msg &m : unique)
    want.push_back (key_of (m));
  std::sort (want.begin (), want.end (), [] (const std::string &a, const std::string &b) {
    return strcmp (a.c_str (), b.c_str ()) < 0;
  });
  EXPECT_EQ (got, want);
}

}
