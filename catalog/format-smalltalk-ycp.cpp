/* Smalltalk format strings (bindWith:) and YCP format strings (sformat):
   "%1" to "%9" refer to the arguments by number, "%%" is a percent sign,
   and a '%' before anything else is text.  */
#include "catalog/format-common.h"

namespace {

void *
percent_digit_parse (const char *string, bool, char *fdi, char **)
{
  numbered_descr *d = new numbered_descr;
  for (const char *p = string; *p != '\0'; p++)
    if (*p == '%')
      {
        if (p[1] == '%')
          p++;
        else if (p[1] >= '1' && p[1] <= '9')
          {
            fdi_set (fdi, string, p, FMTDIR_START);
            fdi_set (fdi, string, p + 1, FMTDIR_END);
            d->directives++;
            d->args.push_back ({ (unsigned int) (p[1] - '0'), 0 });
            p++;
          }
      }
  unsigned int conflict;
  numbered_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_smalltalk = {
  percent_digit_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};

formatstring_parser formatstring_ycp = {
  percent_digit_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};
