/* Perl format strings: sprintf with argument numbers ("%2$s"), "*" and
   "*N$" widths and precisions, and the vector flag v (whose argument is a
   version string); and Perl brace format strings, the "{name}"
   placeholders of the Perl message libraries' expanding lookup
   functions, where braces around anything but an identifier are text.  */
#include "catalog/format-printf.h"

namespace {

const unsigned char I = FAT_INTEGER, D = FAT_DOUBLE, C = FAT_CHAR, S = FAT_STRING,
                    P = FAT_POINTER, N = FAT_COUNT_POINTER;
const unsigned char perl_types[] = { C, S, I, I, I, I, I, I, I, I, D, D, D, D, D, D, D, D, P, N, I, I, I };

bool
perl_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return printf_table_tail (p, st, type, reason, "hlqLV", "csdiuoxXbBeEfFgGaApnDUO", perl_types);
}

const printf_dialect perl_dialect = { "-+ #0v", nullptr, true, true, true, false, 0, perl_tail };

void *
perl_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (perl_dialect, string, translated, fdi, invalid_reason, nullptr);
}

bool
is_name_start (char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool
is_name_char (char c)
{
  return is_name_start (c) || (c >= '0' && c <= '9');
}

void *
perl_brace_parse (const char *string, bool, char *fdi, char **)
{
  named_descr *d = new named_descr;
  for (const char *p = string; *p != '\0'; p++)
    if (*p == '{' && is_name_start (p[1]))
      {
        const char *q = p + 1;
        while (is_name_char (*q))
          q++;
        if (*q == '}')
          {
            fdi_set (fdi, string, p, FMTDIR_START);
            fdi_set (fdi, string, q, FMTDIR_END);
            d->directives++;
            d->args.push_back ({ std::string (p + 1, q), 0 });
            p = q;
          }
      }
  std::string conflict;
  named_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_perl = {
  perl_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};

formatstring_parser formatstring_perl_brace = {
  perl_brace_parse, named_descr_free, named_descr_get_number_of_directives,
  nullptr, named_descr_check
};
