/* The PHP scanner.

   A PHP file is HTML with embedded code: skip_html passes over the HTML up
   to an opening tag ("<?", "<%", "<?=", "<%=", or a script tag whose
   language is php), and a closing tag ("?>", "%>", a closing script tag,
   also "?>" inside a line comment) hands back to it.  In the code, layer 1
   reads bytes and counts lines, layer 3 turns "#", "//" and block comments
   into savable comment lines, layer 4 makes tokens, decoding single- and
   double-quoted strings (a double-quoted string that interpolates a
   variable is not a literal) and skipping heredocs and nowdocs, and
   x_php_lex joins literals connected by ".".  The argument walk is the
   shared one of xv-balanced.h; strings reach it as bytes in the source
   encoding.

   A heredoc ends at a line holding its label after optional blanks and
   tabs, followed by a byte that cannot continue a label (the closing
   label may be indented and followed by ";", "," or ")" on its line,
   which is then read as code).

   Layer 1 holds up to 2 bytes pushed back, layer 4 three tokens; the
   layers never need more.  */

#include "extractor/x-php.h"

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
  "_", "voxlate", "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1,2", "dnvoxlate:2,3",
  "dcnvoxlate:2,3",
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

/* ========================== Skipping HTML =========================== */

inline bool
is_html_space (int c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/* Reads the bytes of WORD (lower case) in any letter case, starting with
   the byte C already read.  Returns the byte after them, or -2 after
   pushing back the first byte that does not fit.  */
int
match_word (int c, const char *word, bool any_case)
{
  for (; *word != '\0'; word++)
    {
      if ((any_case ? c_tolower (c) : c) != *word)
        {
          phase1_ungetc (c);
          return -2;
        }
      c = phase1_getc ();
    }
  return c;
}

int
skip_html_space (int c)
{
  while (is_html_space (c))
    c = phase1_getc ();
  return c;
}

/* After "<": the rest of an opening script tag whose language is php,
   as far as it fits; the byte that does not fit is pushed back.  */
bool
script_open_tag ()
{
  int c = skip_html_space (phase1_getc ());
  if ((c = match_word (c, "script", true)) == -2)
    return false;
  if (!is_html_space (c))
    {
      phase1_ungetc (c);
      return false;
    }
  c = skip_html_space (c);
  if ((c = match_word (c, "language", true)) == -2)
    return false;
  c = skip_html_space (c);
  if (c != '=')
    {
      phase1_ungetc (c);
      return false;
    }
  c = skip_html_space (phase1_getc ());
  int quote = (c == '"' || c == '\'') ? c : 0;
  if (quote != 0)
    c = phase1_getc ();
  if ((c = match_word (c, "php", false)) == -2)
    return false;
  if (quote != 0)
    {
      if (c != quote)
        {
          phase1_ungetc (c);
          return false;
        }
      c = phase1_getc ();
    }
  c = skip_html_space (c);
  if (c != '>')
    {
      phase1_ungetc (c);
      return false;
    }
  return true;
}

/* Skips HTML up to and including an opening tag, or to the end of
   input.  */
void
skip_html ()
{
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          do
            {
              c = input.getc ();
              if (c == '\n')
                line_number_increment ();
            }
          while (c != '<' && c != EOF);
        }
      else
        c = phase1_getc ();
      if (c == EOF)
        return;
      if (c != '<')
        continue;
      c = phase1_getc ();
      if (c == '?' || c == '%')
        {
          int c1 = phase1_getc ();
          if (c1 != '=')
            phase1_ungetc (c1);
          return;
        }
      phase1_ungetc (c);
      if (c == '<')
        continue;
      if (script_open_tag ())
        return;
    }
}

/* ========================= Layer 3: comments ========================== */

comment_line_buffer comment_buffer;

/* Layer 1 as the shared comment reader takes it.  */
struct comment_source
{
  /* A CR LF pair ends a comment line as a newline does.  */
  static int getc () { return comment_getc_crlf<phase1_getc, phase1_ungetc> (); }
  static bool direct () { return direct_reading (); }
  static int direct_getc () { return input.getc (); }
  static void direct_end (int c) { input.ungetc (c); }
  static bool plain (int c) { return c != EOF && c != '\n' && c != '\r'; }
};

/* A "#" or "//" comment, up to the end of its line, or up to a closing
   tag, after which the HTML is skipped.  */
void
read_line_comment ()
{
  int line = line_number;
  comment_buffer.start ();
  int last = 0;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          for (;;)
            {
              c = input.getc ();
              if (c == '\n' || c == '\r' || c == '>' || c == EOF)
                break;
              if (comment_buffer.at_start () && (c == ' ' || c == '\t'))
                continue;
              comment_buffer.add (c);
              last = c;
            }
          input.ungetc (c);
        }
      c = comment_source::getc ();
      if (c == '\n' || c == EOF)
        {
          comment_buffer.line_end (0);
          break;
        }
      if (c == '>' && (last == '?' || last == '%'))
        {
          comment_buffer.line_end (1);
          skip_html ();
          break;
        }
      if (comment_buffer.at_start () && (c == ' ' || c == '\t'))
        continue;
      comment_buffer.add (c);
      last = c;
    }
  last_comment_line = line;
}

int
phase3_getc ()
{
  int c = phase1_getc ();
  if (c == '#')
    {
      read_line_comment ();
      return '\n';
    }
  if (c != '/')
    return c;
  c = phase1_getc ();
  if (c == '/')
    {
      read_line_comment ();
      return '\n';
    }
  if (c == '*')
    {
      read_c_block_comment<comment_source> (comment_buffer);
      last_comment_line = line_number;
      return ' ';
    }
  phase1_ungetc (c);
  return '/';
}

/* ========================== Layer 4: tokens =========================== */

enum php_token_kind
{
  pt_eof,
  pt_lparen,
  pt_rparen,
  pt_comma,
  pt_lbracket,
  pt_rbracket,
  pt_dot,
  pt_operator1,                 /* "*", "/", "%", "++", "--" */
  pt_operator2,                 /* "+", "-", "!", "@", "~" */
  pt_string,
  pt_symbol,
  pt_other
};

struct php_token
{
  php_token_kind kind;
  char *string;                 /* pt_symbol: the name; pt_string: the bytes */
  shared_string_list *comment;  /* pt_string */
  bool nul_cut;                 /* pt_string: the text ended at a NUL byte */
  int line_number;
};

void
free_token (php_token *tp)
{
  if (tp->kind == pt_string)
    free (tp->string);
  else if (tp->kind == pt_symbol)
    scanner_name_free (tp->string);
  if (tp->kind == pt_string)
    drop_reference (tp->comment);
}

php_token phase4_pushback[3];
int phase4_pushback_length;

token_buffer text;
token_buffer label;

inline void
text_add (int c)
{
  token_buffer_append (&text, c);
}

/* Bytes of names and heredoc labels.  */
inline bool
is_name_byte (int c)
{
  return c_isalnum (c) || c == '_' || (c >= 0x7f && c <= 0xff);
}

/* The rest of a single-quoted string into TEXT: "\\" and "\'" give the
   second byte, every other backslash stays.  Returns true when the text
   holds a NUL byte.  */
bool
read_single_quoted ()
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
              if (c == '\'' || c == '\\' || c == '\n' || c == EOF)
                break;
              nul |= (c == 0);
              text_add (c);
            }
          input.ungetc (c);
        }
      c = phase1_getc ();
      if (c == EOF || c == '\'')
        return nul;
      if (c == '\\')
        {
          int c1 = phase1_getc ();
          if (c1 == '\\' || c1 == '\'')
            {
              text_add (c1);
              continue;
            }
          phase1_ungetc (c1);
        }
      nul |= (c == 0);
      text_add (c);
    }
}

/* The rest of a double-quoted string into TEXT, with its escapes
   decoded.  Returns false when the string interpolates a variable (it is
   read to its end all the same); *NUL tells whether the text holds a NUL
   byte.  */
bool
read_double_quoted (bool *nul)
{
  bool literal = true;
  *nul = false;
  for (;;)
    {
      int c;
      if (direct_reading ())
        {
          for (;;)
            {
              c = input.getc ();
              if (c == '"' || c == '\\' || c == '$' || c == '{' || c == '\n' || c == EOF)
                break;
              *nul |= (c == 0);
              text_add (c);
            }
          input.ungetc (c);
        }
      c = phase1_getc ();
      if (c == EOF || c == '"')
        return literal;
      if (c == '$' || c == '{')
        {
          int c1 = phase1_getc ();
          phase1_ungetc (c1);
          if (c == '$' ? (c_isalpha (c1) || c1 == '_' || c1 == '{' || c1 >= 0x7f)
                       : c1 == '$')
            literal = false;
          text_add (c);
          continue;
        }
      if (c != '\\')
        {
          *nul |= (c == 0);
          text_add (c);
          continue;
        }
      int c1 = phase1_getc ();
      int value;
      switch (c1)
        {
        case '"':
        case '$':
        case '\\':
          text_add (c1);
          continue;
        case 'n': text_add ('\n'); continue;
        case 't': text_add ('\t'); continue;
        case 'r': text_add ('\r'); continue;
        case 'v': text_add ('\v'); continue;
        case 'e': text_add (0x1b); continue;
        case 'f': text_add ('\f'); continue;
        case 'u':
          {
            /* "\u{XXX}": the UTF-8 form of the code point; anything else
               is no escape.  */
            std::string bytes;
            if (!read_brace_escape (phase1_getc, phase1_ungetc, bytes))
              {
                text_add ('\\');
                text_add ('u');
              }
            for (char b : bytes)
              {
                *nul |= (b == 0);
                text_add ((unsigned char) b);
              }
            continue;
          }
        case '0': case '1': case '2': case '3':
        case '4': case '5': case '6': case '7':
          value = c1 - '0';
          for (int i = 0; i < 2; i++)
            {
              int d = phase1_getc ();
              if (!(d >= '0' && d <= '7'))
                {
                  phase1_ungetc (d);
                  break;
                }
              value = value * 8 + (d - '0');
            }
          break;
        case 'x':
          {
            int d = phase1_getc ();
            if (c_hex_value (d) < 0)
              {
                /* Not an escape: the backslash stays, the "x" is text.  */
                phase1_ungetc (d);
                text_add ('\\');
                text_add ('x');
                continue;
              }
            value = c_hex_value (d);
            d = phase1_getc ();
            if (c_hex_value (d) >= 0)
              value = value * 16 + c_hex_value (d);
            else
              phase1_ungetc (d);
            break;
          }
        default:
          /* Not an escape: the backslash stays, the byte after it is read
             as usual.  */
          phase1_ungetc (c1);
          text_add ('\\');
          continue;
        }
      value &= 0xff;
      *nul |= (value == 0);
      text_add (value);
    }
}

/* After "<<<": skips the heredoc or nowdoc up to its closing label, or to
   the end of input.  The label is the run of name bytes after optional
   blanks and an optional opening quote; the rest of the opening line is
   skipped.  Without a label only that line is skipped.  */
void
skip_heredoc ()
{
  int c;
  do
    c = phase3_getc ();
  while (c == ' ' || c == '\t');
  if (c == '"' || c == '\'')
    c = phase1_getc ();
  token_buffer_reset (&label);
  while (is_name_byte (c))
    {
      token_buffer_append (&label, c);
      c = phase1_getc ();
    }
  while (c != '\n' && c != EOF)
    c = phase1_getc ();
  if (c == EOF || label.length == 0)
    return;
  for (;;)
    {
      /* At the start of a line.  */
      do
        c = phase1_getc ();
      while (c == ' ' || c == '\t');
      size_t i = 0;
      while (i < label.length && c == (unsigned char) label.chars[i])
        {
          i++;
          c = phase1_getc ();
        }
      if (i == label.length && !is_name_byte (c))
        {
          phase1_ungetc (c);
          return;
        }
      while (c != '\n' && c != EOF)
        c = phase1_getc ();
      if (c == EOF)
        return;
    }
}

/* After "<" not followed by "<": the rest of a closing script tag, as far
   as it fits; the byte that does not fit is pushed back.  */
bool
script_close_tag ()
{
  int c = skip_html_space (phase1_getc ());
  if (c != '/')
    {
      phase1_ungetc (c);
      return false;
    }
  c = skip_html_space (phase1_getc ());
  if ((c = match_word (c, "script", true)) == -2)
    return false;
  c = skip_html_space (c);
  if (c != '>')
    {
      phase1_ungetc (c);
      return false;
    }
  return true;
}

/* The kind of the token that starts with the byte C; fills the string
   fields of *TP where it has any.  */
php_token_kind
classify (int c, php_token *tp)
{
  if (is_name_byte (c) && !c_isdigit (c))
    {
      token_buffer_reset (&text);
      text_add (c);
      if (direct_reading ())
        {
          while (is_name_byte (c = input.getc ()))
            text_add (c);
          input.ungetc (c);
        }
      for (;;)
        {
          c = phase1_getc ();
          if (!is_name_byte (c))
            break;
          text_add (c);
        }
      phase1_ungetc (c);
      tp->string = scanner_name_alloc (text.chars, text.length);
      return pt_symbol;
    }
  switch (c)
    {
    case '\'':
      token_buffer_reset (&text);
      tp->nul_cut = read_single_quoted ();
      tp->string = token_buffer_string (&text);
      tp->comment = add_reference (savable_comment);
      return pt_string;
    case '"':
      {
        token_buffer_reset (&text);
        bool nul;
        if (!read_double_quoted (&nul))
          return pt_other;
        tp->nul_cut = nul;
        tp->string = token_buffer_string (&text);
        tp->comment = add_reference (savable_comment);
        return pt_string;
      }
    case '(': return pt_lparen;
    case ')': return pt_rparen;
    case ',': return pt_comma;
    case '[': return pt_lbracket;
    case ']': return pt_rbracket;
    case '.': return pt_dot;
    case '*':
    case '/':
      return pt_operator1;
    case '+':
    case '-':
      {
        int c1 = phase1_getc ();
        if (c1 == c)
          return pt_operator1;
        phase1_ungetc (c1);
        return pt_operator2;
      }
    case '!':
    case '@':
    case '~':
      return pt_operator2;
    case '?':
    case '%':
      {
        int c1 = phase1_getc ();
        if (c1 == '>')
          {
            skip_html ();
            return pt_other;
          }
        phase1_ungetc (c1);
        return c == '?' ? pt_other : pt_operator1;
      }
    case '<':
      {
        int c1 = phase1_getc ();
        if (c1 == '<')
          {
            int c2 = phase1_getc ();
            if (c2 == '<')
              {
                skip_heredoc ();
                return pt_other;
              }
            phase1_ungetc (c2);
          }
        phase1_ungetc (c1);
        if (c1 != '<' && script_close_tag ())
          skip_html ();
        return pt_other;
      }
    default:
      return pt_other;
    }
}

void
phase4_get (php_token *tp)
{
  if (phase4_pushback_length != 0)
    {
      *tp = phase4_pushback[--phase4_pushback_length];
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  tp->nul_cut = false;
  for (;;)
    {
      tp->line_number = line_number;
      int c = phase3_getc ();
      switch (c)
        {
        case EOF:
          tp->kind = pt_eof;
          return;
        case ' ':
        case '\t':
        case '\r':
          if (direct_reading ())
            {
              int d;
              do
                d = input.getc ();
              while (d == ' ' || d == '\t' || d == '\r');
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
      return;
    }
}

void
phase4_unget (php_token *tp)
{
  if (tp->kind == pt_eof)
    return;
  if (phase4_pushback_length == 3)
    abort ();
  phase4_pushback[phase4_pushback_length++] = *tp;
}

/* ============ x_php_lex: literals joined by "." ============ */

php_token_kind phase5_last;

void
x_php_lex (php_token *tp)
{
  phase4_get (tp);
  if (tp->kind == pt_string && phase5_last != pt_rparen && phase5_last != pt_dot
      && phase5_last != pt_operator1 && phase5_last != pt_operator2)
    {
      literal_join join = literal_join_start (&tp->string, &tp->nul_cut);
      for (;;)
        {
          php_token dot;
          phase4_get (&dot);
          if (dot.kind != pt_dot)
            {
              phase4_unget (&dot);
              break;
            }
          php_token next;
          phase4_get (&next);
          if (next.kind != pt_string)
            {
              phase4_unget (&next);
              phase4_unget (&dot);
              break;
            }
          php_token after;
          phase4_get (&after);
          if (after.kind == pt_operator1)
            {
              /* The string belongs to that operation.  */
              phase4_unget (&after);
              phase4_unget (&next);
              phase4_unget (&dot);
              break;
            }
          phase4_unget (&after);
          literal_join_add (&join, next.string, next.nul_cut);
          free_token (&next);
        }
    }
  phase5_last = tp->kind;
}

/* The tokens as the shared argument walk takes them.  */
void
next_walk_token (walk_token *wt)
{
  php_token t;
  x_php_lex (&t);
  wt->string = nullptr;
  wt->comment = nullptr;
  wt->escape = 0;
  wt->nul_cut = false;
  wt->line_number = t.line_number;
  switch (t.kind)
    {
    case pt_eof: wt->kind = wt_eof; return;
    case pt_lparen: wt->kind = wt_lparen; return;
    case pt_rparen: wt->kind = wt_rparen; return;
    case pt_comma: wt->kind = wt_comma; return;
    case pt_lbracket: wt->kind = wt_lbracket; return;
    case pt_rbracket: wt->kind = wt_rbracket; return;
    case pt_symbol:
      wt->kind = wt_symbol;
      wt->string = t.string;
      return;
    case pt_string:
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
x_php_extract_all ()
{
  extract_all = true;
}

void
x_php_keyword (const char *spec)
{
  scanner_keywords_add (&keywords, spec);
}

void
init_flag_table_php ()
{
  for (const char *entry : { "_:1:pass-php-format", "voxlate:1:pass-php-format",
                             "dvoxlate:2:pass-php-format", "dcvoxlate:2:pass-php-format",
                             "nvoxlate:1:pass-php-format", "nvoxlate:2:pass-php-format",
                             "dnvoxlate:2:pass-php-format", "dnvoxlate:3:pass-php-format",
                             "dcnvoxlate:2:pass-php-format", "dcnvoxlate:3:pass-php-format",
                             "sprintf:1:php-format", "printf:1:php-format" })
    xvoxlate_record_flag (entry);
}

void
extract_php (FILE *fp, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  last_comment_line = -1;
  last_non_comment_line = -1;
  phase5_last = pt_eof;
  phase1_pushback_length = 0;
  while (phase4_pushback_length > 0)
    free_token (&phase4_pushback[--phase4_pushback_length]);
  if (text.chars == nullptr)
    {
      init_token_buffer (&text);
      init_token_buffer (&label);
    }

  scanner_keywords_init (&keywords, default_keywords,
                         sizeof default_keywords / sizeof default_keywords[0]);

  /* A file starts in HTML.  */
  skip_html ();

  balanced_walk walk = {};
  walk.mlp = mdlp->item[0]->messages;
  walk.next_token = next_walk_token;
  walk.file_name = logical_file_name;
  walk.keywords = &keywords;
  walk.flag_table = flag_table;
  walk.extract_all = extract_all;
  walk.string_call = false;
  walk.literal_parser = nullptr;
  extract_balanced_file (&walk);

  input.start (nullptr, "");
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
