/* The start-up every program of the suite shares, and the pieces of its
   --help and --version texts that are the same everywhere.  */
#ifndef VOX_SUPPORT_PROGSTART_H
#define VOX_SUPPORT_PROGSTART_H

/* Text domains of the suite's own messages.  */
#define TOOLS_TEXTDOMAIN "voxlate-tools"
#define RUNTIME_TEXTDOMAIN "voxlate-runtime"
#define TARNEL_TEXTDOMAIN "tarnel-runtime"
#define TOOLS_PACKAGE "voxlate-tools"
#define RUNTIME_PACKAGE "voxlate-runtime"

struct program_setup
{
  const char *text_domain;   /* TOOLS_TEXTDOMAIN or RUNTIME_TEXTDOMAIN */
  bool bind_tarnel;          /* the catalog tools also bind tarnel-runtime */
  bool progname_hook;        /* install maybe_print_progname as error prefix */
};

/* Records the program name, installs the error-prefix hook, sets the
   locale from the environment, binds and selects the text domains, and
   registers close_stdout at exit.  */
void program_startup (const char *argv0, const program_setup &setup);

/* The locale directory: the build setting.  */
const char *locale_directory ();

/* "Try '%s --help' for more information." on standard error, then exit
   with STATUS.  */
[[noreturn]] void usage_hint (int status);

/* First line "%s (BRENX %s) %s", the notice lines and "Written by %s."
   with AUTHORS (already passed through proper_name).  */
void print_version (const char *package, const char *authors);
/* The same with two authors: "Written by %s and %s.".  */
void print_version_2 (const char *package, const char *author1, const char *author2);

/* The closing line of every --help text.  */
void print_report_address ();

#endif
