/* The readers of voxdecompile that cannot parse their input themselves
   run a helper that prints it as a PO catalog, and parse that output.  */
#ifndef VOX_COMPILER_READ_HELPER_OUTPUT_H
#define VOX_COMPILER_READ_HELPER_OUTPUT_H

#include "catalog/message.h"

/* Executer callbacks for execute_java_class and execute_csharp_program:
   start the helper with standard input from the null device (or, for the
   second, inherited), parse its standard output as a PO catalog into
   *(msgdomain_list **) PRIVATE_DATA and wait for it.  Every failure,
   including a non-zero exit status of the helper, ends the program.  */
bool execute_and_read_po_output (const char *progname, const char *prog_path,
                                 const char * const *prog_argv, void *private_data);
bool execute_and_read_po_output_inherit_stdin (const char *progname, const char *prog_path,
                                               const char * const *prog_argv,
                                               void *private_data);

/* Reads the Java resource bundle RESOURCE_NAME (default "Messages") of
   LOCALE_NAME (or of no locale) through brenx.voxlate.DumpResource.  */
msgdomain_list *msgdomain_read_java (const char *resource_name, const char *locale_name);

/* Reads the satellite assembly of RESOURCE_NAME (default "Messages") for
   the culture of LOCALE_NAME under BASE_DIRECTORY through
   voxdecompile.net.exe.  */
msgdomain_list *msgdomain_read_csharp (const char *resource_name, const char *locale_name,
                                       const char *base_directory);

/* Appends the messages of the .resources file FILE_NAME ("-": standard
   input) to MLP, through voxdecompile.net.exe.  */
message_list *read_resources_file (message_list *mlp, const char *file_name);

#endif
