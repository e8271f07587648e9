/* The places of the helper programs and the .NET naming rules, in one
   place so that the writers and the readers agree on them.  */
#include "compiler/helper-programs.h"
#include "support/c-ctype.h"
#include "support/unistr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vox_config.h>

// Locates the helper programs and turns locale and resource names into .NET names. Each location
// comes from an environment variable through env_or, with a built-in default. A class name for a
// locale takes two steps: csharp_culture_name maps the locale to a culture, then csharp_class_name
// joins that culture to the resource name as escaped by construct_class_name.
int verbose;

namespace {

const char *
env_or (const char *name, const char *fallback)
{
  // An empty variable counts as unset. The result belongs to the environment or is the fallback
  // itself, so callers must not free it.
  const char *value = getenv (name);
  return value != nullptr && value[0] != '\0' ? value : fallback;
}

}

const char *
voxlate_jar_path ()
{
  return env_or ("VOXLATEJAR", VOXLATEDATADIR "/voxlate.jar");
}

const char *
csharp_library_directory ()
{
  return env_or ("VOXLATECSHARPLIBDIR", LIBDIR);
}

std::string
csharp_helper_path (const char *program)
{
  std::string path = env_or ("VOXLATECSHARPEXEDIR", LIBDIR "/voxlate");
  return path + "/" + program + ".exe";
}

bool
is_class_name_locale (const char *locale_name, bool culture_chars)
{
  if (locale_name[0] == '\0')
    return false;
  for (const char *p = locale_name; *p != '\0'; p++)
    if (!(c_isalnum (*p) || *p == '_' || (culture_chars && (*p == '-' || *p == '@'))))
      return false;
  return true;
}

std::string
csharp_culture_name (const char *locale_name)
{
  std::string name = locale_name;
  for (char &c : name)
    if (c == '_')
      c = '-';
  // Done before the modifier is handled, so that sr_CS@cyrillic becomes sr-SP@cyrillic here and
  // sr-SP-Cyrl below.
  if (name.compare (0, 5, "sr-CS") == 0)
    name.replace (0, 5, "sr-SP");
  size_t at = name.find ('@');
  if (at != std::string::npos)
    {
      if (name.compare (at, std::string::npos, "@latin") == 0)
        name.replace (at, std::string::npos, "-Latn");
      else if (name.compare (at, std::string::npos, "@cyrillic") == 0)
        name.replace (at, std::string::npos, "-Cyrl");
    }
  // Matches the bare names only: a script taken from a modifier has already been appended and is
  // kept.
  if (name == "sr-SP")
    name = "sr-SP-Latn";
  else if (name == "uz-UZ")
    name = "uz-UZ-Latn";
  return name;
}

std::string
construct_class_name (const char *resource_name)
{
  bool plain = resource_name[0] != '\0';
  for (const char *p = resource_name; *p != '\0'; p++)
    if (!(c_isalpha (*p) || *p == '_' || (p > resource_name && c_isdigit (*p))))
      plain = false;
  if (plain)
    return resource_name;

  std::string result = "__UESCAPED__";
  const uint8_t *s = reinterpret_cast<const uint8_t *> (resource_name);
  size_t n = strlen (resource_name);
  while (n > 0)
    {
      ucs4_t uc;
      int len = u8_mbtouc (&uc, s, n);
      char buf[16];
      // '_' is escaped too, because it opens every escape: a_b.c gives
      // __UESCAPED__a_u005fb_u002ec. A leading digit can stay, since the prefix comes before it.
      if (uc < 0x80 && (c_isalpha (uc) || c_isdigit (uc)))
        result += static_cast<char> (uc);
      else
        {
          if (uc >= 0x10000)
            snprintf (buf, sizeof buf, "_U%08x", static_cast<unsigned int> (uc));
          else
            snprintf (buf, sizeof buf, "_u%04x", static_cast<unsigned int> (uc));
          result += buf;
        }
      s += len;
      n -= len;
    }
  return result;
}

std::string
csharp_class_name (const char *resource_name, const std::string &culture_name)
{
  // Messages with the culture sr-SP-Latn gives Messages_sr_SP_Latn.
  std::string culture = culture_name;
  for (char &c : culture)
    if (c == '-')
      c = '_';
  return construct_class_name (resource_name) + "_" + culture;
}
