/* Keyword-set search: finds the leftmost (and, there, longest) occurrence
   of any of a set of byte strings in a buffer.  One keyword is searched
   with Boyer-Moore, several keywords (or any case-folded search) with
   Commentz-Walter over a trie of the reversed keywords.  Case folding goes
   through an optional 256-byte translation table that the caller owns.  */
#ifndef VOX_TOOLS_LIBGREP_KWSET_H
#define VOX_TOOLS_LIBGREP_KWSET_H

#include <cstddef>

struct kwset;

/* Result of a successful search.  */
struct keyword_match
{
  size_t keyword_index;     /* index of the first keyword added with that text */
  size_t match_offset;      /* offset of the match in the searched text */
  size_t match_length;      /* length of the matched keyword */
};

/* A new empty set, searching through FOLD_TABLE (or none); none when
   memory runs out.  The table must outlive the set.  */
kwset *kwsalloc (const unsigned char *fold_table);
/* Adds the keyword TEXT (LENGTH bytes, possibly 0).  Returns none, or the
   translated text "memory exhausted".  */
const char *kwsincr (kwset *kws, const char *text, size_t length);
/* Computes the search tables; after the last kwsincr, before the first
   kwsexec.  Returns none or an error text.  */
const char *kwsprep (kwset *kws);
/* Searches TEXT (LENGTH bytes).  Returns the offset of the match and fills
   *MATCH when given, or returns the largest size value.  */
size_t kwsexec (kwset *kws, const char *text, size_t length,
                keyword_match *match);
void kwsfree (kwset *kws);

#endif
