/* Compiling Java sources into class files with the JDK's compiler.  */
#ifndef VOX_SUPPORT_JAVACOMP_H
#define VOX_SUPPORT_JAVACOMP_H

/* Compiles the JAVA_SOURCES_COUNT files JAVA_SOURCES into class files
   under DIRECTORY, for the Java platform release RELEASE ("8").  The class
   path is the CLASSPATHS_COUNT entries of CLASSPATHS, followed by the
   user's $CLASSPATH unless USE_MINIMAL_CLASSPATH.  The compiler is the
   program $JAVAC when set and not empty, else "javac" along PATH.  DEBUG
   adds debugging information; OPTIMIZE is accepted for callers that ask
   for it, today's compilers optimizing on their own.  What the compiler
   prints is shown only when it fails, or always when VERBOSE, which also
   shows the command.  Gives true on failure: no compiler, or a compiler
   that failed.  */
bool compile_java_class (const char * const *java_sources, unsigned int java_sources_count,
                         const char * const *classpaths, unsigned int classpaths_count,
                         const char *release, const char *directory,
                         bool optimize, bool debug, bool use_minimal_classpath,
                         bool verbose);

#endif
