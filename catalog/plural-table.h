/* The plural rules of languages: for a language code, the value of the
   Plural-Forms header field that its catalogs usually declare.  */
#ifndef VOX_CATALOG_PLURAL_TABLE_H
#define VOX_CATALOG_PLURAL_TABLE_H

#include <cstddef>

struct plural_table_entry
{
  const char *lang;             /* language code, or language_TERRITORY */
  const char *language;         /* English name */
  const char *value;            /* "nplurals=N; plural=EXPRESSION;" */
};

/* The rows, searched by exact code in table order.  */
extern const plural_table_entry plural_table[];
extern const size_t plural_table_size;

#endif
