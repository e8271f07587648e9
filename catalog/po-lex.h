/* The PO lexer: turns the bytes of a PO file into tokens.  The whole file
   is read into memory first; strings are decoded in the charset the
   header declared, character by character where the charset requires it,
   so that a second byte 0x5C of SHIFT_JIS is never taken as a backslash.  */
#ifndef VOX_CATALOG_PO_LEX_H
#define VOX_CATALOG_PO_LEX_H

#include <cstddef>
#include <cstdio>
#include <string>

enum po_token_kind
{
  po_tok_eof,
  po_tok_comment,               /* text: after the '#' */
  po_tok_domain,
  po_tok_msgctxt,
  po_tok_msgid,
  po_tok_msgid_plural,
  po_tok_msgstr,
  po_tok_msgstr_index,          /* msgstr[N]: index */
  po_tok_string,                /* text: the decoded bytes */
  po_tok_name,                  /* a bare word after "domain" */
  po_tok_error                  /* already reported */
};

struct po_token
{
  po_token_kind kind;
  size_t line;
  bool obsolete;                /* on a "#~" line */
  bool previous;                /* on a "#|" line */
  unsigned long index;          /* msgstr[N] */
  std::string text;             /* comment, string or name; reused */
  /* Of a string: how it was written, for the line layout of its field.  */
  bool indented;                /* further from the line's start than its prefix */
  bool newline;                 /* holds a "\n" */
  bool escaped_nonascii;        /* a non-ASCII byte came from an escape */
  bool raw_nonascii;            /* a non-ASCII byte stood for itself */
};

/* Reads FP into memory and starts lexing it.  REAL_FILENAME names the
   file in read errors; LOGICAL_FILENAME becomes gram_pos.file_name.  A
   read error is fatal.  */
void po_lex_start (FILE *fp, const char *real_filename, const char *logical_filename);
/* Releases the buffer.  */
void po_lex_end ();
/* The next token into TOK.  */
void po_lex (po_token *tok);

/* The header of the file was seen: its translation's charset decides how
   later strings are decoded.  Warns about a missing or unusable charset.  */
void po_lex_charset_set (const char *header_msgstr, const char *filename);
/* At the end of a file: whether a string had non-ASCII bytes while no
   charset was declared, and where the first one was.  */
bool po_lex_saw_undeclared_nonascii (size_t *line);
/* At the end of a file: whether a string had non-ASCII bytes although the
   header declared ASCII, where the first one was, and the charset name
   the header gave.  */
bool po_lex_saw_nonascii_in_ascii (size_t *line, const char **charset);

/* Whether obsolete entries are given to the reader.  */
bool po_lex_obsolete_entries_passed ();

#endif
