/* Author names for --version texts.  A name is shown as its translation
   when the program's catalog has one, with the original spelling added in
   parentheses unless the translation already holds it as a whole word.  */
#ifndef VOX_SUPPORT_PROPERNAME_H
#define VOX_SUPPORT_PROPERNAME_H

/* The lookup of a name's translation; by default the program's own
   catalog (voxlate).  Returning the very argument means no translation.  */
extern const char *(*proper_name_lookup) (const char *msgid);

/* NAME (ASCII) as it is to be shown.  */
const char *proper_name (const char *name);

/* The same for a name with an ASCII and a UTF-8 spelling; the UTF-8 one is
   shown when the locale's encoding can represent it, possibly through
   transliteration.  */
const char *proper_name_utf8 (const char *name_ascii, const char *name_utf8);

/* True when SUB, trimmed of white space at both ends, occurs in STRING as
   a whole word (no alphanumeric character right before or after it).  */
bool mbsstr_trimmed_wordbounded (const char *string, const char *sub);

#endif
