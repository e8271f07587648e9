/* Removing white space at the ends of a string, in the locale's encoding.  */
#ifndef VOX_SUPPORT_TRIM_H
#define VOX_SUPPORT_TRIM_H

enum
{
  TRIM_TRAILING = 0,
  TRIM_LEADING = 1,
  TRIM_BOTH = 2
};

/* A new copy of S without its leading (TRIM_LEADING), trailing
   (TRIM_TRAILING) or both (TRIM_BOTH) white space; the caller frees it.
   Ends the program when memory is exhausted.  */
char *trim2 (const char *s, int how);

inline char *trim (const char *s) { return trim2 (s, TRIM_BOTH); }
inline char *trim_trailing (const char *s) { return trim2 (s, TRIM_TRAILING); }
inline char *trim_leading (const char *s) { return trim2 (s, TRIM_LEADING); }

#endif
