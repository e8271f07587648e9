/* Running a Java class in a virtual machine, with a class path of our own,
   through a caller-supplied executer so that the caller decides how the
   process is started and what its status means.  */
#ifndef VOX_SUPPORT_JAVAEXEC_H
#define VOX_SUPPORT_JAVAEXEC_H

/* Runs the command PROG_PATH with the null-terminated PROG_ARGV
   (PROGNAME names it in messages); true means failure.  */
typedef bool execute_fn (const char *progname, const char *prog_path,
                         const char * const *prog_argv, void *private_data);

/* Runs CLASS_NAME with the null-terminated ARGS.  The class path is the
   CLASSPATHS_COUNT entries of CLASSPATHS, followed by the user's
   $CLASSPATH unless USE_MINIMAL_CLASSPATH; it is passed in CLASSPATH and
   the variable is restored afterwards.  When EXE_DIR is given and holds an
   executable named CLASS_NAME (a natively compiled class), that program
   runs instead of a virtual machine.  The virtual machine is the program
   $JAVA when set and not empty, else "java" along PATH.  VERBOSE shows the
   command on standard error; unless QUIET, a missing virtual machine is
   reported.  Gives true on failure: no virtual machine, or the
   executer's failure.  */
bool execute_java_class (const char *class_name,
                         const char * const *classpaths,
                         unsigned int classpaths_count,
                         bool use_minimal_classpath, const char *exe_dir,
                         const char * const *args, bool verbose, bool quiet,
                         execute_fn *executer, void *private_data);

#endif
