/* Running a .NET program on the Mono runtime through a caller-supplied
   executer, as execute_java_class does for Java classes.  */
#ifndef VOX_SUPPORT_CSHARPEXEC_H
#define VOX_SUPPORT_CSHARPEXEC_H

#include "support/javaexec.h"

/* Runs the assembly ASSEMBLY_PATH with the null-terminated ARGS; the
   LIBDIRS_COUNT directories LIBDIRS are searched for the libraries it
   uses (before the user's $MONO_PATH, restored afterwards).  The runtime
   is "mono" along PATH.  VERBOSE shows the command on standard error;
   unless QUIET, a missing runtime is reported.  Gives true on failure: no
   runtime, or the executer's failure.  */
bool execute_csharp_program (const char *assembly_path,
                             const char * const *libdirs, unsigned int libdirs_count,
                             const char * const *args, bool verbose, bool quiet,
                             execute_fn *executer, void *private_data);

#endif
