/* voxdecompile: turns compiled catalogs back into a PO catalog (or Java
   properties or NeXTstep strings).  This driver parses the command line,
   reads every input into one message list, keeps the first of several
   definitions of a message, and writes the result through the catalog
   library.  */
#include "catalog/catalog-sort.h"
#include "catalog/message.h"
#include "catalog/output-options.h"
#include "catalog/write-catalog.h"
#include "catalog/write-properties.h"
#include "catalog/write-stringtable.h"
#include "compiler/helper-programs.h"
#include "compiler/read-helper-output.h"
#include "compiler/read-mo.h"
#include "compiler/read-tcl.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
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
bool csharp_resources_mode;
bool tcl_mode;
const char *java_resource_name;
const char *csharp_resource_name;
const char *java_locale_name;
const char *csharp_locale_name;
const char *tcl_locale_name;
const char *csharp_base_directory;
const char *tcl_base_directory;
int force_po;

const struct option long_options[] = {
  { "color", optional_argument, nullptr, 133 },
  { "csharp", no_argument, nullptr, 131 },
  { "csharp-resources", no_argument, nullptr, 132 },
  { "escape", no_argument, nullptr, 'E' },
  { "force-po", no_argument, &force_po, 1 },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, 'i' },
  { "java", no_argument, nullptr, 'j' },
  { "locale", required_argument, nullptr, 'l' },
  { "no-escape", no_argument, nullptr, 'e' },
  { "no-wrap", no_argument, nullptr, 129 },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "resource", required_argument, nullptr, 'r' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, 'S' },
  { "stringtable-output", no_argument, nullptr, 130 },
  { "style", required_argument, nullptr, 134 },
  { "tcl", no_argument, nullptr, 128 },
  { "verbose", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

void
usage ()
{
  printf (_("Usage: %s [OPTION] [FILE]...\n"), program_name);
  printf ("\n");
  printf (_("Convert binary message catalog to Uniforum style .po file.\n"));
  printf ("\n");
  printf (_("Mandatory arguments to long options are mandatory for short options too.\n"));
  printf ("\n");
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
  printf (_("Output file location:\n"));
  printf (_("  -o, --output-file=FILE      write output to specified file\n"));
  printf (_("The results are written to standard output if no output file is specified\n"
            "or if it is -.\n"));
  printf ("\n");
  printf (_("Output details:\n"));
  printf (_("      --color                 use colors and other text attributes always\n"
            "      --color=WHEN            use colors and other text attributes if WHEN.\n"
            "                              WHEN may be 'always', 'never', 'auto', or 'html'.\n"));
  printf (_("      --style=STYLEFILE       specify CSS style rule file for --color\n"));
  printf (_("  -e, --no-escape             do not use C escapes in output (default)\n"));
  printf (_("  -E, --escape                use C escapes in output, no extended chars\n"));
  printf (_("      --force-po              write PO file even if empty\n"));
  printf (_("  -i, --indent                write indented output style\n"));
  printf (_("      --strict                write strict uniforum style\n"));
  printf (_("  -p, --properties-output     write out a Java .properties file\n"));
  printf (_("      --stringtable-output    write out a NeXTstep/BRENXstep .strings file\n"));
  printf (_("  -w, --width=NUMBER          set output page width\n"));
  printf (_("      --no-wrap               do not break long message lines, longer than\n"
            "                              the output page width, into several lines\n"));
  printf (_("  -s, --sort-output           generate sorted output\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf (_("  -v, --verbose               increase verbosity level\n"));
  printf ("\n");
  print_report_address ();
}

/* Reads one operand into MLP in the current mode.  */
void
read_one_file (message_list *mlp, const char *file_name)
{
  if (csharp_resources_mode)
    read_resources_file (mlp, file_name);
  else
    read_mo_file (mlp, file_name);
}

/* The identity of a message: its context (or none) and msgid.  */
std::string
message_key (const message *mp)
{
  std::string key;
  if (mp->msgctxt != nullptr)
    key.append (1, '\1').append (mp->msgctxt).append (1, '\4');
  else
    key.append (1, '\0');
  key.append (mp->msgid);
  return key;
}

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
  std::unordered_map<std::string, size_t> seen;
  /* For each kept message with duplicates: the files of the others.  */
  std::unordered_map<size_t, std::vector<const char *>> others;
  std::vector<size_t> duplicated;
  std::vector<const char *> file_of (mlp->nitems);
  for (size_t k = 0; k < files.size (); k++)
    for (size_t j = first[k]; j < first[k + 1]; j++)
      file_of[j] = files[k];
  bool any = false;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      mp->mark = 0;
      auto [it, inserted] = seen.emplace (message_key (mp), j);
      if (inserted)
        continue;
      mp->mark = 1;
      any = true;
      std::vector<const char *> &list = others[it->second];
      if (list.empty ())
        duplicated.push_back (it->second);
      list.push_back (file_of[j]);
    }
  if (!any)
    return;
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
      first.push_back (mlp->nitems);
      read_one_file (mlp, name);
    }
  first.push_back (mlp->nitems);
  drop_duplicates (mlp, first, files);

  msgdomain_list *mdlp = msgdomain_list_alloc (false);
  message_list_free (mdlp->item[0]->messages, 0);
  mdlp->item[0]->messages = mlp;
  return mdlp;
}

}

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });

  bool do_help = false, do_version = false, sort_by_msgid = false;
  const char *output_file = "-";
  catalog_output_format_ty output_syntax = &output_format_po;
  int opt;
  while ((opt = getopt_long (argc, argv, "d:eEhijl:o:pr:svVw:", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 0:
        break;
      case 'd':
        csharp_base_directory = tcl_base_directory = optarg;
        break;
      case 'e':
        message_print_style_escape (false);
        break;
      case 'E':
        message_print_style_escape (true);
        break;
      case 'h':
        do_help = true;
        break;
      case 'i':
        message_print_style_indent ();
        break;
      case 'j':
        java_mode = true;
        break;
      case 'l':
        java_locale_name = csharp_locale_name = tcl_locale_name = optarg;
        break;
      case 'o':
        output_file = optarg;
        break;
      case 'p':
        output_syntax = &output_format_properties;
        break;
      case 'r':
        java_resource_name = csharp_resource_name = optarg;
        break;
      case 's':
        sort_by_msgid = true;
        break;
      case 'S':
        message_print_style_uniforum ();
        break;
      case 'v':
        verbose = 1;
        break;
      case 'V':
        do_version = true;
        break;
      case 'w':
        {
          /* Base 10; without a digit the width stays; what follows the
             digits is ignored.  */
          const char *p = optarg;
          size_t value = 0;
          bool digits = false;
          for (; *p >= '0' && *p <= '9'; p++)
            {
              digits = true;
              value = value > (SIZE_MAX - 9) / 10 ? SIZE_MAX : value * 10 + size_t (*p - '0');
            }
          if (digits)
            message_page_width_set (value);
        }
        break;
      case 128:
        tcl_mode = true;
        break;
      case 129:
        message_page_width_ignore ();
        break;
      case 130:
        output_syntax = &output_format_stringtable;
        break;
      case 131:
        csharp_mode = true;
        break;
      case 132:
        csharp_resources_mode = true;
        break;
      case 133:
        handle_color_output_option (optarg, false);
        break;
      case 134:
        handle_style_option (optarg);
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

  /* One mode at most.  */
  {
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
  if (java_mode)
    mdlp = msgdomain_read_java (java_resource_name, java_locale_name);
  else if (csharp_mode)
    mdlp = msgdomain_read_csharp (csharp_resource_name, csharp_locale_name,
                                  csharp_base_directory);
  else if (tcl_mode)
    mdlp = msgdomain_read_tcl (tcl_locale_name, tcl_base_directory, verbose != 0);
  else
    mdlp = read_operands (operands ? argc - optind : 0, argv + optind);

  if (sort_by_msgid)
    msgdomain_list_sort_by_msgid (mdlp);

  msgdomain_list_print (mdlp, output_file, output_syntax, force_po != 0, false);
  exit (EXIT_SUCCESS);
}
