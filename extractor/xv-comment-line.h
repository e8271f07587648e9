/* The comment line being read by a scanner.  Every scanner that collects
   comments owns one buffer: it empties it when a comment line starts, adds
   the line's characters (bytes in the source encoding, or code points that
   the buffer stores as UTF-8 for scanners that decode their input), and
   ends the line, which cuts the given number of trailing bytes (the
   comment's closing delimiter) and then trailing blanks, tabs and carriage
   returns (of CR LF line ends), and hands
   the line to savable_comment_add.  An empty line is handed over as well.
   The buffer grows to twice its size plus 10 when full.  */
#ifndef VOX_EXTRACTOR_XV_COMMENT_LINE_H
#define VOX_EXTRACTOR_XV_COMMENT_LINE_H

#include <cstddef>
#include <cstdint>

class comment_line_buffer
{
public:
  comment_line_buffer () = default;
  ~comment_line_buffer ();
  comment_line_buffer (const comment_line_buffer &) = delete;
  comment_line_buffer &operator= (const comment_line_buffer &) = delete;

  /* Starts a new comment line.  */
  void start () { length_ = 0; }
  /* True while the current line holds nothing.  */
  bool at_start () const { return length_ == 0; }
  size_t length () const { return length_; }

  /* Appends the byte C.  */
  void add (int c)
  {
    if (length_ >= allocated_)
      grow (1);
    bytes_[length_++] = static_cast<char> (c);
  }
  /* Appends the code point UC as UTF-8; a value that has no UTF-8 form
     (a surrogate, or beyond U+10FFFF) is an internal error.  */
  void add_unicode (uint32_t uc);

  /* Ends the line: drops CHARS_TO_REMOVE trailing bytes, then trailing
     blanks, tabs and carriage returns, and hands the line to savable_comment_add.  */
  void line_end (size_t chars_to_remove);

  /* The same trimming and hand-over for a line that a scanner built
     elsewhere (TEXT of LENGTH bytes, which the function may modify and
     NUL-terminate in place; it needs room for one more byte).  Returns
     the length of the line handed over.  */
  static size_t hand_over (char *text, size_t length, size_t chars_to_remove);

  /* The line as last ended (NUL-terminated), valid until the next add.  */
  const char *text () const { return bytes_ != nullptr ? bytes_ : ""; }

private:
  void grow (size_t more);

  char *bytes_ = nullptr;
  size_t length_ = 0;
  size_t allocated_ = 0;
};

#endif
