/* The pieces that the Java and C# scanners share: their tokens, the layer
   that joins string literals with "+", the walk over argument lists that
   feeds the argument-list parser, and their warnings.  Each scanner has
   its own character and token layers below; it hands its token layer to
   a string_joiner and the joiner to the walk.  */
#ifndef VOX_EXTRACTOR_X_JAVA_CSHARP_H
#define VOX_EXTRACTOR_X_JAVA_CSHARP_H

#include "catalog/message.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-mixed-string.h"
#include "extractor/xv-scanner.h"
#include "extractor/xvoxlate.h"
#include "support/c-ctype.h"
#include "support/hash.h"

#include <cstddef>

enum scanner_token_kind
{
  tok_eof,
  tok_lparen,
  tok_rparen,
  tok_lbrace,
  tok_rbrace,
  tok_comma,
  tok_dot,
  tok_string,
  tok_number,
  tok_symbol,
  tok_plus,
  tok_other,
  /* A C# interpolated string: text formatted at run time, never a
     msgid (its holes follow as brace blocks).  */
  tok_interpolated
};

struct scanner_token
{
  scanner_token_kind kind;
  /* The name of a tok_symbol (from scanner_name_alloc), the UTF-8 value
     of a tok_string (owned); none otherwise.  */
  char *string;
  /* The byte length of the string.  */
  size_t length;
  /* A tok_string whose text a character 0 ended: nothing joined to it
     counts any more.  */
  bool cut;
  /* A tok_string's reference to the comment lines before it.  */
  shared_string_list *comment;
  /* The line on which the token starts.  */
  size_t line_number;
};

/* Releases the token's string and comment reference.  */
void free_token (scanner_token *tp);

/* The joining of string literals: a tok_string followed by "+", a
   tok_string and anything but "." takes the second string's text; the
   tokens read in a failed attempt are pushed back into the layer below,
   which must hold three.  */
struct string_joiner
{
  void (*get) (scanner_token *tp);      /* the token layer below */
  void (*unget) (scanner_token *tp);
  /* Java: a string right after a "." (a method called on a string's
     value) is not joined; C# joins every string.  */
  bool after_dot_stays;
  scanner_token pushback[2];
  int pushback_length;
  scanner_token_kind last;              /* the last token built */
};

/* Prepares J for a new file (empties its pushback).  */
void string_joiner_start (string_joiner *j);
void string_joiner_get (string_joiner *j, scanner_token *tp);
void string_joiner_unget (string_joiner *j, scanner_token *tp);

/* What the argument walk of one scanner reads and where it files.  */
struct argument_walk
{
  string_joiner *tokens;
  hash_table *keywords;
  flag_context_list_table_ty *flag_table;             /* or none */
  bool extract_all;
  const char *logical_file_name;
  message_list *mlp;
};

/* Reads the whole file: every argument list and brace block, recursively
   under the nesting guard, handing string literals to the argument-list
   parsers of keyword calls (or, with extract_all, directly to
   remember_a_message).  Dotted names are looked up whole and then by
   their suffixes after each ".".  */
void argument_walk_file (argument_walk *w);

/* "FILE:LINE: TEXT" about the file being scanned, without the program
   name; FORMAT is an untranslated "%s:%d: ..." text.  */
void scanner_warning (const char *format, const char *file_name, size_t line);

/* The lone-surrogate hook of the scanners' string buffers: warns at the
   buffer's line.  */
void warn_lone_surrogate (const mixed_string_buffer *bp, unsigned int unit);

/* Warns that a character 0 (a byte, or one that an escape gives) ends
   the text of a string literal.  */
void warn_nul_in_string (const char *file_name, size_t line);

/* Takes the bytes at IN's read position that KEEP accepts, up to the end
   of the current block, and hands them to SINK (as a pointer and a
   count); the scanner reads on through its layers, which must hold
   nothing back.  Runs of ordinary bytes in names, white space, comments
   and literals make up most of a file.  */
template <typename Keep, typename Sink>
inline __attribute__ ((always_inline)) void
take_byte_run (byte_input &in, Keep keep, Sink sink)
{
  const unsigned char *p = in.ahead ();
  size_t n = in.ahead_length ();
  size_t k = 0;
  while (k < n && keep (p[k]))
    k++;
  if (k > 0)
    {
      sink (p, k);
      in.skip (k);
    }
}

/* A SINK that drops the run.  */
inline void
drop_byte_run (const unsigned char *, size_t)
{
}

#endif
