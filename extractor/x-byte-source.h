/* The character layer of the Smalltalk, awk and Lisp-family scanners: the
   bytes of one input stream, read in blocks, with the line count (a
   newline read raises it, a newline put back lowers it), a count of the
   bytes read, and a few bytes of pushback.  A read error ends the program
   with "error while reading" and the opened file name.

   Pushback steps back over the bytes just read, in reverse order; up to
   `max_pushback` of them can be put back, also across a block boundary.
   End of input (EOF) is never put back and, once reached, is returned by
   every later read.

   Also the octal and hexadecimal escapes that several of their string
   syntaxes share, and the place diagnostics these scanners print about
   their input.  */
#ifndef VOX_EXTRACTOR_X_BYTE_SOURCE_H
#define VOX_EXTRACTOR_X_BYTE_SOURCE_H

#include "support/c-ctype.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

class byte_source
{
public:
  static constexpr int max_pushback = 8;

  byte_source () = default;
  ~byte_source ();
  byte_source (const byte_source &) = delete;
  byte_source &operator= (const byte_source &) = delete;

  /* Starts reading FP (opened as REAL_FILE_NAME, for read errors) at
     line 1.  */
  void start (FILE *fp, const char *real_file_name);

  /* The next byte (0..255), or EOF.  */
  int getc ()
  {
    if (__builtin_expect (pos_ < end_, 1))
      {
        int c = *pos_++;
        if (c == '\n')
          line++;
        return c;
      }
    return refill ();
  }

  /* Puts back C, the byte read last (and not yet put back); EOF is
     ignored.  */
  void ungetc (int c)
  {
    if (c == EOF)
      return;
    if (__builtin_expect (pos_ == floor_, 0))
      pushback_overflow ();
    pos_--;
    if (c == '\n')
      line--;
  }

  /* The number of bytes read and not put back.  */
  uint64_t bytes_read () const { return (uint64_t) (origin_ + (pos_ - block_)); }

  /* The current line.  */
  size_t line = 1;

private:
  int refill ();
  [[noreturn]] void pushback_overflow ();

  FILE *fp_ = nullptr;
  const char *real_file_name_ = "";
  unsigned char *block_ = nullptr;      /* max_pushback kept bytes, then the data */
  const unsigned char *pos_ = nullptr;
  const unsigned char *end_ = nullptr;
  const unsigned char *floor_ = nullptr;  /* the first byte that can be put back */
  int64_t origin_ = 0;                  /* file offset of block_[0] */
  bool at_eof_ = false;
};

/* The escapes that awk, QuillaLisp and librep strings share, their
   introducing character read: up to three octal digits, FIRST the first
   of them, or ("\x") all the hexadecimal digits that follow (none gives
   0).  Only the low 8 bits of the value count.  The character that ends
   the digits is put back.  */
int read_octal_escape (byte_source &in, int first);
int read_hex_escape (byte_source &in);

/* Prints FORMAT, an untranslated "%s:%zu: warning: ..." text, with
   FILE_NAME and LINE on standard error, without the program name.  */
void scanner_place_warning (const char *format, const char *file_name, size_t line);

/* The warning about a string whose text a NUL byte (read or given by an
   escape) at FILE_NAME:LINE cuts short.  */
void warn_string_cut_at_nul (const char *file_name, size_t line);

#endif
