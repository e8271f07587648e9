/* The shared skeleton of the thin catalog tools: start-up, the shared
   option rows and their effects, the shared help lines, sorting and
   writing.  */
#include "tools/common/catalog-tool-options.h"
#include "catalog/catenate.h"
#include "catalog/file-list.h"
#include "catalog/dir-list.h"
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

void
catalog_tool_startup (const char *argv0, catalog_tool_settings *s)
{
  program_setup setup = { TOOLS_TEXTDOMAIN, true, true };
  program_startup (argv0, setup);
  s->input_syntax = &input_format_po;
  s->output_syntax = &output_format_po;
}

std::vector<option>
catalog_tool_long_options (catalog_tool_settings *s, std::initializer_list<option> own)
{
  std::vector<option> table (own);
  const option shared[] = {
    { "add-location", optional_argument, nullptr, CATALOG_TOOL_ADD_LOCATION },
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
  table.push_back ({ nullptr, 0, nullptr, 0 });
  return table;
}

bool
catalog_tool_handle_option (int opt, const char *arg, catalog_tool_settings *s)
{
  switch (opt)
    {
    case 0:                     /* a flag set through the table */
      break;
    case 'D':
      dir_list_append (arg);
      break;
    case 'o':
      s->output_file = arg;
      break;
    case 'P':
      s->input_syntax = &input_format_properties;
      break;
    case CATALOG_TOOL_STRINGTABLE_INPUT:
      s->input_syntax = &input_format_stringtable;
      break;
    case 'e':
      message_print_style_escape (false);
      break;
    case 'E':
      message_print_style_escape (true);
      break;
    case 'i':
      message_print_style_indent ();
      break;
    case CATALOG_TOOL_NO_LOCATION:
      message_print_style_filepos (filepos_comment_none);
      break;
    case 'n':
    case CATALOG_TOOL_ADD_LOCATION:
      handle_add_location_option (arg);
      break;
    case CATALOG_TOOL_STRICT:
      message_print_style_uniforum ();
      break;
    case 'p':
      s->output_syntax = &output_format_properties;
      break;
    case CATALOG_TOOL_STRINGTABLE_OUTPUT:
      s->output_syntax = &output_format_stringtable;
      break;
    case 'w':
      handle_output_width_option (arg);
      break;
    case CATALOG_TOOL_NO_WRAP:
      message_page_width_ignore ();
      break;
    case 's':
      s->sort_by_msgid = true;
      break;
    case 'F':
      s->sort_by_filepos = true;
      break;
    case CATALOG_TOOL_COLOR:
      handle_color_output_option (arg, s->color_test_allowed);
      break;
    case CATALOG_TOOL_STYLE:
      handle_style_option (arg);
      break;
    case 'h':
      s->do_help = true;
      break;
    case 'V':
      s->do_version = true;
      break;
    default:
      return false;
    }
  return true;
}

void
catalog_tool_handle_informative (const catalog_tool_settings *s, void (*print_help) ())
{
  if (s->do_version)
    {
      print_version (TOOLS_PACKAGE, proper_name ("Lena Varga"));
      exit (EXIT_SUCCESS);
    }
  if (s->do_help)
    {
      print_help ();
      exit (EXIT_SUCCESS);
    }
}

void
catalog_tool_check_sort (const catalog_tool_settings *s)
{
  check_sort_options (s->sort_by_msgid, s->sort_by_filepos);
}

string_list *
catalog_tool_input_list (const char *files_from, int argc, char **argv)
{
  string_list *list = files_from != nullptr ? read_names_from_file (files_from)
                                            : string_list_alloc ();
  for (int i = optind; i < argc; i++)
    string_list_append_unique (list, argv[i]);
  return list;
}

void
catalog_tool_parse_count (const char *arg, int *value)
{
  char *end;
  long n = strtol (arg, &end, 10);
  if (end != arg)
    *value = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : (int) n;
}

void
catalog_tool_check_bounds ()
{
  if (more_than >= less_than || less_than < 2)
    error (EXIT_FAILURE, 0, _("impossible selection criteria specified (%d < n < %d)"),
           more_than, less_than);
}

void
catalog_tool_sort (msgdomain_list *mdlp, const catalog_tool_settings *s)
{
  msgdomain_list_sort_as_requested (mdlp, s->sort_by_msgid, s->sort_by_filepos);
}

void
catalog_tool_write (msgdomain_list *mdlp, const catalog_tool_settings *s)
{
  msgdomain_list_print (mdlp, s->output_file, s->output_syntax, s->force_po != 0, false);
}

void
catalog_tool_help_head (const char *usage_format, const char *description)
{
  printf (usage_format, program_name);
  printf ("\n");
  fputs (description, stdout);
  printf ("\n");
  fputs (_("Mandatory arguments to long options are mandatory for short options too.\n"), stdout);
  printf ("\n");
}

void
catalog_tool_help_input_location (const char *operand_lines, const char *note)
{
  fputs (_("Input file location:\n"), stdout);
  fputs (operand_lines, stdout);
  fputs (_("  -D, --directory=DIRECTORY   add DIRECTORY to list for input files search\n"), stdout);
  fputs (note, stdout);
  printf ("\n");
}

void
catalog_tool_help_output_location ()
{
  fputs (_("Output file location:\n"), stdout);
  fputs (_("  -o, --output-file=FILE      write output to specified file\n"), stdout);
  fputs (_("The results are written to standard output if no output file is specified\n"
           "or if it is -.\n"), stdout);
  printf ("\n");
}

void
catalog_tool_help_input_syntax (bool plural)
{
  fputs (_("Input file syntax:\n"), stdout);
  if (plural)
    {
      fputs (_("  -P, --properties-input      input files are in Java .properties syntax\n"), stdout);
      fputs (_("      --stringtable-input     input files are in NeXTstep/BRENXstep .strings\n"
               "                              syntax\n"), stdout);
    }
  else
    {
      fputs (_("  -P, --properties-input      input file is in Java .properties syntax\n"), stdout);
      fputs (_("      --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax\n"), stdout);
    }
  printf ("\n");
}

void
catalog_tool_help_output_details (catalog_tool_wording wording,
                                  const char *own_first, const char *own_last)
{
  fputs (_("Output details:\n"), stdout);
  if (own_first != nullptr)
    fputs (own_first, stdout);
  fputs (_("      --color                 use colors and other text attributes always\n"
           "      --color=WHEN            use colors and other text attributes if WHEN.\n"
           "                              WHEN may be 'always', 'never', 'auto', or 'html'.\n"),
         stdout);
  fputs (_("      --style=STYLEFILE       specify CSS style rule file for --color\n"), stdout);
  fputs (_("  -e, --no-escape             do not use C escapes in output (default)\n"), stdout);
  fputs (_("  -E, --escape                use C escapes in output, no extended chars\n"), stdout);
  fputs (_("      --force-po              write PO file even if empty\n"), stdout);
  if (wording == wording_write_po)
    {
      fputs (_("  -i, --indent                write the .po file using indented style\n"), stdout);
      fputs (_("      --no-location           do not write '#: filename:line' lines\n"), stdout);
      fputs (_("  -n, --add-location          generate '#: filename:line' lines (default)\n"), stdout);
      fputs (_("      --strict                write out strict Uniforum conforming .po file\n"), stdout);
    }
  else
    {
      fputs (_("  -i, --indent                indented output style\n"), stdout);
      fputs (_("      --no-location           suppress '#: filename:line' lines\n"), stdout);
      fputs (_("  -n, --add-location          preserve '#: filename:line' lines (default)\n"), stdout);
      fputs (_("      --strict                strict Uniforum output style\n"), stdout);
    }
  fputs (_("  -p, --properties-output     write out a Java .properties file\n"), stdout);
  fputs (_("      --stringtable-output    write out a NeXTstep/BRENXstep .strings file\n"), stdout);
  fputs (_("  -w, --width=NUMBER          set output page width\n"), stdout);
  fputs (_("      --no-wrap               do not break long message lines, longer than\n"
           "                              the output page width, into several lines\n"), stdout);
  fputs (_("  -s, --sort-output           generate sorted output\n"), stdout);
  fputs (_("  -F, --sort-by-file          sort output by file location\n"), stdout);
  if (own_last != nullptr)
    fputs (own_last, stdout);
  printf ("\n");
}

void
catalog_tool_help_informative ()
{
  fputs (_("Informative output:\n"), stdout);
  fputs (_("  -h, --help                  display this help and exit\n"), stdout);
  fputs (_("  -V, --version               output version information and exit\n"), stdout);
  printf ("\n");
  print_report_address ();
}
