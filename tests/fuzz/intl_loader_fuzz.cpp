/* libFuzzer target for the runtime's catalog loader: any bytes must be
   refused or give a catalog whose lookups, translations and plural
   formula stay inside what was loaded.  */
#include "intl/mo-file.h"
#include "intl/plural-exp.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  mo_catalog *cat = mo_catalog_from_bytes (data, size);
  if (cat == nullptr)
    return 0;
  uint32_t count = mo_catalog_count (cat);
  /* Summed into a volatile so that the reads are not optimised away.  */
  volatile size_t total = 0;
  for (uint32_t i = 0; i < count; i++)
    {
      size_t length;
      const char *t = mo_catalog_translation (cat, i, &length);
      /* Every byte of the translation and its final NUL must be readable.  */
      total = total + length + (t[length] == '\0');
    }
  static const char *const keys[] = { "", "hello", "menu\004file", "one", "a", "size %lu of %d" };
  for (const char *key : keys)
    {
      long index = mo_catalog_find (cat, key);
      if (index >= 0)
        {
          size_t length;
          mo_catalog_translation (cat, uint32_t (index), &length);
        }
    }
  /* Keys taken from the fuzzed bytes themselves reach the hash probing and
     the bisection with strings of every length.  */
  std::string key (reinterpret_cast<const char *> (data), size < 64 ? size : 64);
  mo_catalog_find (cat, key.c_str ());
  if (cat->plural != nullptr)
    for (unsigned long n : { 0ul, 1ul, 2ul, 5ul, 11ul, 100ul, ~0ul })
      {
        unsigned long result;
        plural_eval_checked (cat->plural, n, &result);
      }
  mo_catalog_free (cat);
  return 0;
}
