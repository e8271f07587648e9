/* Making an English catalog from a template or an older English catalog.  */
#include "catalog/catalog-english.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

/* Untranslated: every form of the translation is empty.  */
bool
is_untranslated (const message *mp)
{
  // A length of 0 skips the loop and counts as untranslated, as do two empty plural forms stored
  // as two NULs.
  for (size_t i = 0; i < mp->msgstr_len; i++)
    if (mp->msgstr[i] != '\0')
      return false;
  return true;
}

} // namespace

msgdomain_list *
msgdomain_list_english (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          message *mp = mlp->item[j];
          // The header has an empty msgid, so it is skipped even when its own text is empty.
          if (is_header (mp) || !is_untranslated (mp))
            continue;
          size_t len1 = strlen (mp->msgid) + 1;
          char *text;
          size_t len;
          if (mp->msgid_plural != nullptr)
            {
              // Both lengths include their NUL, which keeps the forms apart: "file" and "files"
              // give 5 + 6 = 11 bytes, with the second form starting at offset 5.
              size_t len2 = strlen (mp->msgid_plural) + 1;
              len = xsum (len1, len2);
              text = static_cast<char *> (xmalloc (len));
              memcpy (text, mp->msgid, len1);
              memcpy (text + len1, mp->msgid_plural, len2);
            }
          else
            {
              len = len1;
              text = static_cast<char *> (xmemdup (mp->msgid, len1));
            }
          message_free_string (mp, mp->msgstr);
          mp->msgstr = text;
          // The length must change together with the text, as readers of msgstr go by it and not
          // by the first NUL.
          mp->msgstr_len = len;
        }
    }
  return mdlp;
}
