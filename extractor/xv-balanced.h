/* The argument walk of the scanners whose calls are a name followed by a
   parenthesised argument list (Vala, PHP, Lua, Python, JavaScript), and
   the keyword set that each of them keeps.

   The scanner reduces its tokens to the few kinds below.  The walk looks
   names up in the scanner's keywords, counts the arguments of a call by the
   commas of its level, gives each argument the format flags that the
   called name has for it in the flag table (combined with those of the
   enclosing argument), and hands every string in a keyword argument
   position to the argument-list parser; with extract_all it remembers
   every string on its own.  Parentheses and brackets nest (every level
   under the nesting guard); a closing parenthesis or bracket that is not
   the level's own is ignored, except at file level, where it ends one walk
   and the next one starts.  */
#ifndef VOX_EXTRACTOR_XV_BALANCED_H
#define VOX_EXTRACTOR_XV_BALANCED_H

#include "catalog/message.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xvoxlate.h"
#include "support/hash.h"

#include <cstddef>

enum walk_token_kind
{
  wt_eof,
  wt_lparen,
  wt_rparen,
  wt_lbracket,
  wt_rbracket,
  wt_comma,
  wt_string,
  wt_symbol,
  wt_other,
  /* A string whose text is formatted at run time (a Python f-string): it
     is never a msgid, and no call shape that takes it as an argument is
     ever complete.  */
  wt_formatted
};

struct walk_token
{
  walk_token_kind kind;
  /* wt_symbol: the name (from scanner_name_alloc); wt_string: the text
     (from malloc); owned by the token.  */
  char *string;
  /* wt_string: a reference to the savable comment, or none.  */
  shared_string_list *comment;
  /* wt_string: the escape kind for the file's literal parser; 0 when the
     text holds bytes in the source encoding.  */
  int escape;
  /* wt_string: the literal held a NUL byte, where its text ends.  */
  bool nul_cut;
  int line_number;
};

/* The keywords of one scanner: filled by its -k hook and, once per run at
   its first file, with its defaults unless -k without a word dropped
   them.  */
struct scanner_keywords
{
  hash_table table = {};
  bool ready = false;
  bool use_defaults = true;
  /* First bytes of the keywords: most names are told apart from every
     keyword without a hash lookup.  */
  bool starts[256] = {};
};

/* The -k hook: SPEC none drops the defaults; a SPEC with ":" inside its
   name is ignored.  */
void scanner_keywords_add (scanner_keywords *keywords, const char *spec);
/* Adds the N DEFAULTS unless they were dropped, once.  */
void scanner_keywords_init (scanner_keywords *keywords, const char *const *defaults,
                            size_t n);
/* The call shapes of NAME, or none.  */
const callshape_set *scanner_keywords_lookup (const scanner_keywords *keywords,
                                              const char *name);

/* One file's walk.  */
struct balanced_walk
{
  message_list *mlp;
  /* Delivers the next token.  */
  void (*next_token) (walk_token *tp);
  /* The logical file name of positions; lives until the walk ends.  */
  const char *file_name;
  const scanner_keywords *keywords;
  /* The flag table of the file's language, or none.  */
  flag_context_list_table_ty *flag_table;
  bool extract_all;
  /* A keyword directly followed by a string is a call with that string as
     its one argument (Vala, Lua).  */
  bool string_call;
  /* With extract_all, strings are decoded by this parser (with their
     escape kinds) before they are remembered, or none.  */
  literalstring_parser *literal_parser;
  /* The strings are UTF-8 that the scanner decoded: they are handed over
     with UTF-8 as the current source encoding.  */
  bool utf8_strings;
  /* Printed (unless extract_all) when a wt_formatted string stands where
     a keyword's call shape wanted a string: an untranslated format with
     the file name, the line (%d) and the keyword (%.*s).  */
  const char *formatted_warning;
};

/* Walks the whole file, up to the end of input.  */
void extract_balanced_file (const balanced_walk *walk);

#endif
