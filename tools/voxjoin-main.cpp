/* voxjoin: concatenates and merges catalogs, keeping the messages whose
   number of definitions lies within the bounds.  The catalog library's
   concatenation reads, counts, merges and converts.  */
#include "catalog/catenate.h"
#include "catalog/header-fields.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "tools/common/catalog-tool-options.h"

#include <climits>
#include <cstdlib>

namespace {

// These codes reach own_option through the same parameter as the short option letters, so each
// must differ from every letter and every shared code. Counting up from the common base keeps new
// ones distinct when they are added after the last.
enum
{
  OPT_USE_FIRST = CATALOG_TOOL_OWN_OPTIONS,
  OPT_LANG
};

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]...\n"),
    _("Concatenates and merges the specified PO files.\n"
      "Find messages which are common to two or more of the specified PO files.\n"
      "By using the --more-than option, greater commonality may be requested\n"
      "before messages are printed.  Conversely, the --less-than option may be\n"
      "used to specify less commonality before messages are printed (i.e.\n"
      "--less-than=2 will only print the unique messages).  Translations,\n"
      "comments, extracted comments, and file positions will be cumulated, except\n"
      "that if --use-first is specified, they will be taken from the first PO file\n"
      "to define them.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE ...               input files\n"
      "  -f, --files-from=FILE       get list of input files from FILE\n"),
    help_stdin_dash);
  catalog_help_output_location ();
  fputs (_("Message selection:\n"), stdout);
  fputs (_("  -<, --less-than=NUMBER      print messages with less than this many\n"
           "                              definitions, defaults to infinite if not set\n"), stdout);
  fputs (_("  ->, --more-than=NUMBER      print messages with more than this many\n"
           "                              definitions, defaults to 0 if not set\n"), stdout);
  fputs (_("  -u, --unique                shorthand for --less-than=2, requests\n"
           "                              that only unique messages be printed\n"), stdout);
  printf ("\n");
  catalog_help_input_syntax (true);
  catalog_help_output_details (
    wording_write_po,
    _("  -t, --to-code=NAME          encoding for output\n"
      "      --use-first             use first available translation for each\n"
      "                              message, don't merge several translations\n"
      "      --lang=CATALOGNAME      set 'Language' field in the header entry\n"),
    nullptr);
  catalog_help_informative ({});
}

catalog_options options;
catalog_tool_inputs inputs;
// Null unless --lang is given; main then leaves the "Language" field of the merged header as it
// is.
const char *catalogname;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case OPT_USE_FIRST:
      use_first = true;
      return true;
    case OPT_LANG:
      catalogname = arg;
      return true;
    // The answer of the helper is passed on unchanged: what it recognizes ends up in inputs, and a
    // false still lets the shared options be tried.
    default:
      return catalog_tool_input_option (code, arg, &inputs);
    }
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  options.color_test_allowed = true;
  // The defaults have to be in place before parsing, which may overwrite them. Both bounds are
  // exclusive: 0 and INT_MAX admit a message with one definition or more, while --less-than=2
  // leaves only those with exactly one.
  more_than = 0;
  less_than = INT_MAX;
  use_first = false;

  catalog_tool_parse (argc, argv, "<:>:D:eEf:Fhino:pPst:uVw:", {
    { "files-from", required_argument, nullptr, 'f' },
    { "lang", required_argument, nullptr, OPT_LANG },
    { "less-than", required_argument, nullptr, '<' },
    { "more-than", required_argument, nullptr, '>' },
    { "to-code", required_argument, nullptr, 't' },
    { "unique", no_argument, nullptr, 'u' },
    { "use-first", no_argument, nullptr, OPT_USE_FIRST },
  }, &options, own_option, print_help);
  // The colour test needs no catalog, so it ends the program before the sort options and bounds
  // are checked and before the input list is built.
  if (color_test_mode)
    {
      print_color_test ();
      exit (EXIT_SUCCESS);
    }
  catalog_options_check_sort (&options);
  // Checked only now because the two bounds may come in either order on the command line.
  catalog_tool_check_bounds ();

  string_list *file_list = catalog_tool_input_list (inputs.files_from, argc, argv);
  /* A syntax written in UTF-8 only is merged in UTF-8 right away.  */
  const char *target = options.output_syntax->needs_utf8 ? "UTF-8" : inputs.to_code;
  // When the output syntax needs UTF-8, target takes precedence and a --to-code value is not used.
  // The file list is needed only for this call and is freed right after it.
  msgdomain_list *result = catenate_msgdomain_list (file_list, options.input_syntax, target);
  string_list_free (file_list);

  catalog_options_sort (result, &options);
  // The field belongs to the merged header, so it can be set only once the inputs are joined, and
  // it must be set before the catalog is written.
  if (catalogname != nullptr)
    msgdomain_list_set_header_field (result, "Language:", catalogname);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
