/* Pieces that every scanner reading its source byte by byte shares: the
   block reader of the input stream, whose end of input checks the stream
   and ends the program on a read error ("error while reading \"FILE\""),
   and the warnings about a place in the file being scanned, printed as
   "FILE:LINE: TEXT" without the program name.  */
#ifndef VOX_EXTRACTOR_XV_SCANNER_H
#define VOX_EXTRACTOR_XV_SCANNER_H

#include <cstddef>
#include <cstdio>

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

private:
  int refill ();

  FILE *fp_ = nullptr;
  const char *real_file_name_ = "";
  unsigned char *block_ = nullptr;
  const unsigned char *pos_ = nullptr;
  const unsigned char *end_ = nullptr;
  bool at_eof_ = false;
};

/* Prints FORMAT, an untranslated "%s:%d: ..." text (translated here), with
   FILE_NAME and LINE on standard error, without the program name.  */
void scanner_warning_at (const char *format, const char *file_name, int line);

/* The warning about a string literal whose text ends at a NUL byte (a raw
   one, or one that an escape gives): the rest of the literal is lost.  */
void scanner_warning_nul_in_string (const char *file_name, int line);

#endif
