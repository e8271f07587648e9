/* PHP format strings: sprintf with argument numbers ("%1$s"), the
   padding specifier "'c", no "*".  */
#include "catalog/format-printf.h"

namespace {

// Describes PHP's directives to the shared printf reader, which does the parsing through a dialect
// record and a tail callback.
const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, S = FAT_STRING;
// Runs parallel to the conversion string in php_tail: 'c' has index 1 and so takes an integer, 's'
// has index 15 and takes a string.
const unsigned char php_types[] = { I, I, I, I, I, I, I, D, D, D, D, D, D, D, D, S };

bool
php_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return printf_table_tail (p, st, type, reason, "l", "bcdouxXeEfFgGhHs", php_types);
}

const printf_dialect php_dialect = { "-+ 0", nullptr, true, false, false, true, 0, php_tail };

void *
php_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (php_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_php = {
  php_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};
