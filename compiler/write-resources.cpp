/* msgdomain_write_csharp_resources: the messages go to the helper as NUL
   terminated msgid and translation pairs on its standard input; the helper
   writes the file only once it has read them all.  */
#include "compiler/write-resources.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "compiler/helper-programs.h"
#include "support/closeout.h"
#include "support/csharpexec.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Streams a catalog to a .NET helper program and moves the finished file into place. The entry
// point refuses catalogs the format cannot hold, converts the texts to UTF-8 and chooses the path
// the helper writes to. It then runs the helper with execute_writing_input as callback, the
// catalog travelling through the untyped private_data pointer. The callback feeds the pipe and
// waits for the child; only after that does the entry point commit the output.
bool
execute_writing_input (const char *progname, const char *prog_path,
                       const char * const *prog_argv, void *private_data)
{
  const message_list *mlp = static_cast<const message_list *> (private_data);
  int fd[1];
  pid_t child = create_pipe_out (progname, prog_path, prog_argv, nullptr, false,
                                 true, true, fd);
  FILE *fp = fdopen (fd[0], "wb");
  if (fp == nullptr)
    error (EXIT_FAILURE, errno, _("fdopen() failed"));
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      // The length includes the terminating NUL, the only separator in the stream. An empty string
      // still sends one byte, so the pairs stay in step: "a" with "" goes out as 61 00 00.
      fwrite (mp->msgid, 1, strlen (mp->msgid) + 1, fp);
      fwrite (mp->msgstr, 1, strlen (mp->msgstr) + 1, fp);
    }
  // Output must be finished before the wait below, because the helper produces its file only after
  // reading all its input.
  if (fwriteerror (fp) < 0)
    error (EXIT_FAILURE, errno, _("error while writing to %s subprocess"), progname);
  int status = wait_subprocess (child, progname, true, false, true, true, nullptr);
  if (status != 0)
    error (EXIT_FAILURE, 0, _("%s subprocess failed with exit code %d"), progname, status);
  // False means success here; every failure above has already ended the program.
  return false;
}

}

int
msgdomain_write_csharp_resources (message_list *mlp, const char *canon_encoding,
                                  const char *, const char *file_name)
{
  if (mlp->nitems == 0)
    return 0;

  // Contexts and plurals are refused before any conversion or opening, so a rejected catalog
  // leaves an existing output file as it was.
  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgctxt != nullptr)
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has context dependent translations\n"
                                    "but the C# .resources format doesn't support contexts\n")));
        return 1;
      }
  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgid_plural != nullptr)
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has plural form translations\n"
                                    "but the C# .resources format doesn't support plural handling\n")));
        return 1;
      }

  // Must precede the helper run, since the callback sends the string bytes just as they stand in
  // the list.
  iconv_message_list (mlp, canon_encoding, po_charset_utf8, nullptr);

  /* The helper writes a temporary beside the output, which replaces the
     output only once the helper has succeeded.  */
  safe_output *out = nullptr;
  const char *target = file_name;
  // For "-" the helper gets the dash itself as its argument, and out stays null, which skips both
  // abort and commit below.
  if (strcmp (file_name, "-") != 0)
    {
      out = safe_output_open (file_name);
      if (out == nullptr)
        {
          error (0, errno, _("error while opening \"%s\" for writing"), file_name);
          return 1;
        }
      if (out->temp_name != nullptr)
        target = out->temp_name;
    }

  std::string path = csharp_helper_path ("voxcompile.net");
  const char *args[2] = { target, nullptr };
  if (execute_csharp_program (path.c_str (), nullptr, 0, args, verbose > 0, false,
                              execute_writing_input, mlp))
    {
      // The pending output is dropped before exiting, so the commit is never reached after a
      // failed run.
      if (out != nullptr)
        safe_output_abort (out);
      exit (EXIT_FAILURE);
    }
  if (out != nullptr && safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), file_name);
  return 0;
}
