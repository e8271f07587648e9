/* Conversion of ASCII quotation marks into Unicode ones.  A double quote
   pairs with the next double quote; a grave accent opens a quotation that
   an apostrophe closes; an apostrophe opens one only at the start of a
   word, and closes an apostrophe quotation only at the end of one, so
   that contractions (don't) stay as they are.  */
#include "tools/filters.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstring>

namespace {

const char left_double[] = "\xE2\x80\x9C";      /* U+201C */
const char right_double[] = "\xE2\x80\x9D";     /* U+201D */
const char left_single[] = "\xE2\x80\x98";      /* U+2018 */
const char right_single[] = "\xE2\x80\x99";     /* U+2019 */
const char bold_on[] = "\x1B[1m";
const char bold_off[] = "\x1B[0m";

struct quote_output
{
  char *p;
  bool bold;

  void
  put (const char *s, size_t n)
  {
    memcpy (p, s, n);
    p += n;
  }

  void
  put (const char *s)
  {
    put (s, strlen (s));
  }

  /* OPEN, the quoted text, CLOSE, the text in bold when asked.  */
  void
  quoted (const char *open, const char *text, size_t n, const char *close)
  {
    put (open);
    if (bold)
      put (bold_on);
    put (text, n);
    if (bold)
      put (bold_off);
    put (close);
  }
};

bool
is_quote_char (char c)
{
  return c == '`' || c == '\'' || c == '"';
}

} // namespace

void
convert_ascii_quote_to_unicode (const char *input, size_t length,
                                char **resultp, size_t *lengthp, bool bold)
{
  size_t quotes = 0;
  for (size_t i = 0; i < length; i++)
    if (is_quote_char (input[i]))
      quotes++;
  /* A quotation mark becomes at most a 3-byte character and one 4-byte
     escape.  */
  size_t per_quote = bold ? 7 : 3;
  size_t size = (quotes > SIZE_MAX / per_quote ? SIZE_MAX
                 : xsum3 (length - quotes, quotes * per_quote, 1));
  char *result = (char *) xmalloc (size);
  quote_output out = { result, bold };

  size_t start = 0;     /* first byte not yet written */
  bool open = false;    /* a quotation opened at START */
  for (size_t i = 0; i < length; i++)
    {
      char c = input[i];
      if (c == '"')
        {
          if (!open)
            {
              out.put (input + start, i - start);
              start = i;
              open = true;
            }
          else if (input[start] == '"')
            {
              if (i > start + 1)
                out.quoted (left_double, input + start + 1, i - start - 1,
                            right_double);
              else
                out.put (input + start, 2);
              start = i + 1;
              open = false;
            }
        }
      else if (c == '`')
        {
          if (!open)
            {
              out.put (input + start, i - start);
              start = i;
              open = true;
            }
          else if (input[start] == '`')
            {
              out.put (input + start, i - start);
              start = i;
            }
        }
      else if (c == '\'')
        {
          if (!open)
            {
              if (i == 0 || input[i - 1] == '\n' || input[i - 1] == ' ')
                {
                  out.put (input + start, i - start);
                  start = i;
                  open = true;
                }
            }
          else
            {
              bool convert;
              if (input[start] == '`')
                convert = true;
              else if (input[start] == '\'')
                {
                  bool after_space = start > 0 && input[start - 1] == ' ';
                  bool at_line_start = start == 0 || input[start - 1] == '\n';
                  bool last = i + 1 == length;
                  convert = (after_space
                             && (last || input[i + 1] == '\n' || input[i + 1] == ' '))
                            || (at_line_start && !last && input[i + 1] == ' ');
                }
              else
                convert = false;
              if (convert)
                {
                  out.quoted (left_single, input + start + 1, i - start - 1,
                              right_single);
                  start = i + 1;
                }
              else
                {
                  out.put (input + start, i - start);
                  start = i;
                }
              open = false;
            }
        }
    }
  out.put (input + start, length - start);
  *out.p = '\0';
  *resultp = result;
  *lengthp = out.p - result;
}

void
ascii_quote_to_unicode (const char *input, size_t length,
                        char **resultp, size_t *lengthp)
{
  convert_ascii_quote_to_unicode (input, length, resultp, lengthp, false);
}

void
ascii_quote_to_unicode_bold (const char *input, size_t length,
                             char **resultp, size_t *lengthp)
{
  convert_ascii_quote_to_unicode (input, length, resultp, lengthp, true);
}
