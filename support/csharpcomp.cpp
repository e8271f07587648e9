/* compile_csharp_class: runs the C# compiler directly, never through a
   shell, collecting what it prints.  */
#include "support/csharpcomp.h"
#include "support/execute-capture.h"
#include "support/sh-quote.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Builds an mcs command line from the sources, directories and libraries, runs it through
// execute_capturing_output and returns true for any non-zero status. The words are collected first
// and turned into a pointer array afterwards; the captured text goes to standard error.
bool
compile_csharp_class (const char * const *sources, unsigned int sources_count,
                      const char * const *libdirs, unsigned int libdirs_count,
                      const char * const *libraries, unsigned int libraries_count,
                      const char *output_file, bool optimize, bool debug,
                      bool verbose)
{
  size_t len = strlen (output_file);
  // The length test keeps the pointer from landing before the start of a short name.
  bool library = len >= 4 && strcmp (output_file + len - 4, ".dll") == 0;

  std::vector<std::string> words;
  words.push_back ("mcs");
  words.push_back ("-nologo");
  words.push_back (library ? "-target:library" : "-target:exe");
  words.push_back (std::string ("-out:") + output_file);
  if (optimize)
    words.push_back ("-optimize+");
  if (debug)
    words.push_back ("-debug");
  for (unsigned int i = 0; i < libdirs_count; i++)
    words.push_back (std::string ("-lib:") + libdirs[i]);
  for (unsigned int i = 0; i < libraries_count; i++)
    words.push_back (std::string ("-reference:") + libraries[i] + ".dll");
  for (unsigned int i = 0; i < sources_count; i++)
    words.push_back (sources[i]);
  // These pointers belong to words, which must not change from here on, since growing it could
  // move the strings.
  std::vector<const char *> argv;
  for (const std::string &w : words)
    argv.push_back (w.c_str ());
  argv.push_back (nullptr);

  if (verbose)
    {
      char *command = shell_quote_argv (argv.data ());
      fprintf (stderr, "%s\n", command);
      free (command);
    }

  std::string output;
  int status = execute_capturing_output ("mcs", "mcs", argv.data (), &output);
  if (status != 0 || verbose)
    {
      // Flushed first so that earlier standard output does not appear after the compiler's
      // messages.
      fflush (stdout);
      fwrite (output.data (), 1, output.size (), stderr);
    }
  return status != 0;
}
