/* voxupdate: brings a translation catalog up to date against a newer
   template.  This driver parses the command line, reads the compendia,
   runs the merge, sorts the result and writes it, either to the output
   file or, in update mode, back into def.po (after an optional backup, and
   not at all when nothing changed).  */
#include "catalog/catalog-sort.h"
#include "catalog/catalog-equal.h"
#include "catalog/dir-list.h"
#include "catalog/message.h"
#include "catalog/output-options.h"
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/str-list.h"
#include "catalog/write-catalog.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "merge/domain-match.h"
#include "merge/merge-settings.h"
#include "support/backupfile.h"
#include "support/copy-file.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* The OpenMP runtime reads its settings when it is loaded, before main,
   and by default a worker without work spins on its CPU for a while
   before it sleeps: on a busy machine that takes the CPU from the workers
   that have work, and from everything else.  When the environment gives
   no wait policy and more than one thread would run, the program asks for
   sleeping workers and starts itself again (the same process), so that
   the runtime starts with that policy; where that cannot be done, it goes
   on as it is.  */
void
restart_with_passive_wait (char **argv)
{
#if defined __linux__
  if (getenv ("OMP_WAIT_POLICY") != nullptr || merge_usable_threads () <= 1)
    return;
  if (setenv ("OMP_WAIT_POLICY", "passive", 1) != 0)
    return;
  execv ("/proc/self/exe", argv);
#else
  (void) argv;
#endif
}

merge_settings settings;
int force_po;

const struct option long_options[] = {
  { "add-location", optional_argument, nullptr, 'n' },
  { "backup", required_argument, nullptr, 128 },
  { "color", optional_argument, nullptr, 136 },
  { "compendium", required_argument, nullptr, 'C' },
  { "directory", required_argument, nullptr, 'D' },
  { "escape", no_argument, nullptr, 'E' },
  { "force-po", no_argument, &force_po, 1 },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, 'i' },
  { "lang", required_argument, nullptr, 135 },
  { "multi-domain", no_argument, nullptr, 'm' },
  { "no-escape", no_argument, nullptr, 'e' },
  { "no-fuzzy-matching", no_argument, nullptr, 'N' },
  { "no-location", no_argument, nullptr, 138 },
  { "no-wrap", no_argument, nullptr, 131 },
  { "output-file", required_argument, nullptr, 'o' },
  { "previous", no_argument, nullptr, 134 },
  { "properties-input", no_argument, nullptr, 'P' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "quiet", no_argument, nullptr, 'q' },
  { "silent", no_argument, nullptr, 'q' },
  { "sort-by-file", no_argument, nullptr, 'F' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, 129 },
  { "stringtable-input", no_argument, nullptr, 132 },
  { "stringtable-output", no_argument, nullptr, 133 },
  { "style", required_argument, nullptr, 137 },
  { "suffix", required_argument, nullptr, 130 },
  { "update", no_argument, nullptr, 'U' },
  { "verbose", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

void
usage ()
{
  printf (_("Usage: %s [OPTION] def.po ref.pot\n"), program_name);
  printf ("\n");
  printf (_("Merges two Uniforum style .po files together.  The def.po file is an\n"
            "existing PO file with translations which will be taken over to the newly\n"
            "created file as long as they still match; comments will be preserved,\n"
            "but extracted comments and file positions will be discarded.  The ref.pot\n"
            "file is the last created PO file with up-to-date source references but\n"
            "old translations, or a PO Template file (generally created by xvoxlate);\n"
            "any translations or comments in the file will be discarded, however dot\n"
            "comments and file positions will be preserved.  Where an exact match\n"
            "cannot be found, fuzzy matching is used to produce better results.\n"));
  printf ("\n");
  printf (_("Mandatory arguments to long options are mandatory for short options too.\n"));
  printf ("\n");
  printf (_("Input file location:\n"));
  printf (_("  def.po                      translations referring to old sources\n"));
  printf (_("  ref.pot                     references to new sources\n"));
  printf (_("  -D, --directory=DIRECTORY   add DIRECTORY to list for input files search\n"));
  printf (_("  -C, --compendium=FILE       additional library of message translations,\n"
            "                              may be specified more than once\n"));
  printf ("\n");
  printf (_("Operation mode:\n"));
  printf (_("  -U, --update                update def.po,\n"
            "                              do nothing if def.po already up to date\n"));
  printf ("\n");
  printf (_("Output file location:\n"));
  printf (_("  -o, --output-file=FILE      write output to specified file\n"));
  printf (_("The results are written to standard output if no output file is specified\n"
            "or if it is -.\n"));
  printf ("\n");
  printf (_("Output file location in update mode:\n"));
  printf (_("The result is written back to def.po.\n"));
  printf (_("      --backup=CONTROL        make a backup of def.po\n"));
  printf (_("      --suffix=SUFFIX         override the usual backup suffix\n"));
  printf (_("The version control method may be selected via the --backup option or through\n"
            "the VERSION_CONTROL environment variable.  Here are the values:\n"
            "  none, off       never make backups (even if --backup is given)\n"
            "  numbered, t     make numbered backups\n"
            "  existing, nil   numbered if numbered backups exist, simple otherwise\n"
            "  simple, never   always make simple backups\n"));
  printf (_("The backup suffix is '~', unless set with --suffix or the SIMPLE_BACKUP_SUFFIX\n"
            "environment variable.\n"));
  printf ("\n");
  printf (_("Operation modifiers:\n"));
  printf (_("  -m, --multi-domain          apply ref.pot to each of the domains in def.po\n"));
  printf (_("  -N, --no-fuzzy-matching     do not use fuzzy matching\n"));
  printf (_("      --previous              keep previous msgids of translated messages\n"));
  printf ("\n");
  printf (_("Input file syntax:\n"));
  printf (_("  -P, --properties-input      input files are in Java .properties syntax\n"));
  printf (_("      --stringtable-input     input files are in NeXTstep/BRENXstep .strings\n"
            "                              syntax\n"));
  printf ("\n");
  printf (_("Output details:\n"));
  printf (_("      --lang=CATALOGNAME      set 'Language' field in the header entry\n"));
  printf (_("      --color                 use colors and other text attributes always\n"
            "      --color=WHEN            use colors and other text attributes if WHEN.\n"
            "                              WHEN may be 'always', 'never', 'auto', or 'html'.\n"));
  printf (_("      --style=STYLEFILE       specify CSS style rule file for --color\n"));
  printf (_("  -e, --no-escape             do not use C escapes in output (default)\n"));
  printf (_("  -E, --escape                use C escapes in output, no extended chars\n"));
  printf (_("      --force-po              write PO file even if empty\n"));
  printf (_("  -i, --indent                indented output style\n"));
  printf (_("      --no-location           suppress '#: filename:line' lines\n"));
  printf (_("  -n, --add-location          preserve '#: filename:line' lines (default)\n"));
  printf (_("      --strict                strict Uniforum output style\n"));
  printf (_("  -p, --properties-output     write out a Java .properties file\n"));
  printf (_("      --stringtable-output    write out a NeXTstep/BRENXstep .strings file\n"));
  printf (_("  -w, --width=NUMBER          set output page width\n"));
  printf (_("      --no-wrap               do not break long message lines, longer than\n"
            "                              the output page width, into several lines\n"));
  printf (_("  -s, --sort-output           generate sorted output\n"));
  printf (_("  -F, --sort-by-file          sort output by file location\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf (_("  -v, --verbose               increase verbosity level\n"));
  printf (_("  -q, --quiet, --silent       suppress progress indicators\n"));
  printf ("\n");
  print_report_address ();
}

/* Reads a compendium (always PO syntax) and adds its domains' lists.  */
void
compendium (const char *filename)
{
  msgdomain_list *mdlp = read_catalog_file (filename, &input_format_po);
  if (settings.compendiums == nullptr)
    {
      settings.compendiums = message_list_list_alloc ();
      settings.compendium_sources = string_list_alloc ();
    }
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list_list_append (settings.compendiums, mdlp->item[k]->messages);
      string_list_append (settings.compendium_sources, filename);
    }
}

/* Moves the obsolete entries of every domain after the others, keeping
   the order within each group.  */
void
msgdomain_list_stablesort_by_obsolete (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      size_t n = mlp->nitems;
      size_t nobsolete = 0;
      for (size_t j = 0; j < n; j++)
        if (mlp->item[j]->obsolete)
          nobsolete++;
      if (nobsolete == 0 || nobsolete == n)
        continue;
      message **live = static_cast<message **> (xnmalloc (n, sizeof (message *)));
      message **dead = static_cast<message **> (xnmalloc (n, sizeof (message *)));
      size_t nlive = 0, ndead = 0;
      for (size_t j = 0; j < n; j++)
        if (mlp->item[j]->obsolete)
          dead[ndead++] = mlp->item[j];
        else
          live[nlive++] = mlp->item[j];
      memcpy (mlp->item, live, nlive * sizeof (message *));
      memcpy (mlp->item + nlive, dead, ndead * sizeof (message *));
      free (live);
      free (dead);
    }
}

}

int
main (int argc, char **argv)
{
  restart_with_passive_wait (argv);
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  settings.verbosity_level = 0;
  settings.suppress_progress = false;
  gram_max_allowed_errors = (unsigned int) -1;

  bool do_help = false, do_version = false;
  bool update_mode = false;
  bool sort_by_msgid = false, sort_by_filepos = false;
  const char *output_file = nullptr;
  const char *backup_control = nullptr;
  const char *backup_suffix = nullptr;
  bool color_given = false, style_given = false;
  catalog_input_format_ty input_syntax = &input_format_po;
  catalog_output_format_ty output_syntax = &output_format_po;

  int opt;
  while ((opt = getopt_long (argc, argv, "C:D:eEFhimn:No:pPqsUvVw:", long_options, nullptr))
         != EOF)
    switch (opt)
      {
      case 0:
        break;
      case 'C':
        compendium (optarg);
        break;
      case 'D':
        dir_list_append (optarg);
        break;
      case 'e':
        message_print_style_escape (false);
        break;
      case 'E':
        message_print_style_escape (true);
        break;
      case 'F':
        sort_by_filepos = true;
        break;
      case 'h':
        do_help = true;
        break;
      case 'i':
        message_print_style_indent ();
        break;
      case 'm':
        settings.multi_domain_mode = true;
        break;
      case 'n':
        handle_add_location_option (optarg);
        break;
      case 'N':
        settings.use_fuzzy_matching = false;
        break;
      case 'o':
        output_file = optarg;
        break;
      case 'p':
        output_syntax = &output_format_properties;
        break;
      case 'P':
        input_syntax = &input_format_properties;
        break;
      case 'q':
        settings.suppress_progress = true;
        break;
      case 's':
        sort_by_msgid = true;
        break;
      case 'U':
        update_mode = true;
        break;
      case 'v':
        settings.verbosity_level++;
        break;
      case 'V':
        do_version = true;
        break;
      case 'w':
        handle_output_width_option (optarg);
        break;
      case 128:
        backup_control = optarg;
        break;
      case 129:
        message_print_style_uniforum ();
        break;
      case 130:
        backup_suffix = optarg;
        break;
      case 131:
        message_page_width_ignore ();
        break;
      case 132:
        input_syntax = &input_format_stringtable;
        break;
      case 133:
        output_syntax = &output_format_stringtable;
        break;
      case 134:
        settings.keep_previous = true;
        break;
      case 135:
        settings.catalogname = optarg;
        break;
      case 136:
        handle_color_output_option (optarg, false);
        color_given = true;
        break;
      case 137:
        handle_style_option (optarg);
        style_given = true;
        break;
      case 138:
        message_print_style_filepos (filepos_comment_none);
        break;
      default:
        usage_hint (EXIT_FAILURE);
      }

  if (do_version)
    {
      print_version (TOOLS_PACKAGE, proper_name ("Ulrich Varga"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    {
      usage ();
      exit (EXIT_SUCCESS);
    }

  if (optind >= argc)
    {
      error (0, 0, _("no input files given"));
      usage_hint (EXIT_FAILURE);
    }
  if (argc - optind != 2)
    {
      error (0, 0, _("exactly 2 input files required"));
      usage_hint (EXIT_FAILURE);
    }
  const char *def_filename = argv[optind];
  const char *ref_filename = argv[optind + 1];

  if (update_mode)
    {
      if (output_file != nullptr)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--update", "--output-file");
      if (color_given)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--update", "--color");
      if (style_given)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--update", "--style");
    }
  else
    {
      if (backup_control != nullptr)
        {
          error (0, 0, _("%s is only valid with %s"), "--backup", "--update");
          usage_hint (EXIT_FAILURE);
        }
      if (backup_suffix != nullptr)
        {
          error (0, 0, _("%s is only valid with %s"), "--suffix", "--update");
          usage_hint (EXIT_FAILURE);
        }
    }
  check_sort_options (sort_by_msgid, sort_by_filepos);

  /* Update mode writes def.po back in its own syntax.  */
  if (update_mode)
    {
      if (input_syntax == &input_format_properties)
        output_syntax = &output_format_properties;
      else if (input_syntax == &input_format_stringtable)
        output_syntax = &output_format_stringtable;
    }

  msgdomain_list *def;
  msgdomain_list *result = merge (def_filename, ref_filename, input_syntax, &def, settings);

  msgdomain_list_sort_as_requested (result, sort_by_msgid, sort_by_filepos);

  if (update_mode)
    {
      if (output_syntax->sorts_obsoletes_to_end)
        msgdomain_list_stablesort_by_obsolete (result);

      /* Nothing changed: def.po stays untouched, without a backup.  */
      if (msgdomain_list_equal (def, result, true))
        exit (EXIT_SUCCESS);

      /* SIMPLE_BACKUP_SUFFIX, when set, is the library's own default.  */
      if (backup_suffix != nullptr)
        simple_backup_suffix = backup_suffix;
      backup_type method = xget_version (_("backup type"), backup_control);
      if (method != no_backups)
        {
          char *backup_file = find_backup_file_name (def_filename, method);
          /* An empty suffix would name def.po itself.  */
          if (strcmp (backup_file, def_filename) == 0)
            error (EXIT_FAILURE, 0,
                   _("cannot make a backup of \"%s\": the backup suffix is empty"),
                   def_filename);
          copy_file_preserving (def_filename, backup_file);
          free (backup_file);
        }
      msgdomain_list_print (result, def_filename, output_syntax, true, false);
    }
  else
    msgdomain_list_print (result, output_file, output_syntax, force_po != 0, false);

  exit (EXIT_SUCCESS);
}
