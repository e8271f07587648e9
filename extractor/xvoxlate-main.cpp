/* xvoxlate: extracts translatable strings from sources into a PO
   template.  */
#include "extractor/xvoxlate.h"

int
main (int argc, char **argv)
{
  return xvoxlate_main (argc, argv);
}
