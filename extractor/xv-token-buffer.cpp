/* The growable byte buffer of the word readers.  */
#include "extractor/xv-token-buffer.h"

#include "support/unistr.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

// Collects bytes with a separate length and no terminator, so the contents become a C string only
// in the copy that token_buffer_string makes for its caller. Initialise before use; a freed buffer
// has no room and grows again on the next append.
void
init_token_buffer (token_buffer *tb)
{
  tb->allocated = 10;
  tb->length = 0;
  tb->chars = static_cast<char *> (xmalloc (tb->allocated));
}

void
free_token_buffer (token_buffer *tb)
{
  free (tb->chars);
  tb->chars = nullptr;
  tb->allocated = 0;
  tb->length = 0;
}

void
grow_token_buffer (token_buffer *tb)
{
  size_t new_size = tb->allocated == 0 ? 10 : tb->allocated * 2;
  // A doubling that wraps around comes out smaller than the old size.
  if (new_size < tb->allocated)
    xalloc_die ();
  tb->chars = static_cast<char *> (xrealloc (tb->chars, new_size));
  tb->allocated = new_size;
}

void
token_buffer_append_unicode (token_buffer *tb, uint32_t uc)
{
  uint8_t utf8[6];
  int n = u8_uctomb (utf8, uc, sizeof utf8);
  if (n < 0)
    abort ();
  for (int i = 0; i < n; i++)
    token_buffer_append (tb, utf8[i]);
}

char *
token_buffer_string (const token_buffer *tb)
{
  char *s = static_cast<char *> (xmalloc (xsum (tb->length, 1)));
  // After free_token_buffer chars is null, which must not reach memcpy even for zero bytes.
  if (tb->length > 0)
    memcpy (s, tb->chars, tb->length);
  s[tb->length] = '\0';
  return s;
}

bool
token_buffer_equals (const token_buffer *tb, const char *s)
{
  size_t n = strlen (s);
  return tb->length == n && (n == 0 || memcmp (tb->chars, s, n) == 0);
}
