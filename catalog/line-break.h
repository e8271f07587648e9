/* Line-break opportunities and display widths of Unicode text, for the
   wrapping of strings by the PO writer.  */
#ifndef VOX_CATALOG_LINE_BREAK_H
#define VOX_CATALOG_LINE_BREAK_H

#include <cstddef>
#include <cstdint>

/* A base character as the line breaker keeps it: its class, its code
   point and the tag it was pushed with.  */
struct line_break_char
{
  unsigned char cls;
  uint32_t cp;
  size_t tag;
};

/* The line-break opportunities of a text fed one code point at a time.
   For every character but the first, once the character after it is
   known, DECIDE (CONTEXT, TAG, MAY_BREAK) tells whether a line may end
   before it (TAG is what it was pushed with); a combining mark that
   joins the character before it gets no decision.  The rules look a few
   characters back and one ahead, so the state is a few characters
   whatever the length of the text.  */
struct line_breaker
{
  void (*decide) (void *context, size_t tag, bool may_break);
  void *context;
  size_t count;                 /* bases so far */
  line_break_char before2, before, pending;
  bool pending_after_zwj;
  line_break_char solid;        /* the last base before PENDING that is not a space */
  bool solid_first;
  unsigned char before_solid;
  size_t ri_run;                /* regional indicators ending before PENDING */
  unsigned char last_unit;      /* the class of the last code point pushed */
};

void line_breaker_start (line_breaker *lb, void (*decide) (void *, size_t, bool),
                         void *context);
void line_breaker_push (line_breaker *lb, uint32_t cp, size_t tag);
/* Decides on the last character; the breaker can then take a new text.  */
void line_breaker_finish (line_breaker *lb);

/* Columns that the code point UC takes on a terminal: 0 for combining
   marks and format characters, 2 for wide and full-width ones.  */
int unicode_display_width (uint32_t uc);

#endif
