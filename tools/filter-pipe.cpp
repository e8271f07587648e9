/* generic_filter: one run of the outside program per text, through the
   support library's two-way pipe loop.  */
#include "tools/filter-pipe.h"
#include "support/pipe-filter.h"
#include "support/xalloc.h"

namespace {

const char *sub_name;
const char *sub_path;
const char * const *sub_argv;

/* The state of one run.  */
struct filter_io
{
  const char *input_pos;        /* next byte to send */
  size_t input_left;            /* bytes not yet sent */
  char *output;
  size_t output_capacity;
  size_t output_length;
};

const void *
prepare_write (size_t *num_bytes_p, void *private_data)
{
  filter_io *io = (filter_io *) private_data;
  if (io->input_left == 0)
    return nullptr;
  *num_bytes_p = io->input_left;
  return io->input_pos;
}

void
done_write (void *, size_t num_bytes_written, void *private_data)
{
  filter_io *io = (filter_io *) private_data;
  io->input_pos += num_bytes_written;
  io->input_left -= num_bytes_written;
}

void *
prepare_read (size_t *num_bytes_p, void *private_data)
{
  filter_io *io = (filter_io *) private_data;
  if (io->output_length == io->output_capacity)
    {
      /* Half as much again; a one-byte buffer still grows.  */
      size_t more = io->output_capacity / 2;
      io->output_capacity = xsum (io->output_capacity, more > 0 ? more : 1);
      io->output = (char *) xrealloc (io->output, io->output_capacity);
    }
  *num_bytes_p = io->output_capacity - io->output_length;
  return io->output + io->output_length;
}

void
done_read (void *, size_t num_bytes_read, void *private_data)
{
  filter_io *io = (filter_io *) private_data;
  io->output_length += num_bytes_read;
}

} // namespace

void
generic_filter_set_program (const char *name, const char *path,
                            const char * const *argv)
{
  sub_name = name;
  sub_path = path;
  sub_argv = argv;
}

void
generic_filter (const char *input, size_t length,
                char **resultp, size_t *lengthp)
{
  filter_io io;
  io.input_pos = input;
  io.input_left = length;
  /* Enough for a filter that keeps the length, so that it needs no
     growth.  */
  io.output_capacity = xsum3 (length, length / 4, 1);
  io.output = (char *) xmalloc (io.output_capacity);
  io.output_length = 0;
  pipe_filter_ii_execute (sub_name, sub_path, sub_argv, false, true,
                          prepare_write, done_write, prepare_read, done_read,
                          &io);
  *resultp = io.output;
  *lengthp = io.output_length;
}
