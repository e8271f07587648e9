/*
 * Prepares a program's name, locale, message catalogs and exit handling, and prints the shared
 * parts of its help and version texts. program_startup has to run first: the printing functions
 * use the program_name it stores and translate through the text domain it selects.
 */
#include "support/progstart.h"
#include "support/closeout.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/xalloc.h"
#include "vox_config.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <new>

void
program_startup (const char *argv0, const program_setup &setup)
{
  set_program_name (argv0);
  /* A container that cannot grow ends the program as a failed xmalloc
     does ("memory exhausted", status 1, temporaries removed), not with an
     uncaught exception and a core.  */
  std::set_new_handler (xalloc_die);
  if (setup.progname_hook)
    rpl_error_print_progname = maybe_print_progname;
  setlocale (LC_ALL, "");
  voxintl::bindtextdomain (setup.text_domain, locale_directory ());
  // This domain is bound but not selected; textdomain below gets only setup.text_domain.
  if (setup.bind_tarnel)
    voxintl::bindtextdomain (TARNEL_TEXTDOMAIN, locale_directory ());
  voxintl::textdomain (setup.text_domain);
  // Handlers registered with atexit also run when usage_hint calls exit, but not after abort.
  atexit (close_stdout);
}

const char *
locale_directory ()
{
  return LOCALEDIR;
}

void
usage_hint (int status)
{
  fprintf (stderr, _("Try '%s --help' for more information.\n"), program_name);
  exit (status);
}

static void
print_version_notice (const char *package)
{
  printf ("%s (BRENX %s) %s\n", brenx_basename (program_name), package, PACKAGE_VERSION);
  // The year is an argument, so changing it leaves the msgid and its translations as they are.
  printf (_("Copyright (C) %s The Voxlate authors.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n"),
          "2026");
}

void
print_version (const char *package, const char *authors)
{
  print_version_notice (package);
  printf (_("Written by %s.\n"), authors);
}

void
print_version_2 (const char *package, const char *author1, const char *author2)
{
  print_version_notice (package);
  printf (_("Written by %s and %s.\n"), author1, author2);
}

void
print_report_address ()
{
  // The address is joined to the literal and so is part of the msgid; changing it calls for a new
  // catalog entry.
  fputs (_("Report bugs to <" PACKAGE_BUGREPORT ">.\n"), stdout);
}
