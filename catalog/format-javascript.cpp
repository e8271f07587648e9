/* JavaScript format strings: the printf variant of the usual JavaScript
   formatting libraries, with argument numbers ("%1$s"), no "*", and %j
   for any value written as JSON.  */
#include "catalog/format-printf.h"

namespace {

const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, C = FAT_CHAR, S = FAT_STRING, A = FAT_ANY;
const unsigned char javascript_types[] = { I, C, I, I, I, I, I, I, D, D, D, D, D, D, S, A };

bool
javascript_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return printf_table_tail (p, st, type, reason, "", "bcdiouxXeEfFgGsj", javascript_types);
}

const printf_dialect javascript_dialect = { "-+ 0", nullptr, true, false, false, false, 0, javascript_tail };

void *
javascript_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (javascript_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_javascript = {
  javascript_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};
