/* Shell quoting: single quotes protect everything except the single quote
   itself, so only that needs the close-escape-reopen sequence.  */
#include "support/sh-quote.h"
#include "support/xalloc.h"

#include <cstring>
#include <string>

// Each word is built in a std::string and handed back as an xstrdup copy that the caller frees.
// Both entry points rely on append_quoted, which decides word by word whether quotes are needed.
static bool
is_plain_shell_char (unsigned char c)
{
  // strchr also matches the terminating null, so callers must stop before it, as append_quoted
  // does.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
         || (c >= '0' && c <= '9') || strchr ("_@%+=:,./-", c) != nullptr;
}

static void
append_quoted (std::string &out, const char *s)
{
  // An empty word starts as not plain and comes out as '', otherwise it would vanish from the
  // command line.
  bool plain = s[0] != '\0';
  for (const char *p = s; *p != '\0' && plain; p++)
    plain = is_plain_shell_char ((unsigned char) *p);
  if (plain)
    {
      out += s;
      return;
    }
  out += '\'';
  for (const char *p = s; *p != '\0'; p++)
    if (*p == '\'')
      out += "'\\''";
    else
      out += *p;
  out += '\'';
}

char *
shell_quote (const char *string)
{
  std::string out;
  append_quoted (out, string);
  return xstrdup (out.c_str ());
}

char *
shell_quote_argv (const char * const *argv)
{
  std::string out;
  for (const char * const *a = argv; *a != nullptr; a++)
    {
      if (a != argv)
        out += ' ';
      append_quoted (out, *a);
    }
  return xstrdup (out.c_str ());
}
