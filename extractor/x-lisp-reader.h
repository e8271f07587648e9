/* The reader skeleton of the Lisp-family scanners (Common Lisp,
   QuillaLisp, librep, Scheme).  read_object reads one S-expression from
   the bytes of the source and classifies it; a list whose first element
   is a symbol is a call of that symbol, and the strings among its further
   elements go to the argument-list parser as arguments 1, 2, ...  Nested
   lists are calls in their own right.  Strings stay in the source
   encoding: the framework converts them when it files them.

   What differs between the dialects is described by a `lisp_dialect`:
   what each byte starts (its action), how a token is read and classified
   (symbol, number, dot), what "#" introduces, the escapes of strings and
   character literals, how a symbol names a keyword (package prefix,
   case), and which closing brackets end lists and vectors.

   Comments go through one comment-line buffer per file: the comment lines
   collected before a string reach it unless an object ended on a later
   line first (a newline between objects drops them then).

   Every recursive read (a list, a vector, the object after a quote or a
   "#" syntax) enters one level of the framework's nesting guard.  The
   text of the last symbol or string read lives in the reader's buffer
   until the next read; the callers copy what they keep.  */
#ifndef VOX_EXTRACTOR_X_LISP_READER_H
#define VOX_EXTRACTOR_X_LISP_READER_H

#include "extractor/x-byte-source.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-token-buffer.h"
#include "extractor/xvoxlate.h"

#include <cstddef>
#include <vector>

enum object_kind
{
  object_symbol,
  object_string,
  object_other,                 /* numbers, characters, quoted forms, lists, ... */
  object_dot,                   /* a lone "." */
  object_close_paren,
  object_close_bracket,
  object_end_of_file
};

/* One object read; the text of a symbol or string is the reader's
   `text`.  */
struct sexp_object
{
  object_kind kind;
  size_t line;                  /* where a string starts */
  size_t nul_line;              /* the first NUL byte of a string, 0 for none */
  bool marked;                  /* a string marked for translation (Scheme _"...") */
};

/* The situation of an object being read (QuillaLisp reads "`" and ","
   by it).  */
enum
{
  read_first_in_list = 1 << 0,
  read_in_backquote = 1 << 1
};

/* What a byte starts when an object is read.  */
enum char_action : unsigned char
{
  act_token,                    /* a token: the dialect's read_token_object */
  act_skip,                     /* white space */
  act_newline,
  act_illegal,                  /* an object that marks no line (Common Lisp) */
  act_string,
  act_quote,                    /* the next object is quoted */
  act_backquote,
  act_comma,
  act_open_paren,
  act_close_paren,
  act_close_bracket,
  act_open_vector,
  act_char_literal,             /* ?c */
  act_line_comment,
  act_hash
};

/* How a symbol names a keyword.  */
enum keyword_part
{
  keyword_whole_name,
  keyword_after_package_marker, /* Common Lisp: after the last unescaped ":" */
  keyword_after_last_colon      /* Scheme: after the last ":" */
};

/* What a "#" syntax gave.  */
enum dispatch_result
{
  dispatch_object,              /* an object, which marks its line */
  dispatch_unmarked_object,     /* an object that marks no line */
  dispatch_go_on                /* nothing: the next object is read */
};

/* The result of an escape that gives no character.  */
enum { escape_nothing = -2 };

struct lisp_reader;

struct lisp_dialect
{
  const char_action *actions;   /* by byte */
  /* Reads the object a token starts with its first byte C (and, for a few
     bytes, the dialect's own syntax there).  */
  void (*read_token_object) (lisp_reader *r, sexp_object *obj, int c);
  /* After "#": fills *OBJ and tells what it is.  May clear
     read_first_in_list in *FLAGS for the object read next.  */
  dispatch_result (*read_dispatch) (lisp_reader *r, sexp_object *obj, flag_context outer,
                                    unsigned *flags);
  /* The byte that a backslash and C stand for in a string (or in a
     character literal), escape_nothing, or EOF.  */
  int (*string_escape) (lisp_reader *r, int c);
  int (*char_escape) (lisp_reader *r, int c);
  /* The bytes consumed after a "," (before the object it quotes).  */
  const char *comma_followers;
  /* "`" and "," depend on the situation (QuillaLisp).  */
  bool backquote_scoped;
  /* ")" and "]" are one closing kind (librep).  */
  bool one_close_kind;
  /* A ";" comment also ends at a form feed or carriage return.  */
  bool comment_ends_at_ff_cr;
  keyword_part keyword_lookup;
  const hash_table *keywords;
  const bool *extract_all;
};

/* The state of the file being read.  Line marks are -1 before the
   first.  */
struct lisp_reader
{
  const lisp_dialect *dialect;
  byte_source in;
  const char *logical_file_name;
  message_list *mlp;
  flag_context_list_table_ty *flag_table;
  long long last_comment_line = -1;
  long long last_non_comment_line = -1;
  comment_line_buffer comment;
  /* The text of the last symbol or string.  */
  token_buffer text;
  /* Common Lisp: the attribute of each byte of `text`, and whether the
     token had an escape.  */
  token_buffer attributes;
  bool token_has_escape = false;
  /* QuillaLisp: the modifiers of an escape being read.  */
  std::vector<unsigned char> modifiers;

  lisp_reader ();
  ~lisp_reader ();
  lisp_reader (const lisp_reader &) = delete;
  lisp_reader &operator= (const lisp_reader &) = delete;
};

/* Reads one object with the context OUTER that the strings of a list
   read as an argument inherit.  */
void read_object (lisp_reader *r, sexp_object *obj, flag_context outer, unsigned flags);
/* Reads the next object one level deeper and discards it.  */
void skip_object (lisp_reader *r, unsigned flags);
/* Reads and discards the list, vector or string whose opening bracket
   or quote was just put back: only the list or vector itself goes one
   level deeper.  */
void skip_bracketed_object (lisp_reader *r, unsigned flags);
/* Reads a vector's objects one level deeper and discards them, up to its
   closing bracket (or what the dialect takes for one) or end of input.  */
void skip_vector (lisp_reader *r, unsigned flags);
/* Lets go of an object read: a marked string is filed now.  */
void discard_object (lisp_reader *r, sexp_object *obj);

/* Reads the rest of a string, the opening quote read, into `text`, with
   the dialect's string escapes.  */
void read_string_body (lisp_reader *r, sexp_object *obj);
/* Files the string OBJ (just read, its text in `text`) at once; a NUL
   byte in it is warned about here and not again.  */
void remember_string_at_once (lisp_reader *r, sexp_object *obj);

/* A "#|...|#" comment (nested), "#|" read: false at end of input.  */
bool read_block_comment (lisp_reader *r);
/* A "#!...!#" comment (not nested), "#!" read: false at end of input.  */
bool read_bang_comment (lisp_reader *r);

/* Reads a whole file with dialect D, which the dialect's keyword table
   must be ready for.  */
void extract_lisp_family (const lisp_dialect *d, FILE *fp, const char *real_filename,
                          const char *logical_filename,
                          flag_context_list_table_ty *flag_table, msgdomain_list *mdlp);

/* The keyword hook of the dialects that know package (module) prefixes:
   SPEC none clears *DEFAULT_KEYWORDS; otherwise a prefix of the name up
   to its first ":" (and one more ":" right after it) is dropped, a name
   still holding a ":" is ignored, and the name goes into TABLE, a..z made
   upper case when UPCASE.  */
void add_prefixed_keyword_spec (hash_table *table, bool *default_keywords, const char *spec,
                                bool upcase);

#endif
