/* Reads catalogs with the catalog library and writes them back, so that
   case files can watch the reader's diagnostics and the writer's output
   as a tool's user would.  Usage:
     vox-po-roundtrip [-o FILE] [-w N] [--no-wrap] [-E] [-i] [--strict]
                      [--add-location[=TYPE]] [--force-po] [--debug]
                      [--exclude-domains] FILE...
   Several inputs are written one after the other.  */
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"
#include "support/error.h"
#include "support/progname.h"
#include "support/progstart.h"

#include <getopt.h>
#include <cstdio>
#include <cstdlib>

static const struct option long_options[] = {
  { "output-file", required_argument, nullptr, 'o' },
  { "width", required_argument, nullptr, 'w' },
  { "no-wrap", no_argument, nullptr, 'W' },
  { "escape", no_argument, nullptr, 'E' },
  { "indent", no_argument, nullptr, 'i' },
  { "strict", no_argument, nullptr, 'S' },
  { "add-location", optional_argument, nullptr, 'n' },
  { "no-location", no_argument, nullptr, 'N' },
  { "force-po", no_argument, nullptr, 'f' },
  { "debug", no_argument, nullptr, 'd' },
  { "directory", required_argument, nullptr, 'D' },
  { "max-errors", required_argument, nullptr, 'm' },
  { nullptr, 0, nullptr, 0 }
};

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  const char *output = nullptr;
  bool force = false, debug = false;
  int opt;
  while ((opt = getopt_long (argc, argv, "o:w:EiD:", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'o': output = optarg; break;
      case 'w': message_page_width_set (strtoul (optarg, nullptr, 10)); break;
      case 'W': message_page_width_ignore (); break;
      case 'E': message_print_style_escape (true); break;
      case 'i': message_print_style_indent (); break;
      case 'S': message_print_style_uniforum (); break;
      case 'n':
        if (handle_filepos_comment_option (optarg) != 0)
          usage_hint (EXIT_FAILURE);
        break;
      case 'N': message_print_style_filepos (filepos_comment_none); break;
      case 'f': force = true; break;
      case 'd': debug = true; break;
      case 'D': dir_list_append (optarg); break;
      case 'm': gram_max_allowed_errors = (unsigned int) strtol (optarg, nullptr, 10); break;
      default: usage_hint (EXIT_FAILURE);
      }
  if (optind == argc)
    {
      error (0, 0, "no input file given");
      usage_hint (EXIT_FAILURE);
    }
  for (int i = optind; i < argc; i++)
    {
      msgdomain_list *mdlp = read_catalog_file (argv[i], &input_format_po);
      msgdomain_list_print (mdlp, output, &output_format_po, force, debug);
    }
  return 0;
}
