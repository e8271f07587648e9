/* The shared options of the programs that read catalogs: the table of
   shared names and their effects, the steps after parsing, and the help
   lines.  */
#include "catalog/catalog-options.h"
#include "catalog/dir-list.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* One shared option: its long name and its effect.  */
struct shared_option
{
  // Matched with strcmp against the long name in a program's option table, so it is spelled in
  // full and without the leading dashes.
  const char *name;
  // ARG is getopt_long's optarg: null for an option that takes no argument, or whose optional
  // argument was left out. The lambdas below capture nothing, which is what lets them convert to
  // this plain pointer, so an effect can reach the program's state only through S or through
  // global functions.
  void (*apply) (const char *arg, catalog_options *s);
};

// The rows are searched by name, so their order has no meaning. Some effects fill the record,
// others set global print styles at once, while parsing is still going on. "output" and
// "output-file" store into the same field, so the later one on the command line wins. The pointer
// is kept without a copy, so the argument text has to outlive the record.
const shared_option shared_options[] = {
  { "add-location", [] (const char *arg, catalog_options *) { handle_add_location_option (arg); } },
  { "color",
    [] (const char *arg, catalog_options *s) {
      // The permission is read while the option is being parsed, so a program that shows the
      // colour test must set color_test_allowed before it calls catalog_options_parse.
      handle_color_output_option (arg, s->color_test_allowed);
      s->color_given = true;
    } },
  { "directory", [] (const char *arg, catalog_options *) { dir_list_append (arg); } },
  { "escape", [] (const char *, catalog_options *) { message_print_style_escape (true); } },
  { "force-po", [] (const char *, catalog_options *s) { s->force_po = 1; } },
  { "help", [] (const char *, catalog_options *s) { s->do_help = true; } },
  { "indent", [] (const char *, catalog_options *) { message_print_style_indent (); } },
  { "input",
    [] (const char *arg, catalog_options *s) { handle_input_file_option (&s->input_file, arg); } },
  { "no-escape", [] (const char *, catalog_options *) { message_print_style_escape (false); } },
  { "no-location",
    [] (const char *, catalog_options *) { message_print_style_filepos (filepos_comment_none); } },
  { "no-wrap", [] (const char *, catalog_options *) { message_page_width_ignore (); } },
  { "output", [] (const char *arg, catalog_options *s) { s->output_file = arg; } },
  { "output-file", [] (const char *arg, catalog_options *s) { s->output_file = arg; } },
  { "properties-input",
    [] (const char *, catalog_options *s) { s->input_syntax = &input_format_properties; } },
  { "properties-output",
    [] (const char *, catalog_options *s) { s->output_syntax = &output_format_properties; } },
  { "sort-by-file", [] (const char *, catalog_options *s) { s->sort_by_filepos = true; } },
  { "sort-output", [] (const char *, catalog_options *s) { s->sort_by_msgid = true; } },
  { "strict", [] (const char *, catalog_options *) { message_print_style_uniforum (); } },
  { "stringtable-input",
    [] (const char *, catalog_options *s) { s->input_syntax = &input_format_stringtable; } },
  { "stringtable-output",
    [] (const char *, catalog_options *s) { s->output_syntax = &output_format_stringtable; } },
  { "style",
    [] (const char *arg, catalog_options *s) {
      // This only remembers the file name. The file is read when the style sheet is first needed,
      // so an unreadable style file does not show up during option parsing.
      handle_style_option (arg);
      s->style_given = true;
    } },
  { "version", [] (const char *, catalog_options *s) { s->do_version = true; } },
  { "width", [] (const char *arg, catalog_options *) { handle_output_width_option (arg); } },
};

/* The long name of the row that getopt_long answers with CODE (the
   first such row: a short option shares its code with its long form),
   or none.  */
const char *
row_name (const option *table, int code)
{
  // The table must end with a row whose name is null, as getopt_long requires too. Rows with a
  // flag pointer are passed over because getopt_long returns 0 for them, never their val: a flag
  // row with val 1 must not answer for a code 1.
  for (const option *row = table; row->name != nullptr; row++)
    if (row->flag == nullptr && row->val == code)
      return row->name;
  // This is the usual outcome for '?', which getopt_long returns for an option it does not know.
  return nullptr;
}

/* --version, else --help, once the options are parsed.  */
void
informative (const catalog_options *s, const char *author, void (*print_help) ())
{
  // Version is tested first and exits, so with both --version and --help only the version text
  // appears.
  if (s->do_version)
    {
      print_version (TOOLS_PACKAGE, proper_name (author));
      exit (EXIT_SUCCESS);
    }
  if (s->do_help)
    {
      print_help ();
      exit (EXIT_SUCCESS);
    }
}

} // namespace

// Goes from code to long name to effect. With a row "sort-output" whose val is 's', both -s and
// --sort-output arrive as 's', row_name gives "sort-output", and the matching entry sets
// sort_by_msgid. The same letter in another program's table may lead to another effect.
void
catalog_options_apply (const option *table, int code, const char *arg, catalog_options *s)
{
  // getopt_long has already stored the value through the row's flag pointer. Without this return,
  // a valid flag option would find no name and end in the usage hint.
  if (code == 0)
    return;
  const char *name = row_name (table, code);
  if (name != nullptr)
    for (const shared_option &shared : shared_options)
      if (strcmp (shared.name, name) == 0)
        {
          shared.apply (arg, s);
          return;
        }
  // Reached when the code has no row, or when its row carries a name that is not shared and the
  // program's own handler did not claim it.
  usage_hint (EXIT_FAILURE);
}

// OWN sees each code, including 0 and '?', so it must return false for '?' if invalid options are
// to be refused. On return, optind is the index of the first operand, which
// catalog_options_two_inputs relies on.
void
catalog_options_parse (int argc, char **argv, const char *short_options, const option *table,
                       catalog_options *s, bool (*own) (int code, const char *arg),
                       const char *author, void (*print_help) ())
{
  // An int, since it must hold the negative end value as well as the option codes.
  int code;
  while ((code = getopt_long (argc, argv, short_options, table, nullptr)) != EOF)
    if (own == nullptr || !own (code, optarg))
      catalog_options_apply (table, code, optarg, s);
  // Running this after the loop means that an invalid option following --help still ends in the
  // usage hint with a failure status, not in the help text.
  informative (s, author, print_help);
}

// Call it after catalog_options_parse, which leaves optind at the first operand. With argc 5 and
// optind 3, the results are argv[3] and argv[4]; they point into ARGV and are not copies.
void
catalog_options_two_inputs (int argc, char **argv, const char **def, const char **ref)
{
  if (optind >= argc)
    {
      // A first argument of 0 makes error print and return, so it is usage_hint that ends the
      // program.
      error (0, 0, _("no input files given"));
      usage_hint (EXIT_FAILURE);
    }
  // No operands was handled above, so this catches one, or three and more: argc 4 with optind 3
  // leaves 1.
  if (argc - optind != 2)
    {
      error (0, 0, _("exactly 2 input files required"));
      usage_hint (EXIT_FAILURE);
    }
  *def = argv[optind];
  *ref = argv[optind + 1];
}

// The two sort options set separate flags and neither clears the other, so a conflict can be seen
// only once all options are parsed.
void
catalog_options_check_sort (const catalog_options *s)
{
  check_sort_options (s->sort_by_msgid, s->sort_by_filepos);
}

// Hands on both flags as they are; run catalog_options_check_sort first, so that at most one of
// them is set.
void
catalog_options_sort (msgdomain_list *mdlp, const catalog_options *s)
{
  msgdomain_list_sort_as_requested (mdlp, s->sort_by_msgid, s->sort_by_filepos);
}

void
catalog_options_write (msgdomain_list *mdlp, const catalog_options *s)
{
  // force_po is an int because a flag row of getopt_long stores through an int pointer; here it
  // becomes a truth value.
  msgdomain_list_print (mdlp, s->output_file, s->output_syntax, s->force_po != 0, false);
}

namespace {

/* The texts of the help lines, in the order of catalog_help_line.  */
const char *const help_texts[] = {
  /* help_directory */
  N_("  -D, --directory=DIRECTORY   add DIRECTORY to list for input files search\n"),
  /* help_input */
  N_("  -i, --input=INPUTFILE       input PO file\n"),
  /* help_stdin_default */
  N_("If no input file is given or if it is -, standard input is read.\n"),
  /* help_stdin_dash */
  N_("If input file is -, standard input is read.\n"),
  /* help_output_file */
  N_("  -o, --output-file=FILE      write output to specified file\n"),
  /* help_stdout_default */
  N_("The results are written to standard output if no output file is specified\n"
     "or if it is -.\n"),
  /* help_stdout_dash */
  N_("If output file is -, output is written to standard output.\n"),
  /* help_properties_input */
  N_("  -P, --properties-input      input file is in Java .properties syntax\n"),
  /* help_stringtable_input */
  N_("      --stringtable-input     input file is in NeXTstep/BRENXstep .strings syntax\n"),
  /* help_properties_inputs */
  N_("  -P, --properties-input      input files are in Java .properties syntax\n"),
  /* help_stringtable_inputs */
  N_("      --stringtable-input     input files are in NeXTstep/BRENXstep .strings\n"
     "                              syntax\n"),
  /* help_color */
  N_("      --color                 use colors and other text attributes always\n"
     "      --color=WHEN            use colors and other text attributes if WHEN.\n"
     "                              WHEN may be 'always', 'never', 'auto', or 'html'.\n"),
  /* help_color_brief */
  N_("      --color                 use colors and other text attributes always\n"
     "      --color=WHEN            use colors and other text attributes if WHEN.\n"),
  /* help_style */
  N_("      --style=STYLEFILE       specify CSS style rule file for --color\n"),
  /* help_no_escape */
  N_("  -e, --no-escape             do not use C escapes in output (default)\n"),
  /* help_no_escape_long */
  N_("      --no-escape             do not use C escapes in output (default)\n"),
  /* help_escape */
  N_("  -E, --escape                use C escapes in output, no extended chars\n"),
  /* help_escape_long */
  N_("      --escape                use C escapes in output, no extended chars\n"),
  /* help_force_po */
  N_("      --force-po              write PO file even if empty\n"),
  /* help_indent_po */
  N_("  -i, --indent                write the .po file using indented style\n"),
  /* help_indent_style */
  N_("  -i, --indent                indented output style\n"),
  /* help_indent_style_long */
  N_("      --indent                indented output style\n"),
  /* help_indent_written */
  N_("  -i, --indent                write indented output style\n"),
  /* help_no_location_po */
  N_("      --no-location           do not write '#: filename:line' lines\n"),
  /* help_no_location_style */
  N_("      --no-location           suppress '#: filename:line' lines\n"),
  /* help_add_location_po */
  N_("  -n, --add-location          generate '#: filename:line' lines (default)\n"),
  /* help_add_location_style */
  N_("  -n, --add-location          preserve '#: filename:line' lines (default)\n"),
  /* help_add_location_type */
  N_("  -n, --add-location[=TYPE]   preserve '#: filename:line' lines (default)\n"),
  /* help_strict_po */
  N_("      --strict                write out strict Uniforum conforming .po file\n"),
  /* help_strict_style */
  N_("      --strict                strict Uniforum output style\n"),
  /* help_strict_written */
  N_("      --strict                write strict uniforum style\n"),
  /* help_properties_output */
  N_("  -p, --properties-output     write out a Java .properties file\n"),
  /* help_properties_output_long */
  N_("      --properties-output     write out a Java .properties file\n"),
  /* help_stringtable_output */
  N_("      --stringtable-output    write out a NeXTstep/BRENXstep .strings file\n"),
  /* help_width */
  N_("  -w, --width=NUMBER          set output page width\n"),
  /* help_no_wrap */
  N_("      --no-wrap               do not break long message lines, longer than\n"
     "                              the output page width, into several lines\n"),
  /* help_sort_output */
  N_("  -s, --sort-output           generate sorted output\n"),
  /* help_sort_output_long */
  N_("      --sort-output           generate sorted output\n"),
  /* help_sort_by_file */
  N_("  -F, --sort-by-file          sort output by file location\n"),
  /* help_sort_by_file_long */
  N_("      --sort-by-file          sort output by file location\n"),
  /* help_help */
  N_("  -h, --help                  display this help and exit\n"),
  /* help_version */
  N_("  -V, --version               output version information and exit\n"),
};
// Enumerators count from 0 and help_version is the last, so its value plus 1 is the number of
// lines. This catches a text that was left out or added, but not two that changed places. An
// enumerator added after help_version needs this test changed too.
static_assert (sizeof help_texts / sizeof help_texts[0] == help_version + 1,
               "one text per help line");

} // namespace

// N_ in the table only marks the texts for translation; the lookup happens here, at printing time,
// when the program's locale can already be in effect. Lines come out in the order given by the
// caller, not in that of the enum.
void
catalog_help (std::initializer_list<catalog_help_line> lines)
{
  for (catalog_help_line line : lines)
    fputs (_(help_texts[line]), stdout);
}

void
catalog_help_head (const char *usage_format, const char *description)
{
  // USAGE_FORMAT is a real printf format that receives one string, so it needs a single %s, and a
  // literal percent sign must be doubled. DESCRIPTION goes through fputs and needs no such care.
  printf (usage_format, program_name);
  printf ("\n");
  fputs (description, stdout);
  printf ("\n");
  fputs (_("Mandatory arguments to long options are mandatory for short options too.\n"), stdout);
  printf ("\n");
}

void
catalog_help_output_location ()
{
  fputs (_("Output file location:\n"), stdout);
  catalog_help ({ help_output_file, help_stdout_default });
  printf ("\n");
}

void
catalog_help_input_syntax (bool plural)
{
  fputs (_("Input file syntax:\n"), stdout);
  if (plural)
    catalog_help ({ help_properties_inputs, help_stringtable_inputs });
  else
    catalog_help ({ help_properties_input, help_stringtable_input });
  printf ("\n");
}

// OWN_FIRST and OWN_LAST are printed unchanged, so the caller passes them already translated and
// ending in a newline.
void
catalog_help_output_details (catalog_help_wording wording, const char *own_first,
                             const char *own_last)
{
  fputs (_("Output details:\n"), stdout);
  if (own_first != nullptr)
    fputs (own_first, stdout);
  // The texts name short letters such as -e, -E, -p, -s and -F, while the letters themselves come
  // from each program's own table. A program that calls this must use the same ones.
  catalog_help ({ help_color, help_style, help_no_escape, help_escape, help_force_po });
  // The wording affects just these four lines; the rest of the section is the same for both.
  if (wording == wording_write_po)
    catalog_help ({ help_indent_po, help_no_location_po, help_add_location_po, help_strict_po });
  else
    catalog_help ({ help_indent_style, help_no_location_style, help_add_location_style,
                    help_strict_style });
  catalog_help ({ help_properties_output, help_stringtable_output, help_width, help_no_wrap,
                  help_sort_output, help_sort_by_file });
  if (own_last != nullptr)
    fputs (own_last, stdout);
  printf ("\n");
}

// Prints the end of a help text, so it comes after the other sections. MORE may be empty; its
// lines are not looked up here and must arrive translated. It does not exit: the option loop's
// --help step does that once the program's help function returns.
void
catalog_help_informative (std::initializer_list<const char *> more)
{
  fputs (_("Informative output:\n"), stdout);
  catalog_help ({ help_help, help_version });
  for (const char *line : more)
    fputs (line, stdout);
  printf ("\n");
  print_report_address ();
}
