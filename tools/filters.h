/* The text filters built into the catalog tools: Serbian Cyrillic to
   Latin transliteration, and ASCII quotation marks to Unicode ones (with
   or without bold markers around the quoted text).  All work on UTF-8
   text and copy every byte they do not recognise unchanged, invalid
   UTF-8 included.  */
#ifndef VOX_TOOLS_FILTERS_H
#define VOX_TOOLS_FILTERS_H

#include <cstddef>

/* Transforms the LENGTH bytes at INPUT into a new block *RESULTP of
   *LENGTHP bytes, owned by the caller.  The input is not changed.  */
typedef void (*filter_function) (const char *input, size_t length,
                                 char **resultp, size_t *lengthp);

/* The Cyrillic letters of Serbian and its accented vowels replaced by
   their Latin spelling; Љ, Њ and Џ become LJ, NJ and DŽ next to an upper
   case letter.  The result is not NUL-terminated.  */
void serbian_to_latin (const char *input, size_t length,
                       char **resultp, size_t *lengthp);

/* Pairs of ASCII quotation marks ("...", `...', '...') replaced by the
   Unicode double or single quotation marks; with BOLD, the quoted text is
   put between the terminal escapes ESC [1m and ESC [0m.  The result is
   NUL-terminated; *LENGTHP does not count the NUL.  */
void convert_ascii_quote_to_unicode (const char *input, size_t length,
                                     char **resultp, size_t *lengthp,
                                     bool bold);
void ascii_quote_to_unicode (const char *input, size_t length,
                             char **resultp, size_t *lengthp);
void ascii_quote_to_unicode_bold (const char *input, size_t length,
                                  char **resultp, size_t *lengthp);

#endif
