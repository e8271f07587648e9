/* voxupdate: brings a translation catalog up to date against a newer
   template.  This driver parses the command line, reads the compendia,
   runs the merge, sorts the result and writes it, either to the output
   file or, in update mode, back into def.po (after an optional backup, and
   not at all when nothing changed).  */
#include "catalog/catalog-equal.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/str-list.h"
#include "catalog/write-catalog.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "merge/domain-match.h"
#include "merge/merge-settings.h"
#include "merge/usable-threads.h"
#include "support/backupfile.h"
#include "support/copy-file.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <omp.h>
#include <unistd.h>
#if defined __linux__
#include <sys/auxv.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* By default a worker of the OpenMP runtime without work spins on its CPU
   for a while before it sleeps: on a busy machine that takes the CPU from
   the workers that have work, and from everything else.  The wait policy
   is a setting of the environment only (OpenMP has no call to change it),
   and GCC's runtime reads it when it is loaded, before main; a team of
   our own threads instead of OpenMP's loops would be a second threading
   layer to keep.  So, when the environment gives no wait policy and more
   than one thread would run, the program asks for sleeping workers and
   starts itself again (the same process, through the kernel's link to its
   own file, which stays valid when the file is renamed or replaced), so
   that the runtime starts with that policy.  That is the first thing it
   does, before anything is read or written.  Where it cannot be done, the
   program goes on as it is:
   - without /proc, or when the link is not this program: run through the
     dynamic loader named as a command, /proc/self/exe is the loader
     (the kernel then gives no interpreter base), and under Valgrind it is
     Valgrind's tool, which would not run this program, or not watch it;
   - when the start fails, the environment is put back.
   The restarted process knows itself by the file name it was started
   with; it cannot restart again, and once the runtime has its settings
   it removes the variable, so that nothing it might start inherits it.  */
const char SELF_EXE[] = "/proc/self/exe";

void
restart_with_passive_wait (char **argv)
{
#if defined __linux__
  const char *started_as = reinterpret_cast<const char *> (getauxval (AT_EXECFN));
  if (started_as != nullptr && strcmp (started_as, SELF_EXE) == 0)
    {
      /* LLVM's runtime reads the environment when it is first called.  */
      (void) omp_get_max_threads ();
      const char *policy = getenv ("OMP_WAIT_POLICY");
      if (policy != nullptr && strcmp (policy, "passive") == 0)
        unsetenv ("OMP_WAIT_POLICY");
      return;
    }
  if (getenv ("OMP_WAIT_POLICY") != nullptr || merge_usable_threads () <= 1)
    return;
  if (getauxval (AT_BASE) == 0 || access (SELF_EXE, X_OK) != 0)
    return;
  const char *preload = getenv ("LD_PRELOAD");
  if (preload != nullptr && strstr (preload, "/vgpreload_") != nullptr)
    return;
  if (setenv ("OMP_WAIT_POLICY", "passive", 1) != 0)
    return;
  execv (SELF_EXE, argv);
  unsetenv ("OMP_WAIT_POLICY");
#else
  (void) argv;
#endif
}

merge_settings settings;
/* The shared options; the table's --force-po row sets its flag.  */
catalog_options options;

/* Values of the long-only options.  */
enum
{
  OPT_BACKUP = 128,
  OPT_STRICT,
  OPT_SUFFIX,
  OPT_NO_WRAP,
  OPT_STRINGTABLE_INPUT,
  OPT_STRINGTABLE_OUTPUT,
  OPT_PREVIOUS,
  OPT_LANG,
  OPT_COLOR,
  OPT_STYLE,
  OPT_NO_LOCATION
};

const struct option long_options[] = {
  { "add-location", optional_argument, nullptr, 'n' },
  { "backup", required_argument, nullptr, OPT_BACKUP },
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "compendium", required_argument, nullptr, 'C' },
  { "directory", required_argument, nullptr, 'D' },
  { "escape", no_argument, nullptr, 'E' },
  { "force-po", no_argument, &options.force_po, 1 },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, 'i' },
  { "lang", required_argument, nullptr, OPT_LANG },
  { "multi-domain", no_argument, nullptr, 'm' },
  { "no-escape", no_argument, nullptr, 'e' },
  { "no-fuzzy-matching", no_argument, nullptr, 'N' },
  { "no-location", no_argument, nullptr, OPT_NO_LOCATION },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "output-file", required_argument, nullptr, 'o' },
  { "previous", no_argument, nullptr, OPT_PREVIOUS },
  { "properties-input", no_argument, nullptr, 'P' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "quiet", no_argument, nullptr, 'q' },
  { "silent", no_argument, nullptr, 'q' },
  { "sort-by-file", no_argument, nullptr, 'F' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, OPT_STRICT },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "suffix", required_argument, nullptr, OPT_SUFFIX },
  { "update", no_argument, nullptr, 'U' },
  { "verbose", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] def.po ref.pot\n"),
    _("Merges two Uniforum style .po files together.  The def.po file is an\n"
      "existing PO file with translations which will be taken over to the newly\n"
      "created file as long as they still match; comments will be preserved,\n"
      "but extracted comments and file positions will be discarded.  The ref.pot\n"
      "file is the last created PO file with up-to-date source references but\n"
      "old translations, or a PO Template file (generally created by xvoxlate);\n"
      "any translations or comments in the file will be discarded, however dot\n"
      "comments and file positions will be preserved.  Where an exact match\n"
      "cannot be found, fuzzy matching is used to produce better results.\n"));
  printf (_("Input file location:\n"));
  printf (_("  def.po                      translations referring to old sources\n"));
  printf (_("  ref.pot                     references to new sources\n"));
  catalog_help ({ help_directory });
  printf (_("  -C, --compendium=FILE       additional library of message translations,\n"
            "                              may be specified more than once\n"));
  printf ("\n");
  printf (_("Operation mode:\n"));
  printf (_("  -U, --update                update def.po,\n"
            "                              do nothing if def.po already up to date\n"));
  printf ("\n");
  catalog_help_output_location ();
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
  catalog_help_input_syntax (true);
  catalog_help_output_details (
    wording_output_style,
    _("      --lang=CATALOGNAME      set 'Language' field in the header entry\n"), nullptr);
  catalog_help_informative ({ _("  -v, --verbose               increase verbosity level\n"),
                              _("  -q, --quiet, --silent       suppress progress indicators\n") });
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

/* The run's own settings.  */
bool update_mode;
const char *backup_control;
const char *backup_suffix;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case 'C':
      compendium (arg);
      break;
    case 'm':
      settings.multi_domain_mode = true;
      break;
    case 'N':
      settings.use_fuzzy_matching = false;
      break;
    case 'q':
      settings.suppress_progress = true;
      break;
    case 'U':
      update_mode = true;
      break;
    case 'v':
      settings.verbosity_level++;
      break;
    case OPT_BACKUP:
      backup_control = arg;
      break;
    case OPT_SUFFIX:
      backup_suffix = arg;
      break;
    case OPT_PREVIOUS:
      settings.keep_previous = true;
      break;
    case OPT_LANG:
      settings.catalogname = arg;
      break;
    default:
      return false;
    }
  return true;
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

  catalog_options_parse (argc, argv, "C:D:eEFhimn:No:pPqsUvVw:", long_options,
                         &options, own_option, "Ulrich Varga", print_help);

  const char *def_filename, *ref_filename;
  catalog_options_two_inputs (argc, argv, &def_filename, &ref_filename);

  if (update_mode)
    {
      if (options.output_file != nullptr)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--update", "--output-file");
      if (options.color_given)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--update", "--color");
      if (options.style_given)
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
  catalog_options_check_sort (&options);

  /* Update mode writes def.po back in its own syntax.  */
  if (update_mode)
    {
      if (options.input_syntax == &input_format_properties)
        options.output_syntax = &output_format_properties;
      else if (options.input_syntax == &input_format_stringtable)
        options.output_syntax = &output_format_stringtable;
    }

  msgdomain_list *def;
  msgdomain_list *result
    = merge (def_filename, ref_filename, options.input_syntax, &def, settings);

  catalog_options_sort (result, &options);

  if (update_mode)
    {
      if (options.output_syntax->sorts_obsoletes_to_end)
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
      msgdomain_list_print (result, def_filename, options.output_syntax, true, false);
    }
  else
    catalog_options_write (result, &options);

  exit (EXIT_SUCCESS);
}
