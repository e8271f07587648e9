/* The C# scanner: its entry, option hooks and default flag table, as the
   driver calls them, and its identifier bitmaps.  */
#ifndef VOX_EXTRACTOR_X_CSHARP_H
#define VOX_EXTRACTOR_X_CSHARP_H

#include "extractor/xvoxlate.h"

#include <cstddef>
#include <cstdint>

void extract_csharp (FILE *fp, const char *real_filename, const char *logical_filename,
                     flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

void x_csharp_extract_all ();
/* SPEC none: drop the default keywords.  Names may be dotted.  */
void x_csharp_keyword (const char *spec);

void init_flag_table_csharp ();

/* The characters that may start and continue an identifier (the Unicode
   4.0 letters, letter numbers and "_"; for continuing also marks, decimal
   digits, connectors and format characters), generated at build time.
   Three-level bitmaps of 32-bit words: word 0 counts the planes covered;
   word 1 + plane is the index of the plane's block of 128 words or -1;
   its word (uc >> 9) & 127 is the index of a block of 16 bit words or -1,
   whose bit uc & 31 of word (uc >> 5) & 15 is the answer.  */
extern const int32_t table_identifier_start[];
extern const size_t table_identifier_start_words;
extern const int32_t table_identifier_part[];
extern const size_t table_identifier_part_words;

/* True when the bit of UC is set in TABLE.  */
inline bool
bitmap_lookup (const int32_t *table, unsigned int uc)
{
  unsigned int plane = uc >> 16;
  if (plane >= (unsigned int) table[0])
    return false;
  int32_t level2 = table[1 + plane];
  if (level2 < 0)
    return false;
  int32_t level3 = table[level2 + ((uc >> 9) & 127)];
  if (level3 < 0)
    return false;
  return ((uint32_t) table[level3 + ((uc >> 5) & 15)] >> (uc & 31)) & 1;
}

#endif
