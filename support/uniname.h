/* Unicode character names, from the ICU character database.  */
#ifndef VOX_SUPPORT_UNINAME_H
#define VOX_SUPPORT_UNINAME_H

#include "support/unistr.h"

/* Answer of unicode_name_character for an unknown name.  */
enum : ucs4_t { UNINAME_INVALID = 0xFFFF };
/* Room for any name, its NUL included.  */
enum { UNINAME_MAX = 256 };

/* The code point whose name (or name alias) is NAME, e.g. "LATIN SMALL
   LETTER A" (letter case does not matter), or UNINAME_INVALID.  */
ucs4_t unicode_name_character (const char *name);

/* The name of UC stored in BUF (UNINAME_MAX bytes), or none when UC has no
   name.  */
char *unicode_character_name (ucs4_t uc, char *buf);

#endif
