/* A growable byte buffer for the text of a word or token being read (the
   shell and Tcl word readers, the QuillaLisp, librep and Scheme readers).
   It starts with room for 10 bytes and doubles when full.  */
#ifndef VOX_EXTRACTOR_XV_TOKEN_BUFFER_H
#define VOX_EXTRACTOR_XV_TOKEN_BUFFER_H

#include <cstddef>
#include <cstdint>

struct token_buffer
{
  size_t allocated;
  size_t length;
  char *chars;
};

void init_token_buffer (token_buffer *tb);
void free_token_buffer (token_buffer *tb);
/* Grows the buffer so that it has room for at least one more byte.  */
void grow_token_buffer (token_buffer *tb);

/* Appends the byte C.  */
inline void
token_buffer_append (token_buffer *tb, int c)
{
  if (tb->length == tb->allocated)
    grow_token_buffer (tb);
  tb->chars[tb->length++] = static_cast<char> (c);
}

/* Appends the code point UC as UTF-8; a value without a UTF-8 form (a
   surrogate, or beyond U+10FFFF) is an internal error.  */
void token_buffer_append_unicode (token_buffer *tb, uint32_t uc);

/* Empties the buffer, keeping its storage.  */
inline void
token_buffer_reset (token_buffer *tb)
{
  tb->length = 0;
}

/* A new NUL-terminated copy of the contents.  */
char *token_buffer_string (const token_buffer *tb);

/* True when the contents are exactly the NUL-terminated S.  */
bool token_buffer_equals (const token_buffer *tb, const char *s);

#endif
