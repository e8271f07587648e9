/* voxdecompile: turns compiled catalogs back into a PO catalog (or Java
   properties or NeXTstep strings).  This driver parses the command line,
   reads every input into one message list, keeps the first of several
   definitions of a message, and writes the result through the catalog
   library.  */
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "compiler/helper-programs.h"
#include "compiler/read-helper-output.h"
#include "compiler/read-mo.h"
#include "compiler/read-tcl.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

/* Settings from the command line.  */
bool java_mode;
bool csharp_mode;
// Unlike the Java, C# and Tcl modes, this one still takes operands; it only changes the reader
// that read_one_file picks.
bool csharp_resources_mode;
bool tcl_mode;
// Null until -r is given. own_option stores the same argument in the C# name, so main can test
// this one for both.
const char *java_resource_name;
const char *csharp_resource_name;
const char *java_locale_name;
const char *csharp_locale_name;
// One -l argument fills all three locale names, and main hands each reader the one of its own
// mode.
const char *tcl_locale_name;
const char *csharp_base_directory;
const char *tcl_base_directory;
/* The shared options; the table's --force-po row sets its flag.  */
catalog_options options;

/* Values of the long-only options.  */
enum
{
  // The values start above the ASCII range so that they cannot collide with the letters that serve
  // as option codes, such as 'j' or 'w'.
  OPT_TCL = 128,
  OPT_NO_WRAP,
  OPT_STRINGTABLE_OUTPUT,
  OPT_CSHARP,
  OPT_CSHARP_RESOURCES,
  OPT_COLOR,
  OPT_STYLE
};

// A row with a letter shares its code with the short option, so --java and -j end in the same case
// of own_option. The --force-po row has a flag address, so getopt_long stores 1 there itself and
// returns 0. -d has no row and exists only as a short option. The row of zeros ends the table.
const struct option long_options[] = {
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "csharp", no_argument, nullptr, OPT_CSHARP },
  { "csharp-resources", no_argument, nullptr, OPT_CSHARP_RESOURCES },
  { "escape", no_argument, nullptr, 'E' },
  { "force-po", no_argument, &options.force_po, 1 },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, 'i' },
  { "java", no_argument, nullptr, 'j' },
  { "locale", required_argument, nullptr, 'l' },
  { "no-escape", no_argument, nullptr, 'e' },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "resource", required_argument, nullptr, 'r' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, 'S' },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "tcl", no_argument, nullptr, OPT_TCL },
  { "verbose", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

// Passed to catalog_options_parse as a callback. The rows for the modes and the input location are
// spelled out here, while those of the shared options are picked from the catalog library by name,
// so an option added to long_options needs a row here too.
void
print_help ()
{
  catalog_help_head (_("Usage: %s [OPTION] [FILE]...\n"),
                     _("Convert binary message catalog to Uniforum style .po file.\n"));
  printf (_("Operation mode:\n"));
  printf (_("  -j, --java                  Java mode: input is a Java ResourceBundle class\n"));
  printf (_("      --csharp                C# mode: input is a .NET .dll file\n"));
  printf (_("      --csharp-resources      C# resources mode: input is a .NET .resources file\n"));
  printf (_("      --tcl                   Tcl mode: input is a tcl/msgcat .msg file\n"));
  printf ("\n");
  printf (_("Input file location:\n"));
  printf (_("  FILE ...                    input .mo files\n"));
  printf (_("If no input file is given or if it is -, standard input is read.\n"));
  printf ("\n");
  printf (_("Input file location in Java mode:\n"));
  printf (_("  -r, --resource=RESOURCE     resource name\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("The class name is determined by appending the locale name to the resource name,\n"
            "separated with an underscore.  The class is located using the CLASSPATH.\n"));
  printf ("\n");
  printf (_("Input file location in C# mode:\n"));
  printf (_("  -r, --resource=RESOURCE     resource name\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("  -d DIRECTORY                base directory for locale dependent .dll files\n"));
  printf (_("The -l and -d options are mandatory.  The .dll file is located in a\n"
            "subdirectory of the specified directory whose name depends on the locale.\n"));
  printf ("\n");
  printf (_("Input file location in Tcl mode:\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("  -d DIRECTORY                base directory of .msg message catalogs\n"));
  printf (_("The -l and -d options are mandatory.  The .msg file is located in the\n"
            "specified directory.\n"));
  printf ("\n");
  catalog_help_output_location ();
  fputs (_("Output details:\n"), stdout);
  catalog_help ({ help_color, help_style, help_no_escape, help_escape, help_force_po,
                  help_indent_written, help_strict_written, help_properties_output,
                  help_stringtable_output, help_width, help_no_wrap, help_sort_output });
  printf ("\n");
  catalog_help_informative ({ _("  -v, --verbose               increase verbosity level\n") });
}

/* Reads one operand into MLP in the current mode.  */
void
read_one_file (message_list *mlp, const char *file_name)
{
  // Java, C# and Tcl input does not come through here, as main sends those modes to readers of
  // their own.
  if (csharp_resources_mode)
    read_resources_file (mlp, file_name);
  else
    read_mo_file (mlp, file_name);
}

/* The identity of a message: its context (or none) and msgid.  */
std::string
message_key (const message *mp)
{
  // The first byte keeps the two kinds of key apart: context "menu" with msgid "Open" gives
  // \1menu\4Open, while "Open" without a context gives \0Open. The NUL is added by count, since
  // appending it as a C string would add nothing. A header has an empty msgid and no context, so
  // its key is a single byte and the headers of two files count as duplicates.
  std::string key;
  if (mp->msgctxt != nullptr)
    key.append (1, '\1').append (mp->msgctxt).append (1, '\4');
  else
    key.append (1, '\0');
  key.append (mp->msgid);
  return key;
}

// Predicate for message_list_remove_if_not. It relies on drop_duplicates having set the mark of
// each message in the list beforehand.
bool
is_kept (const message *mp)
{
  return mp->mark == 0;
}

/* Messages [FIRST[k], FIRST[k + 1]) of MLP came from FILES[k].  A message
   defined more than once keeps its first definition; the others are
   dropped (so that the catalog can be compiled again) and one warning per
   message names the files of the dropped ones.  */
void
drop_duplicates (message_list *mlp, const std::vector<size_t> &first,
                 const std::vector<const char *> &files)
{
  // Maps a key to the index of its first definition in MLP. The indexes stay valid because the
  // list is not changed until the warnings are out.
  std::unordered_map<std::string, size_t> seen;
  /* For each kept message with duplicates: the files of the others.  */
  std::unordered_map<size_t, std::vector<const char *>> others;
  // Indexes of the kept messages in the order in which their first duplicate turns up. The
  // warnings follow this order, as that of an unordered_map is unspecified.
  std::vector<size_t> duplicated;
  std::vector<const char *> file_of (mlp->nitems);
  // FIRST needs one entry more than FILES. With 3 messages from a.mo and 2 from b.mo it is 0, 3,
  // 5, and file_of becomes a.mo three times, then b.mo twice. A file without messages gives an
  // empty range.
  for (size_t k = 0; k < files.size (); k++)
    for (size_t j = first[k]; j < first[k + 1]; j++)
      file_of[j] = files[k];
  bool any = false;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      // Reset for each message, since is_kept looks at nothing but the mark.
      mp->mark = 0;
      // emplace leaves an existing entry alone, so for a duplicate it->second is still the index
      // of the first definition.
      auto [it, inserted] = seen.emplace (message_key (mp), j);
      if (inserted)
        continue;
      mp->mark = 1;
      any = true;
      std::vector<const char *> &list = others[it->second];
      // An empty list means that this is the first duplicate of that message, so its index enters
      // duplicated just once.
      if (list.empty ())
        duplicated.push_back (it->second);
      list.push_back (file_of[j]);
    }
  if (!any)
    return;
  // The warnings come before the removal, which would shift the positions that j and file_of refer
  // to.
  for (size_t j : duplicated)
    {
      const message *mp = mlp->item[j];
      std::string names;
      for (const char *name : others[j])
        {
          if (!names.empty ())
            names.append (", ");
          names.append ("\"").append (name).append ("\"");
        }
      // The header is tested first because its msgid is empty and would show up as "" in the
      // general warning.
      if (is_header (mp))
        error (0, 0, _("warning: the header entry of \"%s\" is also defined in %s; the first definition is kept"),
               file_of[j], names.c_str ());
      else if (mp->msgctxt != nullptr)
        error (0, 0, _("warning: message \"%s\" in context \"%s\" of \"%s\" is also defined in %s; the first definition is kept"),
               mp->msgid, mp->msgctxt, file_of[j], names.c_str ());
      else
        error (0, 0, _("warning: message \"%s\" of \"%s\" is also defined in %s; the first definition is kept"),
               mp->msgid, file_of[j], names.c_str ());
    }
  // The pointers are gathered while the list still holds them, because they are needed for freeing
  // after the removal.
  std::vector<message *> dropped;
  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->mark != 0)
      dropped.push_back (mlp->item[j]);
  message_list_remove_if_not (mlp, is_kept);
  for (message *mp : dropped)
    message_free (mp);
}

/* Reads the NAMES (standard input when there are none) into one list,
   the messages of one file after those of the other.  */
msgdomain_list *
read_operands (int count, char **names)
{
  message_list *mlp = message_list_alloc (false);
  std::vector<const char *> files;
  std::vector<size_t> first;
  for (int i = 0; i < count; i++)
    files.push_back (names[i]);
  if (files.empty ())
    files.push_back ("-");
  for (const char *name : files)
    {
      // Records where the messages of this file begin. The entry added after the loop closes the
      // last range, which drop_duplicates reads as first[k + 1].
      first.push_back (mlp->nitems);
      read_one_file (mlp, name);
    }
  first.push_back (mlp->nitems);
  drop_duplicates (mlp, first, files);

  msgdomain_list *mdlp = msgdomain_list_alloc (false);
  // The new domain list comes with a message list in its first domain, which is released before
  // MLP takes its place.
  message_list_free (mdlp->item[0]->messages, 0);
  mdlp->item[0]->messages = mlp;
  return mdlp;
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  // An argument goes to the variables of each mode it may serve, because the mode option can come
  // later: "-l de --tcl" has to work like "--tcl -l de".
  switch (code)
    {
    case 'd':
      csharp_base_directory = tcl_base_directory = arg;
      break;
    case 'j':
      java_mode = true;
      break;
    case 'l':
      java_locale_name = csharp_locale_name = tcl_locale_name = arg;
      break;
    case 'r':
      java_resource_name = csharp_resource_name = arg;
      break;
    case 'v':
      verbose = 1;
      break;
    case OPT_TCL:
      tcl_mode = true;
      break;
    case OPT_CSHARP:
      csharp_mode = true;
      break;
    case OPT_CSHARP_RESOURCES:
      csharp_resources_mode = true;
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
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });

  catalog_options_parse (argc, argv, "d:eEhijl:o:pr:svVw:", long_options,
                         &options, own_option, "Ulrich Varga", print_help);

  /* One mode at most.  */
  {
    // Both arrays must keep the same order, as one index serves both. With --java and --tcl, first
    // becomes 0 and the test at i = 3 reports that pair; error then ends the program because its
    // status is not zero.
    static const char *const mode_names[] = { "--java", "--csharp", "--csharp-resources", "--tcl" };
    bool modes[] = { java_mode, csharp_mode, csharp_resources_mode, tcl_mode };
    int first = -1;
    for (int i = 0; i < 4; i++)
      if (modes[i])
        {
          if (first < 0)
            first = i;
          else
            error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"),
                   mode_names[first], mode_names[i]);
        }
  }

  // Option parsing leaves optind at the first operand: with argc 5 and optind 3, argv[3] and
  // argv[4] are file names.
  bool operands = optind < argc;
  if (java_mode)
    {
      if (operands)
        error (EXIT_FAILURE, 0, _("%s and explicit file names are mutually exclusive"), "--java");
    }
  else if (csharp_mode || tcl_mode)
    {
      const char *mode = csharp_mode ? "--csharp" : "--tcl";
      const char *locale = csharp_mode ? csharp_locale_name : tcl_locale_name;
      const char *directory = csharp_mode ? csharp_base_directory : tcl_base_directory;
      if (operands)
        error (EXIT_FAILURE, 0, _("%s and explicit file names are mutually exclusive"), mode);
      // With a status of 0, error only prints, so the failing status is left to usage_hint.
      if (locale == nullptr)
        {
          error (0, 0, _("%s requires a \"-l locale\" specification"), mode);
          usage_hint (EXIT_FAILURE);
        }
      if (directory == nullptr)
        {
          error (0, 0, _("%s requires a \"-d directory\" specification"), mode);
          usage_hint (EXIT_FAILURE);
        }
    }
  else
    {
      // Reached by the default mode and by --csharp-resources, which both take file names. Testing
      // the Java variables is enough, since -r and -l set them along with the C# ones.
      if (java_resource_name != nullptr)
        {
          error (0, 0, _("%s is only valid with %s or %s"), "--resource", "--java", "--csharp");
          usage_hint (EXIT_FAILURE);
        }
      if (java_locale_name != nullptr)
        {
          error (0, 0, _("%s is only valid with %s or %s"), "--locale", "--java", "--csharp");
          usage_hint (EXIT_FAILURE);
        }
    }

  msgdomain_list *mdlp;
  // At most one mode flag is set by now, so the order of these tests does not matter.
  // --csharp-resources ends in read_operands.
  if (java_mode)
    mdlp = msgdomain_read_java (java_resource_name, java_locale_name);
  else if (csharp_mode)
    mdlp = msgdomain_read_csharp (csharp_resource_name, csharp_locale_name,
                                  csharp_base_directory);
  else if (tcl_mode)
    mdlp = msgdomain_read_tcl (tcl_locale_name, tcl_base_directory, verbose != 0);
  else
    mdlp = read_operands (operands ? argc - optind : 0, argv + optind);

  catalog_options_sort (mdlp, &options);
  catalog_options_write (mdlp, &options);
  exit (EXIT_SUCCESS);
}
