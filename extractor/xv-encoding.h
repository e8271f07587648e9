/* Source encodings of the extractor's input: ASCII unless --from-code
   names another one.  Every string and comment is converted to UTF-8 (or,
   in ASCII mode, tested for non-ASCII bytes) before it enters the
   catalog.  Encodings are canonical names of po_charset_canonicalize,
   compared by identity.  */
#ifndef VOX_EXTRACTOR_XV_ENCODING_H
#define VOX_EXTRACTOR_XV_ENCODING_H

#include <cstddef>
#include <iconv.h>

/* From --from-code (ASCII by default), with a converter to UTF-8 opened
   only when it is neither ASCII nor UTF-8.  */
extern const char *xvoxlate_global_source_encoding;
extern iconv_t xvoxlate_global_source_iconv;

/* The encoding in which scanners hand over text; reset to the global pair
   at the start of every file.  Scanners that produce UTF-8 themselves set
   it to po_charset_utf8 around each hand-over and restore it after.  */
extern const char *xvoxlate_current_source_encoding;
extern iconv_t xvoxlate_current_source_iconv;

/* Where a text comes from; selects the wording of the non-ASCII error.  */
enum lexical_context_kind
{
  lexctx_code = 0,
  lexctx_comment = 1,
  lexctx_string = 2
};

/* "Non-ASCII ... at FILE:LINE." (no ":LINE" when LINE is (size_t)-1); a
   new string.  */
char *non_ascii_error_message (lexical_context_kind lcontext,
                               const char *file_name, size_t line_number);

/* TEXT converted from the current source encoding to UTF-8: TEXT itself
   in ASCII and UTF-8 mode, a new string otherwise.  A non-ASCII byte in
   ASCII mode, invalid UTF-8 in UTF-8 mode, or a text that cannot be
   converted ends the program.  */
char *from_current_source_encoding (const char *text, lexical_context_kind lcontext,
                                    const char *file_name, size_t line_number);

/* "Invalid UTF-8 ... at FILE:LINE." in the wording of LCONTEXT; a new
   string.  */
char *invalid_utf8_error_message (lexical_context_kind lcontext,
                                  const char *file_name, size_t line_number);

/* Saves the current source encoding and makes UTF-8 current until the
   guard goes out of scope.  WHATEVER_FROM_CODE says that the file is
   UTF-8 whatever --from-code names (desktop entries, XML): invalid UTF-8
   in it then draws no hint at --from-code.  A scope inside such a scope
   keeps that.  */
struct utf8_source_encoding_scope
{
  const char *saved_encoding;
  iconv_t saved_iconv;
  bool saved_whatever_from_code;
  explicit utf8_source_encoding_scope (bool whatever_from_code = false);
  ~utf8_source_encoding_scope ();
  utf8_source_encoding_scope (const utf8_source_encoding_scope &) = delete;
  utf8_source_encoding_scope &operator= (const utf8_source_encoding_scope &) = delete;
};

#endif
