/* The escape "\u{XXX}" of the scanners whose strings know it (Lua, PHP):
   hexadecimal digits in braces naming a code point, which the string
   holds in its UTF-8 form.  */
#ifndef VOX_EXTRACTOR_XV_BRACE_ESCAPE_H
#define VOX_EXTRACTOR_XV_BRACE_ESCAPE_H

#include "support/c-ctype.h"
#include "support/unistr.h"

#include <string>

/* Reads the rest of such an escape after its "u" with GET (a byte or
   EOF).  When a "{", hexadecimal digits and a "}" name a Unicode scalar
   value, its UTF-8 bytes go into OUT and the result is true.  Otherwise
   OUT receives the bytes read as written (the "{" and the digits), the
   byte that ended them goes back through UNGET, and the result is
   false.  */
template <typename Get, typename Unget>
bool
read_brace_escape (Get get, Unget unget, std::string &out)
{
  out.clear ();
  int c = get ();
  if (c != '{')
    {
      unget (c);
      return false;
    }
  out.push_back ('{');
  unsigned long uc = 0;
  while (c_hex_value (c = get ()) >= 0)
    {
      out.push_back ((char) c);
      if (uc <= 0x10FFFF)
        uc = uc * 16 + (unsigned long) c_hex_value (c);
    }
  if (c == '}' && out.size () > 1 && uc <= 0x10FFFF && !(uc >= 0xD800 && uc <= 0xDFFF))
    {
      uint8_t bytes[6];
      int n = u8_uctomb (bytes, (ucs4_t) uc, sizeof bytes);
      out.assign ((const char *) bytes, n > 0 ? (size_t) n : 0);
      return true;
    }
  unget (c);
  return false;
}

#endif
