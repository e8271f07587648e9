/* Column widths from the ICU properties (general category, East Asian
   width, Hangul syllable type); no tables of our own.  */
#include "support/uniwidth.h"
#include "support/c-strcase.h"

#include <climits>
#include <cstring>
#include <unicode/uchar.h>

// Widths build up in layers: u8_strwidth measures the string for u8_width, which decodes it and
// sums what uc_width gives for each character. In uc_width the first matching test decides, so
// their order matters. The encoding name affects only East Asian ambiguous characters.
bool
is_cjk_encoding (const char *encoding)
{
  if (encoding == nullptr)
    return false;
  static const char *const cjk[] =
  {
    "EUC-JP", "EUC-KR", "EUC-TW", "EUC-CN", "GB2312", "GBK", "GB18030",
    "BIG5", "BIG5-HKSCS", "CP932", "CP936", "CP949", "CP950", "SHIFT_JIS",
    "SJIS", "JOHAB", "EUCJP", "EUCKR", "EUCTW", "ISO-2022-JP", "ISO-2022-KR",
    "ISO-2022-CN"
  };
  for (const char *name : cjk)
    if (c_strcasecmp (encoding, name) == 0)
      return true;
  return false;
}

int
uc_width (ucs4_t uc, const char *encoding)
{
  // ICU classes NUL as a control character, so this must precede the test that gives -1.
  if (uc == 0)
    return 0;
  if (uc > 0x10FFFF)
    return 1;
  UChar32 c = static_cast<UChar32> (uc);
  int8_t type = u_charType (c);
  if (type == U_CONTROL_CHAR)
    return -1;
  /* The soft hyphen is shown where a line is broken: one column.  */
  if (uc == 0x00AD)
    return 1;
  // The soft hyphen is itself a format character, hence its earlier test.
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK
      || type == U_FORMAT_CHAR)
    return 0;
  int hst = u_getIntPropertyValue (c, UCHAR_HANGUL_SYLLABLE_TYPE);
  // The leading consonant carries the syllable's width: U+1100 U+1161 gives 2 + 0 columns.
  if (hst == U_HST_VOWEL_JAMO || hst == U_HST_TRAILING_JAMO)
    return 0;
  int eaw = u_getIntPropertyValue (c, UCHAR_EAST_ASIAN_WIDTH);
  if (eaw == U_EA_WIDE || eaw == U_EA_FULLWIDTH)
    return 2;
  if (eaw == U_EA_AMBIGUOUS && is_cjk_encoding (encoding))
    return 2;
  return 1;
}

int
u8_width (const uint8_t *s, size_t n, const char *encoding)
{
  const uint8_t *end = s + n;
  long width = 0;
  while (s < end)
    {
      ucs4_t uc;
      s += u8_mbtouc (&uc, s, end - s);
      if (uc == 0)
        break;
      int w = uc_width (uc, encoding);
      // Skips the -1 of control characters, which would otherwise shrink the sum.
      if (w > 0)
        width += w;
      if (width > INT_MAX)
        return INT_MAX;
    }
  return static_cast<int> (width);
}

int
u8_strwidth (const char *s, const char *encoding)
{
  return u8_width (reinterpret_cast<const uint8_t *> (s), strlen (s), encoding);
}
