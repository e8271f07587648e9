/* voxexpand: copies standard input to standard output, replacing
   references to environment variables ($NAME, ${NAME}) by their values;
   with a SHELL-FORMAT, only the variables it references.  */
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* True when every reference is replaced (no SHELL-FORMAT was given).  */
bool all_variables;

// Case matters for the letters: 'v' lists the variables of SHELL-FORMAT, 'V' prints the version.
const struct option long_options[] = {
  { "help", no_argument, nullptr, 'h' },
  { "variables", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

[[noreturn]] void
usage (int status)
{
  if (status != EXIT_SUCCESS)
    usage_hint (status);
  printf (_("Usage: %s [OPTION] [SHELL-FORMAT]\n"), program_name);
  printf ("\n");
  printf (_("Substitutes the values of environment variables.\n"));
  printf ("\n");
  printf (_("Operation mode:\n"));
  printf (_("  -v, --variables             output the variables occurring in SHELL-FORMAT\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf ("\n");
  printf (_("In normal operation mode, standard input is copied to standard output,\n"
            "with references to environment variables of the form $VARIABLE or ${VARIABLE}\n"
            "being replaced with the corresponding values.  If a SHELL-FORMAT is given,\n"
            "only those environment variables that are referenced in SHELL-FORMAT are\n"
            "substituted; otherwise all environment variables references occurring in\n"
            "standard input are substituted.\n"));
  printf ("\n");
  printf (_("When --variables is used, standard input is ignored, and the output consists\n"
            "of the environment variables that are referenced in SHELL-FORMAT, one per line.\n"));
  printf ("\n");
  print_report_address ();
  exit (status);
}

/* Names are ASCII only, whatever the locale says.  */
bool
is_name_start (int c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// A digit may continue a name but not start one, so $A1 is a reference and $1 is not.
bool
is_name_char (int c)
{
  return is_name_start (c) || (c >= '0' && c <= '9');
}

/* Calls CALLBACK with the start and length of each variable name that
   STRING references, in order of occurrence.  */
void
find_variables (const char *string, void (*callback) (const char *var_ptr, size_t var_len))
{
  // A rejected reference resumes at the character that ended it, not after it, so a $ there can
  // open the next one: "${A$B}" reports just B, and "$$A" reports A.
  for (; *string != '\0';)
    if (*string++ == '$')
      {
        bool opening_brace = false;
        if (*string == '{')
          {
            string++;
            opening_brace = true;
          }
        if (!is_name_start ((unsigned char) *string))
          continue;
        const char *variable_start = string;
        // The first character is already checked, so a name has at least one. The final NUL is no
        // name character, which stops the loop at the end of the string.
        do
          string++;
        while (is_name_char ((unsigned char) *string));
        const char *variable_end = string;
        // An opening brace that is never closed voids the reference: "${HOME" causes no callback.
        if (opening_brace)
          {
            if (*string != '}')
              continue;
            string++;
          }
        callback (variable_start, variable_end - variable_start);
      }
}

// Writes by length, because the name lies inside the scanned string and has no NUL of its own. A
// name referenced twice is printed twice.
void
print_variable (const char *var_ptr, size_t var_len)
{
  fwrite (var_ptr, var_len, 1, stdout);
  putchar ('\n');
}

void
print_variables (const char *string)
{
  find_variables (string, &print_variable);
}

/* The names referenced in SHELL-FORMAT, one entry per occurrence, sorted
   by strcmp once complete.  */
struct string_list
{
  // Array of nitems_max slots, the first nitems in use; null until the first append.
  const char **item;
  size_t nitems;
  size_t nitems_max;
};

// Filled and sorted by note_variables before subst_from_stdin starts; not consulted when
// all_variables is true.
string_list variables_set;

void
string_list_init (string_list *slp)
{
  slp->item = nullptr;
  slp->nitems = 0;
  slp->nitems_max = 0;
}

void
string_list_append (string_list *slp, const char *s)
{
  // Room grows from 0 to 4, 12, then 28 slots; doubling keeps reallocations rare.
  if (slp->nitems >= slp->nitems_max)
    {
      slp->nitems_max = xsum (xsum (slp->nitems_max, slp->nitems_max), 4);
      slp->item = static_cast<const char **> (
        xnrealloc (slp->item, slp->nitems_max, sizeof (const char *)));
    }
  slp->item[slp->nitems++] = s;
}

int
cmp_string (const void *pstr1, const void *pstr2)
{
  // qsort passes pointers to the elements, which are pointers themselves, so one level is removed
  // before the comparison.
  return strcmp (*static_cast<const char * const *> (pstr1),
                 *static_cast<const char * const *> (pstr2));
}

void
string_list_sort (string_list *slp)
{
  // An empty list still has a null array, which is kept away from qsort.
  if (slp->nitems > 0)
    qsort (slp->item, slp->nitems, sizeof (slp->item[0]), cmp_string);
}

// Binary search in the range from j1 up to but excluding j2; it needs the strcmp order that
// string_list_sort sets up. In HOME, PATH, USER, a search for USER tries index 1, moves j1 to 2
// and finds it there.
bool
sorted_string_list_member (const string_list *slp, const char *s)
{
  size_t j1 = 0;
  size_t j2 = slp->nitems;
  while (j1 < j2)
    {
      size_t j = j1 + (j2 - j1) / 2;
      int result = strcmp (slp->item[j], s);
      if (result > 0)
        j2 = j;
      else if (result == 0)
        return true;
      else
        j1 = j + 1;
    }
  return false;
}

void
note_variable (const char *var_ptr, size_t var_len)
{
  // The list needs a terminated copy, since its entries are compared with strcmp.
  string_list_append (&variables_set, xstrndup (var_ptr, var_len));
}

void
note_variables (const char *string)
{
  string_list_init (&variables_set);
  find_variables (string, &note_variable);
  string_list_sort (&variables_set);
}

int
do_getc ()
{
  int c = getc (stdin);
  // getc gives EOF for a read error as well as for the end of input. Errors end the program here,
  // so callers can treat EOF as a plain end.
  if (c == EOF && ferror (stdin))
    error (EXIT_FAILURE, errno, _("error while reading \"%s\""), _("standard input"));
  return c;
}

void
do_ungetc (int c)
{
  // The guard lets callers hand back whatever they read last, EOF included. They return at most
  // one character before reading again, which is as much as ungetc guarantees.
  if (c != EOF)
    ungetc (c, stdin);
}

/* The name buffer, kept for the whole run.  */
char *buffer;
// Allocated size, growing to 10, 30, then 70 bytes; buflen counts the bytes in use and restarts at
// 0 for each name.
size_t bufmax;
size_t buflen;

void
buffer_append (int c)
{
  if (buflen >= bufmax)
    {
      bufmax = xsum (xsum (bufmax, bufmax), 10);
      buffer = static_cast<char *> (xrealloc (buffer, bufmax));
    }
  buffer[buflen++] = (char) c;
}

// Copies the input with one character of lookahead. Values go straight to the output and are not
// scanned again, so a $NAME inside a value stays as it is.
void
subst_from_stdin ()
{
  for (;;)
    {
      int c = do_getc ();
      if (c == EOF)
        break;
      if (c != '$')
        {
          putchar (c);
          continue;
        }
      bool opening_brace = false;
      c = do_getc ();
      if (c == '{')
        {
          opening_brace = true;
          c = do_getc ();
        }
      // No name follows, so the consumed "$" or "${" is written out and the character after it
      // goes back to the input. In "$$A" the second $ thus still starts a reference; a $ at the
      // end of input is printed.
      if (!is_name_start (c))
        {
          do_ungetc (c);
          putchar ('$');
          if (opening_brace)
            putchar ('{');
          continue;
        }
      buflen = 0;
      do
        {
          buffer_append (c);
          c = do_getc ();
        }
      while (is_name_char (c));
      bool closing_brace = false;
      bool valid;
      if (opening_brace)
        {
          if (c == '}')
            {
              closing_brace = true;
              valid = true;
            }
          else
            {
              // A name not followed by its closing brace is left as text: for "${AB-" the output
              // gets "${AB", and the '-' is read again as ordinary input.
              valid = false;
              do_ungetc (c);
            }
        }
      else
        {
          valid = true;
          do_ungetc (c);
        }
      if (valid)
        {
          // strcmp and getenv need the NUL; taking it off the count keeps it out of the fwrite
          // below.
          buffer_append ('\0');
          buflen--;
          if (!all_variables && !sorted_string_list_member (&variables_set, buffer))
            valid = false;
        }
      if (valid)
        {
          const char *env_value = getenv (buffer);
          // A reference to an unset variable is replaced by nothing.
          if (env_value != nullptr)
            fputs (env_value, stdout);
        }
      else
        {
          // The reference is put together again from its parts, so a variable outside SHELL-FORMAT
          // appears just as it was written, braces included.
          putchar ('$');
          if (opening_brace)
            putchar ('{');
          fwrite (buffer, buflen, 1, stdout);
          if (closing_brace)
            putchar ('}');
        }
    }
}

}

int
main (int argc, char **argv)
{
  bool show_variables = false;
  bool do_help = false;
  bool do_version = false;

  program_startup (argv[0], { RUNTIME_TEXTDOMAIN, false, false });

  int opt;
  while ((opt = getopt_long (argc, argv, "hvV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'h': do_help = true; break;
      case 'v': show_variables = true; break;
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

  if (argc - optind > 1)
    error (EXIT_FAILURE, 0, _("too many arguments"));

  // This mode never reads standard input, so SHELL-FORMAT is required.
  if (show_variables)
    {
      if (argc - optind == 0)
        error (EXIT_FAILURE, 0, _("missing arguments"));
      print_variables (argv[optind]);
    }
  else
    {
      if (argc - optind == 0)
        all_variables = true;
      else
        {
          // An empty SHELL-FORMAT counts as given: the list stays empty and the input is copied
          // unchanged.
          all_variables = false;
          note_variables (argv[optind]);
        }
      subst_from_stdin ();
    }
  exit (EXIT_SUCCESS);
}
