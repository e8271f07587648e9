/* voxcreate: starts a new translation catalog for one locale from a
   template.  This driver finds the template, determines the target locale
   and the names derived from it, has the header filled, prepares the
   translations (English ones get their msgids, others empty plural forms)
   and writes the catalog, refusing to overwrite a catalog under the
   default name.  */
#include "catalog/catalog-english.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "catalog/xerror.h"
#include "merge/catalog-init.h"
#include "merge/localealias.h"
#include "support/error.h"
#include "support/localename.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {

/* The target: the locale (expanded through the aliases), the catalog
   name and the language derived from it.  */
const char *locale;
// Set in main only once locale is final, since this and language are both computed from it.
const char *catalogname;
const char *language;
/* The catalog is generated automatically (--no-translator).  */
bool no_translator = false;

/* Values of the long-only options.  */
enum
{
  // Starts at 128, above every ASCII letter used as a short option ('w' is 119), so one int code
  // can carry either kind through the same switch without a clash.
  OPT_NO_TRANSLATOR = 128,
  OPT_NO_WRAP,
  OPT_STRINGTABLE_INPUT,
  OPT_STRINGTABLE_OUTPUT,
  OPT_COLOR,
  OPT_STYLE
};

// The flag member is null in each row, so getopt_long returns the last member as the code; a row
// with a letter thus shares the handling of its short option. The all-zero row ends the table.
const struct option long_options[] = {
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "help", no_argument, nullptr, 'h' },
  { "input", required_argument, nullptr, 'i' },
  { "locale", required_argument, nullptr, 'l' },
  { "no-translator", no_argument, nullptr, OPT_NO_TRANSLATOR },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

// Handed to catalog_options_parse as a callback. The texts are written by hand, so a change to
// long_options needs a matching change here.
void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION]\n"),
    _("Creates a new PO file, initializing the meta information with values from the\n"
      "user's environment.\n"));
  printf (_("Input file location:\n"));
  printf (_("  -i, --input=INPUTFILE       input POT file\n"));
  printf (_("If no input file is given, the current directory is searched for the POT file.\n"
            "If it is -, standard input is read.\n"));
  printf ("\n");
  printf (_("Output file location:\n"));
  printf (_("  -o, --output-file=FILE      write output to specified PO file\n"));
  printf (_("If no output file is given, it depends on the --locale option or the user's\n"
            "locale setting.  If it is -, the results are written to standard output.\n"));
  printf ("\n");
  catalog_help_input_syntax (false);
  printf (_("Output details:\n"));
  printf (_("  -l, --locale=LL_CC          set target locale\n"));
  printf (_("      --no-translator         assume the PO file is automatically generated\n"));
  catalog_help ({ help_color, help_style, help_properties_output, help_stringtable_output,
                  help_width, help_no_wrap });
  printf ("\n");
  catalog_help_informative ({});
}

/* The only file of the current directory whose name ends in ".pot".  */
char *
find_pot ()
{
  // Doubles as the match counter: null means none so far, set means exactly one.
  char *found = nullptr;
  // A directory that cannot be opened leaves found null and so ends in the "Found no .pot file"
  // message below.
  DIR *dirp = opendir (".");
  if (dirp != nullptr)
    {
      for (;;)
        {
          // readdir returns null both at the end and on failure, and only errno tells them apart,
          // so it is cleared before each call.
          errno = 0;
          struct dirent *dp = readdir (dirp);
          if (dp == nullptr)
            {
              if (errno != 0)
                error (EXIT_FAILURE, errno, _("error reading current directory"));
              break;
            }
          size_t len = strlen (dp->d_name);
          // The length test keeps len - 4 from wrapping on short names such as "." and demands a
          // character before the suffix: ".pot" (4) is passed over, while "a.pot" (5) is compared
          // from offset 1.
          if (len > 4 && memcmp (dp->d_name + len - 4, ".pot", 4) == 0)
            {
              // readdir gives names in no fixed order, so a second match ends the run instead of
              // leaving the choice to chance.
              if (found != nullptr)
                {
                  multiline_error (xstrdup (""),
                                   xstrdup (_("Found more than one .pot file.\n"
                                              "Please specify the input .pot file through the --input option.\n")));
                  usage_hint (EXIT_FAILURE);
                }
              // The entry's name belongs to the directory stream and may not outlive the next
              // readdir or closedir, hence the copy.
              found = xstrdup (dp->d_name);
            }
        }
      if (closedir (dirp) != 0)
        error (EXIT_FAILURE, errno, _("error reading current directory"));
    }
  if (found == nullptr)
    {
      multiline_error (xstrdup (""),
                       xstrdup (_("Found no .pot file in the current directory.\n"
                                  "Please specify the input .pot file through the --input option.\n")));
      usage_hint (EXIT_FAILURE);
    }
  return found;
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case 'l':
      // Keeps the pointer without copying, so the argument must stay valid for the rest of the
      // run. A repeated option replaces the earlier value.
      locale = arg;
      break;
    case OPT_NO_TRANSLATOR:
      no_translator = true;
      break;
    default:
      return false;
    }
  return true;
}

}

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });

  catalog_options options;
  // The letters must agree with long_options, a colon marking those that take an argument.
  catalog_options_parse (argc, argv, "hi:l:o:pPVw:", long_options, &options,
                         own_option, "Ulrich Varga", print_help);

  // optind is the index of the first argument that is not an option. "voxcreate foo.pot" leaves it
  // at 1 with argc 2 and is refused: a template is named through --input.
  if (optind != argc)
    error (EXIT_FAILURE, 0, _("too many arguments"));

  const char *input_file = options.input_file != nullptr ? options.input_file : find_pot ();

  if (locale == nullptr)
    {
      locale = gl_locale_name (LC_MESSAGES, "LC_MESSAGES");
      // "C" names no language to translate into. The test covers only a locale taken from the
      // environment, not one given with --locale.
      if (strcmp (locale, "C") == 0)
        {
          multiline_error (xstrdup (""),
                           xstrdup (_("You are in a language indifferent environment.  Please set\n"
                                      "your LANG environment variable, as described in your system's\n"
                                      "documentation.  This is necessary so you can test your translations.\n")));
          exit (EXIT_FAILURE);
        }
    }
  {
    // Runs for a given and a detected locale alike, and before the two derived names are computed.
    // Null means the name is no alias and stays as it is.
    const char *alias_value = _nl_expand_alias (locale);
    if (alias_value != nullptr)
      locale = alias_value;
  }
  catalogname = catalogname_for_locale (locale);
  language = language_of_locale (locale);

  const char *output_file = options.output_file;
  if (output_file == nullptr)
    {
      // A catalogname of "de" gives "de.po" in the current directory.
      output_file = xasprintf ("%s.po", catalogname);
      // Done before the template is read, so a refusal comes before that work. A name given with
      // --output-file skips this test.
      if (access (output_file, F_OK) == 0)
        {
          multiline_error (xstrdup (""),
                           xasprintf (_("Output file %s already exists.\n"
                                        "Please specify the locale through the --locale option or\n"
                                        "the output .po file through the --output-file option.\n"),
                                      output_file));
          exit (EXIT_FAILURE);
        }
    }

  msgdomain_list *result = read_catalog_file (input_file, options.input_syntax);
  // The values are matched to the members by position, so their order must follow the declaration
  // of catalog_init_target.
  catalog_init_target target = { locale, catalogname, language, no_translator };
  result = fill_header (result, target);
  // An exact comparison: a language of "en_GB" would take the plural branch.
  if (strcmp (language, "en") == 0)
    result = msgdomain_list_english (result);
  else
    result = update_msgstr_plurals (result);

  msgdomain_list_print (result, output_file, options.output_syntax, true, false);

  // The closing messages go to stderr because the catalog itself may be going to standard output.
  if (!no_translator)
    fprintf (stderr, "\n");
  fprintf (stderr, _("Created %s.\n"), output_file);
  return EXIT_SUCCESS;
}
