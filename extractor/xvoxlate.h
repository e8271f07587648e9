/* The extractor's driver interface: the record that selects a scanner, the
   entry every scanner has, and the settings of the run that the framework
   and the scanners read while a file is being scanned.  */
#ifndef VOX_EXTRACTOR_XVOXLATE_H
#define VOX_EXTRACTOR_XVOXLATE_H

#include "catalog/format.h"
#include "catalog/message.h"
#include "catalog/write-catalog.h"
#include "extractor/xv-encoding.h"
#include "support/hash.h"

#include <cstddef>
#include <cstdio>

/* A flag table: keyword bytes -> first flag_context_list node.  */
typedef hash_table flag_context_list_table_ty;

/* The entry of a scanner: reads FP (opened as REAL_FILENAME), records
   positions under LOGICAL_FILENAME, reads format flags from FLAG_TABLE
   (none when the language has none) and files its messages into the
   first domain of MDLP.  */
typedef void (*extract_function) (FILE *fp, const char *real_filename,
                                  const char *logical_filename,
                                  flag_context_list_table_ty *flag_table,
                                  msgdomain_list *mdlp);

/* Escape kinds of a literal handed to a literal-string parser; 0 means
   the text is already in the source encoding.  */
enum
{
  escape_c = 1 << 0,            /* C escapes */
  escape_unicode = 1 << 1,      /* \u and \U */
  /* An escape that gives the byte 0, where the text ends, is warned
     about (Vala).  */
  escape_warn_nul = 1 << 2
};

/* Decodes the raw text of a string literal (with the escapes that MASK
   names) into UTF-8; POS serves the diagnostics.  A new string.  */
struct literalstring_parser
{
  char *(*parse) (const char *string, const filepos *pos, int mask);
};

/* What selects a scanner for one file.  Slot n of a flag_context refers
   to format-string parser n.  */
struct extractor
{
  extract_function func;
  flag_context_list_table_ty *flag_table;
  formatstring_parser *formatstring_parser1;
  formatstring_parser *formatstring_parser2;
  formatstring_parser *formatstring_parser3;
  struct literalstring_parser *literalstring_parser;
};

/* A row of the language table.  FORMAT1 and FORMAT2 are format types, or
   -1 for none.  */
struct language_entry
{
  const char *name;
  extract_function func;
  flag_context_list_table_ty *flag_table;
  int format1;
  int format2;
  struct literalstring_parser *literalstring_parser;
};

/* A row of the file-name extension table.  */
struct extension_entry
{
  const char *extension;
  const char *language;
};

/* Settings of the run, from the command line.  */
extern bool add_all_comments;           /* -c without a tag */
extern const char *comment_tag;         /* -cTAG, or none */
extern const char *msgstr_prefix;       /* -m, or none */
extern const char *msgstr_suffix;       /* -M, or none */
extern bool xvoxlate_omit_header;       /* --omit-header */
extern bool recognize_format_qt;        /* --qt */
extern bool recognize_format_kde;       /* --kde */
extern bool recognize_format_boost;     /* --boost */
extern const char *copyright_holder;
extern const char *package_name;        /* or none */
extern const char *package_version;     /* or none */
extern const char *msgid_bugs_address;  /* or none */
extern catalog_output_format_ty output_syntax;

/* Per-file settings, valid while one scanner runs: copied from the
   file's extractor.  */
extern formatstring_parser *current_formatstring_parser1;
extern formatstring_parser *current_formatstring_parser2;
extern formatstring_parser *current_formatstring_parser3;
extern literalstring_parser *current_literalstring_parser;

/* The scanner of a language name (case-insensitive); an unknown name is
   fatal.  */
extractor language_to_extractor (const char *name);
/* The language of a file-name extension (case-sensitive), or none.  */
const char *extension_to_language (const char *extension);

/* Opens FILE_NAME ("-" is standard input) along the input search list;
   stores the name positions are recorded under and the path that was
   opened (new strings owned by the caller).  Failure is fatal.  */
FILE *xvoxlate_open (const char *file_name, char **logical_file_name_p,
                     char **real_file_name_p);

/* Scans one file with EX into MDLP.  */
void extract_from_file (const char *file_name, extractor ex, msgdomain_list *mdlp);

/* Runs BODY (ARG) on a thread whose stack is large enough for the
   scanners' recursion (deep nesting, see xv-arglist.h) and waits for it.
   When threads cannot be created, BODY runs on the calling thread.  */
void xvoxlate_run_on_large_stack (void (*body) (void *arg), void *arg);

/* The driver's main entry.  */
int xvoxlate_main (int argc, char **argv);

#endif
