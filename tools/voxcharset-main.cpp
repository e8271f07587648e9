/* voxcharset: converts a catalog, its header's charset included, to
   another encoding (by default the locale's).  */
#include "catalog/catalog-iconv.h"
#include "catalog/read-catalog.h"
#include "support/localcharset.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "tools/common/catalog-tool-options.h"

#include <cstdlib>

namespace {

void
print_help ()
{
  catalog_tool_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]\n"),
    _("Converts a translation catalog to a different character encoding.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO file\n"),
    _("If no input file is given or if it is -, standard input is read.\n"));
  catalog_tool_help_output_location ();
  fputs (_("Conversion target:\n"), stdout);
  fputs (_("  -t, --to-code=NAME          encoding for output\n"), stdout);
  fputs (_("The default encoding is the current locale's encoding.\n"), stdout);
  printf ("\n");
  catalog_tool_help_input_syntax (false);
  catalog_tool_help_output_details (wording_output_style, nullptr, nullptr);
  catalog_tool_help_informative ();
}

} // namespace

int
main (int argc, char **argv)
{
  catalog_tool_settings settings;
  catalog_tool_startup (argv[0], &settings);
  const char *to_code = nullptr;

  std::vector<option> long_options = catalog_tool_long_options (&settings, {
    { "to-code", required_argument, nullptr, 't' },
  });
  int opt;
  while ((opt = getopt_long (argc, argv, "D:eEFhin:o:pPst:Vw:",
                             long_options.data (), nullptr)) != EOF)
    {
      if (catalog_tool_handle_option (opt, optarg, &settings))
        continue;
      switch (opt)
        {
        case 't':
          to_code = optarg;
          break;
        default:
          usage_hint (EXIT_FAILURE);
        }
    }

  catalog_tool_handle_informative (&settings, print_help);
  const char *input_file = single_input_operand (argc, argv);
  catalog_tool_check_sort (&settings);

  if (to_code == nullptr)
    to_code = locale_charset ();

  msgdomain_list *result = read_catalog_file (input_file, settings.input_syntax);
  /* A syntax written in UTF-8 only is converted by its writer.  */
  if (!settings.output_syntax->needs_utf8)
    result = iconv_msgdomain_list (result, to_code, true, input_file);

  catalog_tool_sort (result, &settings);
  catalog_tool_write (result, &settings);
  return EXIT_SUCCESS;
}
