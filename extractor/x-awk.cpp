/* The awk scanner.  On the shared byte layer, a comment layer turns
   "# ..." lines into savable comment lines; a string layer decodes the
   escapes of "..." literals; a lexer gives the few token kinds the walk
   needs and tells a regular expression from a division by what came
   before the slash (after an operand a slash divides).  The walk,
   extract_parenthesized, reads nested argument lists recursively and
   hands the literals of keyword calls to the argument-list parser; a
   _"..." string is filed at once, wherever it stands.  print and printf
   statements without parentheses give their arguments the statement's
   flags, as if the arguments were parenthesised.  */
#include "extractor/x-awk.h"

#include "extractor/x-byte-source.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

/* ======================== Options and keywords ======================== */

hash_table keywords;
bool default_keywords = true;
bool extract_all = false;

void
init_keywords ()
{
  if (!default_keywords)
    return;
  x_awk_keyword ("dcvoxlate");
  x_awk_keyword ("dcnvoxlate:1,2");
  default_keywords = false;
}

/* ============================ Scanner state =========================== */

enum token_type
{
  token_type_eof,
  token_type_lparen,
  token_type_rparen,
  token_type_comma,
  token_type_string,
  token_type_i18nstring,
  token_type_symbol,
  token_type_semicolon,
  token_type_other
};

/* A token; the text of a string or symbol is the scanner's `text`.  */
struct awk_token
{
  token_type type;
  size_t line;          /* of the token's first character */
  size_t nul_line;      /* of the first NUL byte of a string, 0 for none */
};

/* The state of one file.  Line marks are -1 before the first.  */
struct awk_scanner
{
  byte_source in;
  const char *logical_file_name;
  message_list *mlp;
  flag_context_list_table_ty *flag_table;
  long long last_comment_line = -1;
  long long last_non_comment_line = -1;
  bool prefer_division_over_regexp = false;
  token_buffer text;
  token_buffer comment;

  awk_scanner ()
  {
    init_token_buffer (&text);
    init_token_buffer (&comment);
  }
  ~awk_scanner ()
  {
    free_token_buffer (&text);
    free_token_buffer (&comment);
  }
};

/* ====================== Comments: "#" to line end ===================== */

/* The next character outside comments: a comment gives the newline (or
   end of input) that ends it, its text (without leading blanks and tabs)
   a savable comment line.  */
int
phase2_getc (awk_scanner &s)
{
  int c = s.in.getc ();
  if (c != '#')
    return c;
  s.last_comment_line = (long long) s.in.line;
  token_buffer_reset (&s.comment);
  for (;;)
    {
      c = s.in.getc ();
      if (c == '\n' || c == EOF)
        break;
      if (s.comment.length == 0 && (c == ' ' || c == '\t'))
        continue;
      token_buffer_append (&s.comment, c);
    }
  /* The CR of a CR LF line end is no part of the comment.  */
  if (c == '\n' && s.comment.length > 0 && s.comment.chars[s.comment.length - 1] == '\r')
    s.comment.length--;
  token_buffer_append (&s.comment, '\0');
  savable_comment_add (s.comment.chars);
  return c;
}

/* ========================= String characters ========================= */

enum { string_end = 1034 };     /* never a byte value */

/* The next character of a "..." literal, escapes decoded, or string_end
   at its end.  */
int
phase7_getc (awk_scanner &s)
{
  for (;;)
    {
      int c = s.in.getc ();
      if (c == '"')
        return string_end;
      if (c == '\n' || c == EOF)
        {
          s.in.ungetc (c);
          scanner_place_warning (N_("%s:%zu: warning: unterminated string"), s.logical_file_name,
                                 s.in.line);
          return string_end;
        }
      if (c != '\\')
        return c;

      c = s.in.getc ();
      switch (c)
        {
        case '\n':
          continue;             /* a continuation line */
        case EOF:
          scanner_place_warning (N_("%s:%zu: warning: unterminated string"), s.logical_file_name,
                                 s.in.line);
          return string_end;
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        case '0': case '1': case '2': case '3':
        case '4': case '5': case '6': case '7':
          return read_octal_escape (s.in, c);
        case 'x':
          return read_hex_escape (s.in);
        default:
          return c;
        }
    }
}

/* Reads the rest of a "..." literal into `text`.  */
void
read_string (awk_scanner &s, awk_token *tp)
{
  token_buffer_reset (&s.text);
  for (;;)
    {
      int c = phase7_getc (s);
      if (c == string_end)
        return;
      if (c == '\0' && tp->nul_line == 0)
        tp->nul_line = s.in.line;
      token_buffer_append (&s.text, c);
    }
}

/* ================================ Lexer =============================== */

/* Skips a regular expression, the opening slash read.  */
void
skip_regexp (awk_scanner &s)
{
  int depth = 0;
  size_t n = 0;                 /* characters read so far */
  int first = 0, second = 0;
  for (;;)
    {
      int c = s.in.getc ();
      if (c == '\n' || c == EOF)
        {
          s.in.ungetc (c);
          scanner_place_warning (N_("%s:%zu: warning: unterminated regular expression"),
                                 s.logical_file_name, s.in.line);
          return;
        }
      if (c == '/' && depth <= 0)
        return;
      if (c == '\\')
        {
          /* The next character is an ordinary one.  */
          int c2 = s.in.getc ();
          if (c2 == EOF)
            continue;
          if (n < 2)
            (n == 0 ? first : second) = c;
          n++;
          c = c2;
        }
      else if (c == '[')
        {
          if (depth <= 0)
            depth++;
          else
            {
              int c2 = s.in.getc ();
              s.in.ungetc (c2);
              if (c2 == ':')
                depth++;
            }
        }
      else if (c == ']')
        {
          /* Only a bracket at the very start can begin with "]".  */
          bool literal = first == '[' && (n == 1 || (n == 2 && second == '^'));
          if (!literal)
            depth--;
        }
      if (n < 2)
        (n == 0 ? first : second) = c;
      n++;
    }
}

bool
is_symbol_char (int c)
{
  return c_isalnum (c) || c == '_';
}

void
x_awk_lex (awk_scanner &s, awk_token *tp)
{
  for (;;)
    {
      tp->line = s.in.line;
      tp->nul_line = 0;
      int c = phase2_getc (s);
      switch (c)
        {
        case EOF:
          tp->type = token_type_eof;
          return;
        case '\n':
          if (s.last_non_comment_line > s.last_comment_line)
            savable_comment_reset ();
          s.prefer_division_over_regexp = false;
          continue;
        case ' ': case '\t': case '\\':
          continue;
        default:
          break;
        }

      s.last_non_comment_line = (long long) tp->line;
      switch (c)
        {
        case '(':
          tp->type = token_type_lparen;
          s.prefer_division_over_regexp = false;
          return;
        case ',':
          tp->type = token_type_comma;
          s.prefer_division_over_regexp = false;
          return;
        case ';':
          tp->type = token_type_semicolon;
          s.prefer_division_over_regexp = false;
          return;
        case ')':
          tp->type = token_type_rparen;
          s.prefer_division_over_regexp = true;
          return;
        case ']':
          tp->type = token_type_other;
          s.prefer_division_over_regexp = true;
          return;
        case '"':
          read_string (s, tp);
          tp->type = token_type_string;
          s.prefer_division_over_regexp = true;
          return;
        case '/':
          if (!s.prefer_division_over_regexp)
            skip_regexp (s);
          tp->type = token_type_other;
          s.prefer_division_over_regexp = false;
          return;
        case '.':
          {
            int c2 = s.in.getc ();
            s.in.ungetc (c2);
            if (!c_isdigit (c2))
              {
                tp->type = token_type_other;
                s.prefer_division_over_regexp = false;
                return;
              }
          }
          break;
        default:
          if (!is_symbol_char (c))
            {
              tp->type = token_type_other;
              s.prefer_division_over_regexp = false;
              return;
            }
          break;
        }

      /* A symbol; numbers are symbols too.  */
      token_buffer_reset (&s.text);
      do
        {
          token_buffer_append (&s.text, c);
          c = s.in.getc ();
        }
      while (is_symbol_char (c));
      if (c == '"' && token_buffer_equals (&s.text, "_"))
        {
          read_string (s, tp);
          tp->type = token_type_i18nstring;
          s.prefer_division_over_regexp = true;
          return;
        }
      s.in.ungetc (c);
      tp->type = token_type_symbol;
      s.prefer_division_over_regexp =
        !(token_buffer_equals (&s.text, "do") || token_buffer_equals (&s.text, "exit")
          || token_buffer_equals (&s.text, "print") || token_buffer_equals (&s.text, "printf")
          || token_buffer_equals (&s.text, "return"));
      return;
    }
}

/* ========================= The argument walk ========================= */

/* The string just read, a new text for the framework.  */
char *
token_string (awk_scanner &s, const awk_token &token)
{
  if (token.nul_line != 0)
    warn_string_cut_at_nul (s.logical_file_name, token.nul_line);
  return token_buffer_string (&s.text);
}

void
remember_at_once (awk_scanner &s, const awk_token &token, flag_context context)
{
  filepos pos = { s.logical_file_name, token.line };
  remember_a_message (s.mlp, nullptr, token_string (s, token), context, &pos, nullptr,
                      savable_comment);
}

/* Reads one argument list up to its ")" (false) or the end of input
   (true), handing the literals to ARGPARSER.  */
bool
extract_parenthesized (awk_scanner &s, flag_context outer_context,
                       flag_context_iterator context_iter, arglist_parser *argparser)
{
  int arg = 1;
  flag_context inner_context =
    inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
  /* What a following "(" gets: the flags and shapes of the last symbol.  */
  flag_context_iterator next_context_iter = passthrough_context_list_iterator;
  const callshape_set *next_shapes = nullptr;
  /* The last token was the symbol print or printf.  */
  bool after_print = false;

  for (;;)
    {
      awk_token token;
      x_awk_lex (s, &token);

      if (after_print && token.type != token_type_lparen)
        {
          /* Arguments of print or printf without parentheses.  */
          context_iter = next_context_iter;
          outer_context = inner_context;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
        }

      switch (token.type)
        {
        case token_type_symbol:
          next_shapes = keyword_callshapes (&keywords, s.text.chars, s.text.length);
          after_print = token_buffer_equals (&s.text, "print")
                        || token_buffer_equals (&s.text, "printf");
          next_context_iter =
            flag_context_list_iterator (flag_context_list_table_lookup (s.flag_table,
                                                                        s.text.chars,
                                                                        s.text.length));
          continue;

        case token_type_lparen:
          {
            bool eof;
            {
              arglist_nesting_scope nesting (s.logical_file_name, token.line);
              eof = extract_parenthesized (s, inner_context, next_context_iter,
                                           arglist_parser_alloc (s.mlp, next_shapes));
            }
            if (eof)
              {
                arglist_parser_done (argparser, arg);
                return true;
              }
            next_shapes = nullptr;
            after_print = false;
            next_context_iter = null_context_list_iterator;
            continue;
          }

        case token_type_rparen:
          arglist_parser_done (argparser, arg);
          return false;

        case token_type_comma:
          /* Past INT_MAX arguments every further one counts as the last.  */
          if (arg < INT_MAX)
            arg++;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
          next_context_iter = passthrough_context_list_iterator;
          next_shapes = nullptr;
          after_print = false;
          continue;

        case token_type_string:
          if (extract_all)
            remember_at_once (s, token, inner_context);
          else if (argparser->nalternative > 0)
            arglist_parser_remember (argparser, arg, token_string (s, token), inner_context,
                                     s.logical_file_name, token.line, savable_comment);
          next_context_iter = null_context_list_iterator;
          next_shapes = nullptr;
          after_print = false;
          continue;

        case token_type_i18nstring:
          remember_at_once (s, token, inner_context);
          next_context_iter = null_context_list_iterator;
          next_shapes = nullptr;
          after_print = false;
          continue;

        case token_type_semicolon:
          /* The end of a statement.  */
          outer_context = null_context;
          context_iter = null_context_list_iterator;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
          next_context_iter = passthrough_context_list_iterator;
          next_shapes = nullptr;
          after_print = false;
          continue;

        case token_type_other:
          next_context_iter = null_context_list_iterator;
          next_shapes = nullptr;
          after_print = false;
          continue;

        case token_type_eof:
          arglist_parser_done (argparser, arg);
          return true;
        }
      abort ();
    }
}

} // namespace

void
x_awk_extract_all ()
{
  extract_all = true;
}

void
x_awk_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_awk ()
{
  xvoxlate_record_flag ("dcvoxlate:1:pass-awk-format");
  xvoxlate_record_flag ("dcnvoxlate:1:pass-awk-format");
  xvoxlate_record_flag ("dcnvoxlate:2:pass-awk-format");
  xvoxlate_record_flag ("printf:1:awk-format");
}

void
extract_awk (FILE *f, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  awk_scanner s;
  s.in.start (f, real_filename);
  char *file_name = xstrdup (logical_filename);
  s.logical_file_name = file_name;
  s.mlp = mdlp->item[0]->messages;
  s.flag_table = flag_table;
  /* Comments of an earlier file belong to no string of this one.  */
  savable_comment_reset ();

  init_keywords ();

  /* A ")" at top level only starts the next pass.  */
  while (!extract_parenthesized (s, null_context, null_context_list_iterator,
                                 arglist_parser_alloc (s.mlp, nullptr)))
    ;

  savable_comment_reset ();
  free (file_name);
}
