/* Character names through ICU: the Unicode names, algorithmic ones
   (Hangul syllables, CJK ideographs) included, then the formal name
   aliases.  */
#include "support/uniname.h"

#include <cstring>
#include <unicode/uchar.h>

ucs4_t
unicode_name_character (const char *name)
{
  if (strlen (name) >= UNINAME_MAX)
    return UNINAME_INVALID;
  static const UCharNameChoice choices[] = { U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS };
  for (UCharNameChoice choice : choices)
    {
      UErrorCode err = U_ZERO_ERROR;
      UChar32 c = u_charFromName (choice, name, &err);
      if (U_SUCCESS (err) && c >= 0)
        return static_cast<ucs4_t> (c);
    }
  return UNINAME_INVALID;
}

char *
unicode_character_name (ucs4_t uc, char *buf)
{
  if (uc > 0x10FFFF)
    return nullptr;
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = u_charName (static_cast<UChar32> (uc), U_UNICODE_CHAR_NAME,
                            buf, UNINAME_MAX, &err);
  if (U_FAILURE (err) || len <= 0 || len >= UNINAME_MAX)
    return nullptr;
  buf[len] = '\0';
  return buf;
}
