/* Coloured and HTML output of catalogs.  The writers mark the parts of
   what they write with the classes below; msgdomain_list_print writes
   through the stream that catalog_output_stream_open gives, which is the
   plain file stream unless --color asks for colours (a terminal stream
   over it) or HTML (an HTML stream inside a document).  Either way the
   catalog's own bytes are those of the plain output.

   The style sheet is the --style file, else the default style file
   (DEFAULT_STYLE_FILE in $VOXLATEDATADIR, else in the installed data
   directory), read when colour output first needs it.  A file that
   cannot be read or parsed draws a warning and leaves the default style
   in force: that of the default style file, or when that one fails too,
   of its built-in copy.  The default style file documents
   the classes.  */
#ifndef VOX_CATALOG_CATALOG_STYLE_H
#define VOX_CATALOG_CATALOG_STYLE_H

#include "catalog/write-catalog.h"
#include "support/ostream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#define DEFAULT_STYLE_FILE "po-style.css"

enum catalog_class : unsigned
{
  /* Entries, comments included: one of the first four, and obsolete
     ones also class_obsolete.  */
  class_header,
  class_translated,
  class_untranslated,
  class_fuzzy,
  class_obsolete,
  /* Comment lines.  */
  class_translator_comment,
  class_extracted_comment,
  class_reference_comment,
  class_flag_comment,
  /* The previous msgctxt, msgid and msgid_plural ("#|" lines), with the
     class of the field.  */
  class_previous,
  /* Fields: a keyword and its strings.  */
  class_msgctxt,
  class_msgid,
  class_msgid_plural,
  class_msgstr,
  /* Inside a field.  */
  class_keyword,
  class_string,
  class_escape_sequence,
  class_format_directive,
  class_invalid_format_directive,
  catalog_class_count
};

constexpr uint64_t
class_bit (catalog_class c)
{
  return uint64_t (1) << c;
}

/* The names of the classes in style sheets and HTML ("header",
   "translator-comment", ...).  */
extern const char *const catalog_class_names[catalog_class_count];

/* The classes of the entry MP.  */
uint64_t catalog_entry_classes (const message *mp);

/* The stream to write MDLP in SYNTAX on, onto FILE; TO_STDOUT tells that
   FILE is standard output (the only output --color=auto colours).  */
ostream *catalog_output_stream_open (ostream *file, bool to_stdout, const msgdomain_list *mdlp,
                                     catalog_output_format_ty syntax);
/* Finishes and releases what catalog_output_stream_open gave (FILE
   itself is left alone).  */
void catalog_output_stream_close (ostream *stream, ostream *file);

struct formatstring_parser;

/* The parser of the first format-string language that MP may be in
   (flagged yes, possible or yes according to context), none when MP is
   the header or in no language.  */
const formatstring_parser *catalog_format_parser (const message *mp);

/* The format-directive marks (FMTDIR_* bits, one byte per byte) of the
   string S (N bytes, no NUL inside) as a format string of PARSER, into
   FDI; FDI is left empty when PARSER is none.  TRANSLATED: S is a
   translation.  */
void catalog_format_marks (const formatstring_parser *parser, const char *s, size_t n,
                           bool translated, std::vector<char> &fdi);

#endif
