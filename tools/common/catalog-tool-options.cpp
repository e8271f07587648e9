/* What the thin catalog tools share beyond the options of every catalog
   program: the rows of the shared options, the input list, the
   occurrence bounds and the input section of the help.  */
#include "tools/common/catalog-tool-options.h"
#include "catalog/catenate.h"
#include "catalog/file-list.h"
#include "support/error.h"
#include "support/nls.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

/* OWN, the shared rows and the terminating row.  */
std::vector<option>
long_options (catalog_options *s, std::initializer_list<option> own)
{
  // The elements of an initializer_list are constant and fixed in number, so they are copied into
  // a vector that can grow.
  std::vector<option> table (own);
  // Built anew on each call, since the force-po row holds an address inside S. For that row
  // getopt_long stores 1 there itself and returns 0; the other rows return their code.
  const option shared[] = {
    { "add-location", optional_argument, nullptr, 'n' },
    { "color", optional_argument, nullptr, CATALOG_TOOL_COLOR },
    { "directory", required_argument, nullptr, 'D' },
    { "escape", no_argument, nullptr, 'E' },
    { "force-po", no_argument, &s->force_po, 1 },
    { "help", no_argument, nullptr, 'h' },
    { "indent", no_argument, nullptr, 'i' },
    { "no-escape", no_argument, nullptr, 'e' },
    { "no-location", no_argument, nullptr, CATALOG_TOOL_NO_LOCATION },
    { "no-wrap", no_argument, nullptr, CATALOG_TOOL_NO_WRAP },
    { "output-file", required_argument, nullptr, 'o' },
    { "properties-input", no_argument, nullptr, 'P' },
    { "properties-output", no_argument, nullptr, 'p' },
    { "sort-by-file", no_argument, nullptr, 'F' },
    { "sort-output", no_argument, nullptr, 's' },
    { "strict", no_argument, nullptr, CATALOG_TOOL_STRICT },
    { "stringtable-input", no_argument, nullptr, CATALOG_TOOL_STRINGTABLE_INPUT },
    { "stringtable-output", no_argument, nullptr, CATALOG_TOOL_STRINGTABLE_OUTPUT },
    { "style", required_argument, nullptr, CATALOG_TOOL_STYLE },
    { "version", no_argument, nullptr, 'V' },
    { "width", required_argument, nullptr, 'w' },
  };
  table.insert (table.end (), std::begin (shared), std::end (shared));
  // getopt_long finds the end of the table by this row of zeros.
  table.push_back ({ nullptr, 0, nullptr, 0 });
  return table;
}

} // namespace

void
catalog_tool_parse (int argc, char **argv, const char *short_options,
                    std::initializer_list<option> own_rows, catalog_options *s,
                    bool (*own) (int code, const char *arg), void (*print_help) ())
{
  // The parser gets a bare pointer into this vector, so it has to stay alive until the call
  // returns.
  std::vector<option> table = long_options (s, own_rows);
  catalog_options_parse (argc, argv, short_options, table.data (), s, own, "Lena Varga",
                         print_help);
}

bool
catalog_tool_input_option (int code, const char *arg, catalog_tool_inputs *in)
{
  switch (code)
    {
    case 'f':
      // Only the pointer is kept, so the argument text must outlive IN.
      in->files_from = arg;
      break;
    case '<':
      // An argument without digits leaves the bound as it was, yet the option still counts as
      // handled.
      catalog_tool_parse_count (arg, &less_than);
      break;
    case '>':
      catalog_tool_parse_count (arg, &more_than);
      break;
    case 'u':
      // The bound is exclusive, so 2 admits a count of 1 at most. With -< as well, the later
      // option wins.
      less_than = 2;
      break;
    case 't':
      in->to_code = arg;
      break;
    default:
      return false;
    }
  return true;
}

string_list *
catalog_tool_input_list (const char *files_from, int argc, char **argv)
{
  string_list *list = files_from != nullptr ? read_names_from_file (files_from)
                                            : string_list_alloc ();
  // optind is where getopt_long stopped, so the options must have been parsed before this runs.
  for (int i = optind; i < argc; i++)
    string_list_append_unique (list, argv[i]);
  return list;
}

void
catalog_tool_parse_count (const char *arg, int *value)
{
  char *end;
  long n = strtol (arg, &end, 10);
  // END equals ARG when no number was found. Trailing text is ignored, so 12abc gives 12, and
  // values outside int are clamped rather than truncated.
  if (end != arg)
    *value = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : (int) n;
}

void
catalog_tool_check_bounds ()
{
  // Both bounds are exclusive: 0 and 2 pass and select 1, while 3 and 3 are refused. The nonzero
  // status makes error exit, so a return means the check passed.
  if (more_than >= less_than || less_than < 2)
    error (EXIT_FAILURE, 0, _("impossible selection criteria specified (%d < n < %d)"),
           more_than, less_than);
}

void
catalog_tool_help_input_location (const char *operand_lines, catalog_help_line note)
{
  fputs (_("Input file location:\n"), stdout);
  // Written without formatting, so a percent sign is harmless, but the text must bring its own
  // newlines.
  fputs (operand_lines, stdout);
  catalog_help ({ help_directory, note });
  printf ("\n");
}
