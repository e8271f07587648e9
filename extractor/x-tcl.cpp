/* The Tcl scanner.

   It reads commands made of words with the design of the shell scanner
   (x-words.h), with Tcl's rules: layer 1 reads a backslash-newline with
   the blanks after it as one marker, layer 2 counts braces and delivers
   the brace that closes the innermost braced word as a marker of its
   own.  Braced words are read as command lists, so that calls inside
   procedure bodies and control structures are found; [...] is a command
   substitution; $name, ${name} and $name(index) are variable
   substitutions; backslash escapes are decoded to UTF-8 (a UTF-16
   surrogate pair given by two \u escapes forms one character, a lone
   surrogate becomes U+FFFD with a warning).  Every recursive reader runs
   under the nesting guard.

   Tcl sources are UTF-8: the text handed over is checked as UTF-8 by the
   framework, which reports invalid text at its position.  */

#include "extractor/x-tcl.h"

#include "extractor/x-words.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>

namespace {

#define HOT inline __attribute__ ((always_inline))

/* ======================== Options and keywords ======================== */

hash_table keywords;
bool default_keywords = true;
bool extract_all = false;

void
init_keywords ()
{
  if (!default_keywords)
    return;
  x_tcl_keyword ("::msgcat::mc");
  default_keywords = false;
}

/* A command name or keyword without its leading "::".  */
inline void
strip_global_namespace (const char **name, size_t *length)
{
  if (*length >= 2 && (*name)[0] == ':' && (*name)[1] == ':')
    {
      *name += 2;
      *length -= 2;
    }
}

/* ============================ Scanner state =========================== */

byte_source input;
char *logical_file_name;
word_scan scan;

/* Characters above the byte range.  */
enum : int
{
  backslash_newline_marker = 288,       /* with the blanks after it */
  closing_brace_marker = 381            /* the '}' that brings the depth to 0 */
};

int phase2_pushback[2];
int phase2_pushback_length;
/* Braces open around the current position; at top level so high that a
   stray closing brace never ends anything.  */
long long brace_depth;

size_t last_comment_line;
size_t last_non_comment_line;
comment_line_buffer comment_buffer;

/* ============ Layer 1: backslash-newline and its blanks ============ */

HOT int
phase1_getc ()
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
  do
    next = input.getc ();
  while (next == ' ' || next == '\t');
  input.ungetc (next);
  return backslash_newline_marker;
}

/* ====================== Layer 2: brace depth ====================== */

HOT int
phase2_getc ()
{
  int c;
  if (phase2_pushback_length > 0)
    {
      c = phase2_pushback[--phase2_pushback_length];
      if (c == '{')
        brace_depth++;
      else if (c == '}')
        brace_depth--;
      else if (c == '\n' || c == backslash_newline_marker)
        input.line++;
      return c;
    }
  c = phase1_getc ();
  if (c == '{')
    brace_depth++;
  else if (c == '}' && --brace_depth == 0)
    return closing_brace_marker;
  return c;
}

inline void
phase2_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase2_pushback_length == 2)
    abort ();
  if (c == '{')
    brace_depth--;
  else if (c == '}')
    brace_depth++;
  else if (c == '\n' || c == backslash_newline_marker)
    input.line--;
  phase2_pushback[phase2_pushback_length++] = c;
}

inline bool
is_blank (int c)
{
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'
         || c == backslash_newline_marker;
}

/* ============================= Escapes ============================= */

/* The bytes after a backslash come straight from the stream (layer 1
   has already seen that no newline follows); a pending character comes
   first.  */
bool escape_byte_from_stream;

int
escape_getc ()
{
  escape_byte_from_stream = phase2_pushback_length == 0;
  if (escape_byte_from_stream)
    return input.getc ();
  int c = phase2_getc ();
  return c == closing_brace_marker ? '}' : c == backslash_newline_marker ? ' ' : c;
}

void
escape_ungetc (int c)
{
  if (escape_byte_from_stream)
    input.ungetc (c);
  else
    phase2_ungetc (c);
}

struct escape_value
{
  unsigned int value;
  bool raw_byte;                /* a byte of a UTF-8 sequence, kept as it is */
};

/* After a backslash: what the escape stands for.  */
escape_value
do_getc_escaped ()
{
  int c = escape_getc ();
  switch (c)
    {
    case EOF: return { '\\', false };
    case 'a': return { 7, false };
    case 'b': return { 8, false };
    case 'f': return { 12, false };
    case 'n': return { 10, false };
    case 'r': return { 13, false };
    case 't': return { 9, false };
    case 'v': return { 11, false };
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
      {
        unsigned int value = c - '0';
        for (int i = 0; i < 2; i++)
          {
            int d = escape_getc ();
            if (d < '0' || d > '7')
              {
                escape_ungetc (d);
                break;
              }
            value = value * 8 + (d - '0');
          }
        return { value & 0xff, false };
      }
    case 'x':
    case 'u':
      {
        /* \x takes any number of digits, of which the last two count;
           \u takes one to four.  */
        int limit = c == 'u' ? 4 : -1;
        unsigned int value = 0;
        int n = 0;
        for (;;)
          {
            if (n == limit)
              break;
            int d = escape_getc ();
            int dv = c_hex_value (d);
            if (dv < 0)
              {
                escape_ungetc (d);
                break;
              }
            value = c == 'x' ? ((value << 4) | dv) & 0xff : (value << 4) | dv;
            n++;
          }
        if (n == 0)
          return { (unsigned int) c, false };
        return { value, false };
      }
    default:
      return { (unsigned int) c, c >= 0x80 };
    }
}

/* ============================== Words ============================== */

enum tcl_word_kind
{
  tw_literal,                   /* no substitution: a candidate keyword or message */
  tw_other,                     /* a word with a substitution, or a braced word */
  tw_separator,                 /* newline or ; */
  tw_bracket,                   /* the ] that ends a command substitution */
  tw_brace,                     /* closing_brace_marker */
  tw_eof
};

struct tcl_word
{
  tcl_word_kind kind;
  bool has_text;
  literal_word lit;
};

enum accumulation
{
  plain_word,
  bracketed_word,               /* a plain word inside [...] */
  array_index_word,
  quoted_word
};

tcl_word_kind read_command_list (int looking_for, flag_context outer_context);

/* The surrogate halves given by \u escapes of one word: a high half waits
   for a low half; a half without its partner becomes U+FFFD.  */
struct surrogate_state
{
  unsigned int high;            /* 0: none pending */
  size_t line;
};

void
emit_lone_surrogate (tcl_word *w, unsigned int unit, size_t line)
{
  if (w->kind != tw_literal)
    return;
  fflush (stdout);
  fprintf (stderr, _("%s:%zu: warning: lone surrogate U+%04X"), logical_file_name, line, unit);
  fputc ('\n', stderr);
  fflush (stderr);
  literal_word_append_unicode (&w->lit, 0xFFFD, line);
}

inline void
flush_surrogate (tcl_word *w, surrogate_state *s)
{
  if (s->high != 0)
    {
      emit_lone_surrogate (w, s->high, s->line);
      s->high = 0;
    }
}

void
append_escape (tcl_word *w, surrogate_state *s, escape_value e)
{
  size_t line = input.line;
  if (e.value >= 0xDC00 && e.value <= 0xDFFF && !e.raw_byte)
    {
      if (s->high != 0)
        {
          unsigned int uc = 0x10000 + ((s->high - 0xD800) << 10) + (e.value - 0xDC00);
          s->high = 0;
          if (w->kind == tw_literal)
            literal_word_append_unicode (&w->lit, uc, line);
        }
      else
        emit_lone_surrogate (w, e.value, line);
      return;
    }
  flush_surrogate (w, s);
  if (e.value >= 0xD800 && e.value <= 0xDBFF && !e.raw_byte)
    {
      s->high = e.value;
      s->line = line;
      return;
    }
  if (w->kind != tw_literal)
    return;
  if (e.raw_byte)
    literal_word_append (&w->lit, (int) e.value, line);
  else
    literal_word_append_unicode (&w->lit, e.value, line);
}

int accumulate_word (tcl_word *w, accumulation how, flag_context context);

/* After '$' in word W: a variable substitution, or a literal '$'.  */
void
read_variable (tcl_word *w)
{
  int c = phase2_getc ();
  if (c == '{')
    {
      for (;;)
        {
          c = phase2_getc ();
          if (c == EOF || c == '}')
            break;
          if (c == closing_brace_marker)
            {
              phase2_ungetc (c);
              break;
            }
        }
      w->kind = tw_other;
      return;
    }
  bool named = false;
  for (;;)
    {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
          || c == '_')
        {
          named = true;
          c = phase2_getc ();
          continue;
        }
      if (c == ':')
        {
          int next = phase2_getc ();
          if (next != ':')
            {
              /* A single colon ends the name.  */
              phase2_ungetc (next);
              break;
            }
          named = true;
          do
            c = phase2_getc ();
          while (c == ':');
          continue;
        }
      break;
    }
  if (c == '(')
    {
      arglist_nesting_scope guard (logical_file_name, input.line);
      tcl_word index;
      index.kind = tw_other;
      index.has_text = false;
      int end = accumulate_word (&index, array_index_word, null_context);
      if (end == closing_brace_marker)
        phase2_ungetc (end);
      w->kind = tw_other;
      return;
    }
  phase2_ungetc (c);
  if (named)
    w->kind = tw_other;
  else if (w->kind == tw_literal)
    literal_word_append (&w->lit, '$', input.line);
}

/* Reads the characters of word W in the manner HOW, up to the character
   that ends it, which is returned (EOF and closing_brace_marker end every
   word).  */
int
accumulate_word (tcl_word *w, accumulation how, flag_context context)
{
  surrogate_state surrogates = { 0, 0 };
  int c;
  for (;;)
    {
      c = phase2_getc ();
      if (c == EOF || c == closing_brace_marker)
        break;
      switch (how)
        {
        case plain_word:
        case bracketed_word:
          if (c == '\n' || c == ';' || is_blank (c) || (how == bracketed_word && c == ']'))
            goto done;
          break;
        case array_index_word:
          if (c == ')')
            goto done;
          break;
        case quoted_word:
          if (c == '"')
            goto done;
          break;
        }
      if (c == '\\')
        {
          append_escape (w, &surrogates, do_getc_escaped ());
          continue;
        }
      flush_surrogate (w, &surrogates);
      if (c == '$')
        read_variable (w);
      else if (c == '[')
        {
          arglist_nesting_scope guard (logical_file_name, input.line);
          /* A brace that closes the word around an unterminated [...]
             still closes it.  */
          if (read_command_list (']', context) == tw_brace)
            phase2_ungetc (closing_brace_marker);
          w->kind = tw_other;
        }
      else if (w->kind == tw_literal)
        literal_word_append (&w->lit, c == backslash_newline_marker ? ' ' : c,
                             input.line);
    }
done:
  flush_surrogate (w, &surrogates);
  return c;
}

/* Reads the next word into W.  LOOKING_FOR is ']' inside a command
   substitution, else 0; CONTEXT is the word's flag context.  */
tcl_word_kind
read_word (tcl_word *w, int looking_for, flag_context context)
{
  w->has_text = false;
  int c;
  do
    c = phase2_getc ();
  while (is_blank (c));

  switch (c)
    {
    case EOF:
      return w->kind = tw_eof;
    case '\n':
      if (last_non_comment_line > last_comment_line)
        savable_comment_reset ();
      return w->kind = tw_separator;
    case closing_brace_marker:
      w->kind = tw_brace;
      break;
    case ';':
      w->kind = tw_separator;
      break;
    case '{':
      {
        arglist_nesting_scope guard (logical_file_name, input.line);
        long long saved = brace_depth;
        brace_depth = 1;
        if (read_command_list (0, null_context) == tw_brace)
          brace_depth = saved - 1;
        w->kind = tw_other;
        break;
      }
    case '"':
      {
        w->kind = tw_literal;
        w->has_text = true;
        literal_word_start (&w->lit, input.line);
        int end = accumulate_word (w, quoted_word, context);
        if (end != '"')
          phase2_ungetc (end);
        break;
      }
    default:
      if (c == ']' && looking_for == ']')
        {
          w->kind = tw_bracket;
          break;
        }
      phase2_ungetc (c);
      w->kind = tw_literal;
      w->has_text = true;
      literal_word_start (&w->lit, input.line);
      phase2_ungetc (accumulate_word (w, looking_for == ']' ? bracketed_word : plain_word,
                                      context));
      break;
    }
  if (w->has_text && w->kind != tw_literal)
    {
      literal_word_free (&w->lit);
      w->has_text = false;
    }
  last_non_comment_line = input.line;
  return w->kind;
}

/* ============================ Commands ============================ */

/* After '#' at the start of a command: the comment line, up to a
   newline, the brace that closes the word around it (put back, so that
   it still closes it) or the end of input.  */
void
read_comment ()
{
  last_comment_line = input.line;
  comment_buffer.start ();
  int c;
  do
    c = phase2_getc ();
  while (c == ' ' || c == '\t');
  while (c != EOF && c != '\n' && c != closing_brace_marker)
    {
      comment_buffer.add (c == backslash_newline_marker ? ' ' : c);
      c = phase2_getc ();
    }
  comment_buffer.line_end (0);
  if (c == closing_brace_marker)
    phase2_ungetc (c);
}

tcl_word_kind
read_command (int looking_for, flag_context outer_context)
{
  for (;;)
    {
      int c = phase2_getc ();
      if (is_blank (c))
        continue;
      if (c == '#')
        {
          read_comment ();
          continue;
        }
      phase2_ungetc (c);
      break;
    }

  command_call call;
  command_call_start (&call);
  bool first = true;
  tcl_word w;
  for (;;)
    {
      flag_context_iterator next_iter = call.iter;
      flag_context context =
        first ? null_context : command_call_next_context (&call, outer_context, &next_iter);
      tcl_word_kind kind = read_word (&w, looking_for, context);
      if (kind == tw_separator || kind == tw_bracket || kind == tw_brace || kind == tw_eof)
        {
          command_call_end (&call);
          return kind;
        }

      if (extract_all && kind == tw_literal)
        remember_literal_word (&scan, &w.lit, context);

      if (first)
        {
          if (kind == tw_literal)
            {
              const char *name = w.lit.text.chars;
              size_t length = w.lit.text.length;
              strip_global_namespace (&name, &length);
              command_call_name (&scan, &call, name, length);
            }
          else
            command_call_no_name (&call);
        }
      else if (call.parser != nullptr)
        {
          call.iter = next_iter;
          command_call_argument (&scan, &call, kind == tw_literal ? &w.lit : nullptr, context);
        }
      first = false;

      if (w.has_text)
        literal_word_free (&w.lit);
    }
}

tcl_word_kind
read_command_list (int looking_for, flag_context outer_context)
{
  for (;;)
    {
      tcl_word_kind kind = read_command (looking_for, outer_context);
      if (kind != tw_separator)
        return kind;
    }
}

} // namespace

void
x_tcl_extract_all ()
{
  extract_all = true;
}

void
x_tcl_keyword (const char *spec)
{
  if (spec == nullptr)
    {
      default_keywords = false;
      return;
    }
  if (keywords.impl == nullptr)
    hash_init (&keywords, 100);
  const char *end;
  callshape shape;
  split_keywordspec (spec, &end, &shape);
  const char *name = spec;
  size_t length = end - spec;
  strip_global_namespace (&name, &length);
  insert_keyword_callshape (&keywords, name, length, &shape);
  string_list_destroy (&shape.xcomments);
}

void
init_flag_table_tcl ()
{
  xvoxlate_record_flag ("::msgcat::mc:1:pass-tcl-format");
  xvoxlate_record_flag ("format:1:tcl-format");
}

void
extract_tcl (FILE *fp, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  /* UTF-8 whatever --from-code says: invalid text draws no hint at it.  */
  utf8_source_encoding_scope utf8 (true);
  init_keywords ();
  input.start (fp, real_filename);
  logical_file_name = xstrdup (logical_filename);
  scan = word_scan { mdlp->item[0]->messages, flag_table, &keywords, logical_file_name };
  phase2_pushback_length = 0;
  brace_depth = 1000000;
  last_comment_line = 0;
  last_non_comment_line = 0;
  savable_comment_reset ();

  while (read_command_list (0, null_context) != tw_eof)
    ;

  savable_comment_reset ();
  phase2_pushback_length = 0;
  free (logical_file_name);
  logical_file_name = nullptr;
}
