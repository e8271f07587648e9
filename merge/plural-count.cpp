/* The plural-form count of a header, read through the plural-expression
   parser, which also validates the formula: a field whose formula does not
   parse counts as absent.  */
#include "merge/plural-count.h"

#include "intl/plural-exp.h"

unsigned long
get_plural_count (const char *header_msgstr)
{
  const expression *plural;
  unsigned long nplurals;
  extract_plural_expression (header_msgstr, &plural, &nplurals);
  free_plural_expression (plural);
  return nplurals;
}
