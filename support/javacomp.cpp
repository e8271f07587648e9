/* compile_java_class: the compiler runs directly, never through a shell;
   its notes (a successful compilation of raw collections still prints
   some) are collected and shown only when they matter.  */
#include "support/javacomp.h"
#include "support/error.h"
#include "support/execute-capture.h"
#include "support/nls.h"
#include "support/sh-quote.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

bool
compile_java_class (const char * const *java_sources, unsigned int java_sources_count,
                    const char * const *classpaths, unsigned int classpaths_count,
                    const char *release, const char *directory,
                    bool, bool debug, bool use_minimal_classpath, bool verbose)
{
  const char *javac = getenv ("JAVAC");
  if (javac == nullptr || javac[0] == '\0')
    javac = "javac";

  std::string classpath;
  for (unsigned int i = 0; i < classpaths_count; i++)
    {
      if (!classpath.empty ())
        classpath += ':';
      classpath += classpaths[i];
    }
  const char *user_classpath = getenv ("CLASSPATH");
  if (!use_minimal_classpath && user_classpath != nullptr && user_classpath[0] != '\0')
    {
      if (!classpath.empty ())
        classpath += ':';
      classpath += user_classpath;
    }

  std::vector<const char *> argv;
  argv.push_back (javac);
  /* An explicit class path, even an empty one, keeps the user's
     $CLASSPATH out when it is not wanted.  */
  argv.push_back ("-classpath");
  argv.push_back (classpath.c_str ());
  argv.push_back ("--release");
  argv.push_back (release);
  argv.push_back (debug ? "-g" : "-g:none");
  argv.push_back ("-encoding");
  argv.push_back ("UTF-8");
  if (directory != nullptr)
    {
      argv.push_back ("-d");
      argv.push_back (directory);
    }
  for (unsigned int i = 0; i < java_sources_count; i++)
    argv.push_back (java_sources[i]);
  argv.push_back (nullptr);

  if (verbose)
    {
      char *command = shell_quote_argv (argv.data ());
      fprintf (stderr, "%s\n", command);
      free (command);
    }

  std::string output;
  int status = execute_capturing_output (javac, javac, argv.data (), &output);
  if (status != 0 || verbose)
    {
      fflush (stdout);
      fwrite (output.data (), 1, output.size (), stderr);
    }
  return status != 0;
}
