/* The pattern matchers of the selection tool.  A matcher is a record of
   three operations: compile a newline-separated pattern list once, execute
   it on a buffer as often as needed, free it.  Execute reports the line that
   holds the first match; the buffer is searched line by line, so no pattern
   matches across an end-of-line byte.  */
#ifndef VOX_TOOLS_LIBGREP_LIBGREP_H
#define VOX_TOOLS_LIBGREP_LIBGREP_H

#include <cctype>
#include <cstddef>
#include <cstdint>

/* What execute returns when nothing matches: the largest size value.  */
constexpr size_t NO_MATCH = SIZE_MAX;

struct matcher
{
  /* PATTERNS (SIZE bytes, newline-separated, no terminator) compiled for
     searching lines ended by LINE_END_BYTE.  Invalid patterns end the
     program with an error message.  */
  void *(*compile) (const char *patterns, size_t size, bool ignore_case,
                    bool whole_words, bool whole_lines, char line_end_byte);
  /* Searches BUFFER (SIZE bytes).  Returns the offset of the start of the
     first line that matches and stores its length in *LINE_LENGTH, or
     returns NO_MATCH.  With EXACT, the match itself is reported instead:
     its offset is returned and its length stored.  */
  size_t (*execute) (void *compiled, const char *buffer, size_t size,
                     size_t *line_length, bool exact);
  void (*free) (void *compiled);
};

/* Word constituents for the whole-word modes: the letters and digits of
   the locale's single-byte classification, and the underscore.  */
inline bool
is_word_byte (unsigned char c)
{
  return isalnum (c) || c == '_';
}

/* Basic regular expressions.  */
extern const matcher matcher_grep;
/* Extended regular expressions.  */
extern const matcher matcher_egrep;
/* Sets of fixed strings.  */
extern const matcher matcher_fgrep;

#endif
