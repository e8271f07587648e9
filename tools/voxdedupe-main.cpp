/* voxdedupe: unifies the duplicate definitions of each message inside
   one catalog, or keeps only the duplicated (-d) or only the unique (-u)
   messages.  The catalog library's concatenation of a one-file list does
   the work, duplicates allowed.  */
#include "catalog/catenate.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "tools/common/catalog-tool-options.h"

#include <climits>
#include <cstdlib>

namespace {

// --use-first has no short letter, so it gets a numeric code that own_option can tell from the
// letters.
enum { OPT_USE_FIRST = CATALOG_TOOL_OWN_OPTIONS };

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]\n"),
    _("Unifies duplicate translations in a translation catalog.\n"
      "Finds duplicate translations of the same message ID.  Such duplicates are\n"
      "invalid input for other programs like voxcompile, voxupdate or voxjoin.  By\n"
      "default, duplicates are merged together.  When using the --repeated option,\n"
      "only duplicates are output, and all other messages are discarded.  Comments\n"
      "and extracted comments will be cumulated, except that if --use-first is\n"
      "specified, they will be taken from the first translation.  File positions\n"
      "will be cumulated.  When using the --unique option, duplicates are discarded.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO file\n"),
    help_stdin_default);
  catalog_help_output_location ();
  fputs (_("Message selection:\n"), stdout);
  fputs (_("  -d, --repeated              print only duplicates\n"), stdout);
  fputs (_("  -u, --unique                print only unique messages, discard duplicates\n"), stdout);
  printf ("\n");
  catalog_help_input_syntax (false);
  // The two options that shape the output are handed over as text, to be printed among the shared
  // output options.
  catalog_help_output_details (
    wording_write_po,
    _("  -t, --to-code=NAME          encoding for output\n"
      "      --use-first             use first available translation for each\n"
      "                              message, don't merge several translations\n"),
    nullptr);
  catalog_help_informative ({});
}

// Filled by catalog_tool_parse in main, then read by the sort check, the input syntax choice, the
// sorting and the writing.
catalog_options options;
// Stays null without -t and is passed on that way; no locale default is filled in here.
const char *to_code;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case 'd':                   /* more than one definition */
      // Both bounds are exclusive: 1 and INT_MAX select messages defined two or more times, while
      // 0 and 2 under -u leave only a count of one. Each option sets both bounds, so when -d and
      // -u are both given the later one wins outright.
      more_than = 1;
      less_than = INT_MAX;
      return true;
    case 'u':                   /* exactly one */
      more_than = 0;
      less_than = 2;
      return true;
    case 't':
      to_code = arg;
      return true;
    case OPT_USE_FIRST:
      use_first = true;
      return true;
    }
  return false;
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  // These defaults select messages with any number of definitions from one up. They have to be set
  // before parsing, because own_option overwrites them; set afterwards, they would undo -d, -u and
  // --use-first.
  more_than = 0;
  less_than = INT_MAX;
  use_first = false;

  // The letters d, t and u stand both in the short string and in the table, so either spelling
  // reaches own_option with the same code.
  catalog_tool_parse (argc, argv, "dD:eEFhino:pPst:uVw:", {
    { "repeated", no_argument, nullptr, 'd' },
    { "to-code", required_argument, nullptr, 't' },
    { "unique", no_argument, nullptr, 'u' },
    { "use-first", no_argument, nullptr, OPT_USE_FIRST },
  }, &options, own_option, print_help);
  const char *input_file = single_input_operand (argc, argv);
  catalog_options_check_sort (&options);

  string_list *file_list = string_list_alloc ();
  string_list_append (file_list, input_file);
  // Must be set before the concatenation reads the input, since repeated definitions are exactly
  // what this program is given to handle.
  allow_duplicates = true;
  msgdomain_list *result = catenate_msgdomain_list (file_list, options.input_syntax, to_code);
  string_list_free (file_list);

  // Sorting comes before writing, as the writer is handed the list in its final order.
  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
