/* Display width of Unicode text in columns, from the ICU character
   properties: 2 for East Asian wide and fullwidth characters (and for
   ambiguous ones when the output encoding is a CJK one), 0 for combining
   marks, format characters and Hangul medial and final jamo, 1 otherwise.  */
#ifndef VOX_SUPPORT_UNIWIDTH_H
#define VOX_SUPPORT_UNIWIDTH_H

#include "support/unistr.h"

/* Columns of UC when shown in ENCODING (its name decides the width of
   ambiguous characters; none counts as not CJK); -1 for a control
   character other than NUL.  */
int uc_width (ucs4_t uc, const char *encoding);

/* Columns of the first N bytes of the UTF-8 text S, up to a NUL; control
   characters count 0, an ill-formed sequence 1.  */
int u8_width (const uint8_t *s, size_t n, const char *encoding);
/* The same for a NUL-terminated UTF-8 string.  */
int u8_strwidth (const char *s, const char *encoding);

/* Whether ENCODING is one in which ambiguous characters are wide.  */
bool is_cjk_encoding (const char *encoding);

#endif
