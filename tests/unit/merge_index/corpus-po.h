/* A small reader of the corpus catalogs for the index tests and the index
   benchmark: msgctxt, msgid, msgid_plural and msgstr (plural forms joined
   by NULs) with C escapes, the fuzzy flag, and nothing else.  Obsolete
   entries are dropped.  It trusts its input (the shared corpus).  */
#ifndef VOX_TESTS_MERGE_INDEX_CORPUS_PO_H
#define VOX_TESTS_MERGE_INDEX_CORPUS_PO_H

#include "catalog/message.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace corpus_po
{

// Builds a message_list from PO text one line at a time. read collects the strings of the current
// entry, passing each quoted part through unquote, and its flush lambda turns them into a message
// once the next entry begins or the input ends. The target pointer names the string that
// continuation lines extend, so it has to follow the latest keyword.
inline std::string
unquote (const std::string &line, size_t from)
{
  std::string out;
  size_t i = line.find ('"', from);
  if (i == std::string::npos)
    return out;
  for (i++; i < line.size () && line[i] != '"'; i++)
    {
      char c = line[i];
      if (c != '\\' || i + 1 >= line.size ())
        {
          out += c;
          continue;
        }
      c = line[++i];
      switch (c)
        {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case 'x':
          {
            // Takes hex digits for as long as they last, as C does, and keeps the low byte: \x41
            // gives 4 * 16 + 1 = 65.
            int v = 0;
            while (i + 1 < line.size () && isxdigit ((unsigned char) line[i + 1]))
              v = v * 16 + std::stoi (std::string (1, line[++i]), nullptr, 16);
            out += (char) v;
            break;
          }
        default:
          if (c >= '0' && c <= '7')
            {
              // At most three octal digits count: \101 goes 1, 8, 65, and a fourth digit would be
              // ordinary text.
              int v = c - '0';
              for (int k = 0; k < 2 && i + 1 < line.size () && line[i + 1] >= '0' && line[i + 1] <= '7'; k++)
                v = v * 8 + (line[++i] - '0');
              out += (char) v;
            }
          else
            out += c;
        }
    }
  return out;
}

/* Reads PATH into a new list (with the exact-search index); none when the
   file cannot be opened.  */
inline message_list *
read (const char *path)
{
  std::ifstream in (path);
  if (!in)
    return nullptr;
  message_list *mlp = message_list_alloc (true);
  std::string ctxt, id, plural, str, line;
  bool has_ctxt = false, has_plural = false, has_id = false, fuzzy = false, next_fuzzy = false;
  std::string *target = nullptr;
  auto flush = [&] () {
    // Without a msgid nothing is appended, so the last call adds no message for a file that has no
    // entries.
    if (has_id)
      {
        // msgstr is copied by size, not as a C string, because NULs separate its plural forms.
        message *mp = message_alloc (has_ctxt ? xstrdup (ctxt.c_str ()) : nullptr,
                                     xstrdup (id.c_str ()),
                                     has_plural ? xstrdup (plural.c_str ()) : nullptr,
                                     static_cast<const char *> (xmemdup (str.c_str (), str.size () + 1)),
                                     str.size () + 1, nullptr);
        mp->fuzzy = fuzzy;
        message_list_append (mlp, mp);
      }
    ctxt.clear (), id.clear (), plural.clear (), str.clear ();
    has_ctxt = has_plural = has_id = false;
    target = nullptr;
  };
  bool in_msgstr = false;
  while (std::getline (in, line))
    {
      if (line.rfind ("#~", 0) == 0)
        continue;
      if (line.rfind ("#,", 0) == 0)
        {
          if (line.find ("fuzzy") != std::string::npos)
            next_fuzzy = true;
          continue;
        }
      if (line.empty () || line[0] == '#')
        continue;
      if (line[0] == '"')
        {
          if (target)
            *target += unquote (line, 0);
          continue;
        }
      // The space after msgid keeps msgid_plural from counting as the start of an entry.
      bool starts_entry = line.rfind ("msgctxt", 0) == 0 || line.rfind ("msgid ", 0) == 0;
      if (starts_entry && in_msgstr)
        {
          flush ();
          in_msgstr = false;
        }
      if (starts_entry && !has_id && !has_ctxt)
        {
          // The flag line stands before the entry's first keyword, which takes the flag over here.
          // After a msgctxt, the msgid finds has_ctxt set and leaves fuzzy as it is.
          fuzzy = next_fuzzy;
          next_fuzzy = false;
        }
      // msgid_plural has to be tested before msgid, which is a prefix of it.
      if (line.rfind ("msgctxt", 0) == 0)
        has_ctxt = true, ctxt = unquote (line, 7), target = &ctxt;
      else if (line.rfind ("msgid_plural", 0) == 0)
        has_plural = true, plural = unquote (line, 12), target = &plural;
      else if (line.rfind ("msgid", 0) == 0)
        has_id = true, id = unquote (line, 5), target = &id;
      else if (line.rfind ("msgstr", 0) == 0)
        {
          // A second msgstr line in one entry is a further plural form: "a" and "b" become a, NUL,
          // b, stored with size 4.
          if (in_msgstr)
            str += '\0';
          in_msgstr = true;
          str += unquote (line, 6);
          target = &str;
        }
    }
  flush ();
  return mlp;
}

} // namespace corpus_po

#endif
