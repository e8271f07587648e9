/* The skeleton that the thin catalog tools share (voxmark, voxshared,
   voxjoin, voxdedupe, voxcharset, voxmirror): their common start-up, the
   input and output options every one of them accepts, the shared pieces
   of their --help texts, the sort check, sorting and writing.  Each tool
   adds its own option rows and sections around these.  The effects of
   the options that other programs share too come from
   catalog/output-options.h.  */
#ifndef VOX_TOOLS_CATALOG_TOOL_OPTIONS_H
#define VOX_TOOLS_CATALOG_TOOL_OPTIONS_H

#include "catalog/message.h"
#include "catalog/output-options.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/str-list.h"
#include "catalog/write-catalog.h"

#include <getopt.h>
#include <initializer_list>
#include <vector>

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
  CATALOG_TOOL_ADD_LOCATION,
  CATALOG_TOOL_OWN_OPTIONS = 160
};

/* What the shared options set.  */
struct catalog_tool_settings
{
  const char *output_file = nullptr;
  catalog_input_format_ty input_syntax;
  catalog_output_format_ty output_syntax;
  bool sort_by_msgid = false;
  bool sort_by_filepos = false;
  bool do_help = false;
  bool do_version = false;
  int force_po = 0;             /* set through the option table */
  /* voxjoin alone accepts the colour test; the others refuse it.  */
  bool color_test_allowed = false;
};

/* The common start-up of the tools (program name, error prefix, locale,
   text domains, closing of standard output); fills S with the defaults
   (PO syntax in and out).  */
void catalog_tool_startup (const char *argv0, catalog_tool_settings *s);

/* The long-option table: OWN rows first, then the shared rows (whose
   --force-po row points at S->force_po), then the terminating row.  */
std::vector<option> catalog_tool_long_options (catalog_tool_settings *s,
                                               std::initializer_list<option> own);

/* Applies a shared option; false when OPT is none of them (the tool then
   handles it or calls usage_hint).  Bad --color or --add-location
   arguments end the program through the usage hint.  */
bool catalog_tool_handle_option (int opt, const char *arg, catalog_tool_settings *s);

/* After parsing: --version prints the version text and exits 0, then
   --help calls PRINT_HELP and exits 0.  */
void catalog_tool_handle_informative (const catalog_tool_settings *s, void (*print_help) ());

/* "%s and %s are mutually exclusive" when both sorts are requested.  */
void catalog_tool_check_sort (const catalog_tool_settings *s);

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

/* Sorts MDLP as requested.  */
void catalog_tool_sort (msgdomain_list *mdlp, const catalog_tool_settings *s);
/* Writes MDLP to the output file in the output syntax.  */
void catalog_tool_write (msgdomain_list *mdlp, const catalog_tool_settings *s);

/* Help pieces.  Two wordings exist for four output lines.  */
enum catalog_tool_wording
{
  wording_write_po,             /* "write the .po file using indented style" ... */
  wording_output_style          /* "indented output style" ... */
};
/* Usage line (with the program name), description and the line on
   mandatory arguments, each followed by an empty line.  */
void catalog_tool_help_head (const char *usage_format, const char *description);
/* "Input file location:" with OPERAND_LINES, the -D line and NOTE.  */
void catalog_tool_help_input_location (const char *operand_lines, const char *note);
void catalog_tool_help_output_location ();
/* "Input file syntax:"; PLURAL picks the wording for several inputs.  */
void catalog_tool_help_input_syntax (bool plural);
/* "Output details:" with OWN_FIRST (or none), the shared lines, then
   OWN_LAST (or none).  */
void catalog_tool_help_output_details (catalog_tool_wording wording,
                                       const char *own_first, const char *own_last);
/* "Informative output:" and the closing line.  */
void catalog_tool_help_informative ();

#endif
