/* KDE format strings: the "%1" to "%99" placeholders of the KDE message
   functions, which substitute each argument by its number.  Numbers may
   have gaps; a translation may leave arguments out only where the
   comparison allows it (a plural form used for a single count).  */
#include "catalog/format-common.h"

namespace {

void *
kde_parse (const char *string, bool, char *fdi, char **)
{
  numbered_descr *d = new numbered_descr;
  for (const char *p = string; *p != '\0'; p++)
    if (*p == '%' && p[1] >= '1' && p[1] <= '9')
      {
        const char *q = p + 1;
        unsigned int n = *q - '0';
        if (q[1] >= '0' && q[1] <= '9')
          n = n * 10 + (*++q - '0');
        fdi_set (fdi, string, p, FMTDIR_START);
        fdi_set (fdi, string, q, FMTDIR_END);
        d->directives++;
        d->args.push_back ({ n, 0 });
        p = q;
      }
  unsigned int conflict;
  numbered_args_merge (d->args, nullptr, &conflict);
  return d;
}

}

formatstring_parser formatstring_kde = {
  kde_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  nullptr, numbered_descr_check
};
