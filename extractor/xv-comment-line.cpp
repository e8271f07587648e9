/* The comment-line buffer that scanners fill while they read a comment.  */
#include "extractor/xv-comment-line.h"

#include "extractor/xv-comment.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cstdlib>

comment_line_buffer::~comment_line_buffer ()
{
  free (bytes_);
}

void
comment_line_buffer::grow (size_t more)
{
  size_t needed = xsum (length_, more);
  size_t new_size = xsum (xsum (allocated_, allocated_), 10);
  if (new_size < needed)
    new_size = needed;
  bytes_ = static_cast<char *> (xrealloc (bytes_, new_size));
  allocated_ = new_size;
}

void
comment_line_buffer::add_unicode (uint32_t uc)
{
  if (uc < 0x80)
    {
      add (static_cast<int> (uc));
      return;
    }
  if (xsum (length_, 6) > allocated_)
    grow (6);
  int n = u8_uctomb (reinterpret_cast<uint8_t *> (bytes_ + length_), uc, 6);
  if (n < 0)
    abort ();
  length_ += n;
}

size_t
comment_line_buffer::hand_over (char *text, size_t length, size_t chars_to_remove)
{
  length = chars_to_remove <= length ? length - chars_to_remove : 0;
  /* A carriage return there is the first half of a CR LF line end.  */
  while (length >= 1
         && (text[length - 1] == ' ' || text[length - 1] == '\t' || text[length - 1] == '\r'))
    length--;
  text[length] = '\0';
  savable_comment_add (text);
  return length;
}

void
comment_line_buffer::line_end (size_t chars_to_remove)
{
  if (length_ >= allocated_)
    grow (1);
  /* The line stays readable through text () until the next start, for
     scanners that look at a finished line (a coding comment).  */
  length_ = hand_over (bytes_, length_, chars_to_remove);
}
