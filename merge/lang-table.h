/* Language tables shared by the merge and catalog-creation programs:
   language codes with their English names, named locale variants, and the
   locales that are named after their language alone.  */
#ifndef VOX_MERGE_LANG_TABLE_H
#define VOX_MERGE_LANG_TABLE_H

#include <cstddef>

struct language_table_entry
{
  const char *code;
  const char *english;          /* UTF-8 */
};

/* Language codes and English names, in table order (not fully sorted).  */
extern const language_table_entry language_table[];
extern const size_t language_table_size;

/* Locale variants (language_TERRITORY) with a name of their own.  */
extern const language_table_entry language_variant_table[];
extern const size_t language_variant_table_size;

/* Locales (language_TERRITORY) whose territory is the language's
   principal one.  */
extern const char *const principal_territory_locales[];
extern const size_t principal_territory_locales_size;

/* The English name of the language_table row with CODE, or none.  */
const char *language_english_name (const char *code);
/* The English name of the language_variant_table row with CODE, or none.  */
const char *language_variant_english_name (const char *code);
/* The code whose English name is the LEN bytes at NAME: the variants are
   searched first, then the languages; the first match wins; none when no
   name matches.  */
const char *language_code_of_english_name (const char *name, size_t len);
/* Whether LOCALE is exactly one of principal_territory_locales.  */
bool is_principal_territory_locale (const char *locale);

#endif
