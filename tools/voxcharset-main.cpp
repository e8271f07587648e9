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
  catalog_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]\n"),
    _("Converts a translation catalog to a different character encoding.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO file\n"),
    help_stdin_default);
  catalog_help_output_location ();
  fputs (_("Conversion target:\n"), stdout);
  fputs (_("  -t, --to-code=NAME          encoding for output\n"), stdout);
  fputs (_("The default encoding is the current locale's encoding.\n"), stdout);
  printf ("\n");
  catalog_help_input_syntax (false);
  catalog_help_output_details (wording_output_style, nullptr, nullptr);
  catalog_help_informative ({});
}

catalog_options options;
const char *to_code;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  if (code != 't')
    return false;
  to_code = arg;
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  catalog_tool_parse (argc, argv, "D:eEFhin:o:pPst:Vw:", {
    { "to-code", required_argument, nullptr, 't' },
  }, &options, own_option, print_help);
  const char *input_file = single_input_operand (argc, argv);
  catalog_options_check_sort (&options);

  if (to_code == nullptr)
    to_code = locale_charset ();

  msgdomain_list *result = read_catalog_file (input_file, options.input_syntax);
  /* A syntax written in UTF-8 only is converted by its writer.  */
  if (!options.output_syntax->needs_utf8)
    result = iconv_msgdomain_list (result, to_code, true, input_file);

  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
