/* voxeach: runs a command once for every translation form of a catalog,
   the form on its standard input and the message described in VOXEACH_
   variables, and exits with the highest status of the runs.  The
   built-in command 0 writes each form followed by a NUL byte instead.  */
#include "tools/message-env.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "support/error.h"
#include "support/findprog.h"
#include "support/full-write.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "support/xalloc.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <unistd.h>

namespace {

const char *sub_name;
int sub_argc;
const char **sub_argv;
const char *sub_path;
int exitcode;

const char env_prefix[] = "VOXEACH_";

enum
{
  OPT_STRINGTABLE_INPUT = 128
};

const struct option long_options[] = {
  { "directory", required_argument, nullptr, 'D' },
  { "help", no_argument, nullptr, 'h' },
  { "input", required_argument, nullptr, 'i' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  printf (_("Usage: %s [OPTION] COMMAND [COMMAND-OPTION]\n"), program_name);
  printf ("\n");
  printf (_("Applies a command to all translations of a translation catalog.\n"
            "The COMMAND can be any program that reads a translation from standard\n"
            "input.  It is invoked once for each translation.  Its output becomes\n"
            "voxeach's output.  voxeach's return code is the maximum return code\n"
            "across all invocations.\n"));
  printf ("\n");
  printf (_("A special builtin command called '0' outputs the translation, followed by a\n"
            "null byte.  The output of \"voxeach 0\" is suitable as input for \"xargs -0\".\n"));
  printf ("\n");
  printf (_("Mandatory arguments to long options are mandatory for short options too.\n"));
  printf ("\n");
  fputs (_("Input file location:\n"), stdout);
  catalog_help ({ help_input, help_directory, help_stdin_default });
  printf ("\n");
  catalog_help_input_syntax (false);
  catalog_help_informative ({});
}

/* close, repeated while interrupted.  */
int
nonintr_close (int fd)
{
  int r;
  do
    r = close (fd);
  while (r < 0 && errno == EINTR);
  return r;
}

void
process_string (const message *mp, const char *str, size_t len)
{
  if (strcmp (sub_name, "0") == 0)
    {
      /* The form and its NUL.  */
      if (full_write (STDOUT_FILENO, str, len + 1) < len + 1)
        error (EXIT_FAILURE, errno, _("write to stdout failed"));
      return;
    }

  message_env_export (env_prefix, mp);

  int fd[1];
  pid_t child = create_pipe_out (sub_name, sub_path, sub_argv, nullptr,
                                 false, true, true, fd);

  /* A command that does not read all of its input is no error: the
     broken pipe only ends the writing.  */
  void (*orig_sigpipe_handler) (int) = signal (SIGPIPE, SIG_IGN);
  if (full_write (fd[0], str, len) < len && errno != EPIPE)
    error (EXIT_FAILURE, errno, _("write to %s subprocess failed"), sub_name);
  nonintr_close (fd[0]);
  signal (SIGPIPE, orig_sigpipe_handler);

  int status = wait_subprocess (child, sub_name, false, false, true, true,
                                nullptr);
  if (exitcode < status)
    exitcode = status;
}

void
process_message (const message *mp)
{
  const char *msgstr = mp->msgstr;
  const char *end = msgstr + mp->msgstr_len;
  /* Every form ends with a NUL; an empty translation is one empty form.  */
  size_t j = 0;
  const char *p = msgstr;
  do
    {
      size_t len = p < end ? strnlen (p, end - p) : 0;
      message_env_export_plural_form (env_prefix, mp, j);
      if (p < end && len == (size_t) (end - p))
        {
          /* A last form without its NUL: give the command a terminated
             copy.  */
          char *copy = (char *) xmalloc (len + 1);
          memcpy (copy, p, len);
          copy[len] = '\0';
          process_string (mp, copy, len);
          free (copy);
        }
      else
        process_string (mp, p < end ? p : "", len);
      p += len + 1;
      j++;
    }
  while (p < end);
}

void
process_message_list (const message_list *mlp)
{
  for (size_t i = 0; i < mlp->nitems; i++)
    process_message (mlp->item[i]);
}

void
process_msgdomain_list (const msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    process_message_list (mdlp->item[k]->messages);
}

} // namespace

int
main (int argc, char **argv)
{
  program_setup setup = { TOOLS_TEXTDOMAIN, true, true };
  program_startup (argv[0], setup);

  catalog_options options;
  catalog_options_parse (argc, argv, "+D:hi:PV", long_options, &options, nullptr,
                         "Tomas Ferrer", print_help);

  if (optind >= argc)
    error (EXIT_FAILURE, 0, _("missing command name"));
  sub_name = argv[optind];
  sub_argc = argc - optind;
  sub_argv = (const char **) xnmalloc (sub_argc + 1, sizeof (const char *));
  for (int k = 0; k < sub_argc; k++)
    sub_argv[k] = argv[optind + k];
  sub_argv[sub_argc] = nullptr;

  msgdomain_list *result
    = read_catalog_file (options.input_file != nullptr ? options.input_file : "-",
                         options.input_syntax);

  if (strcmp (sub_name, "0") != 0)
    {
      /* The command sees the translations in the catalog's encoding.  */
      compare_po_locale_charsets (result);

      /* Commands start with SIGPIPE deliverable, whatever our caller
         blocked.  */
      sigset_t sigpipe_set;
      sigemptyset (&sigpipe_set);
      sigaddset (&sigpipe_set, SIGPIPE);
      sigprocmask (SIG_UNBLOCK, &sigpipe_set, nullptr);

      sub_path = find_in_path (sub_name);
      sub_argv[0] = sub_path;
    }

  exitcode = 0;
  process_msgdomain_list (result);
  exit (exitcode);
}
