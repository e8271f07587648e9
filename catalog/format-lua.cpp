/* Lua format strings: string.format, which has neither argument numbers
   nor "*", and at most two digits of width and of precision.  %q takes
   any value and writes it back as Lua source.  */
#include "catalog/format-printf.h"

namespace {

const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, C = FAT_CHAR, S = FAT_STRING, A = FAT_ANY;
const unsigned char lua_types[] = { C, I, I, I, I, I, I, D, D, D, D, D, D, D, D, A, S };

bool
lua_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return printf_table_tail (p, st, type, reason, "", "cdiouxXaAeEfFgGqs", lua_types);
}

const printf_dialect lua_dialect = { "-+ #0", nullptr, false, false, false, false, 2, lua_tail };

void *
lua_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (lua_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_lua = {
  lua_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};
