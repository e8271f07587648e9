/* nvoxlate: prints the translation of a message whose grammatical form
   depends on a number, for shell scripts, from the text domain of the
   command line or of $TEXTDOMAIN, optionally bound to $TEXTDOMAINDIR.  */
#include "runtime/escapes.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"

#include <getopt.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

/* Expand escapes before the lookup (-e).  */
bool do_expand;

// The null flag in an entry makes getopt_long return the short letter, so main's switch handles
// both spellings. -e and -E have no long form.
const struct option long_options[] = {
  { "domain", required_argument, nullptr, 'd' },
  { "help", no_argument, nullptr, 'h' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

// Directory shown in the help text. When IN_DOCWEAVER is set, whatever its value, the literal
// @localedir@ appears instead of this installation's path.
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
  printf (_("Usage: %s [OPTION] [TEXTDOMAIN] MSGID MSGID-PLURAL COUNT\n"), program_name);
  printf ("\n");
  printf (_("Display native language translation of a textual message whose grammatical\n"
            "form depends on a number.\n"));
  printf ("\n");
  printf (_("  -d, --domain=TEXTDOMAIN   retrieve translated message from TEXTDOMAIN\n"
            "  -e                        enable expansion of some escape sequences\n"
            "  -E                        (ignored for compatibility)\n"
            "  -h, --help                display this help and exit\n"
            "  -V, --version             display version information and exit\n"
            "  [TEXTDOMAIN]              retrieve translated message from TEXTDOMAIN\n"
            "  MSGID MSGID-PLURAL        translate MSGID (singular) / MSGID-PLURAL (plural)\n"
            "  COUNT                     choose singular/plural form based on this value\n"));
  printf ("\n");
  printf (_("If the TEXTDOMAIN parameter is not given, the domain is determined from the\n"
            "environment variable TEXTDOMAIN.  If the message catalog is not found in the\n"
            "regular directory, another location can be specified with the environment\n"
            "variable TEXTDOMAINDIR.\n"
            "Standard search directory: %s\n"),
          search_directory ());
  printf ("\n");
  print_report_address ();
  exit (status);
}

/* COUNT as a number; anything that is not wholly a decimal number in
   range counts as 99, which selects a plural form in every language.  */
unsigned long
parse_count (const char *count)
{
  char *endp;
  // strtoul reports overflow through errno and does not reset it on success, so an old value would
  // look like a failure.
  errno = 0;
  unsigned long n = strtoul (count, &endp, 10);
  // An empty string leaves endp at its terminator and needs its own test. "12" gives 12; "12x"
  // stops at the x and gives 99.
  if (errno != 0 || count[0] == '\0' || endp[0] != '\0')
    return 99;
  return n;
}

}

int
main (int argc, char **argv)
{
  const char *domain = getenv ("TEXTDOMAIN");
  const char *domaindir = getenv ("TEXTDOMAINDIR");
  bool do_help = false;
  bool do_version = false;
  do_expand = false;

  program_startup (argv[0], { RUNTIME_TEXTDOMAIN, false, false });

  int opt;
  // The leading + ends option parsing at the first operand, so a later operand that begins with a
  // dash is taken as text.
  while ((opt = getopt_long (argc, argv, "+d:eEhV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'd': domain = optarg; break;
      case 'e': do_expand = true; break;
      case 'E': break;
      case 'h': do_help = true; break;
      case 'V': do_version = true; break;
      default: usage (EXIT_FAILURE);
      }

  if (do_version)
    {
      print_version (RUNTIME_PACKAGE, proper_name ("Lena Varga"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    usage (EXIT_SUCCESS);

  // optind is the index of the first operand. With four operands the first is the domain and
  // overrides both -d and $TEXTDOMAIN; stepping past it lets the three reads below serve both
  // cases.
  int operands = argc - optind;
  if (operands < 3)
    error (EXIT_FAILURE, 0, _("missing arguments"));
  if (operands > 4)
    error (EXIT_FAILURE, 0, _("too many arguments"));
  if (operands == 4)
    domain = argv[optind++];
  const char *msgid = argv[optind++];
  const char *msgid_plural = argv[optind++];
  unsigned long count = parse_count (argv[optind++]);

  // Both forms are expanded so that the lookup key holds the real bytes, for example a newline for
  // \n.
  if (do_expand)
    {
      /* \c has no special meaning here: there is no newline to suppress.  */
      msgid = expand_escape (msgid, nullptr);
      msgid_plural = expand_escape (msgid_plural, nullptr);
    }

  const char *result;
  // Without a domain, or with an empty one, no catalog is consulted and a plain rule applies: 1
  // gives MSGID, while 0, 2 and the 99 of an unreadable COUNT give MSGID-PLURAL.
  if (domain != nullptr && domain[0] != '\0')
    {
      // The binding precedes the lookup that depends on it. An empty TEXTDOMAINDIR counts as
      // unset.
      if (domaindir != nullptr && domaindir[0] != '\0')
        voxintl::bindtextdomain (domain, domaindir);
      result = dnvoxlate (domain, msgid, msgid_plural, count);
    }
  else
    result = count == 1 ? msgid : msgid_plural;
  // fputs rather than printf, since a percent sign in the message is plain text.
  fputs (result, stdout);
  exit (EXIT_SUCCESS);
}
