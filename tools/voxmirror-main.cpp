/* voxmirror: makes an English catalog, in which every untranslated
   message is translated by its own msgid.  */
#include "catalog/catalog-english.h"
#include "catalog/header-fields.h"
#include "catalog/read-catalog.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "tools/common/catalog-tool-options.h"

#include <cstdlib>

namespace {

// Must differ from the short option letters and the shared codes, because own_option receives them
// all through one parameter.
enum { OPT_LANG = CATALOG_TOOL_OWN_OPTIONS };

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] INPUTFILE\n"),
    _("Creates an English translation catalog.  The input file is the last\n"
      "created English PO file, or a PO Template file (generally created by\n"
      "xvoxlate).  Untranslated entries are assigned a translation that is\n"
      "identical to the msgid.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO or POT file\n"),
    help_stdin_dash);
  catalog_help_output_location ();
  catalog_help_input_syntax (false);
  catalog_help_output_details (
    wording_output_style,
    _("      --lang=CATALOGNAME      set 'Language' field in the header entry\n"),
    nullptr);
  catalog_help_informative ({});
}

catalog_options options;
// Null unless --lang is given; the header field is then left alone.
const char *catalogname;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  if (code != OPT_LANG)
    return false;
  catalogname = arg;
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  catalog_tool_parse (argc, argv, "D:eEFhin:o:pPsVw:", {
    { "lang", required_argument, nullptr, OPT_LANG },
  }, &options, own_option, print_help);
  // Parsing leaves optind at the first operand. There is no default input here: a missing operand
  // is an error. The error call with status 0 only prints, and usage_hint is given the failure
  // status.
  if (optind == argc)
    {
      error (0, 0, _("no input file given"));
      usage_hint (EXIT_FAILURE);
    }
  // More than one operand is refused too, since a single catalog is read below.
  if (optind + 1 != argc)
    {
      error (0, 0, _("exactly one input file required"));
      usage_hint (EXIT_FAILURE);
    }
  catalog_options_check_sort (&options);

  // The catalog is read and its untranslated messages filled in before sorting, so the sort works
  // on the finished entries.
  msgdomain_list *result
    = msgdomain_list_english (read_catalog_file (argv[optind], options.input_syntax));

  catalog_options_sort (result, &options);
  // Set after the English conversion, so the name from the command line is applied last, just
  // before writing.
  if (catalogname != nullptr)
    msgdomain_list_set_header_field (result, "Language:", catalogname);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
