/* Line-break opportunities and display widths of Unicode text, for the
   wrapping of strings by the PO writer.  */
#ifndef VOX_CATALOG_LINE_BREAK_H
#define VOX_CATALOG_LINE_BREAK_H

#include <cstddef>
#include <cstdint>
#include <vector>

/* Fills BREAK_BEFORE[i] (i < N) with whether a line may end before the
   code point CPS[i].  Index 0 is never a break.  */
void line_break_opportunities (const uint32_t *cps, size_t n, std::vector<char> &break_before);

/* Columns that the code point UC takes on a terminal: 0 for combining
   marks and format characters, 2 for wide and full-width ones.  */
int unicode_display_width (uint32_t uc);

#endif
