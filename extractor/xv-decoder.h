/* The decoding layer of the scanners that read their source as Unicode
   code points (Python, JavaScript, C#): bytes from the scanner's own byte
   layer are decoded in the current source encoding (ASCII, UTF-8, or any
   other through the current converter) into code points, with a pushback
   stack of the scanner's chosen depth.  Every decoding failure ends the
   program with status 1; each scanner passes the texts of those messages
   in a table, since their wording differs from language to language.

   In UTF-8 mode a lead byte takes only continuation bytes: a byte that
   cannot continue the sequence is left for the next character, and the
   sequence is invalid.  Invalid sequences are fatal in every mode.  */
#ifndef VOX_EXTRACTOR_XV_DECODER_H
#define VOX_EXTRACTOR_XV_DECODER_H

#include "extractor/xv-encoding.h"

#include <cstddef>
#include <vector>

/* The fatal messages of one scanner's decoder.  The converter messages
   are formats with the file name (%s) and the line (%zu) and are given
   untranslated; the decoder translates them.  */
struct source_decoder_messages
{
  /* The line printed after the non-ASCII text of an ASCII source.  */
  const char *non_ascii_hint;
  /* An invalid sequence.  */
  const char *invalid;
  /* A sequence still incomplete after 16 bytes.  */
  const char *long_incomplete;
  /* End of input inside a sequence.  */
  const char *incomplete_eof;
  /* A newline inside a sequence (reported at the line it ended).  */
  const char *incomplete_eol;
  /* Converter output that is not exactly one character.  */
  const char *invalid_output;
};

class source_decoder
{
public:
  /* GETC delivers a byte (0..255) or -1 at end of input from the scanner's
     byte layer; UNGETC pushes a byte back into it.  PUSHBACK_DEPTH is the
     number of code points this layer can hold pushed back.  */
  source_decoder (const source_decoder_messages *messages, int (*getc) (),
                  void (*ungetc) (int c), size_t pushback_depth);

  /* Prepares for a new file: REAL_FILE_NAME, the scanner's line counter
     and lexical context serve the messages.  The pushback is emptied and
     the state of the current converter reset.  */
  void start (const char *real_file_name, const size_t *line_number,
              const lexical_context_kind *lexical_context);

  /* The next code point, or -1 at end of input.  */
  int getc ()
  {
    if (!pushback_.empty ())
      {
        int c = pushback_.back ();
        pushback_.pop_back ();
        return c;
      }
    return decode ();
  }

  /* Pushes C back (-1 is ignored); a full stack is an internal error.  */
  void ungetc (int c);

  /* True while code points wait pushed back: a scanner that reads ASCII
     bytes past the decoder (in ASCII and UTF-8 mode, where they are their
     own code points) may do so only when none do.  */
  bool has_pushback () const { return !pushback_.empty (); }

private:
  int decode ();
  int decode_utf8 (int c);
  int decode_converted (int c);
  [[noreturn]] void fail (const char *format, size_t line) const;

  const source_decoder_messages *messages_;
  int (*getc_) ();
  void (*ungetc_) (int c);
  size_t pushback_depth_;
  std::vector<int> pushback_;
  const char *real_file_name_ = "";
  const size_t *line_number_ = nullptr;
  const lexical_context_kind *lexical_context_ = nullptr;
};

#endif
