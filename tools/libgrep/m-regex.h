/* The regular-expression matchers: basic and extended syntax through the C
   library's pattern-buffer interface.  Each newline-separated pattern is
   compiled by itself and the buffer is searched line by line.  */
#ifndef VOX_TOOLS_LIBGREP_M_REGEX_H
#define VOX_TOOLS_LIBGREP_M_REGEX_H

#include "tools/libgrep/libgrep.h"

/* The C library's header has macros named like our syntax sets below but
   with other values; it is read first and its two macros are dropped.  */
#include <regex.h>
#undef RE_SYNTAX_GREP
#undef RE_SYNTAX_POSIX_EGREP

#include <cstddef>

/* Syntax bits of the matchers.  They are translated bit by bit into the C
   library's own bits when a pattern is compiled.  */
enum : unsigned long
{
  SYNTAX_BK_PLUS_QM = 0x2,              /* \+ and \? are the operators */
  SYNTAX_CHAR_CLASSES = 0x4,            /* [:alpha:] and the like */
  SYNTAX_CONTEXT_INDEP_ANCHORS = 0x8,   /* ^ and $ are anchors anywhere */
  SYNTAX_CONTEXT_INDEP_OPS = 0x10,      /* *, + and ? are operators anywhere */
  SYNTAX_HAT_LISTS_NOT_NEWLINE = 0x100, /* [^...] never matches a newline */
  SYNTAX_INTERVALS = 0x200,             /* {m,n} intervals */
  SYNTAX_NEWLINE_ALT = 0x800,           /* a newline separates alternatives */
  SYNTAX_NO_BK_BRACES = 0x1000,         /* { } unescaped */
  SYNTAX_NO_BK_PARENS = 0x2000,         /* ( ) unescaped */
  SYNTAX_NO_BK_VBAR = 0x8000,           /* | unescaped */
  SYNTAX_INVALID_INTERVAL_ORD = 0x200000, /* a bad interval is plain text */
};

inline constexpr unsigned long RE_SYNTAX_GREP = 0xB06;
inline constexpr unsigned long RE_SYNTAX_POSIX_EGREP = 0x20BB1C;

static_assert (RE_SYNTAX_GREP
               == (SYNTAX_BK_PLUS_QM | SYNTAX_CHAR_CLASSES | SYNTAX_HAT_LISTS_NOT_NEWLINE
                   | SYNTAX_INTERVALS | SYNTAX_NEWLINE_ALT));
static_assert (RE_SYNTAX_POSIX_EGREP
               == (SYNTAX_CHAR_CLASSES | SYNTAX_CONTEXT_INDEP_ANCHORS | SYNTAX_CONTEXT_INDEP_OPS
                   | SYNTAX_HAT_LISTS_NOT_NEWLINE | SYNTAX_NEWLINE_ALT | SYNTAX_NO_BK_PARENS
                   | SYNTAX_NO_BK_VBAR | SYNTAX_INTERVALS | SYNTAX_NO_BK_BRACES
                   | SYNTAX_INVALID_INTERVAL_ORD));

/* PATTERNS compiled with SYNTAX_BITS (a set of the bits above); an invalid
   pattern ends the program with the regular-expression library's text.  */
void *compile (const char *patterns, size_t size, bool ignore_case,
               bool whole_words, bool whole_lines, char line_end_byte,
               unsigned long syntax_bits);
void *Gcompile (const char *patterns, size_t size, bool ignore_case,
                bool whole_words, bool whole_lines, char line_end_byte);
void *Ecompile (const char *patterns, size_t size, bool ignore_case,
                bool whole_words, bool whole_lines, char line_end_byte);
size_t EGexecute (void *compiled, const char *buffer, size_t size,
                  size_t *line_length, bool exact);
void EGfree (void *compiled);

#endif
