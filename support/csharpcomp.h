/* Compiling C# sources into a .NET assembly with the C# compiler.  */
#ifndef VOX_SUPPORT_CSHARPCOMP_H
#define VOX_SUPPORT_CSHARPCOMP_H

/* Compiles the SOURCES_COUNT files SOURCES into OUTPUT_FILE: a library
   when its name ends in ".dll", else a program.  The LIBRARIES_COUNT
   assemblies LIBRARIES (names without ".dll") are referenced and searched
   in the LIBDIRS_COUNT directories LIBDIRS.  The compiler is "mcs" along
   PATH.  What it prints is shown only when it fails, or always when
   VERBOSE, which also shows the command.  Gives true on failure.  */
bool compile_csharp_class (const char * const *sources, unsigned int sources_count,
                           const char * const *libdirs, unsigned int libdirs_count,
                           const char * const *libraries, unsigned int libraries_count,
                           const char *output_file, bool optimize, bool debug,
                           bool verbose);

#endif
