/* The block-buffered byte layer shared by the Smalltalk, awk and
   Lisp-family scanners.  */
#include "extractor/x-byte-source.h"

#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t block_size = 1 << 16;

} // namespace

byte_source::~byte_source ()
{
  free (block_);
}

void
byte_source::start (FILE *fp, const char *real_file_name)
{
  if (block_ == nullptr)
    block_ = static_cast<unsigned char *> (xmalloc (max_pushback + block_size));
  fp_ = fp;
  real_file_name_ = real_file_name;
  pos_ = end_ = floor_ = block_ + max_pushback;
  origin_ = -(int64_t) max_pushback;
  at_eof_ = false;
  line = 1;
}

int
byte_source::refill ()
{
  if (at_eof_)
    return EOF;
  /* The last bytes stay in front of the new data, so that they can still
     be put back.  */
  size_t available = (size_t) (end_ - block_);
  size_t keep = available < (size_t) max_pushback ? available : (size_t) max_pushback;
  memmove (block_ + max_pushback - keep, end_ - keep, keep);
  origin_ += (int64_t) (end_ - block_) - max_pushback;
  floor_ = block_ + max_pushback - keep;
  pos_ = end_ = block_ + max_pushback;

  size_t n = fread (block_ + max_pushback, 1, block_size, fp_);
  if (n == 0)
    {
      if (ferror (fp_))
        {
          error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_file_name_);
          abort ();
        }
      at_eof_ = true;
      return EOF;
    }
  end_ = pos_ + n;
  int c = *pos_++;
  if (c == '\n')
    line++;
  return c;
}

void
byte_source::pushback_overflow ()
{
  /* The scanners never put back more than they read: a defect.  */
  abort ();
}

int
read_octal_escape (byte_source &in, int first)
{
  int value = first - '0';
  for (int i = 0; i < 2; i++)
    {
      int c = in.getc ();
      if (c < '0' || c > '7')
        {
          in.ungetc (c);
          break;
        }
      value = value * 8 + (c - '0');
    }
  return value & 0xff;
}

int
read_hex_escape (byte_source &in)
{
  /* Only the low 8 bits count, so digits fold in without growing the
     value.  */
  int value = 0;
  for (;;)
    {
      int c = in.getc ();
      int d = c_hex_value (c);
      if (d < 0)
        {
          in.ungetc (c);
          return value;
        }
      value = ((value << 4) | d) & 0xff;
    }
}

void
scanner_place_warning (const char *format, const char *file_name, size_t line)
{
  fflush (stdout);
  fprintf (stderr, _(format), file_name, line);
  fputc ('\n', stderr);
  fflush (stderr);
}

void
warn_string_cut_at_nul (const char *file_name, size_t line)
{
  scanner_place_warning (N_("%s:%zu: warning: string holds a NUL byte; its text is cut there"),
                         file_name, line);
}
