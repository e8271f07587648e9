/* The YCP scanner.

   YCP marks a translatable string as "_(" followed by the msgid literal
   and ")", or by the msgid, a comma, the plural literal, a comma and the
   count.  The scanner has no keyword table: it recognises only "_"
   directly followed by "(", and files the first literal inside as the
   msgid and a literal after the first comma as the plural, directly,
   without the argument-list parser.  Adjacent literals are joined only
   inside such a construct.  Format flags come from the flag table.

   Layer 1 reads bytes, counting lines and the bytes of the current line;
   layer 2 turns "#" comments at the start of a line (after blanks), "//"
   and block comments into savable comment lines; phase7_getc decodes the
   characters of a string literal; layer 5 makes tokens; phase8_get joins
   adjacent literals.  Each layer holds one byte or token pushed back.  */

#include "extractor/x-ycp.h"

#include "extractor/xv-arglist.h"
#include "extractor/xv-c-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

/* ============================ Scanner state =========================== */

byte_input input;
char *logical_file_name;
int line_number;
/* Bytes read on the current line: 0 at its start, the largest int after
   a newline was pushed back.  */
int char_in_line;
int last_comment_line;
int last_non_comment_line;
flag_context_list_table_ty *flag_context_list_table;

/* ============ Layer 1: bytes, lines and bytes in the line ============ */

int phase1_pushback[1];
int phase1_pushback_length;

inline int
phase1_getc ()
{
  int c = phase1_pushback_length != 0 ? phase1_pushback[--phase1_pushback_length]
                                       : input.getc ();
  if (c == '\n')
    {
      if (line_number < INT_MAX)
        line_number++;
      char_in_line = 0;
    }
  else if (c != EOF && char_in_line < INT_MAX)
    char_in_line++;
  return c;
}

void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase1_pushback_length == 1)
    abort ();
  if (c == '\n')
    {
      line_number--;
      char_in_line = INT_MAX;
    }
  else if (char_in_line > 0 && char_in_line < INT_MAX)
    char_in_line--;
  phase1_pushback[phase1_pushback_length++] = c;
}

/* ========================= Layer 2: comments ========================== */

comment_line_buffer comment_buffer;
/* A line comment, handed over as collected (trailing blanks stay).  */
token_buffer line_comment;

/* Layer 1 as the shared block-comment reader takes it.  */
struct comment_source
{
  /* A CR LF pair ends a comment line as a newline does.  */
  static int getc () { return comment_getc_crlf<phase1_getc, phase1_ungetc> (); }
  static bool direct () { return phase1_pushback_length == 0; }
  static int direct_getc ()
  {
    int c = input.getc ();
    if (char_in_line < INT_MAX)
      char_in_line++;
    return c;
  }
  static void direct_end (int c)
  {
    input.ungetc (c);
    if (char_in_line > 0 && char_in_line < INT_MAX)
      char_in_line--;
  }
  static bool plain (int c) { return c != EOF && c != '\n' && c != '\r'; }
};

/* A "#" or "//" comment, up to and including its newline.  */
void
read_line_comment ()
{
  int line = line_number;
  token_buffer_reset (&line_comment);
  int c;
  do
    c = comment_source::getc ();
  while (c == ' ' || c == '\t');
  while (c != '\n' && c != EOF)
    {
      token_buffer_append (&line_comment, c);
      c = comment_source::getc ();
    }
  token_buffer_append (&line_comment, '\0');
  savable_comment_add (line_comment.chars);
  last_comment_line = line;
}

int phase2_pushback[1];
int phase2_pushback_length;

int
phase2_getc ()
{
  if (phase2_pushback_length != 0)
    return phase2_pushback[--phase2_pushback_length];
  if (char_in_line == 0)
    {
      /* A "#" that only blanks precede on its line starts a comment.  */
      int c;
      do
        c = phase1_getc ();
      while (c == ' ' || c == '\t');
      if (c == '#')
        {
          read_line_comment ();
          return '\n';
        }
      phase1_ungetc (c);
    }
  int c = phase1_getc ();
  if (c != '/')
    return c;
  int c1 = phase1_getc ();
  if (c1 == '*')
    {
      read_c_block_comment<comment_source> (comment_buffer);
      last_comment_line = line_number;
      return ' ';
    }
  if (c1 == '/')
    {
      read_line_comment ();
      return '\n';
    }
  phase1_ungetc (c1);
  return '/';
}

void
phase2_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase2_pushback_length == 1)
    abort ();
  phase2_pushback[phase2_pushback_length++] = c;
}

/* ==================== String characters ==================== */

enum { string_end_marker = 1034 };

/* One character of a string literal, string_end_marker at its closing
   quote, or EOF.  */
int
phase7_getc ()
{
  for (;;)
    {
      int c = phase1_getc ();
      if (c == '"')
        return string_end_marker;
      if (c != '\\')
        return c;
      c = phase1_getc ();
      switch (c)
        {
        case '\n': continue;    /* a line continuation */
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return c;
        }
    }
}

/* ========================== Layer 5: tokens =========================== */

enum ycp_token_kind
{
  yt_eof,
  yt_lparen,
  yt_rparen,
  yt_comma,
  yt_i18n,                      /* "_(" */
  yt_string,
  yt_symbol,
  yt_other
};

struct ycp_token
{
  ycp_token_kind kind;
  char *string;                 /* yt_symbol: the name; yt_string: the text */
  shared_string_list *comment;  /* yt_string */
  bool nul_cut;                 /* yt_string: the text ended at a NUL byte */
  int line_number;
};

void
free_token (ycp_token *tp)
{
  if (tp->kind == yt_string)
    free (tp->string);
  else if (tp->kind == yt_symbol)
    scanner_name_free (tp->string);
  if (tp->kind == yt_string)
    drop_reference (tp->comment);
}

ycp_token phase5_pushback[1];
int phase5_pushback_length;

token_buffer text;

void
phase5_get (ycp_token *tp)
{
  if (phase5_pushback_length != 0)
    {
      *tp = phase5_pushback[--phase5_pushback_length];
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
          tp->kind = yt_eof;
          return;
        case ' ':
        case '\t':
        case '\r':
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
      switch (c)
        {
        case '"':
          {
            token_buffer_reset (&text);
            bool nul = false;
            for (;;)
              {
                c = phase7_getc ();
                if (c == EOF || c == string_end_marker)
                  break;
                nul |= (c == 0);
                token_buffer_append (&text, c);
              }
            tp->kind = yt_string;
            tp->string = token_buffer_string (&text);
            tp->comment = add_reference (savable_comment);
            tp->nul_cut = nul;
            return;
          }
        case '(': tp->kind = yt_lparen; return;
        case ')': tp->kind = yt_rparen; return;
        case ',': tp->kind = yt_comma; return;
        default:
          break;
        }
      if (c_isalnum (c) || c == '_')
        {
          token_buffer_reset (&text);
          do
            {
              token_buffer_append (&text, c);
              c = phase2_getc ();
            }
          while (c_isalnum (c) || c == '_');
          if (c == '(' && token_buffer_equals (&text, "_"))
            {
              tp->kind = yt_i18n;
              return;
            }
          phase2_ungetc (c);
          tp->kind = yt_symbol;
          tp->string = scanner_name_alloc (text.chars, text.length);
          return;
        }
      tp->kind = yt_other;
      return;
    }
}

void
phase5_unget (ycp_token *tp)
{
  if (tp->kind == yt_eof)
    return;
  if (phase5_pushback_length == 1)
    abort ();
  phase5_pushback[phase5_pushback_length++] = *tp;
}

/* Adjacent literals joined.  */
void
phase8_get (ycp_token *tp)
{
  phase5_get (tp);
  if (tp->kind != yt_string)
    return;
  literal_join join = literal_join_start (&tp->string, &tp->nul_cut);
  for (;;)
    {
      ycp_token next;
      phase5_get (&next);
      if (next.kind != yt_string)
        {
          phase5_unget (&next);
          return;
        }
      literal_join_add (&join, next.string, next.nul_cut);
      free_token (&next);
    }
}

/* ======================= The construct walk ======================= */

enum ycp_state
{
  ys_idle,
  ys_expect_string,
  ys_after_msgid
};

/* The flags for an argument list after NAME (none: ITER).  */
flag_context_iterator
flags_after (const char *name, const flag_context_iterator &iter)
{
  if (name == nullptr)
    return iter;
  if (flag_context_list_table == nullptr)
    return null_context_list_iterator;
  return flag_context_list_iterator (
    flag_context_list_table_lookup (flag_context_list_table, name, strlen (name)));
}

/* Reads one level up to its ")" (false) or the end of input (true).
   IN_I18N: the level is the inside of "_(".  */
bool
extract_parenthesized (message_list *mlp, flag_context outer,
                       flag_context_iterator context_iter, bool in_i18n)
{
  ycp_state state = in_i18n ? ys_expect_string : ys_idle;
  message *mp = nullptr;
  bool msgid_remembered = false;
  flag_context inner =
    inherited_context (outer, flag_context_list_iterator_advance (&context_iter));
  flag_context_iterator next_iter = passthrough_context_list_iterator;
  /* The name of the preceding token when it is a symbol; its flags stand
     for NEXT_ITER.  */
  char *last_name = nullptr;

  auto forget = [&] (const flag_context_iterator &iter) {
    scanner_name_free (last_name);
    last_name = nullptr;
    next_iter = iter;
  };

  for (;;)
    {
      ycp_token token;
      if (in_i18n)
        phase8_get (&token);
      else
        phase5_get (&token);
      switch (token.kind)
        {
        case yt_eof:
          forget (null_context_list_iterator);
          return true;

        case yt_rparen:
          forget (null_context_list_iterator);
          return false;

        case yt_lparen:
        case yt_i18n:
          {
            flag_context_iterator iter = flags_after (last_name, next_iter);
            forget (null_context_list_iterator);
            bool eof;
            {
              arglist_nesting_scope scope (logical_file_name, (size_t) token.line_number);
              eof = extract_parenthesized (mlp, inner, iter, token.kind == yt_i18n);
            }
            if (eof)
              return true;
            state = ys_idle;
            continue;
          }

        case yt_comma:
          state = state == ys_after_msgid ? ys_expect_string : ys_idle;
          inner = inherited_context (outer, flag_context_list_iterator_advance (&context_iter));
          forget (passthrough_context_list_iterator);
          continue;

        case yt_string:
          if (state == ys_expect_string)
            {
              filepos pos = { logical_file_name, (size_t) token.line_number };
              if (token.nul_cut)
                scanner_warning_nul_in_string (logical_file_name, token.line_number);
              if (!msgid_remembered)
                {
                  mp = remember_a_message (mlp, nullptr, token.string, inner, &pos, nullptr,
                                           token.comment);
                  msgid_remembered = true;
                  state = ys_after_msgid;
                }
              else
                {
                  if (mp != nullptr)
                    remember_a_message_plural (mp, token.string, inner, &pos, token.comment);
                  else
                    free (token.string);
                  state = ys_idle;
                }
              drop_reference (token.comment);
            }
          else
            {
              free_token (&token);
              state = ys_idle;
            }
          forget (null_context_list_iterator);
          continue;

        case yt_symbol:
          scanner_name_free (last_name);
          last_name = token.string;
          state = ys_idle;
          continue;

        case yt_other:
          forget (null_context_list_iterator);
          state = ys_idle;
          continue;
        }
    }
}

} // namespace

void
init_flag_table_ycp ()
{
  for (const char *entry : { "sformat:1:ycp-format", "y2debug:1:ycp-format",
                             "y2milestone:1:ycp-format", "y2warning:1:ycp-format",
                             "y2error:1:ycp-format", "y2security:1:ycp-format",
                             "y2internal:1:ycp-format" })
    xvoxlate_record_flag (entry);
}

void
extract_ycp (FILE *fp, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  message_list *mlp = mdlp->item[0]->messages;

  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  char_in_line = 0;
  last_comment_line = -1;
  last_non_comment_line = -1;
  flag_context_list_table = flag_table;
  phase1_pushback_length = 0;
  phase2_pushback_length = 0;
  while (phase5_pushback_length > 0)
    free_token (&phase5_pushback[--phase5_pushback_length]);
  if (text.chars == nullptr)
    {
      init_token_buffer (&text);
      init_token_buffer (&line_comment);
    }

  while (!extract_parenthesized (mlp, null_context, null_context_list_iterator, false))
    ;

  input.start (nullptr, "");
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
