/* Styled output streams: streams that also receive the start and the end
   of spans of their text.  A span carries a set of classes (bits of a
   64-bit word, numbered by a table of class names); spans nest, and what
   a span looks like is the stream's affair.  The writer of a text marks
   what its parts are, and never writes the attributes itself, so the
   text's own bytes are the same whatever stream takes them.

   Two kinds are provided, both writing onto another stream that they do
   not own and buffering what they write until a flush or their release:
   - the terminal stream turns the style that a style sheet gives each
     span into the escape sequences (SGR) of a terminal: bold, italic,
     underline, inverse and colours, the colours as 24-bit values, as one
     of 256 or as the nearest of the 8 basic ones.  Attributes are
     switched off before each line break and on again after it, so that
     no background colour runs on to the end of a line;
   - the HTML stream writes each span as a <span class="..."> element and
     the characters & < > " as entities.  */
#ifndef VOX_SUPPORT_STYLED_OSTREAM_H
#define VOX_SUPPORT_STYLED_OSTREAM_H

#include "support/css-style.h"
#include "support/ostream.h"

#include <cstdint>
#include <string>

struct styled_ostream_vtable
{
  ostream_vtable base;
  /* Starts a span with CLASSES (not 0) inside the spans still open.  */
  void (*begin_span) (ostream *stream, uint64_t classes);
  /* Ends the innermost open span.  */
  void (*end_span) (ostream *stream);
  /* The classes that can change what the stream writes: a writer may
     leave out the spans that have none of them.  */
  uint64_t (*classes_shown) (const ostream *stream);
};

bool is_instance_of_styled_ostream (const ostream *stream);

inline uint64_t
styled_ostream_classes_shown (const ostream *stream)
{
  return reinterpret_cast<const styled_ostream_vtable *> (stream->vtable)->classes_shown (stream);
}

inline void
styled_ostream_begin_span (ostream *stream, uint64_t classes)
{
  reinterpret_cast<const styled_ostream_vtable *> (stream->vtable)->begin_span (stream, classes);
}

inline void
styled_ostream_end_span (ostream *stream)
{
  reinterpret_cast<const styled_ostream_vtable *> (stream->vtable)->end_span (stream);
}

/* The colours a terminal shows.  */
enum term_color_depth
{
  term_colors_8,
  term_colors_256,
  term_colors_rgb
};

/* The colours of the terminal that the environment describes: 24-bit when
   COLORTERM is "truecolor" or "24bit", 256 when TERM contains "256color",
   else 8.  */
term_color_depth term_color_depth_from_environment ();

/* The escape sequence that switches a terminal from any state to STYLE:
   "\033[0m" for the default style, else the reset followed by the
   attributes and colours.  */
std::string term_escape_sequence (const text_style &style, term_color_depth depth);

/* A terminal stream onto DEST; SHEET (kept by the caller while the stream
   lives) gives each span its style.  */
ostream *term_styled_ostream_create (ostream *dest, const css_style_sheet *sheet,
                                     term_color_depth depth);

/* An HTML stream onto DEST; CLASS_NAMES (kept by the caller) name the
   class bits.  */
ostream *html_styled_ostream_create (ostream *dest, const char *const *class_names);

#endif
