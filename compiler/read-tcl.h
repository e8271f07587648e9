/* The Tcl message file reader: runs tclsh with the helper script
   voxdecompile.tcl of the data directory, which prints the messages of
   the .msg file as a PO catalog, and parses that output.  */
#ifndef VOX_COMPILER_READ_TCL_H
#define VOX_COMPILER_READ_TCL_H

#include "catalog/message.h"

/* Reads DIRECTORY/LOCALE.msg (the locale name folded as the writer does).
   VERBOSE shows the command line on standard error.  The header entry
   comes first in the result.  Every failure ends the program.  */
msgdomain_list *msgdomain_read_tcl (const char *locale_name, const char *directory,
                                    bool verbose);

/* Moves the first header entry of every domain of MDLP to the front of
   its list, keeping the order of the other entries.  */
void tcl_move_header_first (msgdomain_list *mdlp);

#endif
