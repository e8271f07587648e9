/* The options that the programs reading catalogs share (input, output,
   syntax, width, sort, location, colour, style, help and version), in
   one place: the record they fill, the dispatch of a recognised option to
   its effect, the steps after parsing, and their help lines.

   Every program keeps its own option table, since letters and codes
   differ from program to program (voxsift's -E is --extended-regexp,
   xvoxlate's -p is --output-dir).  What a row does is named by its long
   name: a row whose name is a shared one takes the shared effect, so a
   letter or code means what its row says.  The program's own handler
   sees every code first, so a shared name with a meaning of the
   program's own (voxcompile's --strict) is simply handled there.  The
   effects are those of output-options.h; --color and --style of every
   program go through its handle_color_output_option and
   handle_style_option.  */
#ifndef VOX_CATALOG_CATALOG_OPTIONS_H
#define VOX_CATALOG_CATALOG_OPTIONS_H

#include "catalog/message.h"
#include "catalog/output-options.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/write-catalog.h"

#include <getopt.h>
#include <initializer_list>

/* What the shared options set.  */
struct catalog_options
{
  const char *input_file = nullptr;     /* --input; a second one is refused */
  const char *output_file = nullptr;    /* --output-file, --output; none: standard output */
  catalog_input_format_ty input_syntax = &input_format_po;
  catalog_output_format_ty output_syntax = &output_format_po;
  bool sort_by_msgid = false;
  bool sort_by_filepos = false;
  int force_po = 0;             /* also the target of a table's --force-po flag row */
  bool color_given = false;
  bool style_given = false;
  bool do_help = false;
  bool do_version = false;
  /* voxjoin alone shows the colour test; the others refuse it.  */
  bool color_test_allowed = false;
};

/* Applies the option that getopt_long returned as CODE, with ARG, when
   TABLE's row for CODE has a shared name (0, a row that set its flag, is
   done).  Any other code is an invalid option: the usage hint, status 1.
   Refused arguments of --color, --add-location and a second --input end
   the program through the usage hint too.  */
void catalog_options_apply (const option *table, int code, const char *arg,
                            catalog_options *s);

/* The programs' option loop: getopt_long with SHORT_OPTIONS and TABLE;
   each option goes to OWN (none: the program has no options of its
   own), which applies the program's own codes and returns false for the
   others; those go to catalog_options_apply.  After the loop, --version
   prints the version text, written by AUTHOR (through proper_name), and
   exits 0; else --help calls PRINT_HELP and exits 0.  */
void catalog_options_parse (int argc, char **argv, const char *short_options,
                            const option *table, catalog_options *s,
                            bool (*own) (int code, const char *arg), const char *author,
                            void (*print_help) ());

/* The two operands def.po and ref.pot of voxupdate and voxverify, from
   ARGV[optind] on, into *DEF and *REF: none is "no input files given",
   another count "exactly 2 input files required", each with the usage
   hint and status 1.  */
void catalog_options_two_inputs (int argc, char **argv, const char **def, const char **ref);

/* "--sort-output and --sort-by-file are mutually exclusive" (status 1)
   when both sorts were requested.  */
void catalog_options_check_sort (const catalog_options *s);

/* Sorts MDLP as requested; writes MDLP to the output file in the output
   syntax (even when empty with --force-po).  */
void catalog_options_sort (msgdomain_list *mdlp, const catalog_options *s);
void catalog_options_write (msgdomain_list *mdlp, const catalog_options *s);

/* Help lines of the shared options.  Where programs word an option
   differently, or show it without its short form, each wording is a line
   of its own.  */
enum catalog_help_line
{
  help_directory,
  help_input,                   /* "-i, --input=INPUTFILE   input PO file" */
  help_stdin_default,           /* "If no input file is given or if it is -, ..." */
  help_stdin_dash,              /* "If input file is -, standard input is read." */
  help_output_file,
  help_stdout_default,          /* "The results are written to standard output ..." */
  help_stdout_dash,             /* "If output file is -, output is written to ..." */
  help_properties_input,        /* "input file is ..." */
  help_stringtable_input,
  help_properties_inputs,       /* "input files are ..." */
  help_stringtable_inputs,
  help_color,                   /* with the line of WHEN values */
  help_color_brief,             /* without it (voxsift, voxtransform) */
  help_style,
  help_no_escape,
  help_no_escape_long,          /* without "-e," */
  help_escape,
  help_escape_long,             /* without "-E," */
  help_force_po,
  help_indent_po,               /* "write the .po file using indented style" */
  help_indent_style,            /* "indented output style" */
  help_indent_style_long,       /* the same without "-i," */
  help_indent_written,          /* "write indented output style" */
  help_no_location_po,          /* "do not write '#: filename:line' lines" */
  help_no_location_style,       /* "suppress '#: filename:line' lines" */
  help_add_location_po,         /* "generate '#: filename:line' lines (default)" */
  help_add_location_style,      /* "preserve '#: filename:line' lines (default)" */
  help_add_location_type,       /* the same with "[=TYPE]" */
  help_strict_po,               /* "write out strict Uniforum conforming .po file" */
  help_strict_style,            /* "strict Uniforum output style" */
  help_strict_written,          /* "write strict uniforum style" */
  help_properties_output,
  help_properties_output_long,  /* without "-p," */
  help_stringtable_output,
  help_width,
  help_no_wrap,
  help_sort_output,
  help_sort_output_long,        /* without "-s," */
  help_sort_by_file,
  help_sort_by_file_long,       /* without "-F," */
  help_help,
  help_version
};

/* Prints LINES, each looked up in the program's text domain.  */
void catalog_help (std::initializer_list<catalog_help_line> lines);

/* The usage line (USAGE_FORMAT with the program name), DESCRIPTION and
   the line on mandatory arguments, each followed by an empty line.  */
void catalog_help_head (const char *usage_format, const char *description);

/* "Output file location:" with -o and the line on standard output.  */
void catalog_help_output_location ();

/* "Input file syntax:"; PLURAL picks the wording for several inputs.  */
void catalog_help_input_syntax (bool plural);

/* "Output details:" of the programs that have every shared output
   option: OWN_FIRST (or none), the shared lines in one of two wordings,
   then OWN_LAST (or none).  */
enum catalog_help_wording
{
  wording_write_po,             /* "write the .po file using indented style" ... */
  wording_output_style          /* "indented output style" ... */
};
void catalog_help_output_details (catalog_help_wording wording, const char *own_first,
                                  const char *own_last);

/* "Informative output:" with -h, -V and the program's MORE lines, the
   empty line and the closing line of every help text.  */
void catalog_help_informative (std::initializer_list<const char *> more);

#endif
