/* ASCII tests over the texts of a catalog.  A catalog whose texts are all
   ASCII can keep the placeholder charset of a template.  */
#include "catalog/catalog-ascii.h"

#include <cstring>

// Walks a catalog from domains to messages to strings and answers false at the first byte of 0x80
// or above. The levels call one another downwards, and the byte loop at the bottom makes the
// decision. Nothing is changed, and a missing string or an empty list counts as ASCII.
bool
is_ascii_bytes (const char *s, size_t n)
{
  for (size_t i = 0; i < n; i++)
    if (static_cast<unsigned char> (s[i]) >= 0x80)
      return false;
  return true;
}

bool
is_ascii_string (const char *s)
{
  return s == nullptr || is_ascii_bytes (s, strlen (s));
}

bool
is_ascii_string_list (const string_list *slp)
{
  if (slp != nullptr)
    for (size_t i = 0; i < slp->nitems; i++)
      if (!is_ascii_string (slp->item[i]))
        return false;
  return true;
}

bool
is_ascii_message (const message *mp)
{
  // The translation goes by its stored length, since strlen would stop at the NUL after the first
  // plural form and miss the later ones.
  return is_ascii_string (mp->msgctxt) && is_ascii_string (mp->msgid)
         && is_ascii_string (mp->msgid_plural)
         && is_ascii_bytes (mp->msgstr, mp->msgstr_len)
         && is_ascii_string_list (mp->translator_comments)
         && is_ascii_string_list (mp->comment_dot)
         && is_ascii_string (mp->previous_msgctxt)
         && is_ascii_string (mp->previous_msgid)
         && is_ascii_string (mp->previous_msgid_plural);
}

bool
is_ascii_message_list (const message_list *mlp)
{
  for (size_t j = 0; j < mlp->nitems; j++)
    if (!is_ascii_message (mlp->item[j]))
      return false;
  return true;
}

bool
is_ascii_msgdomain_list (const msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    if (!is_ascii_message_list (mdlp->item[k]->messages))
      return false;
  return true;
}
