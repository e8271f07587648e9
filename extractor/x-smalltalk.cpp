/* The Smalltalk scanner.  A token layer over the shared byte layer turns
   the source into the few kinds the idiom needs (hash, symbol, string,
   anything else); "..." comments become savable comment lines, which code
   on a later line drops again.  A small state machine then recognises
   NLS ? 'text' (a message) and NLS at: 'text' plural: 'texts' (a message
   with its plural); #foo and #'foo' count as strings.  Token texts live in
   one buffer that each token reuses; only filed strings are copied.  */
#include "extractor/x-smalltalk.h"

#include "extractor/x-byte-source.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

enum token_kind
{
  st_eof,
  st_hash,
  st_symbol,
  st_string,
  st_other
};

/* A token; the text of a symbol or string is the scanner's `text`.  */
struct st_token
{
  token_kind kind;
  size_t line;          /* of the token's first character */
  size_t nul_line;      /* of the first NUL byte in a string, 0 for none */
};

/* The state of one file.  Line marks are -1 before the first.  */
struct smalltalk_scanner
{
  byte_source in;
  const char *logical_file_name;
  long long last_comment_line = -1;
  long long last_non_comment_line = -1;
  comment_line_buffer comment;
  token_buffer text;
  bool have_pushback = false;
  st_token pushback;

  smalltalk_scanner () { init_token_buffer (&text); }
  ~smalltalk_scanner () { free_token_buffer (&text); }
};

bool
is_binary_char (int c)
{
  return c != EOF && c != '\0' && strchr ("%&*+,-/<=>?@\\|~", c) != nullptr;
}

bool
is_binary_second_char (int c)
{
  return c != EOF && c != '\0' && strchr ("%&*+,-/<=>?@|~", c) != nullptr;
}

/* A "..." comment, the opening quote read: each line without its leading
   blanks and tabs becomes a savable comment line.  */
void
read_comment (smalltalk_scanner &s)
{
  s.comment.start ();
  for (;;)
    {
      int c = s.in.getc ();
      if (c == EOF || c == '"')
        {
          s.comment.line_end (0);
          return;
        }
      if (c == '\n')
        {
          s.comment.line_end (0);
          s.comment.start ();
        }
      else if (!(s.comment.at_start () && (c == ' ' || c == '\t')))
        s.comment.add (c);
    }
}

void
phase2_get (smalltalk_scanner &s, st_token *tp)
{
  if (s.have_pushback)
    {
      s.have_pushback = false;
      *tp = s.pushback;
      return;
    }
  for (;;)
    {
      tp->line = s.in.line;
      tp->nul_line = 0;
      int c = s.in.getc ();
      switch (c)
        {
        case ' ': case '\t': case '\r':
          continue;
        case '\n':
          if (s.last_non_comment_line > s.last_comment_line)
            savable_comment_reset ();
          continue;
        case '"':
          s.last_comment_line = (long long) tp->line;
          read_comment (s);
          continue;
        case EOF:
          tp->kind = st_eof;
          return;
        default:
          break;
        }

      s.last_non_comment_line = (long long) tp->line;
      token_buffer_reset (&s.text);
      if (c == '#')
        {
          tp->kind = st_hash;
          return;
        }
      if (c == '$')
        {
          /* A character literal.  */
          s.in.getc ();
          tp->kind = st_other;
          return;
        }
      if (is_binary_char (c))
        {
          token_buffer_append (&s.text, c);
          int c2 = s.in.getc ();
          if (is_binary_second_char (c2))
            token_buffer_append (&s.text, c2);
          else
            s.in.ungetc (c2);
          tp->kind = st_symbol;
          return;
        }
      if (c == '\'')
        {
          for (;;)
            {
              c = s.in.getc ();
              if (c == EOF)
                break;
              if (c == '\'')
                {
                  c = s.in.getc ();
                  if (c != '\'')
                    {
                      s.in.ungetc (c);
                      break;
                    }
                }
              if (c == '\0' && tp->nul_line == 0)
                tp->nul_line = s.in.line;
              token_buffer_append (&s.text, c);
            }
          tp->kind = st_string;
          return;
        }
      if (c_isalpha (c))
        {
          for (;;)
            {
              token_buffer_append (&s.text, c);
              c = s.in.getc ();
              if (c_isalnum (c))
                continue;
              if (c != ':')
                break;
              token_buffer_append (&s.text, c);
              c = s.in.getc ();
              if (!c_isalpha (c))
                break;
            }
          s.in.ungetc (c);
          tp->kind = st_symbol;
          return;
        }
      tp->kind = st_other;
      return;
    }
}

void
phase2_unget (smalltalk_scanner &s, const st_token *tp)
{
  if (tp->kind == st_eof)
    return;
  if (s.have_pushback)
    abort ();
  s.have_pushback = true;
  s.pushback = *tp;
}

/* #foo and #'foo bar' are strings.  */
void
x_smalltalk_lex (smalltalk_scanner &s, st_token *tp)
{
  phase2_get (s, tp);
  if (tp->kind != st_hash)
    return;
  st_token next;
  phase2_get (s, &next);
  if (next.kind == st_symbol || next.kind == st_string)
    {
      tp->kind = st_string;
      tp->nul_line = next.nul_line;
      return;
    }
  phase2_unget (s, &next);
}

/* The string just read, a new text for the framework.  */
char *
token_string (smalltalk_scanner &s, const st_token &token)
{
  if (token.nul_line != 0)
    warn_string_cut_at_nul (s.logical_file_name, token.nul_line);
  return token_buffer_string (&s.text);
}

} // namespace

void
extract_smalltalk (FILE *f, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  message_list *mlp = mdlp->item[0]->messages;
  smalltalk_scanner s;
  s.in.start (f, real_filename);
  char *file_name = xstrdup (logical_filename);
  s.logical_file_name = file_name;
  /* Comments of an earlier file belong to no string of this one.  */
  savable_comment_reset ();

  /* 0: nothing; 1: after NLS; 2: after NLS ?; 3: after NLS at:;
     4: after the singular; 5: after plural:.  */
  int state = 0;
  message *plural_mp = nullptr;

  for (;;)
    {
      st_token token;
      x_smalltalk_lex (s, &token);
      if (token.kind == st_eof)
        break;
      switch (token.kind)
        {
        case st_symbol:
          if (token_buffer_equals (&s.text, "NLS"))
            state = 1;
          else if (state == 1 && token_buffer_equals (&s.text, "?"))
            state = 2;
          else if (state == 1 && token_buffer_equals (&s.text, "at:"))
            state = 3;
          else if (state == 4 && token_buffer_equals (&s.text, "plural:"))
            state = 5;
          else
            state = 0;
          break;

        case st_string:
          {
            filepos pos = { file_name, token.line };
            if (state == 2 || state == 3)
              {
                message *mp = remember_a_message (mlp, nullptr, token_string (s, token),
                                                  null_context, &pos, nullptr,
                                                  savable_comment);
                if (state == 3)
                  {
                    plural_mp = mp;
                    state = 4;
                    break;
                  }
              }
            else if (state == 5 && plural_mp != nullptr)
              remember_a_message_plural (plural_mp, token_string (s, token), null_context,
                                         &pos, savable_comment);
            state = 0;
            break;
          }

        default:
          state = 0;
          break;
        }
    }

  savable_comment_reset ();
  free (file_name);
}
