/* The Lua scanner.

   A first line starting with "#" is skipped.  Layer 1 reads bytes and
   counts lines; layer 2 turns "--" comments, line comments and long-bracket
   comments, into savable comment lines; layer 3 makes tokens, decoding the
   escapes of quoted strings (\u{XXX} included) and reading long-bracket
   strings as Lua does: a line break right after the opening bracket
   dropped, every line break one newline;
   layer 4 joins literals connected by ".." where the first one does not
   follow a name or ")" (then it is a call argument); layer 5 joins dotted
   names such as "voxlate.voxlate".  The argument walk is the shared one of
   xv-balanced.h: a keyword directly followed by a string literal is a call
   with that one argument.  Strings reach it as bytes in the source
   encoding.

   Layer 1 holds up to 2 bytes pushed back, layers 3 and 4 three tokens
   each; the layers never need more.  Every piece of lexer state is reset
   at the start of a file, the kind of the last token of layer 4
   included.  */

#include "extractor/x-lua.h"

#include "extractor/xv-balanced.h"
#include "extractor/xv-brace-escape.h"
#include "extractor/xv-c-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

/* ======================== Options and keywords ======================== */

bool extract_all = false;
scanner_keywords keywords;

const char *const default_keywords[] = {
  "_", "voxlate.voxlate", "voxlate.dvoxlate:2", "voxlate.dcvoxlate:2",
  "voxlate.nvoxlate:1,2", "voxlate.dnvoxlate:2,3", "voxlate.dcnvoxlate:2,3",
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

int phase1_pushback[2];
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
  if (phase1_pushback_length == 2)
    abort ();
  if (c == '\n')
    line_number--;
  phase1_pushback[phase1_pushback_length++] = c;
}

inline bool
direct_reading ()
{
  return phase1_pushback_length == 0;
}

/* A first line that starts with "#" (such as "#!/usr/bin/env lua") is
   skipped; its newline still counts.  */
void
skip_first_line ()
{
  int c = input.getc ();
  if (c != '#')
    {
      input.ungetc (c);
      return;
    }
  do
    c = input.getc ();
  while (c != '\n' && c != EOF);
  if (c == '\n')
    line_number_increment ();
}

/* ========================= Layer 2: comments ========================== */

comment_line_buffer comment_buffer;

/* A CR LF pair ends a comment line as a newline does.  */
inline int
comment_getc ()
{
  return comment_getc_crlf<phase1_getc, phase1_ungetc> ();
}

inline void
comment_add_byte (int c)
{
  /* Leading blanks and tabs of every comment line are dropped.  */
  if (!(comment_buffer.at_start () && (c == ' ' || c == '\t')))
    comment_buffer.add (c);
}

/* The rest of a line comment, whose buffer is started: up to and
   including its newline, or to the end of input.  */
void
eat_comment_line ()
{
  int line = line_number;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          while ((c = input.getc ()) != '\n' && c != '\r' && c != EOF)
            comment_add_byte (c);
          input.ungetc (c);
        }
      c = comment_getc ();
      if (c == '\n' || c == EOF)
        break;
      comment_add_byte (c);
    }
  comment_buffer.line_end (0);
  last_comment_line = line;
}

/* A long comment after "--[", LEVEL "=" signs and "[": up to the closing
   "]", LEVEL "=" signs and "]", or to the end of input (which loses the
   unfinished line).  */
void
read_long_comment (size_t level)
{
  int line = line_number;
  comment_buffer.start ();
  /* After a "]": the number of "=" signs since, while they may still
     close the comment.  */
  bool candidate = false;
  size_t signs = 0;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          for (;;)
            {
              c = input.getc ();
              if (c == '\n' || c == '\r' || c == ']' || c == '=' || c == EOF)
                break;
              comment_add_byte (c);
              candidate = false;
            }
          input.ungetc (c);
        }
      c = comment_getc ();
      if (c == EOF)
        break;
      comment_add_byte (c);
      if (c == '\n')
        {
          comment_buffer.line_end (1);
          comment_buffer.start ();
          line = line_number;
          candidate = false;
        }
      else if (c == ']')
        {
          if (candidate && signs == level)
            {
              comment_buffer.line_end (level + 2);
              break;
            }
          candidate = true;
          signs = 0;
        }
      else if (c == '=' && candidate)
        signs++;
      else
        candidate = false;
    }
  last_comment_line = line;
}

int
phase2_getc ()
{
  int c = phase1_getc ();
  if (c != '-')
    return c;
  c = phase1_getc ();
  if (c != '-')
    {
      phase1_ungetc (c);
      return '-';
    }
  c = phase1_getc ();
  if (c == '[')
    {
      size_t level = 0;
      while ((c = phase1_getc ()) == '=')
        level++;
      if (c == '[')
        {
          read_long_comment (level);
          return ' ';
        }
      /* A line comment whose text starts with the bracket and the signs.  */
      phase1_ungetc (c);
      comment_buffer.start ();
      comment_buffer.add ('[');
      for (size_t i = 0; i < level; i++)
        comment_buffer.add ('=');
      eat_comment_line ();
      return '\n';
    }
  phase1_ungetc (c);
  comment_buffer.start ();
  eat_comment_line ();
  return '\n';
}

/* ========================== Layer 3: tokens =========================== */

enum lua_token_kind
{
  lt_eof,
  lt_lparen,
  lt_rparen,
  lt_lbracket,
  lt_rbracket,
  lt_comma,
  lt_dot,
  lt_doubledot,
  lt_operator,
  lt_equality,
  lt_string,
  lt_number,
  lt_symbol,
  lt_other,
  /* Not a token: the bytes read are dropped.  */
  lt_none
};

struct lua_token
{
  lua_token_kind kind;
  char *string;                 /* lt_symbol: the name; lt_string: the bytes */
  shared_string_list *comment;  /* lt_string */
  bool nul_cut;                 /* lt_string: the text ended at a NUL byte */
  int line_number;
};

void
free_token (lua_token *tp)
{
  if (tp->kind == lt_string)
    free (tp->string);
  else if (tp->kind == lt_symbol)
    scanner_name_free (tp->string);
  if (tp->kind == lt_string)
    drop_reference (tp->comment);
}

lua_token phase3_pushback[3];
int phase3_pushback_length;

token_buffer text;

inline void
text_add (int c)
{
  token_buffer_append (&text, c);
}

/* The rest of a string quoted with QUOTE into TEXT, with its escapes
   decoded; an unescaped newline ends it.  Returns true when the text
   holds a NUL byte.  */
bool
read_quoted_string (int quote)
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
              if (c == quote || c == '\\' || c == '\n' || c == EOF)
                break;
              nul |= (c == 0);
              text_add (c);
            }
          input.ungetc (c);
        }
      c = phase1_getc ();
      if (c == quote || c == '\n' || c == EOF)
        return nul;
      if (c != '\\')
        {
          nul |= (c == 0);
          text_add (c);
          continue;
        }
      c = phase1_getc ();
      int value;
      switch (c)
        {
        case EOF:
          return nul;
        case '\n':
        case '\r':
          {
            /* An escaped line break (CR LF and LF CR included) is one
               newline.  */
            int c2 = phase1_getc ();
            if (c2 != (c == '\n' ? '\r' : '\n'))
              phase1_ungetc (c2);
            value = '\n';
            break;
          }
        case 'a': value = '\a'; break;
        case 'b': value = '\b'; break;
        case 'f': value = '\f'; break;
        case 'n': value = '\n'; break;
        case 'r': value = '\r'; break;
        case 't': value = '\t'; break;
        case 'v': value = '\v'; break;
        case 'x':
          {
            int d1 = phase1_getc ();
            if (c_hex_value (d1) < 0)
              {
                phase1_ungetc (d1);
                continue;
              }
            int d2 = phase1_getc ();
            if (c_hex_value (d2) < 0)
              {
                phase1_ungetc (d2);
                continue;
              }
            value = c_hex_value (d1) * 16 + c_hex_value (d2);
            break;
          }
        case 'u':
          {
            /* "\u{XXX}": the UTF-8 form of the code point; anything else
               keeps the text as written.  */
            std::string bytes;
            if (!read_brace_escape (phase1_getc, phase1_ungetc, bytes))
              text_add ('u');
            for (char b : bytes)
              {
                nul |= (b == 0);
                text_add ((unsigned char) b);
              }
            continue;
          }
        case 'z':
          do
            c = phase1_getc ();
          while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v');
          phase1_ungetc (c);
          continue;
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
          value = c - '0';
          for (int i = 0; i < 2; i++)
            {
              int d = phase1_getc ();
              if (!c_isdigit (d))
                {
                  phase1_ungetc (d);
                  break;
                }
              value = value * 10 + (d - '0');
            }
          if (value >= 256)
            continue;
          break;
        default:
          value = c;
          break;
        }
      nul |= (value == 0);
      text_add (value);
    }
}

/* The rest of a long string after its opening bracket of LEVEL into TEXT,
   as it stands, up to the closing bracket of the same level or the end of
   input.  Returns true when the text holds a NUL byte.  */
bool
read_long_string (size_t level)
{
  bool nul = false;
  /* A line break right after the opening bracket is not part of the
     string, and every line break in it (CR LF, LF CR, LF or CR) is one
     newline, as Lua reads it.  */
  bool first = true;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          for (;;)
            {
              c = input.getc ();
              if (c == ']' || c == '\n' || c == '\r' || c == EOF)
                break;
              first = false;
              nul |= (c == 0);
              text_add (c);
            }
          input.ungetc (c);
        }
      c = phase1_getc ();
      if (c == EOF)
        return nul;
      if (c == '\n' || c == '\r')
        {
          int c2 = phase1_getc ();
          if (c2 != (c == '\n' ? '\r' : '\n'))
            phase1_ungetc (c2);
          if (!first)
            text_add ('\n');
          first = false;
          continue;
        }
      first = false;
      if (c != ']')
        {
          nul |= (c == 0);
          text_add (c);
          continue;
        }
      size_t signs = 0;
      while ((c = phase1_getc ()) == '=')
        signs++;
      if (c == ']' && signs == level)
        return nul;
      /* Not the closing bracket: it stays in the text, and the byte that
         ended it is read again.  */
      phase1_ungetc (c);
      text_add (']');
      for (size_t i = 0; i < signs; i++)
        text_add ('=');
    }
}

/* The rest of a number after its first digit.  */
void
skip_number ()
{
  int c;
  do
    c = phase1_getc ();
  while (c_isdigit (c));
  if (c == '.')
    do
      c = phase1_getc ();
    while (c_isdigit (c));
  if (c == 'e' || c == 'E')
    {
      c = phase1_getc ();
      if (c == '+' || c == '-')
        c = phase1_getc ();
      while (c_isdigit (c))
        c = phase1_getc ();
    }
  phase1_ungetc (c);
}

/* The kind of the token that starts with the byte C, or lt_none when the
   bytes read make no token; fills the string fields of *TP where it has
   any.  */
lua_token_kind
classify (int c, lua_token *tp)
{
  if (c_isalpha (c) || c == '_')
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
      if (token_buffer_equals (&text, "not"))
        return lt_operator;
      if (token_buffer_equals (&text, "and") || token_buffer_equals (&text, "or"))
        return lt_equality;
      tp->string = scanner_name_alloc (text.chars, text.length);
      return lt_symbol;
    }
  if (c_isdigit (c))
    {
      skip_number ();
      return lt_number;
    }
  switch (c)
    {
    case '"':
    case '\'':
      token_buffer_reset (&text);
      tp->nul_cut = read_quoted_string (c);
      tp->string = token_buffer_string (&text);
      tp->comment = add_reference (savable_comment);
      return lt_string;
    case '[':
      {
        size_t level = 0;
        int c1;
        while ((c1 = phase1_getc ()) == '=')
          level++;
        if (c1 == '[')
          {
            token_buffer_reset (&text);
            tp->nul_cut = read_long_string (level);
            tp->string = token_buffer_string (&text);
            tp->comment = add_reference (savable_comment);
            return lt_string;
          }
        phase1_ungetc (c1);
        /* "[" and "=" signs without a second "[" are dropped.  */
        return level == 0 ? lt_lbracket : lt_none;
      }
    case ']': return lt_rbracket;
    case '(': return lt_lparen;
    case ')': return lt_rparen;
    case ',': return lt_comma;
    case ';': return lt_other;
    case '.':
      {
        int c1 = phase1_getc ();
        if (c1 == '.')
          {
            int c2 = phase1_getc ();
            if (c2 == '.')
              return lt_other;
            phase1_ungetc (c2);
            return lt_doubledot;
          }
        if (c_isdigit (c1))
          {
            /* The "." is dropped and the digits read as a number.  */
            skip_number ();
            return lt_number;
          }
        phase1_ungetc (c1);
        return lt_dot;
      }
    case '<':
    case '=':
    case '>':
      {
        int c1 = phase1_getc ();
        if (c1 != '=')
          phase1_ungetc (c1);
        return lt_equality;
      }
    case '~':
      {
        int c1 = phase1_getc ();
        if (c1 == '=')
          return lt_equality;
        phase1_ungetc (c1);
        return lt_none;
      }
    case '#':
    case '%':
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
      return lt_operator;
    default:
      return lt_none;
    }
}

void
phase3_get (lua_token *tp)
{
  if (phase3_pushback_length != 0)
    {
      *tp = phase3_pushback[--phase3_pushback_length];
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  tp->nul_cut = false;
  for (;;)
    {
      tp->line_number = line_number;
      int c = phase2_getc ();
      switch (c)
        {
        case EOF:
          tp->kind = lt_eof;
          return;
        case ' ':
        case '\t':
        case '\f':
          if (direct_reading ())
            {
              int d;
              do
                d = input.getc ();
              while (d == ' ' || d == '\t' || d == '\f');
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
      lua_token_kind kind = classify (c, tp);
      if (kind == lt_none)
        continue;
      tp->kind = kind;
      last_non_comment_line = tp->line_number;
      return;
    }
}

void
phase3_unget (lua_token *tp)
{
  if (tp->kind == lt_eof)
    return;
  if (phase3_pushback_length == 3)
    abort ();
  phase3_pushback[phase3_pushback_length++] = *tp;
}

/* ============ Layer 4: literals joined by ".." ============ */

lua_token phase4_pushback[3];
int phase4_pushback_length;
/* The kind of the last token delivered (or popped).  */
lua_token_kind phase4_last;

void
phase4_get (lua_token *tp)
{
  if (phase4_pushback_length != 0)
    {
      *tp = phase4_pushback[--phase4_pushback_length];
      phase4_last = tp->kind;
      return;
    }
  phase3_get (tp);
  /* A string after a name or ")" is a call argument, not the start of a
     concatenation.  */
  if (tp->kind == lt_string && phase4_last != lt_rparen && phase4_last != lt_dot
      && phase4_last != lt_doubledot && phase4_last != lt_operator
      && phase4_last != lt_symbol)
    {
      literal_join join = literal_join_start (&tp->string, &tp->nul_cut);
      for (;;)
        {
          lua_token dots;
          phase3_get (&dots);
          if (dots.kind != lt_doubledot)
            {
              phase3_unget (&dots);
              break;
            }
          lua_token next;
          phase3_get (&next);
          if (next.kind != lt_string)
            {
              phase3_unget (&next);
              phase3_unget (&dots);
              break;
            }
          lua_token after;
          phase3_get (&after);
          if (after.kind == lt_operator)
            {
              /* The string belongs to that arithmetic.  */
              phase3_unget (&after);
              phase3_unget (&next);
              phase3_unget (&dots);
              break;
            }
          phase3_unget (&after);
          literal_join_add (&join, next.string, next.nul_cut);
          free_token (&next);
        }
    }
  phase4_last = tp->kind;
}

void
phase4_unget (lua_token *tp)
{
  if (tp->kind == lt_eof)
    return;
  if (phase4_pushback_length == 3)
    abort ();
  phase4_pushback[phase4_pushback_length++] = *tp;
}

/* ============ Layer 5: dotted names ============ */

/* The dotted name being joined (layer 3 reads names into TEXT meanwhile);
   each part is copied once, however long the chain.  */
token_buffer dotted;

inline void
dotted_add (const char *s)
{
  for (; *s != '\0'; s++)
    token_buffer_append (&dotted, *s);
}

void
phase5_get (lua_token *tp)
{
  phase4_get (tp);
  if (tp->kind != lt_symbol)
    return;
  bool joined = false;
  for (;;)
    {
      lua_token dot;
      phase4_get (&dot);
      if (dot.kind != lt_dot)
        {
          phase4_unget (&dot);
          break;
        }
      lua_token name;
      phase4_get (&name);
      if (name.kind != lt_symbol)
        {
          phase4_unget (&name);
          phase4_unget (&dot);
          break;
        }
      if (!joined)
        {
          token_buffer_reset (&dotted);
          dotted_add (tp->string);
          joined = true;
        }
      token_buffer_append (&dotted, '.');
      dotted_add (name.string);
      free_token (&name);
    }
  if (joined)
    {
      scanner_name_free (tp->string);
      tp->string = scanner_name_alloc (dotted.chars, dotted.length);
    }
}

/* The tokens as the shared argument walk takes them.  */
void
next_walk_token (walk_token *wt)
{
  lua_token t;
  phase5_get (&t);
  wt->string = nullptr;
  wt->comment = nullptr;
  wt->escape = 0;
  wt->nul_cut = false;
  wt->line_number = t.line_number;
  switch (t.kind)
    {
    case lt_eof: wt->kind = wt_eof; return;
    case lt_lparen: wt->kind = wt_lparen; return;
    case lt_rparen: wt->kind = wt_rparen; return;
    case lt_lbracket: wt->kind = wt_lbracket; return;
    case lt_rbracket: wt->kind = wt_rbracket; return;
    case lt_comma: wt->kind = wt_comma; return;
    case lt_symbol:
      wt->kind = wt_symbol;
      wt->string = t.string;
      return;
    case lt_string:
      wt->kind = wt_string;
      wt->string = t.string;
      wt->comment = t.comment;
      wt->nul_cut = t.nul_cut;
      return;
    default:
      wt->kind = wt_other;
      return;
    }
}

} // namespace

void
x_lua_extract_all ()
{
  extract_all = true;
}

void
x_lua_keyword (const char *spec)
{
  scanner_keywords_add (&keywords, spec);
}

void
init_flag_table_lua ()
{
  for (const char *entry :
       { "_:1:pass-lua-format", "voxlate.voxlate:1:pass-lua-format",
         "voxlate.dvoxlate:2:pass-lua-format", "voxlate.dcvoxlate:2:pass-lua-format",
         "voxlate.nvoxlate:1:pass-lua-format", "voxlate.nvoxlate:2:pass-lua-format",
         "voxlate.dnvoxlate:2:pass-lua-format", "voxlate.dnvoxlate:3:pass-lua-format",
         "voxlate.dcnvoxlate:2:pass-lua-format", "voxlate.dcnvoxlate:3:pass-lua-format",
         "string.format:1:lua-format" })
    xvoxlate_record_flag (entry);
}

void
extract_lua (FILE *fp, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  last_comment_line = -1;
  last_non_comment_line = -1;
  phase4_last = lt_eof;
  phase1_pushback_length = 0;
  while (phase3_pushback_length > 0)
    free_token (&phase3_pushback[--phase3_pushback_length]);
  while (phase4_pushback_length > 0)
    free_token (&phase4_pushback[--phase4_pushback_length]);
  if (text.chars == nullptr)
    {
      init_token_buffer (&text);
      init_token_buffer (&dotted);
    }

  scanner_keywords_init (&keywords, default_keywords,
                         sizeof default_keywords / sizeof default_keywords[0]);

  skip_first_line ();

  balanced_walk walk = {};
  walk.mlp = mdlp->item[0]->messages;
  walk.next_token = next_walk_token;
  walk.file_name = logical_file_name;
  walk.keywords = &keywords;
  walk.flag_table = flag_table;
  walk.extract_all = extract_all;
  walk.string_call = true;
  walk.literal_parser = nullptr;
  extract_balanced_file (&walk);

  input.start (nullptr, "");
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
