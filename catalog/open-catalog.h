/* Opening of input catalogs: "-" is standard input, relative names are
   searched along the directory list.  */
#ifndef VOX_CATALOG_OPEN_CATALOG_H
#define VOX_CATALOG_OPEN_CATALOG_H

#include <cstdio>

/* Opens INPUT_NAME and stores the name it was opened under (a new string;
   "<stdin>" for standard input, shown as given otherwise) in
   *REAL_FILE_NAME_P.  A failure ends the program with "error while
   opening \"%s\" for reading" and the system's reason when EXIT_ON_ERROR,
   else gives none with errno set.  */
FILE *open_catalog_file (const char *input_name, char **real_file_name_p,
                         bool exit_on_error);

#endif
