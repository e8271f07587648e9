/* awk format strings: printf with argument numbers ("%2$s", as in the
   common awk implementations), "*" widths and precisions, no length
   modifiers.  */
#include "catalog/format-printf.h"

namespace {

const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, C = FAT_CHAR, S = FAT_STRING;
const unsigned char awk_types[] = { I, I, I, I, I, I, C, S, D, D, D, D, D, D, D, D };

bool
awk_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return printf_table_tail (p, st, type, reason, "", "diouxXcseEfFgGaA", awk_types);
}

const printf_dialect awk_dialect = { "-+ #0", nullptr, true, true, true, false, 0, awk_tail };

void *
awk_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (awk_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_awk = {
  awk_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};
