/* Pieces that every scanner reading its source byte by byte shares: the
   block reader of the input stream, whose end of input checks the stream
   and ends the program on a read error ("error while reading \"FILE\""),
   the pool that the names of tokens come from, and the warnings about a
   place in the file being scanned, printed as "FILE:LINE: TEXT" without
   the program name.  */
#ifndef VOX_EXTRACTOR_XV_SCANNER_H
#define VOX_EXTRACTOR_XV_SCANNER_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* Reads a stream in blocks of 64 KiB.  A byte can be put back only right
   after it was read, which steps the read position back by one; scanners
   keep their own pushback stacks above it.  */
class byte_input
{
public:
  byte_input () = default;
  ~byte_input ();
  byte_input (const byte_input &) = delete;
  byte_input &operator= (const byte_input &) = delete;

  /* Starts reading FP; REAL_FILE_NAME (kept by the caller while FP is
     read) names it in the read-error message.  */
  void start (FILE *fp, const char *real_file_name);

  /* The next byte (0..255), or EOF.  */
  int getc ()
  {
    if (__builtin_expect (pos_ < end_, 1))
      return *pos_++;
    return refill ();
  }

  /* Puts back C, the byte that getc returned last; EOF is ignored.  */
  void ungetc (int c)
  {
    if (c != EOF)
      pos_--;
  }

  /* The bytes from the read position to the end of the current block
   (none before the first read and at a block's end), for a scanner that
   looks through a run of ordinary bytes at once; skip (N) then consumes
   N of them, after which the last one can be put back as usual.  */
  const unsigned char *ahead () const { return pos_; }
  size_t ahead_length () const { return end_ - pos_; }
  void skip (size_t n) { pos_ += n; }

private:
  int refill ();

  FILE *fp_ = nullptr;
  const char *real_file_name_ = "";
  unsigned char *block_ = nullptr;
  const unsigned char *pos_ = nullptr;
  const unsigned char *end_ = nullptr;
  bool at_eof_ = false;
};

/* Names of tokens are short and live only until an argument walk has
   looked them up, so they come from a free list of small blocks rather
   than from malloc; longer ones are allocated as usual.  A name from
   scanner_name_alloc is released with scanner_name_free (never with
   free), and must not contain a NUL byte.  */
union scanner_name_block
{
  scanner_name_block *next;
  char text[64];
};
extern scanner_name_block *scanner_free_name_blocks;

/* Storage for a short name, and for a name of LEN bytes (and its NUL)
   that does not fit a block.  */
char *scanner_name_alloc_block ();
char *scanner_name_alloc_long (size_t len);

/* A copy of the LEN bytes at TEXT, NUL-terminated.  */
inline char *
scanner_name_alloc (const char *text, size_t len)
{
  char *s;
  if (len < sizeof (scanner_name_block))
    {
      scanner_name_block *b = scanner_free_name_blocks;
      if (b != nullptr)
        {
          scanner_free_name_blocks = b->next;
          s = b->text;
        }
      else
        s = scanner_name_alloc_block ();
    }
  else
    s = scanner_name_alloc_long (len);
  memcpy (s, text, len);
  s[len] = '\0';
  return s;
}

inline void
scanner_name_free (char *s)
{
  if (s == nullptr)
    return;
  if (strlen (s) < sizeof (scanner_name_block))
    {
      scanner_name_block *b = reinterpret_cast<scanner_name_block *> (s);
      b->next = scanner_free_name_blocks;
      scanner_free_name_blocks = b;
    }
  else
    free (s);
}

/* Joining string literals to a first one, whose text (malloc'd) grows in
   place to twice its room, so that a long chain of pieces costs time in
   proportion to its length.  A NUL byte ends the message text: once the
   text so far held one, later pieces are dropped.  */
struct literal_join
{
  char **text;
  bool *cut;
  size_t length;
  size_t allocated;
};

/* Starts joining to *TEXT; *CUT tells whether it held a NUL byte.  */
literal_join literal_join_start (char **text, bool *cut);
/* Joins the piece MORE (NUL-terminated; MORE_CUT: it held a NUL byte).  */
void literal_join_add (literal_join *join, const char *more, bool more_cut);

/* Prints FORMAT, an untranslated "%s:%d: ..." text (translated here), with
   FILE_NAME and LINE on standard error, without the program name.  */
void scanner_warning_at (const char *format, const char *file_name, int line);

/* The warning about a string literal whose text ends at a NUL byte (a raw
   one, or one that an escape gives): the rest of the literal is lost.  */
void scanner_warning_nul_in_string (const char *file_name, int line);

#endif
