/* The block reader of scanner input and the warnings about a place in the
   file being scanned.  */
#include "extractor/xv-scanner.h"

#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Feeds scanners from a block that refill reloads once getc has used it up, and supports them with
// name storage, literal joining and warnings on standard error. A byte_input must be started
// before it yields bytes, and it can be started again for another stream, keeping its block.
enum { input_block_size = 1 << 16 };

} // namespace

scanner_name_block *scanner_free_name_blocks;

char *
scanner_name_alloc_block ()
{
  return XNMALLOC<scanner_name_block> (1)->text;
}

char *
scanner_name_alloc_long (size_t len)
{
  // Reached for 64 bytes or more; scanner_name_free tells the two kinds of storage apart by the
  // same limit on the length.
  return XNMALLOC<char> (xsum (len, 1));
}

byte_input::~byte_input ()
{
  free (block_);
}

void
byte_input::start (FILE *fp, const char *real_file_name)
{
  if (block_ == nullptr)
    block_ = static_cast<unsigned char *> (xmalloc (input_block_size));
  fp_ = fp;
  real_file_name_ = real_file_name;
  // An empty range makes the first getc call refill.
  pos_ = end_ = block_;
  at_eof_ = false;
}

int
byte_input::refill ()
{
  if (at_eof_ || fp_ == nullptr)
    return EOF;
  size_t n = fread (block_, 1, input_block_size, fp_);
  if (n == 0)
    {
      if (ferror (fp_))
        {
          error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_file_name_);
          abort ();
        }
      // Remembered so that later calls do not read the stream again.
      at_eof_ = true;
      return EOF;
    }
  pos_ = block_;
  end_ = block_ + n;
  return *pos_++;
}

literal_join
literal_join_start (char **text, bool *cut)
{
  size_t length = strlen (*text);
  // Counts only the room surely there. Joining "de" to "abc" needs 6 bytes, and doubling 4 gives
  // 8.
  return literal_join { text, cut, length, length + 1 };
}

void
literal_join_add (literal_join *join, const char *more, bool more_cut)
{
  if (*join->cut)
    return;
  size_t more_length = strlen (more);
  size_t needed = xsum3 (join->length, more_length, 1);
  if (needed > join->allocated)
    {
      join->allocated = xmax (needed, xsum (join->allocated, join->allocated));
      *join->text = static_cast<char *> (xrealloc (*join->text, join->allocated));
    }
  // Copies the NUL too, so the text is a complete string after each piece.
  memcpy (*join->text + join->length, more, more_length + 1);
  join->length += more_length;
  *join->cut = more_cut;
}

void
scanner_warning_at (const char *format, const char *file_name, int line)
{
  fflush (stdout);
  fprintf (stderr, _(format), file_name, line);
  fputc ('\n', stderr);
  fflush (stderr);
}

void
scanner_warning_nul_in_string (const char *file_name, int line)
{
  scanner_warning_at (
    N_("%s:%d: warning: string holds a NUL byte; its text is cut there"), file_name,
    line);
}
