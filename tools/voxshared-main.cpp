/* voxshared: the messages that several catalogs have in common (or, with
   other bounds, that few of them have).  The catalog library's
   concatenation does the counting and merging.  */
#include "catalog/catenate.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "tools/common/catalog-tool-options.h"

#include <climits>
#include <cstdlib>

namespace {

// Must not coincide with a short option letter or a shared code, as all of them pass through
// own_option.
enum { OPT_OMIT_HEADER = CATALOG_TOOL_OWN_OPTIONS };

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]...\n"),
    _("Find messages which are common to two or more of the specified PO files.\n"
      "By using the --more-than option, greater commonality may be requested\n"
      "before messages are printed.  Conversely, the --less-than option may be\n"
      "used to specify less commonality before messages are printed (i.e.\n"
      "--less-than=2 will only print the unique messages).  Translations,\n"
      "comments and extracted comments will be preserved, but only from the first\n"
      "PO file to define them.  File positions from all PO files will be\n"
      "cumulated.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE ...               input files\n"
      "  -f, --files-from=FILE       get list of input files from FILE\n"),
    help_stdin_dash);
  catalog_help_output_location ();
  fputs (_("Message selection:\n"), stdout);
  fputs (_("  -<, --less-than=NUMBER      print messages with less than this many\n"
           "                              definitions, defaults to infinite if not set\n"), stdout);
  fputs (_("  ->, --more-than=NUMBER      print messages with more than this many\n"
           "                              definitions, defaults to 1 if not set\n"), stdout);
  fputs (_("  -u, --unique                shorthand for --less-than=2, requests\n"
           "                              that only unique messages be printed\n"), stdout);
  printf ("\n");
  catalog_help_input_syntax (true);
  catalog_help_output_details (
    wording_write_po, nullptr,
    _("      --omit-header           don't write header with 'msgid \"\"' entry\n"));
  catalog_help_informative ({});
}

catalog_options options;
catalog_tool_inputs inputs;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    // omit_header is a global of the catalog library rather than a field of options, so it is set
    // here directly.
    case OPT_OMIT_HEADER:
      omit_header = true;
      return true;
    // The file list, the bounds and the encoding are left to the common helper. Its false is
    // returned as it is, so that the shared options get their turn.
    default:
      return catalog_tool_input_option (code, arg, &inputs);
    }
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  // A negative value marks a bound as not given. The real defaults depend on which bounds the user
  // set, so they can be filled in only after parsing.
  more_than = -1;
  less_than = -1;
  use_first = false;

  catalog_tool_parse (argc, argv, "<:>:D:eEf:Fhino:pPst:uVw:", {
    { "files-from", required_argument, nullptr, 'f' },
    { "less-than", required_argument, nullptr, '<' },
    { "more-than", required_argument, nullptr, '>' },
    { "omit-header", no_argument, nullptr, OPT_OMIT_HEADER },
    { "output", required_argument, nullptr, 'o' },
    { "to-code", required_argument, nullptr, 't' },
    { "unique", no_argument, nullptr, 'u' },
  }, &options, own_option, print_help);
  catalog_options_check_sort (&options);

  string_list *file_list = catalog_tool_input_list (inputs.files_from, argc, argv);
  // The count is taken from the finished list, so names read through --files-from count as well as
  // operands. Fewer than two leave nothing to compare.
  if (file_list->nitems < 2)
    {
      error (0, 0, _("at least two files must be specified"));
      usage_hint (EXIT_FAILURE);
    }

  /* Without bounds, the messages of at least two files; an upper bound
     alone counts from one file up.  */
  if (more_than < 0)
    more_than = less_than < 0 ? 1 : 0;
  if (less_than < 0)
    less_than = INT_MAX;
  // Both bounds hold real values by now, so the check does not meet the negative markers.
  catalog_tool_check_bounds ();

  // These two, like the bounds and use_first, are globals through which the concatenation is
  // controlled, so they have to be set before it is called.
  allow_duplicates = true;
  voxshared_mode = true;
  msgdomain_list *result = catenate_msgdomain_list (file_list, options.input_syntax, inputs.to_code);
  string_list_free (file_list);

  // The file list is already freed here; sorting and writing work on the result alone.
  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
