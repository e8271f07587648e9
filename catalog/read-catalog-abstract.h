/* The catalog reader framework.  A parser (PO, Java properties, NeXTstep
   strings) turns a file into calls of a reader's methods, in file order;
   what the reader does with them is its own business.  Readers are plain
   records that start with a pointer to their method table; a "subclass"
   is a record that begins with its parent's fields (C++ derivation of
   plain structs) and a table that begins with its parent's slots.

   Strings handed to directive_domain and directive_message belong to the
   callee; the comment methods' strings stay the caller's.  */
#ifndef VOX_CATALOG_READ_CATALOG_ABSTRACT_H
#define VOX_CATALOG_READ_CATALOG_ABSTRACT_H

#include "catalog/message.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct catalog_reader;

/* The method table.  Slot order is part of the interface: tools fill it
   with aggregate initialisers.  */
struct catalog_reader_class
{
  /* sizeof of the reader record this table belongs to.  */
  size_t size;
  /* Sets up a record that was allocated zero-filled.  */
  void (*constructor) (catalog_reader *reader);
  /* Releases what the record owns (not the record itself).  */
  void (*destructor) (catalog_reader *reader);
  /* Called before the first and after the last method call of a parse.  */
  void (*parse_brief) (catalog_reader *reader);
  void (*parse_debrief) (catalog_reader *reader);
  /* A "domain NAME" directive.  */
  void (*directive_domain) (catalog_reader *reader, char *name);
  /* A complete entry.  MSGCTXT, MSGID_PLURAL and the previous ids may be
     none; MSGSTR holds the forms separated by NULs, MSGSTR_LEN bytes in
     all.  FORCE_FUZZY marks an entry that must be fuzzy whatever its
     flags say; OBSOLETE an entry from "#~" lines.  */
  void (*directive_message) (catalog_reader *reader,
                             char *msgctxt,
                             char *msgid, filepos *msgid_pos,
                             char *msgid_plural,
                             char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                             char *prev_msgctxt, char *prev_msgid,
                             char *prev_msgid_plural,
                             bool force_fuzzy, bool obsolete);
  /* "# text" (the text after "#"), "#. text", "#: FILE:LINE" (one call per
     position; LINE (size_t)-1 when absent), "#, flags".  */
  void (*comment) (catalog_reader *reader, const char *s);
  void (*comment_dot) (catalog_reader *reader, const char *s);
  void (*comment_filepos) (catalog_reader *reader, const char *file_name,
                           size_t line_number);
  void (*comment_special) (catalog_reader *reader, const char *s);
};

struct catalog_reader
{
  const catalog_reader_class *methods;
};

/* A syntax that can be read: its parser, and whether the strings it
   delivers are always UTF-8 whatever the file says.  */
struct catalog_input_format
{
  void (*parse) (catalog_reader *reader, FILE *fp,
                 const char *real_filename, const char *logical_filename);
  bool yields_utf8;
};
typedef const catalog_input_format *catalog_input_format_ty;

extern const catalog_input_format input_format_po;

/* Allocates a zero-filled record of METHODS->size bytes and runs the
   constructor.  */
catalog_reader *catalog_reader_alloc (const catalog_reader_class *methods);
/* Runs the destructor and frees the record.  */
void catalog_reader_free (catalog_reader *reader);

/* Parses FP with SYNTAX, calling READER's methods.  REAL_FILENAME is the
   name the file was opened under, LOGICAL_FILENAME the name shown in
   diagnostics and positions.  When the parse reported errors, ends the
   program with "found %d fatal error(s)" and status 1.  */
void catalog_reader_parse (catalog_reader *reader, FILE *fp,
                           const char *real_filename,
                           const char *logical_filename,
                           catalog_input_format_ty syntax);

/* What parsers call; each forwards to the reader's method.  */
void catalog_reader_seen_domain (catalog_reader *reader, char *name);
void catalog_reader_seen_message (catalog_reader *reader,
                                  char *msgctxt,
                                  char *msgid, filepos *msgid_pos,
                                  char *msgid_plural,
                                  char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                                  char *prev_msgctxt, char *prev_msgid,
                                  char *prev_msgid_plural,
                                  bool force_fuzzy, bool obsolete);
void catalog_reader_seen_comment (catalog_reader *reader, const char *s);
void catalog_reader_seen_comment_dot (catalog_reader *reader, const char *s);
void catalog_reader_seen_comment_filepos (catalog_reader *reader,
                                          const char *file_name, size_t line_number);
void catalog_reader_seen_comment_special (catalog_reader *reader, const char *s);
/* S is the text of a comment line after its '#': dispatched by its first
   character as in PO files ('.', ':', ',', anything else a translator
   comment).  For syntaxes whose comments carry PO comment lines.  */
void catalog_reader_seen_generic_comment (catalog_reader *reader, const char *s);

/* The position being parsed: logical file name and line.  */
extern filepos gram_pos;
/* The column (1-based, in characters) where relevant, 0 when unknown.  */
extern int gram_pos_column;

/* Number of syntax errors after which a parse gives up with "too many
   errors, aborting"; (unsigned) -1 means no limit.  Default 20.  */
extern unsigned int gram_max_allowed_errors;

/* Whether obsolete ("#~") entries reach the reader (default false: they
   are skipped).  */
void po_lex_pass_obsolete_entries (bool flag);

/* Syntax errors and other diagnostics about a place in a catalog, printed
   as "FILE:LINE: TEXT" without the program name and counted in
   rpl_error_message_count.  po_gram_error reports at gram_pos.  */
void po_gram_error (const char *format, ...)
  __attribute__ ((format (printf, 1, 2)));
void po_gram_error_at_line (const filepos *pos, const char *format, ...)
  __attribute__ ((format (printf, 2, 3)));
/* Restarts the count that gram_max_allowed_errors limits (done by
   catalog_reader_parse).  */
void po_gram_error_count_reset ();
/* The errors counted since the reset; an error reported by other means
   that makes the catalog unusable is added with po_gram_error_count_add.  */
unsigned int po_gram_error_count ();
void po_gram_error_count_add ();

/* The number the decimal digits [P, END) stand for, into *VALUE, when
   there is at least one digit, nothing else, and the number is at most
   MAX: the readers' one number parser, so that a number too large is
   refused rather than taken for another.  */
bool parse_decimal (const char *p, const char *end, uint64_t max, uint64_t *value);

/* Parses the words of a "#," line (S is the text after the comma):
   fuzzy, the format flags (T-format, no-T-format, possible-T-format,
   impossible-T-format), "range: MIN..MAX", wrap and no-wrap.  Each output
   is changed only by a word that names it; unknown words are ignored.  */
void po_parse_comment_special (const char *s, bool *fuzzyp,
                               format_status formatp[NFORMATS],
                               argument_range *rangep, wrap_status *wrapp);

#endif
