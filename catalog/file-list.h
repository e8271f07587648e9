/* Lists of file names read from a file (the -f options of the tools).  */
#ifndef VOX_CATALOG_FILE_LIST_H
#define VOX_CATALOG_FILE_LIST_H

#include "catalog/str-list.h"

/* The names in FILE_NAME ("-": standard input), one a line: trailing
   white space is removed, empty lines and lines starting with '#' are
   skipped.  Failing to open or read the file ends the program.  */
string_list *read_names_from_file (const char *file_name);

#endif
