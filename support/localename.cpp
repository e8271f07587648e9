/* Locale names of categories.  The environment is asked first, so that a
   locale that is chosen but not installed is still named; setlocale
   covers a program that chose its locale explicitly.  */
#include "support/localename.h"

#include <clocale>
#include <cstdlib>

const char *
gl_locale_name_environ (int, const char *categoryname)
{
  const char *names[] = { "LC_ALL", categoryname, "LANG" };
  for (const char *name : names)
    {
      if (name == nullptr)
        continue;
      const char *value = getenv (name);
      if (value != nullptr && value[0] != '\0')
        return value;
    }
  return nullptr;
}

const char *
gl_locale_name (int category, const char *categoryname)
{
  const char *name = gl_locale_name_environ (category, categoryname);
  if (name != nullptr)
    return name;
  if (category != LC_ALL)
    {
      name = setlocale (category, nullptr);
      if (name != nullptr && name[0] != '\0')
        return name;
    }
  return "C";
}
