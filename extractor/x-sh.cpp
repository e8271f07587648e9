/* The shell scanner.

   Layers, each with a fixed pushback stack that no input can overflow:
   0, the byte layer of x-words.h; 1, backslash-newline dropped; 2, the
   quoting layer, which marks every character that is quoted or escaped
   (so that it can neither start an operator nor end a word) and turns
   backquotes into the opening or closing of a command substitution.  The
   backslash is interpreted per level of backquote nesting: inside d
   pending unquoting passes, a run of 2^d backslashes stands for one.

   read_word reads one word (or operator) with its literal text;
   read_command looks the first literal word of a command up as a keyword
   and hands the literal words after it to the argument-list parser;
   command substitutions ($(...), backquotes, <(...) and >(...)) are read
   recursively as command lists, under the nesting guard.

   A closing backquote met inside a $(...) that it does not close ends the
   inner command list and is read again by the backquote level, which it
   closes.  Here-document bodies are read as data up to their terminator
   line, apart from the command substitutions of a body whose delimiter
   is not quoted.  */

#include "extractor/x-sh.h"

#include "extractor/x-words.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

#define HOT inline __attribute__ ((always_inline))
#define COLD __attribute__ ((noinline))

/* ======================== Options and keywords ======================== */

hash_table keywords;
bool default_keywords = true;
bool extract_all = false;

void
init_keywords ()
{
  if (!default_keywords)
    return;
  for (const char *spec : { "voxlate", "nvoxlate:1,2", "eval_voxlate", "eval_nvoxlate:1,2" })
    x_sh_keyword (spec);
  default_keywords = false;
}

/* ============================ Scanner state =========================== */

byte_source input;
char *logical_file_name;
word_scan scan;

/* Layer 2 characters: a byte that keeps its shell meaning, a quoted or
   escaped byte (QUOTED), or a backquote that opens or closes a command
   substitution.  */
enum : int
{
  quoted_bit = 0x100,
  opening_backquote = 0x260,
  closing_backquote = 0x360
};

constexpr int
quoted (int c)
{
  return c | quoted_bit;
}

/* The byte behind a layer 2 character.  */
inline int
raw_byte (int c)
{
  return c == opening_backquote || c == closing_backquote ? '`' : c & 0xff;
}

int phase1_pushback[2];
int phase1_pushback_length;
int phase2_pushback[2];
int phase2_pushback_length;

/* Quoting state.  A single-quoted part is also what a $"..." string is
   read as, with '"' as its terminator.  */
bool open_singlequote;
int open_singlequote_terminator;
bool open_doublequote;
/* Bit K: a double-quoted part was open when backquote level K was
   entered.  Levels beyond 63 need more than 2^62 backslashes to open, so
   64 bits hold every level an input can reach.  */
uint64_t open_doublequotes_mask;
int nested_backquotes;

/* Lines of the last comment and of the last code, 0 for none: a comment
   reaches the next message only when no code line stands between.  */
size_t last_comment_line;
size_t last_non_comment_line;
comment_line_buffer comment_buffer;

struct here_document
{
  std::string delimiter;
  bool strip_tabs;              /* <<-: leading tabs do not count */
  bool expand;                  /* the delimiter was not quoted */
};
/* Here-documents whose bodies start after the next newline.  */
std::vector<here_document> pending_here_documents;
std::string here_document_line;

/* =============== Layer 1: backslash-newline is dropped =============== */

HOT int
phase1_getc ()
{
  if (phase1_pushback_length > 0)
    {
      int c = phase1_pushback[--phase1_pushback_length];
      if (c == '\n')
        input.line++;
      return c;
    }
  for (;;)
    {
      int c = input.getc ();
      if (c != '\\')
        return c;
      int next = input.getc ();
      if (next != '\n')
        {
          input.ungetc (next);
          return '\\';
        }
    }
}

inline void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase1_pushback_length == 2)
    abort ();
  if (c == '\n')
    input.line--;
  phase1_pushback[phase1_pushback_length++] = c;
}

/* ======================== Layer 2: quoting ======================== */

/* A quote character as a quote: quoted inside a double-quoted part and
   inside a $"..." string.  */
inline int
classify_singlequote ()
{
  return open_doublequote || (open_singlequote && open_singlequote_terminator == '"')
         ? quoted ('\'')
         : '\'';
}

/* A backslash has been read: reads the rest of its run and decides what
   the run stands for at this level of backquote nesting.  */
COLD int
backslash_run ()
{
  int passes = nested_backquotes + (open_singlequote ? 0 : 1);
  uint64_t full = passes >= 63 ? (uint64_t) 1 << 63 : (uint64_t) 1 << passes;
  uint64_t n = 1;
  int c;
  for (;;)
    {
      if (n == full)
        return '\\';
      c = phase1_getc ();
      if (c != '\\')
        break;
      n++;
    }
  switch (c)
    {
    case EOF:
      return '\\';
    case '\'':
      if (!open_singlequote && n > full / 2)
        {
          phase1_ungetc (c);
          return '\\';
        }
      /* Outside quotes an escaped apostrophe is a literal one, as the
         shell reads it: it opens no quote, so that "it\'s" and the
         'a'\''b' idiom do not swallow the script up to the next
         apostrophe.  */
      if (!open_singlequote && !open_doublequote)
        return quoted (c);
      return classify_singlequote ();
    case '"':
      if (open_singlequote)
        {
          if (n > open_doublequotes_mask)
            {
              phase1_ungetc (c);
              return '\\';
            }
          return c == open_singlequote_terminator ? c : quoted (c);
        }
      return n > open_doublequotes_mask ? quoted (c) : c;
    case '`':
      if (n == full - 1)
        return '`';
      if (nested_backquotes > 0 && !open_singlequote && n >= full / 4)
        return opening_backquote;
      return closing_backquote;
    case '$':
      if (open_singlequote)
        return quoted (c);
      return n < full / 2 ? c : quoted (c);
    default:
      if (open_singlequote || open_doublequote || n > full / 2)
        {
          phase1_ungetc (c);
          return '\\';
        }
      return quoted (c);
    }
}

HOT int
phase2_getc ()
{
  if (phase2_pushback_length > 0)
    {
      int c = phase2_pushback[--phase2_pushback_length];
      if (c == '\n' || c == quoted ('\n'))
        input.line++;
      return c;
    }
  int c = phase1_getc ();
  switch (c)
    {
    case EOF:
      return EOF;
    case '\'':
      return classify_singlequote ();
    case '\\':
      return backslash_run ();
    }
  if (open_singlequote)
    return c == open_singlequote_terminator ? c : quoted (c);
  if (c == '"' || c == '$')
    return c;
  if (c == '`')
    return nested_backquotes > 0 ? closing_backquote : opening_backquote;
  return open_doublequote ? quoted (c) : c;
}

inline void
phase2_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase2_pushback_length == 2)
    abort ();
  if (c == '\n' || c == quoted ('\n'))
    input.line--;
  phase2_pushback[phase2_pushback_length++] = c;
}

/* The next byte below layer 2, pending characters first: what comments
   and here-document bodies are read with.  Quotes count for nothing there,
   and a backslash before the newline does not continue the line.  */
inline int
raw_getc ()
{
  if (phase2_pushback_length > 0)
    return raw_byte (phase2_getc ());
  if (phase1_pushback_length > 0)
    return phase1_getc ();
  return input.getc ();
}

/* True, with the character consumed, when layer 1 gives '(' next.  A
   pending layer 2 character counts by its byte.  */
bool
next_is_open_paren ()
{
  if (phase2_pushback_length > 0)
    {
      int c = phase2_pushback[phase2_pushback_length - 1];
      if (c >= quoted_bit * 2 || (c & 0xff) != '(')
        return false;
      phase2_pushback_length--;
      return true;
    }
  int c = phase1_getc ();
  if (c == '(')
    return true;
  phase1_ungetc (c);
  return false;
}

/* ======================== Quoting state ======================== */

void
open_backquote ()
{
  if (open_singlequote)
    abort ();
  if (open_doublequote && nested_backquotes < 64)
    open_doublequotes_mask |= (uint64_t) 1 << nested_backquotes;
  nested_backquotes++;
  open_doublequote = false;
}

void
close_backquote ()
{
  if (nested_backquotes == 0)
    abort ();
  int level = --nested_backquotes;
  if (level < 64)
    {
      open_doublequote = (open_doublequotes_mask >> level) & 1;
      open_doublequotes_mask &= ((uint64_t) 1 << level) - 1;
    }
  else
    open_doublequote = false;
  open_singlequote = false;
}

void
open_singlequoted_part (int terminator)
{
  if (open_singlequote || open_doublequote)
    abort ();
  open_singlequote = true;
  open_singlequote_terminator = terminator;
}

/* ============================== Words ============================== */

enum shell_word_kind
{
  word_literal,                 /* only literal, possibly quoted, characters */
  word_other,                   /* an expansion or substitution, or & ( ) | */
  word_separator,               /* newline or ; */
  word_redirection,
  word_closing_backquote,
  word_closing_paren,
  word_end_of_file
};

enum here_document_kind
{
  no_here_document,
  here_document_plain,          /* <<WORD */
  here_document_strip_tabs      /* <<-WORD */
};

struct shell_word
{
  shell_word_kind kind;
  bool has_text;                /* LIT holds the text (a literal word, a delimiter) */
  bool control;                 /* an operator after which a command starts: & | ( ) */
  bool quoted;                  /* a quote or an escape was part of the word */
  here_document_kind here_doc;  /* of a word_redirection */
  literal_word lit;
};

shell_word_kind read_command_list (int looking_for, flag_context outer_context);

inline bool
is_operator_start (int c)
{
  return c == '&' || c == '(' || c == ')' || c == ';' || c == '<' || c == '>' || c == '|';
}

/* A comment, from after its '#': its line goes to the savable comment.
   Returns the newline or EOF that ends it; a backslash at the end of the
   line is part of the comment, as for the shell, and does not join the
   next line to it.  */
int
read_comment ()
{
  last_comment_line = input.line;
  comment_buffer.start ();
  int c;
  do
    c = raw_getc ();
  while (c == ' ' || c == '\t');
  while (c != EOF && c != '\n')
    {
      comment_buffer.add (c);
      c = raw_getc ();
    }
  comment_buffer.line_end (0);
  return c;
}

void read_substitution (int looking_for, flag_context context);
void skip_arithmetic (bool subshell_possible);

/* The bodies of the pending here-documents, each up to its terminator
   line (or the end of input).  A body is data, but when its delimiter was
   not quoted the shell runs the command substitutions in it: those are
   read as commands, so that "$(voxlate ...)" lines in a usage text are
   found.  */
COLD void
read_here_documents ()
{
  std::vector<here_document> docs;
  docs.swap (pending_here_documents);
  for (const here_document &doc : docs)
    for (;;)
      {
        here_document_line.clear ();
        bool substituted = false;
        int c;
        while ((c = raw_getc ()) != EOF && c != '\n')
          {
            if (doc.expand)
              {
                if (c == '\\')
                  {
                    /* \$, \` and \\ stand for the character; a
                       backslash-newline joins the lines.  */
                    int next = raw_getc ();
                    if (next == '\n')
                      continue;
                    here_document_line.push_back ('\\');
                    if (next == EOF)
                      break;
                    here_document_line.push_back (static_cast<char> (next));
                    continue;
                  }
                /* The body is outside any quote, whatever a substitution
                   in it left open when it ran into the end of the input
                   or into a backquote that closes an outer level.  */
                open_singlequote = false;
                open_doublequote = false;
                if (c == '$')
                  {
                    int next = raw_getc ();
                    if (next == '(')
                      {
                        if (next_is_open_paren ())
                          skip_arithmetic (false);
                        else
                          read_substitution (')', null_context);
                        substituted = true;
                        continue;
                      }
                    phase1_ungetc (next);
                  }
                else if (c == '`')
                  {
                    open_backquote ();
                    read_substitution (closing_backquote, null_context);
                    substituted = true;
                    continue;
                  }
              }
            here_document_line.push_back (static_cast<char> (c));
          }
        size_t start = 0;
        if (doc.strip_tabs)
          while (start < here_document_line.size () && here_document_line[start] == '\t')
            start++;
        if (!substituted
            && here_document_line.compare (start, std::string::npos, doc.delimiter) == 0)
          break;
        if (c == EOF)
          return;
      }
}

/* After '<' or '>': the rest of a redirection operator.  */
here_document_kind
read_redirection (int c)
{
  int next = phase2_getc ();
  if (c == '<')
    {
      if (next == '<')
        {
          int third = phase2_getc ();
          if (third == '-')
            return here_document_strip_tabs;
          if (third == '<')
            return no_here_document;    /* <<<, a here-string */
          phase2_ungetc (third);
          return here_document_plain;
        }
      if (next == '>' || next == '&')
        return no_here_document;
    }
  else if (next == '|' || next == '>' || next == '&')
    return no_here_document;
  phase2_ungetc (next);
  return no_here_document;
}

/* After "$((" or "((": an arithmetic expression, skipped up to the
   matching "))".  With SUBSHELL_POSSIBLE (the "((" that starts a word), the
   two parentheses may instead open a subshell inside a subshell, as in
   "((cd dir; make) | tee log)": as for the shell, the construct is
   arithmetic only when the parenthesis that closes the inner one is
   followed at once by the one that closes the outer one.  Otherwise the
   skipping ends there, and the rest of the outer subshell is read as
   commands (those of the inner one have been passed over).  */
void
skip_arithmetic (bool subshell_possible)
{
  size_t depth = 2;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        return;
      if (c == closing_backquote)
        {
          phase2_ungetc (c);
          return;
        }
      if (c == '(')
        depth++;
      else if (c == ')')
        {
          if (--depth == 0)
            return;
          if (depth == 1 && subshell_possible)
            {
              int next = phase2_getc ();
              if (next != ')')
                phase2_ungetc (next);
              return;
            }
        }
    }
}

/* A command list inside a word: $(...), <(...), >(...) up to ")", or a
   backquote substitution up to its closing backquote.  */
void
read_substitution (int looking_for, flag_context context)
{
  arglist_nesting_scope guard (logical_file_name, input.line);
  read_command_list (looking_for, context);
}

/* The byte behind a layer 2 character with its quoting mark removed, or
   -1 for EOF and backquotes.  */
inline int
unquoted_value (int c)
{
  return c == EOF || c >= quoted_bit * 2 ? -1 : c & 0xff;
}

/* After a backslash in $'...': the escape's bytes go to W (when APPEND). */
void
read_ansi_c_escape (literal_word *w, bool append)
{
  size_t line = input.line;
  auto put = [&] (int byte) {
    if (append)
      literal_word_append (w, byte, line);
  };
  int c = phase2_getc ();
  int v = unquoted_value (c);
  switch (v)
    {
    case '\'': case '\\': put (v); return;
    case 'a': put (7); return;
    case 'b': put (8); return;
    case 'e': put (27); return;
    case 'f': put (12); return;
    case 'n': put (10); return;
    case 'r': put (13); return;
    case 't': put (9); return;
    case 'v': put (11); return;
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
      {
        int value = v - '0';
        for (int i = 0; i < 2; i++)
          {
            int d = phase2_getc ();
            int dv = unquoted_value (d);
            if (dv < '0' || dv > '7')
              {
                phase2_ungetc (d);
                break;
              }
            value = value * 8 + (dv - '0');
          }
        put (value & 0xff);
        return;
      }
    case 'x':
      {
        int d = phase2_getc ();
        int value = c_hex_value (unquoted_value (d));
        if (value < 0)
          {
            /* Not an escape: the backslash stays, the x is read again.  */
            put ('\\');
            phase2_ungetc (d);
            phase2_ungetc (c);
            return;
          }
        int e = phase2_getc ();
        int ev = c_hex_value (unquoted_value (e));
        if (ev >= 0)
          value = value * 16 + ev;
        else
          phase2_ungetc (e);
        put (value);
        return;
      }
    default:
      put ('\\');
      phase2_ungetc (c);
      return;
    }
}

/* After "$'": an ANSI-C quoted string; its bytes go to W while APPEND.  */
void
read_ansi_c_string (literal_word *w, bool append)
{
  open_singlequoted_part ('\'');
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        return;
      if (c == '\'')
        {
          open_singlequote = false;
          return;
        }
      if (c == closing_backquote)
        {
          phase2_ungetc (c);
          return;
        }
      if (c == '\\')
        read_ansi_c_escape (w, append);
      else if (append)
        literal_word_append (w, raw_byte (c), input.line);
    }
}

/* After '$"' (the '$' on LINE): a localised string, filed at once.  */
void
read_localised_string (flag_context context, size_t line)
{
  open_singlequoted_part ('"');
  literal_word text;
  literal_word_start (&text, line);
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        break;
      if (c == '"')
        {
          open_singlequote = false;
          break;
        }
      if (c == closing_backquote)
        {
          phase2_ungetc (c);
          break;
        }
      literal_word_append (&text, raw_byte (c), input.line);
    }
  remember_literal_word (&scan, &text, context);
  literal_word_free (&text);
  scanner_place_warning (N_("%s:%zu: warning: the syntax $\"...\" is deprecated due to "
                           "security reasons; use eval_voxlate instead"),
                        logical_file_name, line);
}

/* After a plain '$' in word W.  */
void
read_dollar (shell_word *w, flag_context context)
{
  size_t line = input.line;
  if (next_is_open_paren ())
    {
      bool saved_doublequote = open_doublequote;
      open_doublequote = false;
      if (next_is_open_paren ())
        skip_arithmetic (false);
      else
        read_substitution (')', context);
      open_doublequote = saved_doublequote;
      w->kind = word_other;
      return;
    }
  int c = phase2_getc ();
  if (c == '\'')
    {
      w->quoted = true;
      read_ansi_c_string (&w->lit, w->kind == word_literal);
      return;
    }
  if (c == '"' && !open_doublequote)
    read_localised_string (context, line);
  else
    phase2_ungetc (c);
  w->kind = word_other;
}

/* Reads the next word into W.  LOOKING_FOR is what ends the command list
   being read: 0 at top level, ')' or closing_backquote.  CONTEXT is the
   word's flag context, inherited by the commands of its substitutions.
   A DELIMITER word (after "<<") keeps its text whatever it holds and
   takes '$' literally.  */
shell_word_kind
read_word (shell_word *w, int looking_for, flag_context context, bool delimiter)
{
  w->has_text = false;
  w->control = false;
  w->quoted = false;
  w->here_doc = no_here_document;
  int c;
  for (;;)
    {
      c = phase2_getc ();
      if (c == ' ' || c == '\t')
        continue;
      if (c == '#')
        c = read_comment ();
      if (c == '\n')
        {
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          if (!pending_here_documents.empty ())
            read_here_documents ();
          return w->kind = word_separator;
        }
      break;
    }
  if (c == EOF)
    return w->kind = word_end_of_file;
  last_non_comment_line = input.line;

  if (c == '<' || c == '>')
    {
      int next = phase2_getc ();
      phase2_ungetc (next);
      if (next != '(')
        {
          w->here_doc = read_redirection (c);
          return w->kind = word_redirection;
        }
    }
  else if (c == closing_backquote)
    {
      if (looking_for == ')')
        {
          /* It closes a backquote level outside this $(...): the list
             ends, and that level reads it again.  */
          phase2_ungetc (c);
          return w->kind = word_closing_backquote;
        }
      close_backquote ();
      return w->kind = looking_for == closing_backquote ? word_closing_backquote : word_other;
    }
  else if (c == ')' && looking_for == ')')
    return w->kind = word_closing_paren;
  else if (is_operator_start (c))
    {
      if (c == '(')
        {
          int next = phase2_getc ();
          if (next == '(')
            {
              /* An arithmetic command: its "<<" is no here-document.  */
              skip_arithmetic (true);
              return w->kind = word_other;
            }
          phase2_ungetc (next);
        }
      w->control = true;
      return w->kind = c == ';' ? word_separator : word_other;
    }

  w->kind = word_literal;
  w->has_text = true;
  literal_word_start (&w->lit, input.line);
  bool only_digits = true;
  for (;; c = phase2_getc ())
    {
      if (c == EOF)
        break;
      if (c == '<' || c == '>')
        {
          int next = phase2_getc ();
          if (next == '(')
            {
              read_substitution (')', context);
              w->kind = word_other;
              only_digits = false;
              continue;
            }
          phase2_ungetc (next);
          if (only_digits && w->lit.text.length > 0 && !delimiter)
            {
              /* A redirection with a file descriptor, like 2>&1.  */
              literal_word_free (&w->lit);
              w->has_text = false;
              w->here_doc = read_redirection (c);
              return w->kind = word_redirection;
            }
          break;
        }
      if (c == opening_backquote)
        {
          open_backquote ();
          read_substitution (closing_backquote, context);
          w->kind = word_other;
          only_digits = false;
          continue;
        }
      if (c == closing_backquote)
        break;
      if (c == '$' && !delimiter)
        {
          read_dollar (w, context);
          only_digits = false;
          continue;
        }
      if (c == '\'')
        {
          if (open_singlequote)
            open_singlequote = false;
          else
            open_singlequoted_part ('\'');
          only_digits = false;
          w->quoted = true;
          continue;
        }
      if (c == '"')
        {
          w->quoted = true;
          if (open_singlequote)
            open_singlequote = false;   /* the end of a $"..." string */
          else if (open_doublequote)
            open_doublequote = false;
          else
            open_doublequote = true;
          only_digits = false;
          continue;
        }
      if (c == ' ' || c == '\t' || c == '\n' || is_operator_start (c))
        break;
      if (c < '0' || c > '9')
        only_digits = false;
      if (c >= quoted_bit)
        w->quoted = true;
      if (w->kind == word_literal || delimiter)
        literal_word_append (&w->lit, raw_byte (c), input.line);
    }
  phase2_ungetc (c);
  if (w->kind != word_literal && !delimiter)
    {
      literal_word_free (&w->lit);
      w->has_text = false;
    }
  last_non_comment_line = input.line;
  return w->kind;
}

/* ============================ Commands ============================ */

/* True for a reserved word after which the shell reads a command name,
   as in "if voxlate ...", "then voxlate ..." or "{ voxlate ...; }".  */
bool
is_command_prefix (const shell_word &w)
{
  if (w.kind != word_literal || w.quoted)
    return false;
  static const std::string_view words[] = { "!", "{", "do", "elif", "else", "if",
                                            "then", "time", "until", "while" };
  std::string_view text (w.lit.text.chars, w.lit.text.length);
  for (std::string_view word : words)
    if (text == word)
      return true;
  return false;
}

/* What the word after a redirection operator is.  */
enum redirection_target
{
  no_target,
  ignored_target,
  here_document_delimiter,
  here_document_delimiter_strip_tabs
};

shell_word_kind
read_command (int looking_for, flag_context outer_context)
{
  command_call call;
  command_call_start (&call);
  bool first = true;
  /* The command's name is a reserved word like "then" or "{": a keyword
     right after it is taken as the command.  Otherwise the word after a
     name that is no keyword is its argument, whatever it is.  */
  bool after_prefix = false;
  redirection_target target = no_target;
  shell_word w;
  for (;;)
    {
      flag_context_iterator next_iter = call.iter;
      flag_context context =
        first ? null_context : command_call_next_context (&call, outer_context, &next_iter);
      first = false;
      shell_word_kind kind =
        read_word (&w, looking_for, context, target >= here_document_delimiter);
      switch (kind)
        {
        case word_separator:
        case word_closing_backquote:
        case word_closing_paren:
        case word_end_of_file:
          if (w.has_text)
            literal_word_free (&w.lit);
          command_call_end (&call);
          return kind;
        default:
          break;
        }

      if (extract_all && kind == word_literal)
        remember_literal_word (&scan, &w.lit, context);

      if (target != no_target)
        {
          if (target >= here_document_delimiter && w.has_text)
            pending_here_documents.push_back (
              here_document { std::string (w.lit.text.chars, w.lit.text.length),
                              target == here_document_delimiter_strip_tabs, !w.quoted });
          target = no_target;
        }
      else if (kind == word_redirection)
        target = w.here_doc == here_document_plain        ? here_document_delimiter
                 : w.here_doc == here_document_strip_tabs ? here_document_delimiter_strip_tabs
                                                          : ignored_target;
      else if (w.control)
        {
          /* A pipe, a list operator or a parenthesis: a command starts
             after it.  */
          command_call_end (&call);
          command_call_no_name (&call);
        }
      else if (call.parser == nullptr)
        {
          if (kind == word_literal)
            {
              command_call_name (&scan, &call, w.lit.text.chars, w.lit.text.length);
              after_prefix = is_command_prefix (w);
            }
          else
            command_call_no_name (&call);
        }
      else if (after_prefix && kind == word_literal
               && keyword_callshapes (scan.keywords, w.lit.text.chars, w.lit.text.length)
                    != nullptr)
        {
          /* "then voxlate ...": the keyword is the command.  */
          command_call_end (&call);
          command_call_name (&scan, &call, w.lit.text.chars, w.lit.text.length);
          after_prefix = false;
        }
      else
        {
          after_prefix = false;
          call.iter = next_iter;
          command_call_argument (&scan, &call, kind == word_literal ? &w.lit : nullptr, context);
          if (kind == word_literal && command_call_decided (&call))
            command_call_end (&call);
        }

      if (w.has_text)
        literal_word_free (&w.lit);
    }
}

shell_word_kind
read_command_list (int looking_for, flag_context outer_context)
{
  for (;;)
    {
      shell_word_kind kind = read_command (looking_for, outer_context);
      if (kind != word_separator)
        return kind;
    }
}

void
reset_state ()
{
  phase1_pushback_length = 0;
  phase2_pushback_length = 0;
  open_singlequote = false;
  open_singlequote_terminator = '\'';
  open_doublequote = false;
  open_doublequotes_mask = 0;
  nested_backquotes = 0;
  last_comment_line = 0;
  last_non_comment_line = 0;
  pending_here_documents.clear ();
}

} // namespace

void
x_sh_extract_all ()
{
  extract_all = true;
}

void
x_sh_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_sh ()
{
  for (const char *entry : { "voxlate:1:pass-sh-format", "nvoxlate:1:pass-sh-format",
                             "nvoxlate:2:pass-sh-format", "eval_voxlate:1:sh-format",
                             "eval_nvoxlate:1:sh-format", "eval_nvoxlate:2:sh-format" })
    xvoxlate_record_flag (entry);
}

void
extract_sh (FILE *fp, const char *real_filename, const char *logical_filename,
            flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  init_keywords ();
  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  scan = word_scan { mdlp->item[0]->messages, flag_table, &keywords, logical_file_name };
  reset_state ();
  savable_comment_reset ();

  while (read_command_list (0, null_context) != word_end_of_file)
    ;

  savable_comment_reset ();
  reset_state ();
  free (logical_file_name);
  logical_file_name = nullptr;
}
