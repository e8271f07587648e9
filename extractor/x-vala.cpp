/* The Vala scanner.

   Layer 1 reads bytes and counts lines; layer 2 turns C-style comments
   into savable comment lines (a block comment reads as one blank, a line
   comment as the newline that ends it); layer 3 makes tokens, telling a
   regular-expression literal from a division by the kind of the token
   before it; x_vala_lex joins string literals connected by "+".  The
   argument walk is the shared one of xv-balanced.h.  String literals reach
   it raw, with the escape kind by which literalstring_c decodes them when
   they are remembered: C escapes and \u/\U for ordinary literals, none for
   verbatim ones.

   Layer 1 holds up to 16 bytes pushed back, layer 3 two tokens; the layers
   never need more.  Every piece of lexer state is reset at the start of a
   file, the kind of the last token included.  */

#include "extractor/x-vala.h"

#include "extractor/x-c.h"
#include "extractor/xv-balanced.h"
#include "extractor/xv-c-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

/* ======================== Options and keywords ======================== */

bool extract_all = false;
scanner_keywords keywords;

const char *const default_keywords[] = {
  "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1,2", "dnvoxlate:2,3", "dpvoxlate:2g",
  "dpvoxlate2:2c,3", "_", "Q_", "N_", "NC_:1c,2",
};

/* ============================ Scanner state =========================== */

byte_input input;
char *logical_file_name;
int line_number;
int last_comment_line;
int last_non_comment_line;

inline void
line_number_increment ()
{
  if (line_number < INT_MAX)
    line_number++;
}

/* ================ Layer 1: bytes, line counting ================ */

int phase1_pushback[16];
int phase1_pushback_length;

inline int
phase1_getc ()
{
  int c = phase1_pushback_length != 0 ? phase1_pushback[--phase1_pushback_length]
                                       : input.getc ();
  if (c == '\n')
    line_number_increment ();
  return c;
}

void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase1_pushback_length == (int) (sizeof phase1_pushback / sizeof phase1_pushback[0]))
    abort ();
  if (c == '\n')
    line_number--;
  phase1_pushback[phase1_pushback_length++] = c;
}

/* True while bytes can be taken from the input block straight.  */
inline bool
direct_reading ()
{
  return phase1_pushback_length == 0;
}

/* ========================= Layer 2: comments ========================== */

comment_line_buffer comment_buffer;

/* Layer 1 as the shared comment readers take it.  */
struct comment_source
{
  /* A CR LF pair ends a comment line as a newline does.  */
  static int getc () { return comment_getc_crlf<phase1_getc, phase1_ungetc> (); }
  static bool direct () { return direct_reading (); }
  static int direct_getc () { return input.getc (); }
  static void direct_end (int c) { input.ungetc (c); }
  static bool plain (int c) { return c != EOF && c != '\n' && c != '\r'; }
};

int
phase2_getc ()
{
  int c = phase1_getc ();
  if (c != '/')
    return c;
  c = phase1_getc ();
  if (c == '*')
    {
      read_c_block_comment<comment_source> (comment_buffer);
      last_comment_line = line_number;
      return ' ';
    }
  if (c == '/')
    {
      /* The comment's own line, not the next one: the comment rule
         counts the line on which a comment ends.  */
      int line = line_number;
      read_c_line_comment<comment_source> (comment_buffer);
      last_comment_line = line;
      return '\n';
    }
  phase1_ungetc (c);
  return '/';
}

inline void
phase2_ungetc (int c)
{
  phase1_ungetc (c);
}

/* ========================== Layer 3: tokens =========================== */

enum vala_token_kind
{
  vt_character,
  vt_eof,
  vt_lparen,
  vt_rparen,
  vt_lbrace,
  vt_rbrace,
  vt_assign,
  vt_return,
  vt_plus,
  vt_minus,
  vt_equality,
  vt_logic,
  vt_comma,
  vt_colon,
  vt_number,
  vt_string,
  vt_template,
  vt_regex,
  vt_symbol,
  vt_other
};

struct vala_token
{
  vala_token_kind kind;
  char *string;                 /* vt_symbol: the name; vt_string: the raw text */
  shared_string_list *comment;  /* vt_string */
  int escape;                   /* vt_string */
  bool nul_cut;                 /* vt_string: the raw text held a NUL byte */
  int line_number;
};

void
free_token (vala_token *tp)
{
  if (tp->kind == vt_string)
    free (tp->string);
  else if (tp->kind == vt_symbol)
    scanner_name_free (tp->string);
  if (tp->kind == vt_string)
    drop_reference (tp->comment);
}

/* The kind of the last token delivered (or popped); it decides whether a
   "/" starts a regular expression.  */
vala_token_kind last_token_type;

vala_token phase3_pushback[2];
int phase3_pushback_length;

token_buffer text;

inline void
text_add (int c)
{
  token_buffer_append (&text, c);
}

/* Reads the rest of an ordinary literal after its opening quote into
   TEXT: a backslash keeps the character after it; an unescaped newline
   ends the literal with a warning and is left for the next token.
   Returns true when the text holds a NUL byte.  */
bool
read_ordinary_literal ()
{
  bool nul = false;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          for (;;)
            {
              c = input.getc ();
              if (c == '"' || c == '\\' || c == '\n' || c == EOF)
                break;
              nul |= (c == 0);
              text_add (c);
            }
          input.ungetc (c);
        }
      c = phase1_getc ();
      if (c == EOF || c == '"')
        return nul;
      if (c == '\n')
        {
          scanner_warning_at (N_("%s:%d: warning: unterminated string literal"),
                              logical_file_name, line_number - 1);
          phase1_ungetc ('\n');
          return nul;
        }
      if (c == '\\')
        {
          int c1 = phase1_getc ();
          if (c1 == EOF)
            return nul;
          nul |= (c1 == 0);
          text_add (c);
          text_add (c1);
          continue;
        }
      nul |= (c == 0);
      text_add (c);
    }
}

/* Reads the rest of a verbatim literal after its three opening quotes
   into TEXT, up to three quotes in a row or the end of input.  Returns
   true when the text holds a NUL byte.  */
bool
read_verbatim_literal ()
{
  bool nul = false;
  int quotes = 0;
  for (;;)
    {
      int c = phase1_getc ();
      if (c == '"')
        {
          if (++quotes == 3)
            return nul;
          continue;
        }
      for (; quotes > 0; quotes--)
        text_add ('"');
      if (c == EOF)
        return nul;
      nul |= (c == 0);
      text_add (c);
    }
}

/* Reads a string literal after its opening quote: verbatim when two
   more quotes follow, ordinary otherwise.  The text is in TEXT; returns
   whether the literal is verbatim, *NUL whether it held a NUL byte.  */
bool
read_string_literal (bool *nul)
{
  token_buffer_reset (&text);
  int c1 = phase1_getc ();
  if (c1 == '"')
    {
      int c2 = phase1_getc ();
      if (c2 == '"')
        {
          *nul = read_verbatim_literal ();
          return true;
        }
      phase1_ungetc (c2);
    }
  phase1_ungetc (c1);
  *nul = read_ordinary_literal ();
  return false;
}

/* Skips a character literal after its opening quote.  */
void
skip_character_literal ()
{
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF || c == '\'')
        return;
      if (c == '\n')
        {
          scanner_warning_at (N_("%s:%d: warning: unterminated character constant"),
                              logical_file_name, line_number - 1);
          phase2_ungetc ('\n');
          return;
        }
      if (c == '\\' && phase2_getc () == EOF)
        return;
    }
}

/* Skips a regular-expression literal after its opening "/", and one
   flag letter after it.  */
void
phase3_scan_regex ()
{
  for (;;)
    {
      int c = phase1_getc ();
      if (c == '\\')
        c = phase1_getc ();
      else if (c == '/')
        break;
      if (c == EOF)
        {
          scanner_warning_at (N_("%s:%d: warning: regular expression literal terminated too early"),
                              logical_file_name, line_number);
          return;
        }
    }
  int c = phase2_getc ();
  if (!(c == 'i' || c == 's' || c == 'm' || c == 'x'))
    phase2_ungetc (c);
}

/* Reads the rest of a name after its first byte C into TEXT.  */
void
read_name (int c)
{
  token_buffer_reset (&text);
  text_add (c);
  if (direct_reading ())
    {
      while (c_isalnum (c = input.getc ()) || c == '_')
        text_add (c);
      input.ungetc (c);
    }
  for (;;)
    {
      c = phase1_getc ();
      if (!(c_isalnum (c) || c == '_'))
        break;
      text_add (c);
    }
  phase1_ungetc (c);
}

/* Skips the rest of a number after its first byte C: digits, letters,
   "." and a sign directly after "e" or "E".  */
void
skip_number (int c)
{
  for (;;)
    {
      int prev = c;
      c = phase1_getc ();
      if ((c == '+' || c == '-') && (prev == 'e' || prev == 'E'))
        continue;
      if (!(c_isalnum (c) || c == '.'))
        break;
    }
  phase1_ungetc (c);
}

/* After a byte that can be doubled or followed by "=": reads the next
   one and returns true (consumed) when it is EXPECTED.  */
inline bool
next_is (int expected)
{
  int c = phase2_getc ();
  if (c == expected)
    return true;
  phase2_ungetc (c);
  return false;
}

bool
regex_may_follow (vala_token_kind kind)
{
  switch (kind)
    {
    case vt_lparen:
    case vt_lbrace:
    case vt_assign:
    case vt_return:
    case vt_plus:
    case vt_minus:
    case vt_equality:
    case vt_logic:
    case vt_comma:
      return true;
    default:
      return false;
    }
}

/* The kind of the token that starts with the byte C (neither blank nor
   the end of input); fills the string fields of *TP where it has any.  */
vala_token_kind
classify (int c, vala_token *tp)
{
  if (c_isalpha (c) || c == '_')
    {
      read_name (c);
      if (token_buffer_equals (&text, "return"))
        return vt_return;
      tp->string = scanner_name_alloc (text.chars, text.length);
      return vt_symbol;
    }
  if (c_isdigit (c))
    {
      skip_number (c);
      return vt_number;
    }
  switch (c)
    {
    case '.':
      {
        int c1 = phase1_getc ();
        phase1_ungetc (c1);
        if (c_isdigit (c1))
          {
            skip_number (c);
            return vt_number;
          }
        tp->string = scanner_name_alloc (".", 1);
        return vt_symbol;
      }
    case '"':
      {
        bool nul;
        bool verbatim = read_string_literal (&nul);
        tp->string = token_buffer_string (&text);
        tp->comment = add_reference (savable_comment);
        tp->escape = verbatim ? 0 : escape_c | escape_unicode | escape_warn_nul;
        tp->nul_cut = nul;
        return vt_string;
      }
    case '@':
      {
        int c1 = phase1_getc ();
        if (c1 != '"')
          {
            phase1_ungetc (c1);
            return vt_other;
          }
        bool nul;
        read_string_literal (&nul);
        return vt_template;
      }
    case '\'':
      skip_character_literal ();
      return vt_character;
    case '(': return vt_lparen;
    case ')': return vt_rparen;
    case '{': return vt_lbrace;
    case '}': return vt_rbrace;
    case ',': return vt_comma;
    case ':': return vt_colon;
    case '+':
      if (next_is ('+') || next_is ('='))
        return vt_other;
      return vt_plus;
    case '-':
      if (next_is ('-') || next_is ('='))
        return vt_other;
      return vt_minus;
    case '=':
      if (next_is ('='))
        return vt_equality;
      if (next_is ('>'))
        return vt_other;
      return vt_assign;
    case '!':
      if (next_is ('='))
        return vt_equality;
      return vt_logic;
    case '<':
    case '>':
      if (next_is ('='))
        return vt_equality;
      if (next_is (c))
        {
          next_is ('=');
          return vt_other;
        }
      return vt_equality;
    case '&':
    case '|':
      if (next_is (c))
        return vt_logic;
      next_is ('=');
      return vt_other;
    case '?':
      if (next_is ('?'))
        return vt_logic;
      return vt_other;
    case '/':
      if (regex_may_follow (last_token_type))
        {
          phase3_scan_regex ();
          return vt_regex;
        }
      next_is ('=');
      return vt_other;
    default:
      return vt_other;
    }
}

void
phase3_get (vala_token *tp)
{
  if (phase3_pushback_length != 0)
    {
      *tp = phase3_pushback[--phase3_pushback_length];
      last_token_type = tp->kind;
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  tp->escape = 0;
  tp->nul_cut = false;
  for (;;)
    {
      tp->line_number = line_number;
      int c = phase2_getc ();
      switch (c)
        {
        case EOF:
          tp->kind = vt_eof;
          return;
        case ' ':
        case '\t':
        case '\f':
        case '\r':
          /* A carriage return is a blank, so that CR LF files read like
             LF files (joined literals, the regular expression after an
             operator at a line end, the comment rule).  */
          if (direct_reading ())
            {
              int d;
              do
                d = input.getc ();
              while (d == ' ' || d == '\t' || d == '\f' || d == '\r');
              input.ungetc (d);
            }
          continue;
        case '\n':
          /* A comment stays available to the strings of the line on which
             it ends and of the next line that has code.  */
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          continue;
        default:
          break;
        }
      last_non_comment_line = tp->line_number;
      tp->kind = classify (c, tp);
      last_token_type = tp->kind;
      return;
    }
}

void
phase3_unget (vala_token *tp)
{
  if (tp->kind == vt_eof)
    return;
  if (phase3_pushback_length == 2)
    abort ();
  phase3_pushback[phase3_pushback_length++] = *tp;
}

/* ============ x_vala_lex: literals joined by "+" ============ */

void
x_vala_lex (vala_token *tp)
{
  phase3_get (tp);
  if (tp->kind != vt_string)
    return;
  literal_join join = literal_join_start (&tp->string, &tp->nul_cut);
  for (;;)
    {
      vala_token plus;
      phase3_get (&plus);
      if (plus.kind != vt_plus)
        {
          phase3_unget (&plus);
          return;
        }
      vala_token next;
      phase3_get (&next);
      if (next.kind != vt_string)
        {
          phase3_unget (&next);
          phase3_unget (&plus);
          return;
        }
      literal_join_add (&join, next.string, next.nul_cut);
      free_token (&next);
    }
}

/* The tokens as the shared argument walk takes them.  */
void
next_walk_token (walk_token *wt)
{
  vala_token t;
  x_vala_lex (&t);
  wt->string = nullptr;
  wt->comment = nullptr;
  wt->escape = 0;
  wt->nul_cut = false;
  wt->line_number = t.line_number;
  switch (t.kind)
    {
    case vt_eof: wt->kind = wt_eof; return;
    case vt_lparen: wt->kind = wt_lparen; return;
    case vt_rparen: wt->kind = wt_rparen; return;
    case vt_comma: wt->kind = wt_comma; return;
    case vt_symbol:
      wt->kind = wt_symbol;
      wt->string = t.string;
      return;
    case vt_string:
      wt->kind = wt_string;
      wt->string = t.string;
      wt->comment = t.comment;
      wt->escape = t.escape;
      wt->nul_cut = t.nul_cut;
      return;
    default:
      free_token (&t);
      wt->kind = wt_other;
      return;
    }
}

} // namespace

void
x_vala_extract_all ()
{
  extract_all = true;
}

void
x_vala_keyword (const char *spec)
{
  scanner_keywords_add (&keywords, spec);
}

void
init_flag_table_vala ()
{
  for (const char *entry : { "dvoxlate:2:pass-c-format", "dcvoxlate:2:pass-c-format",
                             "nvoxlate:1:pass-c-format", "nvoxlate:2:pass-c-format",
                             "dnvoxlate:2:pass-c-format", "dnvoxlate:3:pass-c-format",
                             "dpvoxlate:2:pass-c-format", "dpvoxlate2:3:pass-c-format",
                             "_:1:pass-c-format", "Q_:1:pass-c-format",
                             "N_:1:pass-c-format", "NC_:2:pass-c-format",
                             "printf:1:c-format", "vprintf:1:c-format" })
    xvoxlate_record_flag (entry);
}

void
extract_vala (FILE *fp, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  last_comment_line = -1;
  last_non_comment_line = -1;
  last_token_type = vt_other;
  phase1_pushback_length = 0;
  while (phase3_pushback_length > 0)
    free_token (&phase3_pushback[--phase3_pushback_length]);
  if (text.chars == nullptr)
    init_token_buffer (&text);

  scanner_keywords_init (&keywords, default_keywords,
                         sizeof default_keywords / sizeof default_keywords[0]);

  balanced_walk walk = {};
  walk.mlp = mdlp->item[0]->messages;
  walk.next_token = next_walk_token;
  walk.file_name = logical_file_name;
  walk.keywords = &keywords;
  walk.flag_table = flag_table;
  walk.extract_all = extract_all;
  walk.string_call = true;
  walk.literal_parser = &literalstring_c;
  extract_balanced_file (&walk);

  input.start (nullptr, "");
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
