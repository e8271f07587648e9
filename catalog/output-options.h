/* The effects of the input and output options that the catalog tools
   share (-w, --add-location, --color, the two sorts, the input file),
   for every program's option loop.  Each program keeps its own option
   table, since the letters differ from tool to tool; these functions are
   what one option does once recognised.  Errors end the program as the
   tools' option errors do: a message, then the usage hint and status 1.  */
#ifndef VOX_CATALOG_OUTPUT_OPTIONS_H
#define VOX_CATALOG_OUTPUT_OPTIONS_H

#include "catalog/message.h"

/* -w, --width=NUMBER: ARG read in base 10 (leading blanks and a sign
   allowed, trailing characters ignored).  When at least one digit was
   read and the value is not negative it becomes the page width
   (message_page_width_set; a value too large for a long counts as the
   largest one); otherwise the option has no effect.  */
void handle_output_width_option (const char *arg);

/* -n, --add-location[=TYPE]: ARG (none, "full", "file" or "never") goes
   to handle_filepos_comment_option.  Any other value is
   "option '--add-location': invalid argument '%s'" and the usage hint
   with status 1.  */
void handle_add_location_option (const char *arg);

/* --color[=WHEN]: WHEN (or none) goes to handle_color_option, which
   reports a bad value; a bad value, or "test" when TEST_ALLOWED is false,
   ends with the usage hint and status 1.  With TEST_ALLOWED, "test" sets
   color_test_mode and the program shows the colour test itself.  */
void handle_color_output_option (const char *arg, bool test_allowed);

/* -s/--sort-output and -F/--sort-by-file given together:
   "--sort-output and --sort-by-file are mutually exclusive", status 1.
   Called once the options are parsed.  */
void check_sort_options (bool sort_by_msgid, bool sort_by_filepos);

/* Sorts MDLP in place as the two sort options request: by file position
   when SORT_BY_FILEPOS, else by msgid when SORT_BY_MSGID, else not.  */
void msgdomain_list_sort_as_requested (msgdomain_list *mdlp, bool sort_by_msgid,
                                       bool sort_by_filepos);

/* -i, --input=INPUTFILE of the tools whose operands are a command:
   stores ARG in *INPUT_FILE; a second one is
   "at most one input file allowed" and the usage hint with status 1.  */
void handle_input_file_option (const char **input_file, const char *arg);

/* The one input operand of the single-input tools, from ARGV[optind]
   on: none is "-", more than one is "at most one input file allowed" and
   the usage hint with status 1.  */
const char *single_input_operand (int argc, char **argv);

#endif
