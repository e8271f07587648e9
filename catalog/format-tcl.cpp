/* Tcl format strings: the "format" command's printf variant, with the
   XPG3 argument numbers ("%2$s"); "*" takes the next argument, so it
   cannot be combined with numbers.  */
#include "catalog/format-printf.h"

namespace {

const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, S = FAT_STRING;
const unsigned char tcl_types[] = { I, I, I, I, I, I, I, I, I, S, D, D, D, D, D, D, D };

bool
tcl_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  /* %c takes a code point as an integer; %p is an integer in hex.  */
  return printf_table_tail (p, st, type, reason, "hlL", "diuoxXbcpseEfgGaA", tcl_types);
}

const printf_dialect tcl_dialect = { "-+ #0", nullptr, true, true, false, false, 0, tcl_tail };

void *
tcl_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (tcl_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_tcl = {
  tcl_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};
