/* Character tests and case operations that follow ASCII whatever the
   locale is.  Values outside 0..127 (bytes 128..255, EOF) are false and
   left unchanged by the case operations.  */
#ifndef VOX_SUPPORT_C_CTYPE_H
#define VOX_SUPPORT_C_CTYPE_H

inline bool c_isascii (int c) { return c >= 0 && c <= 127; }
inline bool c_isdigit (int c) { return c >= '0' && c <= '9'; }
inline bool c_islower (int c) { return c >= 'a' && c <= 'z'; }
inline bool c_isupper (int c) { return c >= 'A' && c <= 'Z'; }
inline bool c_isalpha (int c) { return c_islower (c) || c_isupper (c); }
inline bool c_isalnum (int c) { return c_isalpha (c) || c_isdigit (c); }
inline bool c_isblank (int c) { return c == ' ' || c == '\t'; }
inline bool c_iscntrl (int c) { return (c >= 0 && c <= 31) || c == 127; }
inline bool c_isgraph (int c) { return c >= 33 && c <= 126; }
inline bool c_isprint (int c) { return c >= 32 && c <= 126; }
inline bool c_ispunct (int c) { return c_isgraph (c) && !c_isalnum (c); }
inline bool c_isspace (int c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool c_isxdigit (int c)
{
  return c_isdigit (c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
/* The value of the hexadecimal digit C (either case), or -1.  */
inline int
c_hex_value (int c)
{
  if (c_isdigit (c))
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}
inline int c_tolower (int c) { return c_isupper (c) ? c - 'A' + 'a' : c; }
inline int c_toupper (int c) { return c_islower (c) ? c - 'a' + 'A' : c; }

#endif
