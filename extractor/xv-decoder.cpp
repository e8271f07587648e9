/* Decoding of source bytes into code points for the scanners that work on
   Unicode characters.  */
#include "extractor/xv-decoder.h"

#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>

// Turns a scanner's bytes into code points, one per call. A call of start must come before the
// first read, since the error messages use the file name, line counter and lexical context that it
// stores. Reading takes pushed-back code points first and otherwise runs decode, which returns
// ASCII bytes and the end of input unchanged and passes other bytes to decode_utf8 or
// decode_converted, depending on the current source encoding. Both fetch the remaining bytes of a
// character through the scanner's callbacks, and input that cannot be decoded ends the program.
source_decoder::source_decoder (const source_decoder_messages *messages, int (*getc) (),
                                void (*ungetc) (int c), size_t pushback_depth)
  : messages_ (messages), getc_ (getc), ungetc_ (ungetc), pushback_depth_ (pushback_depth)
{
  pushback_.reserve (pushback_depth);
}

void
source_decoder::start (const char *real_file_name, const size_t *line_number,
                       const lexical_context_kind *lexical_context)
{
  real_file_name_ = real_file_name;
  line_number_ = line_number;
  lexical_context_ = lexical_context;
  pushback_.clear ();
  // A stateful converter may still be in a shift state left by the previous file; iconv with null
  // buffers returns it to its initial state. The value (iconv_t) -1 stands for no converter.
  if (xvoxlate_current_source_iconv != (iconv_t) -1)
    iconv (xvoxlate_current_source_iconv, nullptr, nullptr, nullptr, nullptr);
}

void
source_decoder::ungetc (int c)
{
  if (c == -1)
    return;
  // The depth is a contract with the scanner, so exceeding it is a programming error and not a
  // matter of bad input.
  if (pushback_.size () >= pushback_depth_)
    abort ();
  pushback_.push_back (c);
}

void
source_decoder::fail (const char *format, size_t line) const
{
  char *text = xasprintf (_(format), real_file_name_, line);
  error_with_progname = false;
  multiline_error (xstrdup (""), text);
  error_with_progname = true;
  exit (EXIT_FAILURE);
}

int
source_decoder::decode ()
{
  int c = getc_ ();
  /* Every source encoding is ASCII-compatible, so an ASCII byte is its
     own code point: a backslash stays a backslash in Shift_JIS, where the
     converter would make it a yen sign.  */
  if (c < 0x80)
    return c;                   /* ASCII, or the end of input */
  const char *encoding = xvoxlate_current_source_encoding;
  if (encoding == po_charset_utf8)
    return decode_utf8 (c);
  if (encoding == nullptr || encoding == po_charset_ascii
      || xvoxlate_current_source_iconv == (iconv_t) -1)
    {
      char *what = non_ascii_error_message (*lexical_context_, real_file_name_,
                                            *line_number_);
      char *text = xasprintf ("%s\n%s\n", what, _(messages_->non_ascii_hint));
      free (what);
      error_with_progname = false;
      multiline_error (xstrdup (""), text);
      error_with_progname = true;
      exit (EXIT_FAILURE);
    }
  return decode_converted (c);
}

int
source_decoder::decode_utf8 (int c)
{
  uint8_t buf[4];
  size_t count;
  // The lead byte fixes the length: 0xc3 announces 2 bytes, 0xe2 announces 3 and 0xf0 announces 4.
  // The bytes 0x80 to 0xc1 and 0xf5 to 0xff start no valid sequence.
  if (c >= 0xc2 && c <= 0xdf)
    count = 2;
  else if (c >= 0xe0 && c <= 0xef)
    count = 3;
  else if (c >= 0xf0 && c <= 0xf4)
    count = 4;
  else
    fail (messages_->invalid, *line_number_);
  buf[0] = (uint8_t) c;
  for (size_t i = 1; i < count; i++)
    {
      int next = getc_ ();
      if (next == -1)
        fail (messages_->incomplete_eof, *line_number_);
      // The line counter is taken to have moved past the newline just read, hence the minus 1.
      if (next == '\n')
        fail (messages_->incomplete_eol, *line_number_ - 1);
      if (next < 0x80 || next > 0xbf)
        {
          ungetc_ (next);
          fail (messages_->invalid, *line_number_);
        }
      buf[i] = (uint8_t) next;
    }
  ucs4_t uc;
  /* Overlong forms, surrogates and values beyond U+10FFFF.  */
  if (u8_mbtoucr (&uc, buf, count) != (int) count)
    fail (messages_->invalid, *line_number_);
  return (int) uc;
}

int
source_decoder::decode_converted (int c)
{
  char inbuf[16];
  size_t inlen = 0;
  for (;;)
    {
      // Each round adds one byte and converts again from the start of inbuf, so output appears as
      // soon as the bytes form a character. A two-byte character typically yields EINVAL in the
      // first round and its output in the second.
      inbuf[inlen++] = (char) c;
      char outbuf[6];
      char *inptr = inbuf;
      size_t insize = inlen;
      char *outptr = outbuf;
      size_t outsize = sizeof outbuf;
      size_t res = iconv (xvoxlate_current_source_iconv, &inptr, &insize, &outptr, &outsize);
      size_t produced = sizeof outbuf - outsize;
      if (produced == 0)
        {
          if (res == (size_t) -1)
            {
              if (errno == EILSEQ)
                fail (messages_->invalid, *line_number_);
              if (errno != EINVAL)
                error (EXIT_FAILURE, errno, _("%s:%zu: iconv failure"), real_file_name_,
                       *line_number_);
            }
          else if (insize == 0)
            {
              /* A shift sequence of a stateful encoding: it selects how
                 the next bytes read but is no character itself.  */
              inlen = 0;
              c = getc_ ();
              if (c == -1)
                return -1;
              continue;
            }
          if (inlen == sizeof inbuf)
            fail (messages_->long_incomplete, *line_number_);
          c = getc_ ();
          if (c == -1)
            fail (messages_->incomplete_eof, *line_number_);
          if (c == '\n')
            fail (messages_->incomplete_eol, *line_number_ - 1);
          continue;
        }
      /* Bytes beyond the character go back to the byte layer.  */
      while (insize > 0)
        ungetc_ ((unsigned char) inptr[--insize]);
      // The output must be exactly one character. If the converter wrote a letter followed by a
      // combining mark, u8_mbtoucr would return the length of the letter alone, which differs from
      // produced.
      ucs4_t uc;
      if (u8_mbtoucr (&uc, (const uint8_t *) outbuf, produced) != (int) produced)
        fail (messages_->invalid_output, *line_number_);
      return (int) uc;
    }
}
