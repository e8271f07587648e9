/* Writing catalogs: the output syntaxes (PO, Java properties, NeXTstep
   strings) and the settings the tools' output options give.  The setters
   are called while options are parsed, before msgdomain_list_print.  */
#ifndef VOX_CATALOG_WRITE_CATALOG_H
#define VOX_CATALOG_WRITE_CATALOG_H

#include "catalog/message.h"
#include "support/ostream.h"

#include <cstddef>

/* A syntax that can be written, and what it can hold.  */
struct catalog_output_format
{
  /* Writes the whole catalog on STREAM (a styled stream when colours
     are asked for); PAGE_WIDTH is the current setting.  DEBUG shows the
     possible-/impossible- flag words.  */
  void (*print) (msgdomain_list *mdlp, ostream *stream, size_t page_width, bool debug);
  /* The catalog must be converted to UTF-8 before it is written.  */
  bool needs_utf8;
  /* Several domains cannot go into one file.  */
  bool requires_single_domain;
  /* Contexts and plural entries can be written.  */
  bool supports_context;
  bool supports_plurals;
  /* Obsolete entries are written after all others.  */
  bool sorts_obsoletes_to_end;
  /* The refusals name PO (properties, strings) or a Java class as the
     syntax to use instead.  */
  bool alternative_is_po;
  bool alternative_is_java_class;
};
typedef const catalog_output_format *catalog_output_format_ty;

extern const catalog_output_format output_format_po;

/* Writes MDLP in OUTPUT_SYNTAX to FILENAME (none or "-": standard output).
   A catalog without entries (a lone header counts as none; obsolete
   entries count in a syntax that writes them) is not written unless
   FORCE.  Contexts, plurals or several domains that the
   syntax cannot hold are a fatal error.  A write error is fatal.  */
void msgdomain_list_print (msgdomain_list *mdlp, const char *filename,
                           catalog_output_format_ty output_syntax,
                           bool force, bool debug);

/* Page width for wrapping (default 79).  */
void message_page_width_set (size_t width);
/* No wrapping of long lines (a "\n" still ends a line).  */
void message_page_width_ignore ();
/* Continuation lines and file positions indented.  */
void message_print_style_indent ();
/* The strict old style: file positions one per "# File: " comment, no
   "#~ " lines are wrapped specially.  */
void message_print_style_uniforum ();
/* Non-ASCII bytes written as octal escapes.  */
void message_print_style_escape (bool flag);
/* Whether translator and extracted comments are written (default yes).  */
void message_print_style_comment (bool flag);

/* How file positions are written.  */
enum filepos_comment_type
{
  filepos_comment_none,         /* no "#:" lines */
  filepos_comment_full,         /* FILE:LINE */
  filepos_comment_file          /* FILE only, each name once */
};
void message_print_style_filepos (filepos_comment_type type);
/* The --add-location argument: none or "full", "file", "never"; nonzero
   for anything else.  */
int handle_filepos_comment_option (const char *option);

/* The --color argument: none (always), "always", "yes", "never", "no",
   "auto", "tty", "html", "test"; true for anything else.  Without the
   option, output is plain.  */
bool handle_color_option (const char *option);
/* The --style argument: the CSS file that colour and HTML output use.  */
void handle_style_option (const char *option);
/* Set by --color=test.  */
extern bool color_test_mode;
/* The colour test: every colour and text attribute that colour output
   can use, shown with the terminal's escape sequences, on standard
   output.  */
void print_color_test ();

/* The output settings, for the other syntaxes' writers.  */
size_t message_page_width_get ();
bool message_page_width_ignored ();
bool message_print_style_escape_get ();
bool message_print_style_comment_get ();
filepos_comment_type message_print_style_filepos_get ();

#endif
