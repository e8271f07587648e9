/* Building small catalogs in memory for the tests.  */
#ifndef VOX_TESTS_CATALOG_EXTRA_TEST_UTIL_H
#define VOX_TESTS_CATALOG_EXTRA_TEST_UTIL_H

#include "catalog/message.h"
#include "support/xalloc.h"

#include <string>
#include <vector>

/* A message; TRANSLATION may hold NULs between plural forms.  */
inline message *
make_message (const char *ctxt, const char *id, const std::string &translation,
              const char *plural = nullptr)
{
  filepos pos = { "test.po", 1 };
  return message_alloc (ctxt ? xstrdup (ctxt) : nullptr, xstrdup (id),
                        plural ? xstrdup (plural) : nullptr,
                        static_cast<char *> (xmemdup (translation.c_str (), translation.size () + 1)),
                        translation.size () + 1, &pos);
}

inline std::string
translation_of (const message *mp)
{
  return std::string (mp->msgstr, mp->msgstr_len - 1);
}

/* "ctxt|id" or "id" for each message of the list, in order.  */
inline std::vector<std::string>
keys_of (const message_list *mlp)
{
  std::vector<std::string> r;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      r.push_back (mp->msgctxt ? std::string (mp->msgctxt) + "|" + mp->msgid : std::string (mp->msgid));
    }
  return r;
}

#endif
