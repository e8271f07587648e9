/* The fixed-string matcher: every newline-separated pattern is one keyword
   of a keyword set; a match is acceptable only when it starts on a
   character boundary of the buffer's multibyte encoding.  */
#ifndef VOX_TOOLS_LIBGREP_M_FGREP_H
#define VOX_TOOLS_LIBGREP_M_FGREP_H

#include "tools/libgrep/libgrep.h"
#include "tools/libgrep/kwset.h"

#include <cstddef>

struct fixed_string_patterns
{
  kwset *keyword_set;
  unsigned char *fold_table;    /* 256 bytes, or none */
  bool whole_words;
  bool whole_lines;
  char line_end_byte;
};

/* Fills COMPILED with an empty keyword set; with IGNORE_CASE, the set folds
   every byte the locale calls upper case to its lower-case form.  */
void kwsinit (fixed_string_patterns *compiled, bool ignore_case,
              bool whole_words, bool whole_lines, char line_end_byte);

void *Fcompile (const char *patterns, size_t size, bool ignore_case,
                bool whole_words, bool whole_lines, char line_end_byte);
size_t Fexecute (void *compiled, const char *buffer, size_t size,
                 size_t *line_length, bool exact);
void Ffree (void *compiled);

/* One byte per byte of BUFFER: at the first byte of each character its
   length in bytes, 0 elsewhere (an invalid or incomplete sequence counts as
   a one-byte character).  The caller frees the array.  */
char *check_multibyte_string (const char *buffer, size_t size);

#endif
