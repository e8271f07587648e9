/* hostname: prints the machine's host name, in full, cut at its first
   dot, or as the addresses it resolves to.  */
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
#include "support/xalloc.h"

#include <arpa/inet.h>
#include <getopt.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns a command-line choice of format into output about the machine's name. main reads the
// options, keeps the chosen format in a variable that print_hostname later reads, and refuses
// operands. print_hostname gets the name from the system, then prints it, cuts it at its first
// dot, or passes it to resolve_addresses and joins the numeric results with spaces. The format
// must be set before that call; a failing system or resolver call ends the program with a message.
enum hostname_format
{
  hostname_plain = 0,
  hostname_short = 1,
  hostname_fqdn = 2,
  hostname_addresses = 3
};

hostname_format format;

// Both --fqdn and --long give the letter 'f'. The null flag in an entry makes getopt_long return
// its letter, so one switch in main serves long and short spellings.
const struct option long_options[] = {
  { "fqdn", no_argument, nullptr, 'f' },
  { "help", no_argument, nullptr, 'h' },
  { "ip-address", no_argument, nullptr, 'i' },
  { "long", no_argument, nullptr, 'f' },
  { "short", no_argument, nullptr, 's' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

[[noreturn]] void
usage (int status)
{
  if (status != EXIT_SUCCESS)
    usage_hint (status);
  printf (_("Usage: %s [OPTION]\n"), program_name);
  printf ("\n");
  printf (_("Print the machine's hostname.\n"));
  printf ("\n");
  printf (_("Output format:\n"));
  printf (_("  -s, --short                 short host name\n"));
  printf (_("  -f, --fqdn, --long          long host name, includes fully qualified domain\n"
            "                                name, and aliases\n"));
  printf (_("  -i, --ip-address            addresses for the hostname\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf ("\n");
  print_report_address ();
  exit (status);
}

/* The host name, cut to 64 bytes.  The C library refuses a buffer without
   room for the terminating NUL, so the 64 bytes of a name get one more;
   the last byte is NUL in any case.  */
char *
xgethostname ()
{
  char hostname[64 + 1];
  if (gethostname (hostname, sizeof hostname) < 0)
    error (EXIT_FAILURE, errno, _("could not get host name"));
  hostname[64] = '\0';
  // The array ends with this call, so the caller gets a heap copy, which print_hostname may cut in
  // place and must free.
  return xstrdup (hostname);
}

/* The numeric addresses NAME resolves to, each once, in the resolver's
   order; the program ends with a message when NAME cannot be resolved.  */
std::vector<std::string>
resolve_addresses (const char *name)
{
  struct addrinfo hints;
  // The socket type stays 0, meaning no restriction, so the resolver may list the same address
  // once per socket type. That is why the loop below drops repeats.
  memset (&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  struct addrinfo *res = nullptr;
  int ret = getaddrinfo (name, nullptr, &hints, &res);
  if (ret == EAI_SYSTEM)
    error (EXIT_FAILURE, errno, _("could not resolve host name \"%s\""), name);
  if (ret != 0)
    error (EXIT_FAILURE, 0, _("could not resolve host name \"%s\": %s"), name,
           gai_strerror (ret));

  std::vector<std::string> addresses;
  for (const struct addrinfo *ai = res; ai != nullptr; ai = ai->ai_next)
    {
      char text[INET6_ADDRSTRLEN];
      const void *addr;
      if (ai->ai_family == AF_INET)
        addr = &reinterpret_cast<const struct sockaddr_in *> (ai->ai_addr)->sin_addr;
      else if (ai->ai_family == AF_INET6)
        addr = &reinterpret_cast<const struct sockaddr_in6 *> (ai->ai_addr)->sin6_addr;
      else
        continue;
      if (inet_ntop (ai->ai_family, addr, text, sizeof text) == nullptr)
        continue;
      // A linear search keeps the resolver's order, which sorting would lose: A, A, B becomes A,
      // B.
      bool seen = false;
      for (const std::string &a : addresses)
        if (a == text)
          seen = true;
      if (!seen)
        addresses.push_back (text);
    }
  // The addr pointers lead into this list, so it is released after the loop has copied the texts
  // into strings.
  freeaddrinfo (res);
  return addresses;
}

void
print_hostname ()
{
  char *hostname = xgethostname ();
  switch (format)
    {
    case hostname_short:
      {
        // A name without a dot stays whole; "build7.example" becomes "build7".
        char *dot = strchr (hostname, '.');
        if (dot != nullptr)
          *dot = '\0';
      }
      [[fallthrough]];
    case hostname_plain:
    case hostname_fqdn:
      printf ("%s\n", hostname);
      break;
    case hostname_addresses:
      {
        std::vector<std::string> addresses = resolve_addresses (hostname);
        for (size_t i = 0; i < addresses.size (); i++)
          printf (i == 0 ? "%s" : " %s", addresses[i].c_str ());
        // When no address was found, nothing is printed, not even an empty line.
        if (!addresses.empty ())
          putchar ('\n');
      }
      break;
    }
  free (hostname);
}

}

int
main (int argc, char **argv)
{
  bool do_help = false;
  bool do_version = false;
  format = hostname_plain;

  program_startup (argv[0], { TOOLS_TEXTDOMAIN, false, true });

  int opt;
  while ((opt = getopt_long (argc, argv, "fhisV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      // Each format option overwrites the one before, so the last of -f, -i and -s wins.
      case 'f': format = hostname_fqdn; break;
      case 'h': do_help = true; break;
      case 'i': format = hostname_addresses; break;
      case 's': format = hostname_short; break;
      case 'V': do_version = true; break;
      default: usage (EXIT_FAILURE);
      }

  // The flags are acted on after the whole command line is parsed, so a bad option still ends in
  // the usage error, and -V wins over -h.
  if (do_version)
    {
      print_version (TOOLS_PACKAGE, proper_name ("Lena Varga"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    usage (EXIT_SUCCESS);

  if (optind < argc)
    error (EXIT_FAILURE, 0, _("too many arguments"));

  print_hostname ();
  exit (EXIT_SUCCESS);
}
