/* A string built from a mixture of raw bytes in the source encoding and
   Unicode characters given by escapes, delivered as one UTF-8 string.
   Raw bytes are collected in runs and converted when a character, a
   newline or the end comes; UTF-16 surrogate halves may come one at a
   time, and invalid sequences become U+FFFD.  */
#ifndef VOX_EXTRACTOR_XV_MIXED_STRING_H
#define VOX_EXTRACTOR_XV_MIXED_STRING_H

#include "extractor/xv-encoding.h"

#include <cstddef>

struct mixed_string_buffer
{
  /* The UTF-8 result so far.  */
  char *utf8_buffer;
  size_t utf8_buflen;
  size_t utf8_allocated;
  /* A high surrogate waiting for its low half, or 0.  */
  unsigned int utf16_surr;
  /* Raw bytes in the source encoding not yet converted.  */
  char *curr_buffer;
  size_t curr_buflen;
  size_t curr_allocated;
  /* For the messages of a failing conversion.  */
  lexical_context_kind lcontext;
  const char *logical_file_name;
  size_t line_number;           /* the scanner may update it while it reads */
  /* Called with each lone surrogate half before it is replaced by U+FFFD
     (a scanner that warns about them sets it after the allocation), or
     none.  */
  void (*lone_surrogate_hook) (const mixed_string_buffer *bp, unsigned int unit);
};

mixed_string_buffer *mixed_string_buffer_alloc (lexical_context_kind lcontext,
                                                const char *logical_file_name,
                                                size_t line_number);
/* A byte of the source encoding.  */
void mixed_string_buffer_append_char (mixed_string_buffer *bp, int c);
/* A character by its code point.  */
void mixed_string_buffer_append_unicode (mixed_string_buffer *bp, int c);
/* True while nothing was appended: no result bytes, no raw bytes and no
   pending surrogate.  */
bool mixed_string_buffer_is_empty (const mixed_string_buffer *bp);
/* The NUL-terminated UTF-8 result, owned by the caller; BP is released.  */
char *mixed_string_buffer_done (mixed_string_buffer *bp);

#endif
