/* Fuzz target of the format-string parsers.  The first byte picks the
   language; the rest, split at its first NUL, is a msgid and a
   translation.  Both are parsed (with directive positions), compared both
   ways, and the C strings' system-dependent parts are computed.  */
#include "catalog/format.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

static void
ignore (void *, const char *, ...)
{
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size == 0)
    return 0;
  formatstring_parser *parser = formatstring_parsers[data[0] % NFORMATS];
  std::string rest (reinterpret_cast<const char *> (data + 1), size - 1);
  size_t nul = rest.find ('\0');
  std::string msgid = rest.substr (0, nul);
  std::string msgstr = nul == std::string::npos ? msgid : rest.substr (nul + 1);
  msgstr = msgstr.substr (0, msgstr.find ('\0'));

  void *descr[2] = {};
  const std::string *strings[2] = { &msgid, &msgstr };
  for (int i = 0; i < 2; i++)
    {
      /* Exact-size copies, so that a read past the end is caught.  */
      char *copy = static_cast<char *> (malloc (strings[i]->size () + 1));
      memcpy (copy, strings[i]->c_str (), strings[i]->size () + 1);
      char *fdi = static_cast<char *> (calloc (strings[i]->size () + 1, 1));
      char *reason = nullptr;
      descr[i] = parser->parse (copy, i == 1, fdi, &reason);
      if (descr[i] == nullptr)
        {
          if (reason == nullptr)
            abort ();
          free (reason);
        }
      else
        {
          parser->get_number_of_directives (descr[i]);
          if (parser->is_unlikely_intentional != nullptr)
            parser->is_unlikely_intentional (descr[i]);
          if (parser->check (descr[i], descr[i], true, ignore, nullptr, "msgid", "msgstr"))
            abort ();   /* a string always matches itself */
        }
      interval *intervals;
      size_t n;
      get_sysdep_c_format_directives (copy, i == 1, &intervals, &n);
      for (size_t k = 0; k < n; k++)
        if (intervals[k].startpos >= intervals[k].endpos
            || intervals[k].endpos > strings[i]->size ())
          abort ();
      free (intervals);
      free (fdi);
      free (copy);
    }
  if (descr[0] != nullptr && descr[1] != nullptr)
    for (int equality = 0; equality < 2; equality++)
      {
        parser->check (descr[0], descr[1], equality, ignore, nullptr, "msgid", "msgstr");
        parser->check (descr[1], descr[0], equality, nullptr, nullptr, "msgid", "msgstr");
      }
  for (void *d : descr)
    if (d != nullptr)
      parser->free (d);
  unsigned int count = get_python_format_unnamed_arg_count (msgid.c_str ());
  (void) count;
  return 0;
}
