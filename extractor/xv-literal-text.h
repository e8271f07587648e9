/* The UTF-8 text of a string literal, for the scanners that decode their
   input into code points (Python, JavaScript).  Most texts are code
   points only: they go into a reused buffer as UTF-8, ASCII runs in one
   piece.  The first UTF-16 surrogate half (from an escape) or byte of the
   source encoding hands the text over to a mixed string buffer, whose
   rules for them (pairs combined, lone halves U+FFFD, bytes converted
   from the source encoding) apply from then on; the result is the one
   the mixed string buffer alone would give.  */
#ifndef VOX_EXTRACTOR_XV_LITERAL_TEXT_H
#define VOX_EXTRACTOR_XV_LITERAL_TEXT_H

#include "extractor/xv-mixed-string.h"
#include "extractor/xv-token-buffer.h"

#include <cstddef>

struct literal_text
{
  token_buffer utf8;            /* the text while it is code points only */
  mixed_string_buffer *mixed;   /* or the buffer that took it over */
  const char *file_name;        /* for the messages of the mixed buffer */
  size_t line;
  /* The mixed buffer's hook for lone surrogate halves; none unless the
     scanner sets it after literal_text_start.  */
  void (*lone_surrogate_hook) (const mixed_string_buffer *bp, unsigned int unit);
};

/* Starts an empty text at FILE_NAME:LINE (the storage of LT is reused).  */
void literal_text_start (literal_text *lt, const char *file_name, size_t line);

void literal_text_append_slow (literal_text *lt, int uc);

/* Appends the character UC (a Unicode code point or surrogate half).  */
inline void
literal_text_append_unicode (literal_text *lt, int uc)
{
  if (lt->mixed == nullptr && uc < 0x80)
    token_buffer_append (&lt->utf8, uc);
  else
    literal_text_append_slow (lt, uc);
}

/* Appends the N ASCII characters at S.  */
void literal_text_append_ascii (literal_text *lt, const unsigned char *s, size_t n);

/* Appends a byte of the source encoding.  */
void literal_text_append_byte (literal_text *lt, int byte);

/* The line that the messages of a failing conversion name.  */
inline void
literal_text_set_line (literal_text *lt, size_t line)
{
  lt->line = line;
  if (lt->mixed != nullptr)
    lt->mixed->line_number = line;
}

/* The NUL-terminated UTF-8 text, a new string, and its length.  */
char *literal_text_finish (literal_text *lt, size_t *length);

#endif
