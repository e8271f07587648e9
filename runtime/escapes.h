/* Expansion of the backslash escapes that voxlate -e and nvoxlate -e
   accept in their messages, in the manner of the shell's echo -e.  */
#ifndef VOX_RUNTIME_ESCAPES_H
#define VOX_RUNTIME_ESCAPES_H

/* STR with its escapes \a \b \f \n \r \t \v \\ and \NNN (up to three octal
   digits, low 8 bits) replaced by the bytes they stand for.  When
   ADD_NEWLINE is given, \c produces nothing and clears *ADD_NEWLINE;
   otherwise \c, like any other backslash sequence, stays as written.
   Gives STR itself when there is nothing to expand, else a new string
   that is never freed.  */
const char *expand_escape (const char *str, bool *add_newline);

#endif
