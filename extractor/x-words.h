/* Words and commands: the pieces that the shell and Tcl scanners share.

   Both read a source as commands made of words.  The byte layer is the
   block reader with line counting of x-byte-source.h; each scanner puts
   its own character layers on top (the shell's quoting, Tcl's braces) and
   reads words with them, collecting the text of a literal word (one without
   substitutions) in a literal_word.  The command reader of each scanner
   then uses the bookkeeping below: the first literal word of a command is
   looked up as a keyword, and the literal words after it are offered to
   the argument-list parser with the flag context of their position.

   A NUL byte in a word's text (raw, or given by an escape) ends the text
   that reaches the catalog; the hand-over warns about it at the line of
   the byte.  */
#ifndef VOX_EXTRACTOR_X_WORDS_H
#define VOX_EXTRACTOR_X_WORDS_H

#include "catalog/message.h"
#include "extractor/x-byte-source.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-token-buffer.h"
#include "extractor/xvoxlate.h"
#include "support/hash.h"

#include <cstddef>

/* =========================== Literal words ========================== */

struct literal_word
{
  token_buffer text;
  size_t line;                  /* where the word starts */
  size_t nul_line;              /* line of the first NUL byte, 0 = none */
  bool nul_warned;              /* the NUL byte has been warned about */
};

/* Starts an empty word at LINE.  */
void literal_word_start (literal_word *w, size_t line);
void literal_word_free (literal_word *w);

/* Appends the byte C, found on LINE.  */
inline void
literal_word_append (literal_word *w, int c, size_t line)
{
  if (c == '\0' && w->nul_line == 0)
    w->nul_line = line;
  token_buffer_append (&w->text, c);
}

/* The code point UC as UTF-8.  */
inline void
literal_word_append_unicode (literal_word *w, unsigned int uc, size_t line)
{
  if (uc < 0x80)
    literal_word_append (w, (int) uc, line);
  else
    token_buffer_append_unicode (&w->text, uc);
}

/* A new NUL-terminated copy of the text of W; a NUL byte in it ends the
   copy there, with a warning that names FILE_NAME and the byte's line (once
   per word, however many copies are made: with -a a word can be both filed
   at once and offered to the parser).  */
char *literal_word_string (literal_word *w, const char *file_name);

/* ============================= Commands ============================= */

/* What the command bookkeeping reads while one file is scanned.  */
struct word_scan
{
  message_list *mlp;
  flag_context_list_table_ty *flag_table;       /* or none */
  const hash_table *keywords;
  const char *file_name;                        /* the logical file name */
};

/* One command being read.  */
struct command_call
{
  arglist_parser *parser;       /* none while in command-name position */
  flag_context_iterator iter;   /* over the flags of the command's arguments */
  int arg;                      /* arguments offered so far */
};

inline void
command_call_start (command_call *call)
{
  call->parser = nullptr;
  call->iter = null_context_list_iterator;
  call->arg = 0;
}

/* The context of the next argument word, inherited from OUTER; ITER is
   the iterator to keep once the word turns out to be an argument.  */
inline flag_context
command_call_next_context (const command_call *call, flag_context outer,
                           flag_context_iterator *iter)
{
  *iter = call->iter;
  return inherited_context (outer, flag_context_list_iterator_advance (iter));
}

/* NAME (of LENGTH bytes) is the command's name: a parser is made with its
   call shapes (none for a name that is no keyword).  */
void command_call_name (const word_scan *scan, command_call *call, const char *name,
                        size_t length);

/* A word that is not a literal stands in command-name position: no
   parser, no flags.  */
inline void
command_call_no_name (command_call *call)
{
  call->parser = nullptr;
  call->iter = null_context_list_iterator;
  call->arg = 0;
}

/* Counts one more argument; W (a literal, or none) is offered to the
   parser with CONTEXT.  With -a too: the word is then filed on its own as
   well, and the parser still adds the plural or the context of a keyword
   call.  */
void command_call_argument (const word_scan *scan, command_call *call, literal_word *w,
                            flag_context context);

/* True when the parser can take no argument after the current one.  */
inline bool
command_call_decided (const command_call *call)
{
  return arglist_parser_decidedp (call->parser, call->arg);
}

/* The command (or its keyword call) ends: the parser files its
   message.  */
inline void
command_call_end (command_call *call)
{
  if (call->parser != nullptr)
    arglist_parser_done (call->parser, call->arg);
  call->parser = nullptr;
}

/* Files the text of W as a message at once (-a), with CONTEXT and the
   comments collected before it.  */
void remember_literal_word (const word_scan *scan, literal_word *w, flag_context context);

#endif
