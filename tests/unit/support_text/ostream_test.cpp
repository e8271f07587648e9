/* Output streams: dispatch through the operations table, the file and the
   memory streams.  */
#include "support/ostream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/* A stream that records the operations called on it.  */
struct recording_ostream
{
  // This has to stay the first member: the rec_ functions cast the ostream pointer straight to the
  // whole struct.
  ostream base;
  std::string log;
};

void rec_write (ostream *s, const void *data, size_t len)
{
  // The explicit length keeps embedded NUL bytes in the log.
  reinterpret_cast<recording_ostream *> (s)->log
    += "write(" + std::string (static_cast<const char *> (data), len) + ")";
}
void rec_flush (ostream *s, ostream_flush_scope scope)
{
  reinterpret_cast<recording_ostream *> (s)->log += "flush" + std::to_string (scope);
}
void rec_free (ostream *s)
{
  // Only the call is logged; the object is a local of the test and is not released here.
  reinterpret_cast<recording_ostream *> (s)->log += "free";
}

}

TEST (Ostream, InlineOperationsDispatchInTableOrder)
{
  // The entries are positional: write, flush, free.
  static const ostream_vtable vt = { rec_write, rec_flush, rec_free };
  recording_ostream r { { &vt }, "" };
  ostream *s = &r.base;
  ostream_write_mem_inline (s, "ab\0c", 4);
  ostream_write_str_inline (s, "xyz");
  ostream_flush_inline (s, FLUSH_ALL);
  ostream_flush_inline (s);
  ostream_free_inline (s);
  // The length is explicit because of the embedded NUL: 11 + 10 + 6 + 6 + 4 = 37. The log also
  // shows that a flush without an argument uses scope 0.
  EXPECT_EQ (r.log, std::string ("write(ab\0c)write(xyz)flush2flush0free", 37));
}

TEST (Ostream, MemoryStream)
{
  ostream *s = memory_ostream_create ();
  EXPECT_TRUE (is_instance_of_memory_ostream (s));
  EXPECT_FALSE (is_instance_of_file_ostream (s));
  std::string expected;
  for (int i = 0; i < 1000; i++)
    {
      std::string piece = "line " + std::to_string (i) + "\n";
      ostream_write_str (s, piece.c_str ());
      expected += piece;
    }
  ostream_write_mem (s, "\0z", 2);
  expected += std::string ("\0z", 2);
  // A write of zero bytes must leave the contents unchanged.
  ostream_write_mem (s, "", 0);
  const void *buf;
  size_t len;
  // The buffer still belongs to the stream here and is not freed by the test.
  memory_ostream_contents (s, &buf, &len);
  EXPECT_EQ (std::string (static_cast<const char *> (buf), len), expected);

  size_t taken_len;
  // Taking the contents hands the buffer to the caller, who frees it. The stream is left empty and
  // can be written again.
  char *taken = memory_ostream_take (s, &taken_len);
  EXPECT_EQ (std::string (taken, taken_len), expected);
  // A NUL follows the data without being counted in the length.
  EXPECT_EQ (taken[taken_len], '\0');
  free (taken);
  memory_ostream_contents (s, &buf, &len);
  EXPECT_EQ (len, 0u);
  ostream_write_str (s, "again");
  taken = memory_ostream_take (s, &taken_len);
  EXPECT_STREQ (taken, "again");
  free (taken);
  ostream_free (s);
}

TEST (Ostream, FileStreamWritesAndLeavesTheFileOpen)
{
  FILE *fp = tmpfile ();
  ASSERT_NE (fp, nullptr);
  ostream *s = file_ostream_create (fp);
  EXPECT_TRUE (is_instance_of_file_ostream (s));
  ostream_write_str (s, "hello ");
  ostream_write_mem (s, "world\0!", 7);
  ostream_flush (s, FLUSH_THIS_PROCESS);
  ostream_free (s);
  // The stream has been freed but fp is still open, so the test can read the text back and close
  // the file itself.
  rewind (fp);
  char buf[32];
  size_t n = fread (buf, 1, sizeof buf, fp);
  EXPECT_EQ (std::string (buf, n), std::string ("hello world\0!", 13));
  EXPECT_EQ (fclose (fp), 0);
}
