/* The UTF-8 text of a string literal of a decoding scanner.  */
#include "extractor/xv-literal-text.h"

#include "support/unistr.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

/* Hands the text so far over to a mixed string buffer.  */
void
take_over (literal_text *lt)
{
  // The file name and line are fixed here from LT; later line changes reach the buffer only
  // through literal_text_set_line.
  mixed_string_buffer *bp = mixed_string_buffer_alloc (lexctx_string, lt->file_name, lt->line);
  // The hook is copied once, so a scanner has to set it before the first surrogate half or source
  // byte.
  bp->lone_surrogate_hook = lt->lone_surrogate_hook;
  const uint8_t *s = reinterpret_cast<const uint8_t *> (lt->utf8.chars);
  size_t n = lt->utf8.length;
  // Replays the stored UTF-8 one code point at a time: the bytes C3 A9 go over as 0xE9 with len 2.
  while (n > 0)
    {
      ucs4_t uc;
      int len = u8_mbtoucr (&uc, s, n);
      if (len <= 0)
        abort ();               /* only code points went in */
      mixed_string_buffer_append_unicode (bp, (int) uc);
      s += len;
      n -= len;
    }
  // A non-null pointer routes all later appends to the mixed buffer.
  lt->mixed = bp;
}

} // namespace

void
literal_text_start (literal_text *lt, const char *file_name, size_t line)
{
  // A null pointer marks storage not yet set up, so LT must be zeroed before its first start.
  if (lt->utf8.chars == nullptr)
    init_token_buffer (&lt->utf8);
  token_buffer_reset (&lt->utf8);
  lt->mixed = nullptr;
  lt->file_name = file_name;
  lt->line = line;
  lt->lone_surrogate_hook = nullptr;
}

void
literal_text_append_slow (literal_text *lt, int uc)
{
  // 0xE9 stays in the UTF-8 buffer; only 0xD800 to 0xDFFF forces the handover.
  if (lt->mixed == nullptr && !(uc >= 0xd800 && uc < 0xe000))
    {
      token_buffer_append_unicode (&lt->utf8, (uint32_t) uc);
      return;
    }
  if (lt->mixed == nullptr)
    take_over (lt);
  mixed_string_buffer_append_unicode (lt->mixed, uc);
}

void
literal_text_append_ascii (literal_text *lt, const unsigned char *s, size_t n)
{
  if (lt->mixed != nullptr)
    {
      for (size_t i = 0; i < n; i++)
        mixed_string_buffer_append_unicode (lt->mixed, s[i]);
      return;
    }
  for (size_t i = 0; i < n; i++)
    token_buffer_append (&lt->utf8, s[i]);
}

void
literal_text_append_byte (literal_text *lt, int byte)
{
  // Even an ASCII byte hands over, as only the mixed buffer converts source bytes.
  if (lt->mixed == nullptr)
    take_over (lt);
  mixed_string_buffer_append_char (lt->mixed, byte);
}

char *
literal_text_finish (literal_text *lt, size_t *length)
{
  char *text;
  if (lt->mixed != nullptr)
    {
      text = mixed_string_buffer_done (lt->mixed);
      lt->mixed = nullptr;
      *length = strlen (text);
    }
  else
    {
      text = token_buffer_string (&lt->utf8);
      /* A NUL character ends the text, as it ends the buffer's.  */
      *length = strlen (text);
    }
  return text;
}
