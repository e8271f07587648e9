/* The Tcl message file reader.  Evaluating a .msg file needs a Tcl
   interpreter: the helper script does it in a safe interpreter and
   prints PO text on the pipe that this side parses.  */
#include "compiler/read-tcl.h"

#include "catalog/read-catalog.h"
#include "compiler/write-tcl.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/sh-quote.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "support/xalloc.h"
#include "vox_config.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void
tcl_move_header_first (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        if (is_header (mlp->item[j]))
          {
            message *header = mlp->item[j];
            // Shifts the j entries before the header up one slot, which overwrites the header's
            // old slot; that is why its pointer is saved first. With [a, b, header], j is 2 and
            // the list becomes [header, a, b]; with j at 0 nothing moves.
            memmove (&mlp->item[1], &mlp->item[0], j * sizeof (message *));
            mlp->item[0] = header;
            break;
          }
    }
}

msgdomain_list *
msgdomain_read_tcl (const char *locale_name, const char *directory, bool verbose)
{
  // An empty environment variable counts as unset, so the built-in directory is used then too.
  const char *datadir = getenv ("VOXLATEDATADIR");
  if (datadir == nullptr || datadir[0] == '\0')
    datadir = VOXLATEDATADIR;
  char *script = xconcatenated_filename (datadir, "voxdecompile.tcl", nullptr);

  char *folded = tcl_folded_locale_name (locale_name);
  if (folded == nullptr)
    exit (EXIT_FAILURE);
  char *file_name = tcl_msg_file_name (directory, folded);
  free (folded);

  const char *argv[4] = { "tclsh", script, file_name, nullptr };
  if (verbose)
    {
      char *command = shell_quote_argv (argv);
      fprintf (stderr, "%s\n", command);
      free (command);
    }

  int fd[1];
  pid_t child = create_pipe_in ("tclsh", "tclsh", argv, "/dev/null", false, true, true, fd);
  FILE *fp = fdopen (fd[0], "r");
  if (fp == nullptr)
    error (EXIT_FAILURE, errno, _("fdopen() failed"));
  // The output is read to its end before the wait: a child with more output than the pipe holds
  // could not exit while nobody reads.
  msgdomain_list *mdlp = read_catalog_stream (fp, "(pipe)", "(pipe)", &input_format_po);
  fclose (fp);

  int status = wait_subprocess (child, "tclsh", false, false, true, true, nullptr);
  // Status 2 is taken to mean that the .msg file could not be opened. The message needs file_name,
  // so it is freed only after the status checks.
  if (status == 2)
    error (EXIT_FAILURE, ENOENT, _("error while opening \"%s\" for reading"), file_name);
  if (status != 0)
    error (EXIT_FAILURE, 0, _("%s subprocess failed with exit code %d"), "tclsh", status);

  tcl_move_header_first (mdlp);
  free (file_name);
  free (script);
  return mdlp;
}
