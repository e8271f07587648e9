/* pipe_filter_ii_execute with real filters: large data both ways at once,
   filters that read or write nothing, and failing filters.  */
#include "support/pipe-filter.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

/* Callbacks shaped like a caller that offers all its input at once and
   grows its output buffer by half when it is full.  */
struct filter_io
{
  // Start of the input not yet taken by the filter. It moves together with input_left, so the two
  // describe the remaining range.
  const char *input_pos;
  size_t input_left;
  char *output;
  // Bytes allocated at output; output_length of them are filled, and output_length never exceeds
  // this.
  size_t output_capacity;
  size_t output_length;
  // Nonzero between a prepare_write and the done_write that answers it. It is how the callbacks
  // check that the two calls alternate.
  int prepare_writes_unanswered;
};

// Offers all remaining input, or null when nothing remains, which ends the input. The null answer
// also leaves the counter raised, so asking again after the end is reported as a failure.
const void *
prepare_write (size_t *num_bytes_p, void *data)
{
  filter_io *io = static_cast<filter_io *> (data);
  if (io->prepare_writes_unanswered++ != 0)
    ADD_FAILURE () << "prepare_write called twice without done_write";
  if (io->input_left == 0)
    return nullptr;
  *num_bytes_p = io->input_left;
  return io->input_pos;
}

// Accepts a partial write: if 1048576 bytes were offered and 65536 were taken, the next offer
// starts 65536 bytes further on with 983040 left. A count of zero is a failure, since an accepted
// block must make progress.
void
done_write (void *data_written, size_t n, void *data)
{
  filter_io *io = static_cast<filter_io *> (data);
  io->prepare_writes_unanswered = 0;
  EXPECT_EQ (data_written, io->input_pos);
  EXPECT_GT (n, 0u);
  EXPECT_LE (n, io->input_left);
  io->input_pos += n;
  io->input_left -= n;
}

// Gives out the free tail of the buffer, which is never empty because a full buffer is enlarged
// first.
void *
prepare_read (size_t *num_bytes_p, void *data)
{
  filter_io *io = static_cast<filter_io *> (data);
  if (io->output_length == io->output_capacity)
    {
      // The extra 1 is needed for small sizes, where half rounds down to zero: from 1 the capacity
      // goes to 2, 4, 7 and 11.
      io->output_capacity += io->output_capacity / 2 + 1;
      io->output = static_cast<char *> (xrealloc (io->output, io->output_capacity));
    }
  *num_bytes_p = io->output_capacity - io->output_length;
  // Computed after the reallocation, which may have moved the buffer.
  return io->output + io->output_length;
}

// The bytes already lie in the buffer at the place prepare_read gave out, so accepting them just
// means advancing the length.
void
done_read (void *data_read, size_t n, void *data)
{
  filter_io *io = static_cast<filter_io *> (data);
  EXPECT_EQ (data_read, io->output + io->output_length);
  io->output_length += n;
}

/* Runs ARGV over INPUT; gives the result code and fills OUTPUT.  */
int
run_filter (std::vector<const char *> argv, const std::string &input,
            std::string &output, bool exit_on_error = false,
            size_t initial_capacity = 1)
{
  // The argument vector must end in a null pointer. argv is a by-value copy, so the caller's table
  // row stays as it was.
  argv.push_back (nullptr);
  filter_io io = { input.data (), input.size (),
                   static_cast<char *> (xmalloc (initial_capacity)),
                   initial_capacity, 0, 0 };
  int r = pipe_filter_ii_execute (argv[0], argv[0], argv.data (), true,
                                  exit_on_error, prepare_write, done_write,
                                  prepare_read, done_read, &io);
  // Copied whatever the result code is, so a caller can check what a failing filter wrote before
  // it failed.
  output.assign (io.output, io.output_length);
  free (io.output);
  return r;
}

// Produces the same text on each call, which lets SmallAndEmpty compare the output from one call
// with the beginning of another.
std::string
megabyte ()
{
  std::string s (1 << 20, '\0');
  unsigned x = 12345;
  for (size_t i = 0; i < s.size (); i++)
    {
      // Unsigned arithmetic wraps around by definition. The letter is taken from the higher bits,
      // as the low bits of such a generator repeat after short periods.
      x = x * 1103515245 + 12345;
      s[i] = (i % 61 == 60) ? '\n' : (char) ('a' + (x >> 16) % 26);
    }
  // Ending in a newline makes the text consist of whole lines, which the line-doubling loop in
  // LargeDataBothWays relies on.
  s.back () = '\n';
  return s;
}

std::string
upper (std::string s)
{
  for (char &c : s)
    if (c >= 'a' && c <= 'z')
      c = (char) (c - 'a' + 'A');
  return s;
}

} // namespace

TEST (PipeFilter, LargeDataBothWays)
{
  // Far more than a pipe usually holds. If the input were written completely before reading began,
  // the filter would block on its full output pipe and the writer on its full input pipe.
  std::string in = megabyte ();
  struct { std::vector<const char *> argv; std::string want; } rows[] = {
    { { "cat" }, in },
    { { "tr", "a-z", "A-Z" }, upper (in) },
    /* More output than input: every line twice.  */
    { { "sed", "p" }, [&] {
        std::string d;
        size_t start = 0;
        while (start < in.size ())
          {
            size_t nl = in.find ('\n', start);
            // Includes the newline: the first one is at index 60, so the first line has 61 bytes
            // and start moves to 61. The search cannot fail, because the text ends in a newline.
            std::string line = in.substr (start, nl + 1 - start);
            d += line + line;
            start += line.size ();
          }
        return d;
      } () },
  };
  for (auto &r : rows)
    {
      std::string out;
      EXPECT_EQ (run_filter (r.argv, in, out), 0) << r.argv[0];
      // The sizes are compared separately because the check of the contents prints no detail when
      // it fails.
      EXPECT_EQ (out.size (), r.want.size ()) << r.argv[0];
      EXPECT_TRUE (out == r.want) << r.argv[0];
    }
}

TEST (PipeFilter, SmallAndEmpty)
{
  // Filters that exit early break the pipe while input is still left over. With "true" and "head"
  // that must count as success, with whatever output was produced kept.
  struct { std::vector<const char *> argv; std::string in, want; } rows[] = {
    { { "cat" }, "", "" },
    { { "tr", "a-z", "A-Z" }, "hello", "HELLO" },
    { { "sh", "-c", "cat; echo tail" }, "", "tail\n" },
    /* Filters that write nothing, with and without reading.  */
    { { "sh", "-c", "cat > /dev/null" }, "some input", "" },
    { { "true" }, "", "" },
    { { "true" }, megabyte (), "" },
    /* Stops reading after a few bytes and still succeeds.  */
    { { "head", "-c", "5" }, megabyte (), megabyte ().substr (0, 5) },
  };
  for (auto &r : rows)
    {
      std::string out;
      EXPECT_EQ (run_filter (r.argv, r.in, out), 0) << r.argv[0] << " " << r.in.size ();
      EXPECT_EQ (out, r.want) << r.argv[0];
    }
}

TEST (PipeFilter, Failures)
{
  std::string out;
  // The filter's own exit code comes through, and its output is still delivered.
  EXPECT_EQ (run_filter ({ "sh", "-c", "cat; exit 4" }, "abc", out), 4);
  EXPECT_EQ (out, "abc");
  // $$ is the shell's own process ID, so the shell kills itself. Death by a signal and a program
  // that cannot be started both give 127 when errors are not fatal.
  EXPECT_EQ (run_filter ({ "sh", "-c", "kill -KILL $$" }, "abc", out), 127);
  EXPECT_EQ (run_filter ({ "vox-no-such-filter" }, "abc", out), 127);

  // With exit_on_error set, the caller ends with status 1 and not with the filter's 4; the 4
  // appears in the message.
  EXPECT_EXIT (run_filter ({ "sh", "-c", "exit 4" }, "abc", out, true),
               testing::ExitedWithCode (1),
               "sh subprocess failed with exit code 4");
  EXPECT_EXIT (run_filter ({ "sh", "-c", "kill -KILL $$" }, "abc", out, true),
               testing::ExitedWithCode (1), "sh subprocess got fatal signal 9");
  EXPECT_EXIT (run_filter ({ "vox-no-such-filter" }, "abc", out, true),
               testing::ExitedWithCode (1),
               "vox-no-such-filter subprocess failed: No such file or directory");
}
