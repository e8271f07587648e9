/* Displayed author names.  The combined "TRANSLATION (NAME)" texts are
   made once per call and live until the program ends.  */
#include "support/propername.h"
#include "support/c-strcase.h"
#include "support/localcharset.h"
#include "support/mbiter.h"
#include "support/mbstr.h"
#include "support/nls.h"
#include "support/striconv.h"
#include "support/trim.h"
#include "support/xalloc.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *
catalog_lookup (const char *msgid)
{
  return voxlate (msgid);
}

/* "TRANSLATION (NAME)" in a new block that is never freed.  */
char *
combine (const char *translation, const char *name)
{
  // The 4 extra bytes are the space, the two parentheses and the NUL: a translation of 5 bytes and
  // a name of 3 take 12.
  size_t size = strlen (translation) + strlen (name) + 4;
  char *result = static_cast<char *> (xmalloc (size));
  snprintf (result, size, "%s (%s)", translation, name);
  return result;
}

}

// Both proper_name functions look up through this pointer. A replacement should return msgid
// itself when it has no translation, since proper_name compares the pointers.
const char *(*proper_name_lookup) (const char *msgid) = catalog_lookup;

// Looks for SUB, without its surrounding blanks, as a whole word in STRING. Each occurrence is
// checked for a letter or digit on either side, and a rejected one moves the search on by one
// character. In "concat cat", "cat" is rejected at offset 3 because of the "n" before it and
// accepted at offset 7.
bool
mbsstr_trimmed_wordbounded (const char *string, const char *sub)
{
  char *tsub = trim2 (sub, TRIM_BOTH);
  size_t tsub_len = strlen (tsub);
  bool found = false;

  while (*string != '\0')
    {
      const char *tsub_in_string = mbsstr (string, tsub);
      if (tsub_in_string == nullptr)
        break;
      if (MB_CUR_MAX > 1)
        {
          bool boundary_before = true;
          mbui_iterator string_iter;
          if (tsub_in_string > string)
            {
              mbchar last;
              last.valid = false;
              last.bytes = 0;
              // Multibyte text cannot in general be decoded backwards, so the walk starts at
              // string and leaves in last the character just before the match.
              for (mbui_init (string_iter, string);
                   mbui_cur_ptr (string_iter) < tsub_in_string;
                   mbui_advance (string_iter))
                {
                  mbui_avail (string_iter);
                  mb_copy (&last, &mbui_cur (string_iter));
                }
              if (mb_isalnum (last))
                boundary_before = false;
            }

          mbui_iterator tsub_iter;
          mbui_init (string_iter, tsub_in_string);
          // Advances string_iter by as many characters as tsub has, which puts it on the character
          // after the match.
          for (mbui_init (tsub_iter, tsub); mbui_avail (tsub_iter); mbui_advance (tsub_iter))
            mbui_advance (string_iter);
          bool boundary_after = true;
          if (mbui_avail (string_iter) && mb_isalnum (mbui_cur (string_iter)))
            boundary_after = false;

          if (boundary_before && boundary_after)
            {
              found = true;
              break;
            }
          mbui_init (string_iter, tsub_in_string);
          if (!mbui_avail (string_iter))
            break;
          // Skips a whole character, since a search starting in the middle of one could match
          // stray bytes.
          string = tsub_in_string + mb_len (mbui_cur (string_iter));
        }
      else
        {
          bool boundary_before =
            tsub_in_string == string
            || !isalnum (static_cast<unsigned char> (tsub_in_string[-1]));
          // Still inside the string: right after a match there is at least the NUL. The unsigned
          // type matters because isalnum is undefined for negative values other than EOF.
          unsigned char after = tsub_in_string[tsub_len];
          bool boundary_after = after == '\0' || !isalnum (after);
          if (boundary_before && boundary_after)
            {
              found = true;
              break;
            }
          if (*tsub_in_string == '\0')
            break;
          string = tsub_in_string + 1;
        }
    }
  free (tsub);
  return found;
}

const char *
proper_name (const char *name)
{
  const char *translation = proper_name_lookup (name);
  // Compares pointers, not text. A translation that merely reads the same passes on to the search
  // below, which finds the name in it.
  if (translation == name)
    return name;
  if (mbsstr_trimmed_wordbounded (translation, name))
    return translation;
  return combine (translation, name);
}

const char *
proper_name_utf8 (const char *name_ascii, const char *name_utf8)
{
  const char *translation = proper_name_lookup (name_ascii);
  const char *locale_code = locale_charset ();

  char *alloc_name_converted = nullptr;
  char *alloc_name_converted_translit = nullptr;
  const char *name_converted;
  const char *name_converted_translit;
  // In a UTF-8 locale nothing is converted and the two alloc pointers stay null, so the later
  // calls of free do nothing.
  if (c_strcasecmp (locale_code, "UTF-8") != 0)
    {
      name_converted = alloc_name_converted =
        xstr_iconv (name_utf8, "UTF-8", locale_code);
      // The //TRANSLIT suffix asks iconv to approximate characters the locale's encoding lacks, so
      // this conversion can succeed where the exact one gives null.
      char *locale_code_translit = xasprintf ("%s//TRANSLIT", locale_code);
      name_converted_translit = alloc_name_converted_translit =
        xstr_iconv (name_utf8, "UTF-8", locale_code_translit);
      free (locale_code_translit);
    }
  else
    {
      name_converted = name_utf8;
      name_converted_translit = name_utf8;
    }

  // Prefers the exact spelling, then the approximated one, then plain ASCII.
  const char *name =
    name_converted != nullptr ? name_converted
    : name_converted_translit != nullptr ? name_converted_translit
    : name_ascii;

  // Without a translation the name itself is the result. It may be one of the two converted
  // blocks, so only the block not returned is freed.
  if (strcmp (translation, name_ascii) == 0)
    {
      if (alloc_name_converted != nullptr && alloc_name_converted != name)
        free (alloc_name_converted);
      if (alloc_name_converted_translit != nullptr
          && alloc_name_converted_translit != name)
        free (alloc_name_converted_translit);
      return name;
    }

  const char *result;
  // A translation that already contains the name in one of its three spellings is shown alone;
  // otherwise the name is added in parentheses.
  if (mbsstr_trimmed_wordbounded (translation, name_ascii)
      || (name_converted != nullptr
          && mbsstr_trimmed_wordbounded (translation, name_converted))
      || (name_converted_translit != nullptr
          && mbsstr_trimmed_wordbounded (translation, name_converted_translit)))
    result = translation;
  else
    result = combine (translation, name);
  // Both blocks can go: result is either the translation or a new block from combine, which copied
  // the name.
  free (alloc_name_converted);
  free (alloc_name_converted_translit);
  return result;
}
