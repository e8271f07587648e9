/* The Java, C# and .NET resources readers of voxdecompile: each runs its
   helper on a virtual machine and reads what it prints through the
   catalog library.  Loading a class or an assembly runs its code.  */
#include "compiler/read-helper-output.h"
#include "catalog/read-catalog.h"
#include "compiler/helper-programs.h"
#include "support/csharpexec.h"
#include "support/error.h"
#include "support/javaexec.h"
#include "support/nls.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs a helper program and parses the PO text it prints into a catalog. The three readers below
// build an argument list and hand it to a Java or C# launcher together with one of the two
// callbacks, which differ only in the helper's standard input. The callback gets the address of
// the reader's result as private_data and stores the catalog there, and its false return means
// success.
bool
read_po_output (const char *progname, const char *prog_path,
                const char * const *prog_argv, void *private_data, const char *prog_stdin)
{
  int fd[1];
  pid_t child = create_pipe_in (progname, prog_path, prog_argv, prog_stdin, false,
                                true, true, fd);
  FILE *fp = fdopen (fd[0], "r");
  if (fp == nullptr)
    error (EXIT_FAILURE, errno, _("fdopen() failed"));
  // Read before the wait: a helper that fills the pipe blocks until someone reads it, so waiting
  // first could leave both processes stuck.
  msgdomain_list *mdlp = read_catalog_stream (fp, "(pipe)", "(pipe)", &input_format_po);
  fclose (fp);
  int status = wait_subprocess (child, progname, false, false, true, true, nullptr);
  // Checked before the catalog is stored, so output from a helper that failed is not handed to the
  // reader.
  if (status != 0)
    error (EXIT_FAILURE, 0, _("%s subprocess failed with exit code %d"), progname, status);
  *static_cast<msgdomain_list **> (private_data) = mdlp;
  return false;
}

}

bool
execute_and_read_po_output (const char *progname, const char *prog_path,
                            const char * const *prog_argv, void *private_data)
{
  return read_po_output (progname, prog_path, prog_argv, private_data, "/dev/null");
}

bool
execute_and_read_po_output_inherit_stdin (const char *progname, const char *prog_path,
                                          const char * const *prog_argv, void *private_data)
{
  return read_po_output (progname, prog_path, prog_argv, private_data, nullptr);
}

msgdomain_list *
msgdomain_read_java (const char *resource_name, const char *locale_name)
{
  const char *class_name = "brenx.voxlate.DumpResource";
  const char *classpath = voxlate_jar_path ();
  // Without a locale, the null locale_name ends the argument list early and the helper gets the
  // resource name alone.
  const char *args[3] = { resource_name != nullptr ? resource_name : "Messages",
                          locale_name, nullptr };
  msgdomain_list *result = nullptr;
  // A true result means failure. On success the callback has filled in result through the last
  // argument.
  if (execute_java_class (class_name, &classpath, 1, false, nullptr, args, verbose > 0,
                          false, execute_and_read_po_output, &result))
    exit (EXIT_FAILURE);
  return result;
}

msgdomain_list *
msgdomain_read_csharp (const char *resource_name, const char *locale_name,
                       const char *base_directory)
{
  std::string culture_name = csharp_culture_name (locale_name);
  std::string path = csharp_helper_path ("voxdecompile.net");
  const char *libdirs[1] = { csharp_library_directory () };
  // args only points into culture_name, which therefore has to live until the launcher returns.
  const char *args[4] = { base_directory, resource_name != nullptr ? resource_name : "Messages",
                          culture_name.c_str (), nullptr };
  msgdomain_list *result = nullptr;
  if (execute_csharp_program (path.c_str (), libdirs, 1, args, verbose > 0, false,
                              execute_and_read_po_output, &result))
    exit (EXIT_FAILURE);
  return result;
}

message_list *
read_resources_file (message_list *mlp, const char *file_name)
{
  std::string path = csharp_helper_path ("voxdecompile.net");
  const char *libdirs[1] = { csharp_library_directory () };
  const char *args[2] = { file_name, nullptr };
  msgdomain_list *result = nullptr;
  // Standard input is inherited here because file_name may be "-", in which case the helper reads
  // the resources from it; the null device would give it nothing.
  if (execute_csharp_program (path.c_str (), libdirs, 1, args, verbose > 0, false,
                              execute_and_read_po_output_inherit_stdin, &result))
    exit (EXIT_FAILURE);
  // Only the messages of the first domain are taken, in their order. A catalog without domains
  // leaves mlp as it was.
  if (result != nullptr && result->nitems > 0)
    {
      message_list *first = result->item[0]->messages;
      for (size_t j = 0; j < first->nitems; j++)
        message_list_append (mlp, first->item[j]);
    }
  return mlp;
}
