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

enum { OPT_LANG = CATALOG_TOOL_OWN_OPTIONS };

void
print_help ()
{
  catalog_tool_help_head (
    _("Usage: %s [OPTION] INPUTFILE\n"),
    _("Creates an English translation catalog.  The input file is the last\n"
      "created English PO file, or a PO Template file (generally created by\n"
      "xvoxlate).  Untranslated entries are assigned a translation that is\n"
      "identical to the msgid.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO or POT file\n"),
    _("If input file is -, standard input is read.\n"));
  catalog_tool_help_output_location ();
  catalog_tool_help_input_syntax (false);
  catalog_tool_help_output_details (
    wording_output_style,
    _("      --lang=CATALOGNAME      set 'Language' field in the header entry\n"),
    nullptr);
  catalog_tool_help_informative ();
}

} // namespace

int
main (int argc, char **argv)
{
  catalog_tool_settings settings;
  catalog_tool_startup (argv[0], &settings);
  const char *catalogname = nullptr;

  std::vector<option> long_options = catalog_tool_long_options (&settings, {
    { "lang", required_argument, nullptr, OPT_LANG },
  });
  int opt;
  while ((opt = getopt_long (argc, argv, "D:eEFhin:o:pPsVw:",
                             long_options.data (), nullptr)) != EOF)
    {
      if (catalog_tool_handle_option (opt, optarg, &settings))
        continue;
      switch (opt)
        {
        case OPT_LANG:
          catalogname = optarg;
          break;
        default:
          usage_hint (EXIT_FAILURE);
        }
    }

  catalog_tool_handle_informative (&settings, print_help);
  if (optind == argc)
    {
      error (0, 0, _("no input file given"));
      usage_hint (EXIT_FAILURE);
    }
  if (optind + 1 != argc)
    {
      error (0, 0, _("exactly one input file required"));
      usage_hint (EXIT_FAILURE);
    }
  catalog_tool_check_sort (&settings);

  msgdomain_list *result
    = msgdomain_list_english (read_catalog_file (argv[optind], settings.input_syntax));

  catalog_tool_sort (result, &settings);
  if (catalogname != nullptr)
    msgdomain_list_set_header_field (result, "Language:", catalogname);
  catalog_tool_write (result, &settings);
  return EXIT_SUCCESS;
}
