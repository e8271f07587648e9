/* voxlate: prints the translation of a message for shell scripts, from
   the text domain of the command line or of $TEXTDOMAIN, optionally bound
   to the directory $TEXTDOMAINDIR; with -s, translates each operand and
   prints them like echo.  */
#include "runtime/escapes.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"

#include <getopt.h>
#include <cstdio>
#include <cstdlib>

namespace {

/* Expand escapes before the lookup (-e).  */
bool do_expand;
/* Newline after the -s output; cleared by -n and by \c.  */
bool add_newline;

// Long names are given the letters of their short forms, so main's switch handles both. -e, -E and
// -n exist as short options alone.
const struct option long_options[] = {
  { "domain", required_argument, nullptr, 'd' },
  { "help", no_argument, nullptr, 'h' },
  { "shell-script", no_argument, nullptr, 's' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

// Supplies the path for the last line of the help text; the mere presence of IN_DOCWEAVER replaces
// it by a fixed placeholder.
const char *
search_directory ()
{
  return getenv ("IN_DOCWEAVER") != nullptr ? "@localedir@" : locale_directory ();
}

[[noreturn]] void
usage (int status)
{
  if (status != EXIT_SUCCESS)
    usage_hint (status);
  printf (_("Usage: %s [OPTION] [[TEXTDOMAIN] MSGID]\n"
            "or:    %s [OPTION] -s [MSGID]...\n"),
          program_name, program_name);
  printf ("\n");
  printf (_("Display native language translation of a textual message.\n"));
  printf ("\n");
  printf (_("  -d, --domain=TEXTDOMAIN   retrieve translated messages from TEXTDOMAIN\n"
            "  -e                        enable expansion of some escape sequences\n"
            "  -E                        (ignored for compatibility)\n"
            "  -h, --help                display this help and exit\n"
            "  -n                        suppress trailing newline\n"
            "  -V, --version             display version information and exit\n"
            "  [TEXTDOMAIN] MSGID        retrieve translated message corresponding\n"
            "                            to MSGID from TEXTDOMAIN\n"));
  printf ("\n");
  printf (_("If the TEXTDOMAIN parameter is not given, the domain is determined from the\n"
            "environment variable TEXTDOMAIN.  If the message catalog is not found in the\n"
            "regular directory, another location can be specified with the environment\n"
            "variable TEXTDOMAINDIR.\n"
            "When used with the -s option the program behaves like the 'echo' command.\n"
            "But it does not simply copy its arguments to stdout.  Instead those messages\n"
            "found in the selected catalog are translated.\n"
            "Standard search directory: %s\n"),
          search_directory ());
  printf ("\n");
  print_report_address ();
  exit (status);
}

}

int
main (int argc, char **argv)
{
  const char *domain = getenv ("TEXTDOMAIN");
  const char *domaindir = getenv ("TEXTDOMAINDIR");
  bool do_shell = false;
  bool do_help = false;
  bool do_version = false;
  add_newline = true;
  do_expand = false;

  program_startup (argv[0], { RUNTIME_TEXTDOMAIN, false, false });

  int opt;
  // Because of the leading +, parsing stops at the first operand: in "-s Hello -n" the -n is a
  // message to print, not an option.
  while ((opt = getopt_long (argc, argv, "+d:eEhnsV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'd': domain = optarg; break;
      case 'e': do_expand = true; break;
      case 'E': break;
      case 'h': do_help = true; break;
      case 'n': add_newline = false; break;
      case 's': do_shell = true; break;
      case 'V': do_version = true; break;
      default: usage (EXIT_FAILURE);
      }

  // Handled before the operands are checked, so -V and -h work without a MSGID.
  if (do_version)
    {
      print_version (RUNTIME_PACKAGE, proper_name ("Lena Varga"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    usage (EXIT_SUCCESS);

  if (!do_shell)
    {
      int operands = argc - optind;
      if (operands == 0)
        error (EXIT_FAILURE, 0, _("missing arguments"));
      if (operands > 2)
        error (EXIT_FAILURE, 0, _("too many arguments"));
      // The first of two operands names the domain and takes precedence over -d and $TEXTDOMAIN;
      // optind then points at MSGID.
      if (operands == 2)
        domain = argv[optind++];
      const char *msgid = argv[optind];

      // Passing the flag's address makes \c vanish from the text; with a null pointer it would
      // stay as written. The flag's value is not read in this branch.
      if (do_expand)
        msgid = expand_escape (msgid, &add_newline);

      // Without a domain the message is printed untranslated, though still with its escapes
      // expanded.
      if (domain != nullptr && domain[0] != '\0')
        {
          if (domaindir != nullptr && domaindir[0] != '\0')
            voxintl::bindtextdomain (domain, domaindir);
          msgid = dvoxlate (domain, msgid);
        }
      // No newline is added in this branch, with or without -n; one that belongs to the message
      // comes from MSGID or its translation.
      fputs (msgid, stdout);
    }
  else
    {
      // With no operands this block is skipped and what remains is the newline, as with a bare
      // echo.
      if (optind < argc)
        {
          // Operands are all messages in this mode, so the domain comes from -d or $TEXTDOMAIN. An
          // empty name is turned into null so that the tests below need to check just the pointer.
          if (domain != nullptr && domain[0] == '\0')
            domain = nullptr;
          // One binding serves all operands, so it is made once, ahead of the first lookup.
          if (domain != nullptr && domaindir != nullptr && domaindir[0] != '\0')
            voxintl::bindtextdomain (domain, domaindir);

          for (;;)
            {
              const char *msgid = argv[optind];
              if (do_expand)
                msgid = expand_escape (msgid, &add_newline);
              fputs (domain != nullptr ? dvoxlate (domain, msgid) : msgid, stdout);
              // The end is tested before the space is written, so that spaces stand between
              // messages and none trails: operands a and b give "a b".
              if (++optind >= argc)
                break;
              putchar (' ');
            }
        }
      // Tested after the loop, because expanding \c in an operand may have cleared the flag by
      // then.
      if (add_newline)
        putchar ('\n');
    }
  exit (EXIT_SUCCESS);
}
