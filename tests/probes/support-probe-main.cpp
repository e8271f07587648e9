/* A small program with the suite's start-up and option handling, so that
   the tests can watch the shared behaviour the way users meet it: program
   name, --help and --version, invalid options, memory exhaustion and the
   check of standard output at exit.  */
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const struct option long_options[] = {
  { "help", no_argument, nullptr, 'h' },
  { "version", no_argument, nullptr, 'V' },
  { "flag", no_argument, nullptr, 'f' },
  { nullptr, 0, nullptr, 0 }
};

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  bool do_help = false, do_version = false, flag = false;
  int opt;
  /* The first operand ends the options when "+" leads the option string.  */
  const char *shortopts = getenv ("PROBE_FIRST_OPERAND_ENDS") ? "+fhV" : "fhV";
  while ((opt = getopt_long (argc, argv, shortopts, long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'h': do_help = true; break;
      case 'V': do_version = true; break;
      case 'f': flag = true; break;
      default: usage_hint (EXIT_FAILURE);
      }
  if (do_version)
    {
      print_version (TOOLS_PACKAGE, "Probe Author");
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    {
      printf (_("Usage: %s [OPTION] COMMAND [ARG]...\n"), program_name);
      print_report_address ();
      exit (EXIT_SUCCESS);
    }
  if (optind >= argc)
    {
      error (0, 0, _("missing command"));
      usage_hint (EXIT_FAILURE);
    }
  const char *cmd = argv[optind];
  if (strcmp (cmd, "name") == 0)
    printf ("%s %s\n", program_name, brenx_basename (program_name));
  else if (strcmp (cmd, "args") == 0)
    {
      printf ("flag=%d", flag);
      for (int i = optind + 1; i < argc; i++)
        printf (" %s", argv[i]);
      printf ("\n");
    }
  else if (strcmp (cmd, "oom") == 0)
    xmalloc (xsum (SIZE_MAX, 1));
  else if (strcmp (cmd, "write") == 0 && optind + 1 < argc)
    {
      /* Writes N lines, ignoring SIGPIPE as a shell pipeline's writer may.  */
      signal (SIGPIPE, SIG_IGN);
      long n = atol (argv[optind + 1]);
      for (long i = 0; i < n; i++)
        printf ("line %ld\n", i);
    }
  else if (strcmp (cmd, "error") == 0)
    error (3, 2, "failed on %s", "purpose");
  else if (strcmp (cmd, "error-at-line") == 0)
    {
      rpl_error_one_per_line = 1;
      error_with_progname = false;
      error_at_line (0, 0, "in.po", 7, "first");
      error_at_line (0, 0, "in.po", 7, "same place");
      error_at_line (0, 0, "in.po", 8, "next line");
      error_with_progname = true;
      error_at_line (0, 0, "in.po", 9, "with prefix");
      printf ("%u messages\n", rpl_error_message_count);
    }
  else
    {
      error (0, 0, _("unknown command: %s"), cmd);
      usage_hint (EXIT_FAILURE);
    }
  return 0;
}
