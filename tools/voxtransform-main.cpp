/* voxtransform: replaces every translation form of a catalog by the
   output of a filter applied to it, either an outside program (run once
   per form, with the message described in VOXTRANSFORM_ variables) or
   one of the built-in filters voxtranslit, quot and boldquot.  */
#include "tools/filter-pipe.h"
#include "tools/filters.h"
#include "tools/message-env.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "support/error.h"
#include "support/findprog.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

namespace {

// Set once in main, after the catalog has been read and before process_msgdomain_list runs;
// process_string calls through it without a null check. It hands back a heap block and its length,
// and process_message resizes and later frees that block.
filter_function filter;
// The filter's own command line, taken from what follows the options of this program. The name
// stays as the user typed it, while sub_argv[0] is replaced by the located path when an outside
// program runs.
const char *sub_name;
int sub_argc;
const char **sub_argv;
const char *sub_path;
// Starts out false as a static object; own_option sets it while options are parsed and
// process_message reads it for each message.
bool keep_header;

const char env_prefix[] = "VOXTRANSFORM_";

enum
{
  // Starting at 128 keeps the codes of options without a short form clear of the ASCII letters
  // that serve as codes for the others.
  OPT_STRICT = 128,
  OPT_NO_WRAP,
  OPT_STRINGTABLE_INPUT,
  OPT_STRINGTABLE_OUTPUT,
  OPT_COLOR,
  OPT_STYLE,
  OPT_NO_ESCAPE,
  OPT_FORCE_PO,
  OPT_INDENT,
  OPT_KEEP_HEADER,
  OPT_NO_LOCATION
};

// Where a long option has a short twin, both carry the same letter, so one case handles either
// spelling. The all-zero last entry ends the table.
const struct option long_options[] = {
  { "add-location", optional_argument, nullptr, 'n' },
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "directory", required_argument, nullptr, 'D' },
  { "escape", no_argument, nullptr, 'E' },
  { "force-po", no_argument, nullptr, OPT_FORCE_PO },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, OPT_INDENT },
  { "input", required_argument, nullptr, 'i' },
  { "keep-header", no_argument, nullptr, OPT_KEEP_HEADER },
  { "no-escape", no_argument, nullptr, OPT_NO_ESCAPE },
  { "no-location", no_argument, nullptr, OPT_NO_LOCATION },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "sort-by-file", no_argument, nullptr, 'F' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, OPT_STRICT },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

// Passed to catalog_options_parse as a callback. Texts shared with other catalog tools come from
// the catalog_help functions; the lines printed directly are those particular to this program.
void
print_help ()
{
  catalog_help_head (_("Usage: %s [OPTION] FILTER [FILTER-OPTION]\n"),
                     _("Applies a filter to all translations of a translation catalog.\n"));
  fputs (_("Input file location:\n"), stdout);
  catalog_help ({ help_input, help_directory, help_stdin_default });
  printf ("\n");
  catalog_help_output_location ();
  printf (_("The FILTER can be any program that reads a translation from standard input\n"
            "and writes a modified translation to standard output.\n"));
  printf ("\n");
  printf (_("Useful FILTER-OPTIONs when the FILTER is 'sed':\n"));
  printf (_("  -e, --expression=SCRIPT     add SCRIPT to the commands to be executed\n"));
  printf (_("  -f, --file=SCRIPTFILE       add the contents of SCRIPTFILE to the commands\n"
            "                                to be executed\n"));
  printf (_("  -n, --quiet, --silent       suppress automatic printing of pattern space\n"));
  printf ("\n");
  catalog_help_input_syntax (false);
  fputs (_("Output details:\n"), stdout);
  catalog_help ({ help_color_brief, help_style, help_no_escape_long, help_escape, help_force_po,
                  help_indent_style_long });
  fputs (_("      --keep-header           keep header entry unmodified, don't filter it\n"), stdout);
  catalog_help ({ help_no_location_style, help_add_location_style, help_strict_style,
                  help_properties_output, help_stringtable_output, help_width, help_no_wrap,
                  help_sort_output, help_sort_by_file });
  printf ("\n");
  catalog_help_informative ({});
}

/* Runs the filter over one form and drops the NUL bytes of its result,
   which could not be part of a translation form.  */
void
process_string (const char *str, size_t len, char **resultp, size_t *lengthp)
{
  char *result;
  size_t length;
  filter (str, len, &result, &length);
  // Looking for the first NUL beforehand leaves a result without one untouched. Otherwise the
  // later bytes move down in place: for the five bytes a, NUL, b, NUL, c, writing starts at index
  // 1, b lands there, c at index 2, and the length becomes 3.
  char *nul = (char *) memchr (result, '\0', length);
  if (nul != nullptr)
    {
      char *end = result + length;
      char *to = nul;
      for (const char *from = nul + 1; from < end; from++)
        if (*from != '\0')
          *to++ = *from;
      length = to - result;
    }
  *resultp = result;
  *lengthp = length;
}

// Replaces the message's msgstr by the filtered forms, joined again in the same layout: one block
// in which each form is followed by a NUL and msgstr_len counts those NULs. The number of forms
// stays the same, even where the filter returns nothing for one of them.
void
process_message (message *mp)
{
  if (keep_header && is_header (mp))
    return;

  // These variables describe the message as a whole, so they are set once, ahead of the loop; the
  // loop adds the index of the form. Both must be in place before the filter starts, because an
  // outside program reads them from its environment.
  message_env_export (env_prefix, mp);

  const char *msgstr = mp->msgstr;
  size_t msgstr_len = mp->msgstr_len;
  /* Every form ends with a NUL; an empty translation is one empty form.  */
  const char *msgstr_end = msgstr + msgstr_len;
  size_t nforms = 0;
  // strnlen bounds the scan by msgstr_len, and the added 1 steps over the NUL. With "a", NUL,
  // "bc", NUL the length is 5, p goes from 0 to 2 to 5, and two forms are counted.
  for (const char *p = msgstr; p < msgstr_end; p += strnlen (p, msgstr_end - p) + 1)
    nforms++;
  // The filter thus runs on an empty translation too, with zero bytes of input, and may turn it
  // into text.
  if (nforms == 0)
    nforms = 1;

  char **results = (char **) xnmalloc (nforms, sizeof (char *));
  size_t *lengths = (size_t *) xnmalloc (nforms, sizeof (size_t));
  const char *p = msgstr;
  size_t total = 0;
  for (size_t j = 0; j < nforms; j++)
    {
      // The length is 0 without looking at p when the single form stands for an empty msgstr,
      // since p then already equals the end.
      size_t len = p < msgstr_end ? strnlen (p, msgstr_end - p) : 0;
      message_env_export_plural_form (env_prefix, mp, j);
      char *result;
      size_t length;
      process_string (p, len, &result, &length);
      // The filter's length leaves out a terminator, so the block grows by one byte for it. This
      // needs a result that came from the malloc family.
      result = (char *) xrealloc (result, xsum (length, 1));
      result[length] = '\0';
      results[j] = result;
      lengths[j] = length;
      // Counts the NUL of each form as well: results of 3 and 0 bytes give 4 + 1 = 5.
      total = xsum3 (total, length, 1);
      // Moves by the length of the input form, not of the result, which may be longer or shorter.
      p += len + 1;
    }

  char *joined = (char *) xmalloc (total);
  char *q = joined;
  for (size_t j = 0; j < nforms; j++)
    {
      // The extra byte copies the terminator, which separates this form from the next in the
      // joined block.
      memcpy (q, results[j], lengths[j] + 1);
      q += lengths[j] + 1;
      free (results[j]);
    }
  free (results);
  free (lengths);
  // Pointer and length have to change together, as the length covers all forms and not just the
  // first string.
  mp->msgstr = joined;
  mp->msgstr_len = total;
}

void
process_message_list (message_list *mlp)
{
  for (size_t i = 0; i < mlp->nitems; i++)
    process_message (mlp->item[i]);
}

// Changes the messages in place and returns the same list it was given, so the result is not a
// copy.
msgdomain_list *
process_msgdomain_list (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    process_message_list (mdlp->item[k]->messages);
  return mdlp;
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *)
{
  if (code != OPT_KEEP_HEADER)
    return false;
  keep_header = true;
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  program_setup setup = { TOOLS_TEXTDOMAIN, true, true };
  program_startup (argv[0], setup);

  catalog_options options;
  // The leading plus sign stops option parsing at the first argument that is not an option. In
  // "voxtransform -i a.po sed -n -e p", optind ends at 3, the word sed, and -n and -e stay with
  // sed although -n is also an option here.
  catalog_options_parse (argc, argv, "+D:EFhi:n:o:pPsVw:", long_options, &options,
                         own_option, "Tomas Ferrer", print_help);

  if (optind >= argc)
    error (EXIT_FAILURE, 0, _("missing filter name"));
  sub_name = argv[optind];

  catalog_options_check_sort (&options);

  sub_argc = argc - optind;
  // One entry more than sub_argc, for the null pointer that ends an argument vector. Just the
  // array is new; the strings still belong to argv, and replacing an entry leaves argv as it was.
  sub_argv = (const char **) xnmalloc (sub_argc + 1, sizeof (const char *));
  for (int k = 0; k < sub_argc; k++)
    sub_argv[k] = argv[optind + k];
  sub_argv[sub_argc] = nullptr;

  /* sed's long options, as short ones that every sed understands.  */
  if (strcmp (sub_name, "sed") == 0)
    {
      // The count includes the name of the filter, so 1 means that no argument follows it.
      if (sub_argc == 1)
        error (EXIT_FAILURE, 0, _("at least one sed script must be specified"));
      for (int k = 1; k < sub_argc; k++)
        {
          if (strcmp (sub_argv[k], "--expression") == 0)
            sub_argv[k] = "-e";
          else if (strcmp (sub_argv[k], "--file") == 0)
            sub_argv[k] = "-f";
          else if (strcmp (sub_argv[k], "--quiet") == 0
                   || strcmp (sub_argv[k], "--silent") == 0)
            sub_argv[k] = "-n";
          // The argument after -e or -f is a script or a file name and must not be rewritten, even
          // if it looks like an option. For "sed --expression p --quiet", index 1 becomes -e,
          // index 2 is skipped and index 3 becomes -n.
          if (strcmp (sub_argv[k], "-e") == 0 || strcmp (sub_argv[k], "-f") == 0)
            k++;
        }
    }

  const char *input_file = options.input_file != nullptr ? options.input_file : "-";
  msgdomain_list *result = read_catalog_file (input_file, options.input_syntax);

  filter = nullptr;
  // A built-in filter takes no arguments, so its name followed by any argument is looked up as an
  // outside program instead.
  if (sub_argc == 1)
    {
      if (strcmp (sub_name, "voxtranslit") == 0)
        filter = serbian_to_latin;
      else if (strcmp (sub_name, "quot") == 0)
        filter = ascii_quote_to_unicode;
      else if (strcmp (sub_name, "boldquot") == 0)
        filter = ascii_quote_to_unicode_bold;
    }
  // The conversion covers the whole catalog before the first form is filtered, and main does not
  // convert it back afterwards.
  if (filter != nullptr)
    /* The built-in filters work on UTF-8.  */
    result = iconv_msgdomain_list (result, po_charset_utf8, true, input_file);
  else
    {
      filter = generic_filter;
      /* The program sees the translations in the catalog's encoding.  */
      compare_po_locale_charsets (result);
      // The search happens once here rather than for each form. Program, path and arguments must
      // be registered before process_msgdomain_list, which reaches generic_filter through
      // process_string.
      sub_path = find_in_path (sub_name);
      sub_argv[0] = sub_path;
      generic_filter_set_program (sub_name, sub_path, sub_argv);
    }

  result = process_msgdomain_list (result);

  // Sorting follows filtering, so the filter sees the messages in the order in which they were
  // read.
  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  exit (EXIT_SUCCESS);
}
