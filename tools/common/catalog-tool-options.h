/* What the thin catalog tools (voxmark, voxshared, voxjoin, voxdedupe,
   voxcharset, voxmirror) share beyond the options of every catalog
   program: the table rows of the shared options, which all six accept
   under the same letters, the input list and the occurrence bounds, and
   the input section of their help.  The shared options themselves, their
   effects and the rest of the help lines are catalog/catalog-options.h.  */
#ifndef VOX_TOOLS_CATALOG_TOOL_OPTIONS_H
#define VOX_TOOLS_CATALOG_TOOL_OPTIONS_H

#include "catalog/catalog-options.h"
#include "catalog/str-list.h"

#include <getopt.h>
#include <initializer_list>

/* Values of the shared long-only options; the tools' own long-only
   options take values from CATALOG_TOOL_OWN_OPTIONS upwards.  */
enum
{
  CATALOG_TOOL_STRICT = 'S',
  CATALOG_TOOL_NO_WRAP = 128,
  CATALOG_TOOL_STRINGTABLE_INPUT,
  CATALOG_TOOL_STRINGTABLE_OUTPUT,
  CATALOG_TOOL_COLOR,
  CATALOG_TOOL_STYLE,
  CATALOG_TOOL_NO_LOCATION,
  CATALOG_TOOL_OWN_OPTIONS = 160
};

/* The option loop of the six: catalog_options_parse with the tools'
   author over a table of OWN_ROWS, then the shared rows (whose
   --force-po row points at S->force_po).  */
void catalog_tool_parse (int argc, char **argv, const char *short_options,
                         std::initializer_list<option> own_rows, catalog_options *s,
                         bool (*own) (int code, const char *arg), void (*print_help) ());

/* The own options that voxshared and voxjoin have in common: -f (the
   file-list file), -< and -> (the bounds), -u (less_than 2) and -t (the
   target encoding).  */
struct catalog_tool_inputs
{
  const char *files_from = nullptr;
  const char *to_code = nullptr;
};
/* Applies one of them; false for any other code.  */
bool catalog_tool_input_option (int code, const char *arg, catalog_tool_inputs *in);

/* The input files of the tools that read several: the names in
   FILES_FROM (when given, see read_names_from_file), then the operands,
   each added unless already listed.  */
string_list *catalog_tool_input_list (const char *files_from, int argc, char **argv);

/* A base-10 count of -< or ->: stored in *VALUE only when at least one
   digit was read.  */
void catalog_tool_parse_count (const char *arg, int *value);

/* "impossible selection criteria specified (%d < n < %d)" and status 1
   when more_than is not below less_than, or less_than is below 2.  */
void catalog_tool_check_bounds ();

/* "Input file location:" with OPERAND_LINES, the -D line and NOTE.  */
void catalog_tool_help_input_location (const char *operand_lines, catalog_help_line note);

#endif
