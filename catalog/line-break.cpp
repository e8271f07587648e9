/* Line breaking: the Unicode line-breaking algorithm of ICU, brought to
   the rules by which catalogs of real projects are wrapped:
   - the quotation rules of the newer algorithm: no break before a final
     quotation mark that is followed by a space or closing punctuation
     (so "»?«," stays together), no break after an initial quotation mark
     at the start of a word, and a break before an opening parenthesis
     after a quotation mark and a space ("'%s' (package");
   - a break after a hyphen before a letter even at the start of a word
     ("--control, -" / "I, --info");
   - a break after an infix separator (';', ':', '.', ',') directly
     before a letter or symbol: "${var[;" / "width]}".  */
#include "catalog/line-break.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdlib>
#include <cstring>

namespace {

UBreakIterator *iterator;
std::vector<UChar> utf16;
std::vector<size_t> cp_of_unit;  /* code point index of each UTF-16 unit */
std::vector<int> classes;

int
line_class (uint32_t uc)
{
  return u_getIntPropertyValue ((UChar32) uc, UCHAR_LINE_BREAK);
}

bool
is_quote_of_type (uint32_t uc, int category)
{
  return line_class (uc) == U_LB_QUOTATION && u_charType ((UChar32) uc) == category;
}

} // namespace

void
line_break_opportunities (const uint32_t *cps, size_t n, std::vector<char> &break_before)
{
  break_before.assign (n, 0);
  if (n < 2)
    return;
  utf16.clear ();
  cp_of_unit.clear ();
  for (size_t i = 0; i < n; i++)
    {
      UChar32 c = (UChar32) cps[i];
      if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
      if (c <= 0xFFFF)
        {
          utf16.push_back ((UChar) c);
          cp_of_unit.push_back (i);
        }
      else
        {
          utf16.push_back (U16_LEAD (c));
          utf16.push_back (U16_TRAIL (c));
          cp_of_unit.push_back (i);
          cp_of_unit.push_back (i);
        }
    }
  UErrorCode status = U_ZERO_ERROR;
  if (iterator == nullptr)
    {
      iterator = ubrk_open (UBRK_LINE, "", nullptr, 0, &status);
      if (U_FAILURE (status))
        abort ();
    }
  ubrk_setText (iterator, utf16.data (), (int32_t) utf16.size (), &status);
  if (U_FAILURE (status))
    abort ();
  for (int32_t b = ubrk_following (iterator, 0); b != UBRK_DONE; b = ubrk_next (iterator))
    if ((size_t) b < utf16.size ())
      break_before[cp_of_unit[b]] = 1;

  classes.resize (n);
  for (size_t i = 0; i < n; i++)
    classes[i] = line_class (cps[i]);
  auto is_letterlike = [] (int c) { return c == U_LB_ALPHABETIC || c == U_LB_HEBREW_LETTER; };

  for (size_t i = 1; i < n; i++)
    {
      if (break_before[i])
        continue;
      int before = classes[i - 1], after = classes[i];
      if ((before == U_LB_HYPHEN || before == U_LB_INFIX_NUMERIC) && is_letterlike (after))
        break_before[i] = 1;
      else if (after == U_LB_OPEN_PUNCTUATION && before == U_LB_SPACE)
        {
          /* Allowed after spaces, whatever precedes them.  */
          size_t j = i - 1;
          while (j > 0 && classes[j] == U_LB_SPACE)
            j--;
          if (classes[j] == U_LB_QUOTATION)
            break_before[i] = 1;
        }
    }

  /* The quotation rules, which take precedence.  */
  for (size_t j = 0; j < n; j++)
    {
      if (classes[j] != U_LB_QUOTATION)
        continue;
      if (is_quote_of_type (cps[j], U_INITIAL_PUNCTUATION))
        {
          int prev = j == 0 ? -1 : classes[j - 1];
          if (prev == -1 || prev == U_LB_MANDATORY_BREAK || prev == U_LB_CARRIAGE_RETURN
              || prev == U_LB_LINE_FEED || prev == U_LB_NEXT_LINE
              || prev == U_LB_OPEN_PUNCTUATION || prev == U_LB_QUOTATION
              || prev == U_LB_GLUE || prev == U_LB_SPACE || prev == U_LB_ZWSPACE)
            {
              size_t k = j + 1;
              while (k < n && classes[k] == U_LB_SPACE)
                break_before[k++] = 0;
              if (k < n)
                break_before[k] = 0;
            }
        }
      else if (is_quote_of_type (cps[j], U_FINAL_PUNCTUATION))
        {
          int next = j + 1 < n ? classes[j + 1] : -1;
          if (next == -1 || next == U_LB_SPACE || next == U_LB_GLUE || next == U_LB_WORD_JOINER
              || next == U_LB_CLOSE_PUNCTUATION || next == U_LB_QUOTATION
              || next == U_LB_CLOSE_PARENTHESIS || next == U_LB_EXCLAMATION
              || next == U_LB_INFIX_NUMERIC || next == U_LB_BREAK_SYMBOLS
              || next == U_LB_MANDATORY_BREAK || next == U_LB_CARRIAGE_RETURN
              || next == U_LB_LINE_FEED || next == U_LB_NEXT_LINE || next == U_LB_ZWSPACE)
            break_before[j] = 0;
        }
    }
  break_before[0] = 0;
}

static int
compute_display_width (uint32_t uc)
{
  if (uc == 0)
    return 0;
  if (uc < 0x20 || (uc >= 0x7F && uc < 0xA0))
    return 1;
  int8_t type = u_charType ((UChar32) uc);
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR)
    return uc == 0xAD ? 1 : 0;
  if (uc >= 0x1160 && uc <= 0x11FF)
    return 0;
  int ea = u_getIntPropertyValue ((UChar32) uc, UCHAR_EAST_ASIAN_WIDTH);
  if (ea == U_EA_WIDE || ea == U_EA_FULLWIDTH)
    return 2;
  return 1;
}

int
unicode_display_width (uint32_t uc)
{
  /* The widths of the BMP, computed on first use: 0xFF is unknown.  */
  static unsigned char bmp[0x10000];
  static bool initialised;
  if (uc < 0x300)
    return uc == 0 ? 0 : 1;
  if (uc >= 0x10000)
    return compute_display_width (uc);
  if (!initialised)
    {
      memset (bmp, 0xFF, sizeof bmp);
      initialised = true;
    }
  if (bmp[uc] == 0xFF)
    bmp[uc] = (unsigned char) compute_display_width (uc);
  return bmp[uc];
}
