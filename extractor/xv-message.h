/* Message accumulation: every scanner files each extracted string through
   remember_a_message, which merges repeated occurrences into one entry,
   attaches the preceding comments, applies the format flags that the
   keyword context and special comments demand, guesses the rest with the
   file's format-string parsers, and records the source position.  The
   exclusion list (-x) keeps chosen messages out.  */
#ifndef VOX_EXTRACTOR_XV_MESSAGE_H
#define VOX_EXTRACTOR_XV_MESSAGE_H

#include "catalog/message.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"

/* The messages that are not to be extracted, or none.  */
extern message_list *exclude;

/* Files MSGID (with MSGCTXT or none), both in the current source encoding
   and owned by the callee, found at *POS with the flags CONTEXT.
   EXTRACTED_COMMENT (or none) stays the caller's; COMMENT (or none) gives
   the comment lines that preceded the string.  The entry, or none when the
   message is excluded.  */
message *remember_a_message (message_list *mlp, char *msgctxt, char *msgid,
                             flag_context context, const filepos *pos,
                             const char *extracted_comment,
                             const shared_string_list *comment);

/* For a scanner that does not file an empty msgid without context (it
   would merge into the header entry): gives the warning that
   remember_a_message gives for one found at *POS (none when such a
   message is excluded) and drops the comments collected for it.  */
void skip_empty_msgid (const filepos *pos);

/* Adds the plural STRING (owned by the callee) to MP, an entry returned by
   remember_a_message; the first plural found wins.  */
void remember_a_message_plural (message *mp, char *string, flag_context context,
                                const filepos *pos, const shared_string_list *comment);

/* Applies the format flags that CONTEXT gives to IS_FORMAT and checks
   that STRING parses as what it is declared to be, warning at *POS about
   PRETTY_MSGSTR ("msgid" or "msgid_plural") when not.  */
void set_format_flags_from_context (format_status is_format[NFORMATS],
                                    flag_context context, const char *string,
                                    const filepos *pos, const char *pretty_msgstr);

/* Warns about a python-format STRING with more than one unnamed
   argument.  */
void warn_format_string (const format_status is_format[NFORMATS], const char *string,
                         const filepos *pos, const char *pretty_msgstr);

/* Reads the PO file FILE_NAME ("-": standard input) into `exclude`.  */
void read_exclusion_file (const char *file_name);

#endif
