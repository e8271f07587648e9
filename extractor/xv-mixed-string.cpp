/* The mixed string buffer: raw source bytes and escaped characters
   joined into one UTF-8 string.  */
#include "extractor/xv-mixed-string.h"

#include "support/unistr.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Two kinds of input can wait here before they join the UTF-8 result: raw bytes until flush_raw
// converts them, and a high surrogate until its low half comes. At most one of them is waiting at
// a time, since append_unicode flushes the raw run before it stores a surrogate and append_char
// emits the surrogate before it stores a byte; this keeps the output in source order. The done
// call settles what is left and hands over the result, after which the buffer is gone.
size_t
xtimes2 (size_t n)
{
  return n > SIZE_MAX / 2 ? SIZE_MAX : 2 * n;
}

void
utf8_grow (mixed_string_buffer *bp, size_t count)
{
  size_t needed = xsum (bp->utf8_buflen, count);
  if (needed > bp->utf8_allocated)
    {
      // Capacities run 10, 30, 70 and so on, starting from an unallocated buffer; a piece that
      // needs more gets exactly what it needs.
      size_t new_size = xsum (xtimes2 (bp->utf8_allocated), 10);
      if (new_size < needed)
        new_size = needed;
      bp->utf8_buffer = (char *) xrealloc (bp->utf8_buffer, new_size);
      bp->utf8_allocated = new_size;
    }
}

void
append_utf8 (mixed_string_buffer *bp, const char *s, size_t n)
{
  /* An empty piece (a run that began with a NUL) leaves the buffer as it
     is, which may still be unallocated.  */
  if (n == 0)
    return;
  utf8_grow (bp, n);
  memcpy (bp->utf8_buffer + bp->utf8_buflen, s, n);
  bp->utf8_buflen += n;
}

void
append_code_point (mixed_string_buffer *bp, unsigned int uc)
{
  uint8_t buf[6];
  int n = u8_uctomb (buf, uc, sizeof buf);
  // Surrogates are paired or replaced before they get here, so this stops only on a value beyond
  // 0x10FFFF, which callers must not pass.
  if (n < 0)
    abort ();
  append_utf8 (bp, (const char *) buf, n);
}

/* Converts and appends the raw run, reporting failures at LINE.  */
void
flush_raw (mixed_string_buffer *bp, size_t line)
{
  if (bp->curr_buflen == 0)
    return;
  if (bp->curr_buflen == bp->curr_allocated)
    {
      bp->curr_allocated = xsum (bp->curr_allocated, 1);
      bp->curr_buffer = (char *) xrealloc (bp->curr_buffer, bp->curr_allocated);
    }
  bp->curr_buffer[bp->curr_buflen] = '\0';
  char *converted = from_current_source_encoding (bp->curr_buffer, bp->lcontext,
                                                  bp->logical_file_name, line);
  append_utf8 (bp, converted, strlen (converted));
  // The conversion may return its argument itself, and curr_buffer is kept for the next run.
  if (converted != bp->curr_buffer)
    free (converted);
  bp->curr_buflen = 0;
}

void
emit_pending_surrogate (mixed_string_buffer *bp)
{
  if (bp->utf16_surr != 0)
    {
      if (bp->lone_surrogate_hook != nullptr)
        bp->lone_surrogate_hook (bp, bp->utf16_surr);
      append_code_point (bp, 0xfffd);
      bp->utf16_surr = 0;
    }
}

} // namespace

mixed_string_buffer *
mixed_string_buffer_alloc (lexical_context_kind lcontext, const char *logical_file_name,
                           size_t line_number)
{
  mixed_string_buffer *bp = XNMALLOC<mixed_string_buffer> (1);
  bp->utf8_buffer = nullptr;
  bp->utf8_buflen = 0;
  bp->utf8_allocated = 0;
  bp->utf16_surr = 0;
  bp->curr_buffer = nullptr;
  bp->curr_buflen = 0;
  bp->curr_allocated = 0;
  bp->lcontext = lcontext;
  // Only the pointer is kept, so the name must outlive the buffer.
  bp->logical_file_name = logical_file_name;
  bp->line_number = line_number;
  bp->lone_surrogate_hook = nullptr;
  return bp;
}

bool
mixed_string_buffer_is_empty (const mixed_string_buffer *bp)
{
  return bp->utf8_buflen == 0 && bp->curr_buflen == 0 && bp->utf16_surr == 0;
}

void
mixed_string_buffer_append_char (mixed_string_buffer *bp, int c)
{
  emit_pending_surrogate (bp);
  /* The run collected so far ended on the previous line.  */
  if (c == '\n')
    flush_raw (bp, bp->line_number - 1);
  if (bp->curr_buflen == bp->curr_allocated)
    {
      bp->curr_allocated = xsum (xtimes2 (bp->curr_allocated), 10);
      bp->curr_buffer = (char *) xrealloc (bp->curr_buffer, bp->curr_allocated);
    }
  bp->curr_buffer[bp->curr_buflen++] = (char) c;
}

void
mixed_string_buffer_append_unicode (mixed_string_buffer *bp, int c)
{
  flush_raw (bp, bp->line_number);
  unsigned int uc = (unsigned int) c;
  if (bp->utf16_surr != 0 && uc >= 0xdc00 && uc < 0xe000)
    {
      // The halves D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      unsigned int combined = 0x10000 + ((bp->utf16_surr - 0xd800) << 10) + (uc - 0xdc00);
      bp->utf16_surr = 0;
      append_code_point (bp, combined);
      return;
    }
  // A high half not followed by a low one is lone, even when another high half comes, which then
  // waits in its place.
  emit_pending_surrogate (bp);
  if (uc >= 0xd800 && uc < 0xdc00)
    bp->utf16_surr = uc;
  else if (uc >= 0xdc00 && uc < 0xe000)
    {
      if (bp->lone_surrogate_hook != nullptr)
        bp->lone_surrogate_hook (bp, uc);
      append_code_point (bp, 0xfffd);
    }
  else
    append_code_point (bp, uc);
}

char *
mixed_string_buffer_done (mixed_string_buffer *bp)
{
  emit_pending_surrogate (bp);
  flush_raw (bp, bp->line_number);
  // Allocates even when nothing was appended, so the result is then an empty string and not null.
  utf8_grow (bp, 1);
  bp->utf8_buffer[bp->utf8_buflen] = '\0';
  char *result = bp->utf8_buffer;
  free (bp->curr_buffer);
  free (bp);
  return result;
}
