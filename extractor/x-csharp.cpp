/* The C# scanner.

   A stack of numbered layers reads one source file: layer 1 bytes (it
   counts the newline bytes: the line of every position and message),
   layer 2 the decoding of the source encoding into code points (the
   shared source_decoder), layer 3 the line terminators (CR LF, CR, LF,
   U+0085, U+2028, U+2029; it counts the logical lines that drive the
   comment rule), layer 4 comments, layer 5 preprocessor lines, layer 6
   tokens, layer 7 the joining of string literals with "+"; the argument
   walk on top (layer 7 and the walk are shared with the Java scanner,
   x-java-csharp.cpp).

   Preprocessor lines are skipped wherever a line starts with "#" after
   white space, the first line and a line right after another
   preprocessor line included.  Verbatim strings (@"...") take their
   characters straight from layer 2, so their line terminators stay as
   written; so do raw strings ("""...""", three quotes or more), whose
   multi-line form loses its first and last lines and the indentation of
   its closing quotes.  Escapes that give UTF-16 surrogates join into one character
   when a high and a low one follow each other; a lone one becomes U+FFFD
   with a warning.  A character 0 ends the text of a string literal, with
   a warning.  Interpolated strings ($"...{x}...") are never message
   text, but the expressions in their holes are code, delivered as brace
   blocks; an interpolated raw string ($"""...""") is skipped whole.

   Identifier characters are those of the Unicode 4.0 categories, from
   bitmaps generated at build time (x-csharp.h).

   Every pushback stack has a fixed capacity that the layers never need
   to exceed; an overflow is a defect and aborts.  */
#include "extractor/x-csharp.h"

#include "extractor/x-java-csharp.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-decoder.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-literal-text.h"
#include "extractor/xv-mixed-string.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

#define HOT inline __attribute__ ((always_inline))
#define COLD __attribute__ ((noinline))

/* ======================== Options and keywords ======================== */

bool extract_all = false;
bool default_keywords = true;
hash_table keywords;

const char *const default_keyword_specs[] = {
  "GetString", "GetPluralString:1,2", "GetParticularString:1c,2",
  "GetParticularPluralString:1c,2,3",
};

/* Adds the default keywords once per run, after every -k option.  */
void
init_keywords ()
{
  if (!default_keywords)
    return;
  for (const char *spec : default_keyword_specs)
    x_csharp_keyword (spec);
  default_keywords = false;
}

/* ============================ Scanner state =========================== */

const char *real_file_name;
char *logical_file_name;
/* Newline bytes read, plus 1: the line of positions and messages.  */
size_t line_number;
/* Line terminators recognised by layer 3, plus 1.  */
size_t logical_line_number;
lexical_context_kind lexical_context;
/* Logical lines of the last comment and of the last token that was not
   one; 0 while there was none.  */
size_t last_comment_line;
size_t last_non_comment_line;

/* ========================== Layer 1: bytes =========================== */

/* The stream, read in blocks.  */
byte_input input;

int phase1_pushback[16];
int phase1_pushback_length;

int
phase1_getc ()
{
  int c = phase1_pushback_length != 0 ? phase1_pushback[--phase1_pushback_length]
                                       : input.getc ();
  if (c == '\n')
    line_number++;
  return c;
}

void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase1_pushback_length == 16)
    abort ();
  if (c == '\n')
    line_number--;
  phase1_pushback[phase1_pushback_length++] = c;
}

/* ========================= Layer 2: decoding ========================= */

const source_decoder_messages decoder_messages = {
  N_("Please specify the source encoding through --from-code."),
  N_("%s:%zu: Invalid multibyte sequence.\n"
     "Please specify the correct source encoding through --from-code.\n"),
  N_("%s:%zu: Long incomplete multibyte sequence.\n"
     "Please specify the correct source encoding through --from-code.\n"),
  N_("%s:%zu: Incomplete multibyte sequence at end of file.\n"
     "Please specify the correct source encoding through --from-code.\n"),
  N_("%s:%zu: Incomplete multibyte sequence at end of line.\n"
     "Please specify the correct source encoding through --from-code.\n"),
  N_("%s:%zu: Invalid multibyte sequence.\n"
     "Please specify the source encoding through --from-code.\n"),
};

/* The decoder's own pushback stays unused: layer 2 keeps its one place
   here, so that an ASCII byte can be taken from the input block without
   a call into the decoder (which returns such a byte unchanged in every
   mode).  */
source_decoder decoder (&decoder_messages, phase1_getc, phase1_ungetc, 1);
int phase2_pushback[1];
int phase2_pushback_length;

HOT int
phase2_getc ()
{
  if (__builtin_expect (phase2_pushback_length != 0, 0))
    return phase2_pushback[--phase2_pushback_length];
  if (__builtin_expect (phase1_pushback_length == 0, 1))
    {
      int c = input.getc ();
      if (__builtin_expect (c >= 0 && c < 0x80, 1))
        {
          if (c == '\n')
            line_number++;
          return c;
        }
      input.ungetc (c);
    }
  return decoder.getc ();
}

void
phase2_ungetc (int c)
{
  if (c == -1)
    return;
  if (phase2_pushback_length == 1)
    abort ();
  phase2_pushback[phase2_pushback_length++] = c;
}

/* ===================== Layer 3: line terminators ====================== */

enum { phase3_capacity = 10 };
int phase3_pushback[phase3_capacity];
int phase3_pushback_length;

COLD int
phase3_special (int c)
{
  switch (c)
    {
    case '\r':
      {
        int c1 = phase2_getc ();
        if (c1 != '\n')
          phase2_ungetc (c1);
      }
      [[fallthrough]];
    case '\n':
    case 0x85:
    case 0x2028:
    case 0x2029:
      logical_line_number++;
      return '\n';
    case 0x1A:
      {
        /* A Control-Z that ends the file is dropped.  */
        int c1 = phase2_getc ();
        if (c1 == -1)
          return -1;
        phase2_ungetc (c1);
        return c;
      }
    default:
      return c;
    }
}

HOT int
phase3_getc ()
{
  if (__builtin_expect (phase3_pushback_length != 0, 0))
    {
      int c = phase3_pushback[--phase3_pushback_length];
      if (c == '\n')
        logical_line_number++;
      return c;
    }
  int c = phase2_getc ();
  if (__builtin_expect (c > 0x1A && c < 0x85, 1))
    return c;
  return phase3_special (c);
}

void
phase3_ungetc (int c)
{
  if (c == -1)
    return;
  if (phase3_pushback_length == phase3_capacity)
    abort ();
  if (c == '\n')
    logical_line_number--;
  phase3_pushback[phase3_pushback_length++] = c;
}

/* Runs of ordinary characters in names, white space, comments and
   literals make up most of a file.  While layers 1 to 3 hold nothing
   back, an ASCII byte other than CR, newline and Control-Z passes layers
   1 to 3 unchanged, so such a run is taken straight from the input
   block; the byte that ends it is read through the layers as usual.  */
enum
{
  byte_name = 1,                /* ASCII letter, digit, "_" */
  byte_blank = 2,               /* blank, tab, form feed */
  byte_layered = 4,             /* not ASCII, CR, newline, Control-Z */
  byte_comment_end = 8,         /* "*", "/" */
  byte_literal_end = 16,        /* backslash */
  byte_nul = 32                 /* 0, which comments drop and ends a string */
};

constexpr struct byte_class_table
{
  unsigned char bits[256] = {};
  constexpr byte_class_table ()
  {
    for (int c = 0; c < 256; c++)
      {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_')
          bits[c] |= byte_name;
        if (c == ' ' || c == '\t' || c == '\f')
          bits[c] |= byte_blank;
        if (c >= 0x80 || c == '\r' || c == '\n' || c == 0x1A)
          bits[c] |= byte_layered;
        if (c == '*' || c == '/')
          bits[c] |= byte_comment_end;
        if (c == '\\')
          bits[c] |= byte_literal_end;
        if (c == 0)
          bits[c] |= byte_nul;
      }
  }
} byte_classes;

inline bool
direct_reading ()
{
  return (phase1_pushback_length | phase2_pushback_length | phase3_pushback_length) == 0;
}

/* Runs at the read position of the input (see take_byte_run).  */
template <typename Keep, typename Sink>
HOT void
direct_run (Keep keep, Sink sink)
{
  take_byte_run (input, keep, sink);
}

constexpr auto drop_run = drop_byte_run;

/* A run of bytes that have none of the classes STOP and are not
   STOP_BYTE.  */
inline auto
bytes_without (unsigned char stop, int stop_byte)
{
  return [=] (int c) { return (byte_classes.bits[c] & stop) == 0 && c != stop_byte; };
}

/* Skips the blanks at the read position.  */
inline void
direct_skip_blanks ()
{
  if (direct_reading ())
    direct_run ([] (int c) { return (byte_classes.bits[c] & byte_blank) != 0; }, drop_run);
}

/* Verbatim strings read below layer 3: what layer 3 holds pushed back
   comes first, as it is; then layer 2.  */
bool verbatim_from_layer3;

int
verbatim_getc ()
{
  verbatim_from_layer3 = phase3_pushback_length != 0;
  if (verbatim_from_layer3)
    return phase3_pushback[--phase3_pushback_length];
  return phase2_getc ();
}

/* Puts back C, the value verbatim_getc returned last.  */
void
verbatim_ungetc (int c)
{
  if (verbatim_from_layer3)
    phase3_pushback[phase3_pushback_length++] = c;
  else
    phase2_ungetc (c);
}

/* ========================= Layer 4: comments ========================== */

comment_line_buffer comment_buffer;

void
comment_start ()
{
  lexical_context = lexctx_comment;
  comment_buffer.start ();
}

void
comment_add (int c)
{
  /* A character 0 could only cut the line short.  */
  if (c != 0)
    comment_buffer.add_unicode (c);
}

void
comment_line_end (size_t chars_to_remove)
{
  comment_buffer.line_end (chars_to_remove);
  lexical_context = lexctx_code;
}

/* Adds the run of comment bytes at the read position that have none of
   the classes STOP; returns true when it was not empty.  */
bool
comment_add_run (unsigned char stop)
{
  if (!direct_reading ())
    return false;
  if (comment_buffer.at_start ())
    direct_run ([] (int c) { return c == ' ' || c == '\t'; }, drop_run);
  bool any = false;
  direct_run (bytes_without (byte_layered | stop, -1), [&] (const unsigned char *run, size_t n) {
    for (size_t i = 0; i < n; i++)
      comment_buffer.add (run[i]);
    any = true;
  });
  return any;
}

COLD int
phase4_slash ()
{
  int c = phase3_getc ();
  switch (c)
    {
    case '*':
      {
        comment_start ();
        bool last_was_star = false;
        for (;;)
          {
            if (comment_add_run (byte_comment_end | byte_nul))
              last_was_star = false;
            c = phase3_getc ();
            if (c == -1)
              break;
            if (comment_buffer.at_start () && (c == ' ' || c == '\t'))
              continue;
            comment_add (c);
            if (c == '\n')
              {
                comment_line_end (1);
                comment_start ();
                last_was_star = false;
              }
            else if (c == '/' && last_was_star)
              {
                comment_line_end (2);
                break;
              }
            else
              last_was_star = (c == '*');
          }
        lexical_context = lexctx_code;
        last_comment_line = logical_line_number;
        return ' ';
      }

    case '/':
      last_comment_line = logical_line_number;
      comment_start ();
      for (;;)
        {
          comment_add_run (byte_nul);
          c = phase3_getc ();
          if (c == '\n' || c == -1)
            break;
          if (comment_buffer.at_start () && (c == ' ' || c == '\t'))
            continue;
          comment_add (c);
        }
      comment_line_end (0);
      return '\n';

    default:
      phase3_ungetc (c);
      return '/';
    }
}

HOT int
phase4_getc ()
{
  int c = phase3_getc ();
  if (__builtin_expect (c != '/', 1))
    return c;
  return phase4_slash ();
}

/* The interpolated strings being read, innermost last (see the
   interpolated strings below).  */
enum interpolation_state
{
  hole_next,                    /* a hole opened: its "{" token comes next */
  in_hole,                      /* the tokens of a hole are being read */
  text_next                     /* a hole closed: the text goes on */
};

struct interpolation
{
  bool verbatim;
  interpolation_state state;
  size_t depth;                 /* brackets open in the hole */
  size_t hole_line;             /* where the hole opened */
  size_t text_line;             /* where the text goes on */
};

std::vector<interpolation> interpolations;

/* ===================== Layer 5: preprocessor lines ===================== */

/* U+0020, U+00A0, U+1680, U+180E, U+2000..U+200B, U+202F, U+205F,
   U+3000: the spaces of the C# language, tab not included.  */
bool
is_whitespace (int c)
{
  return c == 0x20 || c == 0xA0 || c == 0x1680 || c == 0x180E
         || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000;
}

/* True while the next character read starts a line.  */
bool at_line_start;

/* True before the first character of the file.  */
bool at_file_start;

/* At a line start: skips white space, and every line whose first other
   character is "#".  A byte-order mark that starts the file counts as
   white space.  */
COLD void
skip_preprocessor_lines ()
{
  for (;;)
    {
      int c;
      direct_skip_blanks ();
      do
        {
          c = phase3_getc ();
          if (c == 0xFEFF && at_file_start)
            c = ' ';
          at_file_start = false;
        }
      while (c == ' ' || c == '\t' || c == 0x0B || c == '\f' || is_whitespace (c));
      if (c != '#')
        {
          phase3_ungetc (c);
          return;
        }
      do
        {
          if (direct_reading ())
            direct_run (bytes_without (byte_layered, -1), drop_run);
          c = phase3_getc ();
        }
      while (c != '\n' && c != -1);
      if (c == -1)
        return;
    }
}

HOT int
phase5_getc ()
{
  if (__builtin_expect (at_line_start, 0))
    {
      at_line_start = false;
      skip_preprocessor_lines ();
    }
  int c = phase4_getc ();
  if (c == '\n' && interpolations.empty ())
    at_line_start = true;
  return c;
}

/* ============================== Escapes ============================== */

bool
is_identifier_start (int c)
{
  if (c < 0x80)
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  return bitmap_lookup (table_identifier_start, c);
}

bool
is_identifier_part (int c)
{
  if (c < 0x80)
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
           || c == '_';
  return bitmap_lookup (table_identifier_part, c);
}

bool
is_any_character (int)
{
  return true;
}

/* After a backslash and the letter LETTER ("u": 4 hexadecimal digits,
   "U": 8): the character, when PREDICATE accepts it; otherwise what was
   read goes back and the result is the backslash.  */
int
unicode_escape (int letter, bool (*predicate) (int c))
{
  int read[10];
  int count = 0;
  read[count++] = letter;
  int digits = letter == 'u' ? 4 : 8;
  unsigned int value = 0;
  bool complete = true;
  for (int i = 0; i < digits; i++)
    {
      int c = phase3_getc ();
      read[count++] = c;
      int h = c_hex_value (c);
      if (h < 0)
        {
          complete = false;
          break;
        }
      value = value * 16 + h;
    }
  if (complete)
    {
      if (value >= 0x110000)
        scanner_warning (N_("%s:%d: warning: invalid Unicode character"), logical_file_name,
                         line_number);
      else if (predicate ((int) value))
        return (int) value;
    }
  while (count > 0)
    phase3_ungetc (read[--count]);
  return '\\';
}

/* After a backslash: a Unicode escape of a character PREDICATE accepts,
   or the backslash.  */
int
do_getc_unicode_escaped (bool (*predicate) (int c))
{
  int c = phase3_getc ();
  if (c == 'u' || c == 'U')
    return unicode_escape (c, predicate);
  phase3_ungetc (c);
  return '\\';
}

/* After a backslash inside a string or character literal.  */
int
do_getc_escaped ()
{
  int c = phase3_getc ();
  switch (c)
    {
    case -1:
      return '\\';
    case 'a':
      return 0x07;
    case 'b':
      return 0x08;
    case 'f':
      return 0x0C;
    case 'n':
      return 0x0A;
    case 'r':
      return 0x0D;
    case 't':
      return 0x09;
    case 'v':
      return 0x0B;
    case '"':
    case '\'':
    case '\\':
      return c;
    case '0':
      return 0;
    case 'x':
      {
        int c1 = phase3_getc ();
        int value = c_hex_value (c1);
        if (value < 0)
          {
            phase3_ungetc (c1);
            phase3_ungetc ('x');
            return '\\';
          }
        for (int n = 1; n < 4; n++)
          {
            c1 = phase3_getc ();
            int h = c_hex_value (c1);
            if (h < 0)
              {
                phase3_ungetc (c1);
                break;
              }
            value = value * 16 + h;
          }
        return value;
      }
    case 'u':
    case 'U':
      return unicode_escape (c, is_any_character);
    default:
      phase3_ungetc (c);
      return '\\';
    }
}

/* ============================== Literals ============================== */

/* The text of the string literal being read: UTF-8 in a reused buffer
   until an escape gives a surrogate, then a mixed string buffer, which
   joins a high and a low one and replaces a lone one, with a warning.
   A character 0 ends the text.  */
::literal_text literal;
bool literal_cut;

void
literal_start ()
{
  lexical_context = lexctx_string;
  literal_text_start (&literal, logical_file_name, line_number);
  literal.lone_surrogate_hook = warn_lone_surrogate;
  literal_cut = false;
}

void
literal_append (int c)
{
  if (literal_cut)
    return;
  if (c == 0)
    {
      warn_nul_in_string (logical_file_name, line_number);
      literal_cut = true;
      return;
    }
  literal_text_set_line (&literal, line_number);
  literal_text_append_unicode (&literal, c);
}

void
literal_finish (scanner_token *tp)
{
  literal_text_set_line (&literal, line_number);
  tp->kind = tok_string;
  tp->string = literal_text_finish (&literal, &tp->length);
  tp->cut = literal_cut;
  tp->comment = add_reference (savable_comment);
  lexical_context = lexctx_code;
}

void
warn_unterminated (int delimiter, size_t line)
{
  scanner_warning (delimiter == '\'' ? N_("%s:%d: warning: unterminated character constant")
                                     : N_("%s:%d: warning: unterminated string constant"),
                   logical_file_name, line);
}

/* Reads a regular string (into the literal text when KEEP) or a
   character literal up to DELIMITER; end of input ends it silently, a
   line end with a warning naming LINE, the literal's line.  */
void
accumulate_escaped (bool keep, int delimiter, size_t line)
{
  for (;;)
    {
      if (direct_reading () && !(keep && literal_cut))
        {
          auto ordinary = bytes_without (byte_layered | byte_literal_end | byte_nul, delimiter);
          if (keep)
            direct_run (ordinary, [] (const unsigned char *run, size_t n) {
              literal_text_append_ascii (&literal, run, n);
            });
          else
            direct_run (ordinary, drop_run);
        }
      int c = phase3_getc ();
      if (c == -1 || c == delimiter)
        return;
      if (c == '\n')
        {
          phase3_ungetc (c);
          warn_unterminated (delimiter, line);
          return;
        }
      if (c == '\\')
        c = do_getc_escaped ();
      if (keep)
        literal_append (c);
    }
}

/* A verbatim string after its opening quote (into the literal text when
   KEEP): a doubled quote stands for one.  */
void
read_verbatim (bool keep)
{
  for (;;)
    {
      int c = verbatim_getc ();
      if (c == -1)
        return;
      if (c == '"')
        {
          int c1 = verbatim_getc ();
          if (c1 != '"')
            {
              verbatim_ungetc (c1);
              return;
            }
        }
      if (keep)
        literal_append (c);
    }
}

/* A raw string literal after its QUOTES (three or more) opening quotes,
   read below layer 3 as verbatim strings are; it ends at the same number
   of quotes in a row, or at end of input.  A raw string whose opening
   quotes end their line spans lines: its first and last lines (blank)
   go, and the indentation of the closing quotes is taken off every
   other line.  The text goes into the literal text when KEEP.  */
inline bool
is_raw_line_break (int c)
{
  return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

inline bool
is_raw_blank (int c)
{
  return c == ' ' || c == '\t' || is_whitespace (c);
}

/* After an opening quote: the number of quotes in a row, that one
   included, when they are three or more (a raw string); 2 for an empty
   string; else 1.  The character after them is left to be read.  */
size_t
count_raw_quotes ()
{
  int c = phase3_getc ();
  if (c != '"')
    {
      phase3_ungetc (c);
      return 1;
    }
  c = phase3_getc ();
  if (c != '"')
    {
      phase3_ungetc (c);
      return 2;
    }
  size_t quotes = 3;
  while ((c = phase3_getc ()) == '"')
    quotes++;
  phase3_ungetc (c);
  return quotes;
}

void
read_raw (size_t quotes, bool keep)
{
  std::vector<int> text;
  for (;;)
    {
      int c = verbatim_getc ();
      if (c == -1)
        break;
      if (c != '"')
        {
          text.push_back (c);
          continue;
        }
      size_t run = 1;
      while (run < quotes && (c = verbatim_getc ()) == '"')
        run++;
      if (run == quotes)
        break;
      text.insert (text.end (), run, '"');
      if (c == -1)
        break;
      verbatim_ungetc (c);
    }
  if (!keep)
    return;
  /* The lines, each with the line break that ends it (none for the
     last).  */
  struct raw_line { size_t start, end, next; };
  std::vector<raw_line> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size (); i++)
    if (is_raw_line_break (text[i]))
      {
        size_t next = i + 1;
        if (text[i] == '\r' && next < text.size () && text[next] == '\n')
          next++;
        lines.push_back ({ start, i, next });
        start = next;
        i = next - 1;
      }
  lines.push_back ({ start, text.size (), text.size () });
  auto blank = [&] (const raw_line &l) {
    for (size_t i = l.start; i < l.end; i++)
      if (!is_raw_blank (text[i]))
        return false;
    return true;
  };
  literal_start ();
  if (lines.size () < 3 || !blank (lines.front ()) || !blank (lines.back ()))
    {
      if (lines.size () == 2 && blank (lines.front ()) && blank (lines.back ()))
        ;                       /* an empty multi-line raw string */
      else
        for (int c : text)
          literal_append (c);
      return;
    }
  const raw_line &closing = lines.back ();
  size_t indent = closing.end - closing.start;
  for (size_t k = 1; k + 1 < lines.size (); k++)
    {
      const raw_line &l = lines[k];
      size_t from = l.start;
      if (l.end - l.start >= indent
          && std::equal (text.begin () + l.start, text.begin () + l.start + indent,
                         text.begin () + closing.start))
        from += indent;
      else if (blank (l))
        from = l.end;
      for (size_t i = from; i < l.end; i++)
        literal_append (text[i]);
      /* The line break before the closing line is not part of the
         text.  */
      if (k + 2 < lines.size ())
        for (size_t i = l.end; i < l.next; i++)
          literal_append (text[i]);
    }
}

/* Interpolated strings ($"...{x}...").  Their text is formatted at run
   time and never a msgid, but the expressions in their holes are code:
   layer 6 delivers a hole as a brace block (a "{" token, the tokens of
   the expression, a "}" token), so that the argument walk extracts the
   keyword calls in it as in any block, apart from the call that the
   interpolated string stands in.  The text parts are read here.  An
   alignment (after "," in a hole) and a format specification (after
   ":") are text too; either ends the hole at its "}".  Each open
   interpolated string has a frame; a nested one lives in a hole, whose
   block the walk reads under the nesting guard.  */
/* True while the tokens of a hole are read at its outer level.  */
inline bool
in_hole_at_top ()
{
  return !interpolations.empty () && interpolations.back ().state == in_hole
         && interpolations.back ().depth == 0;
}

/* Reads the text of the innermost interpolated string, after its opening
   quote or after the "}" of a hole, up to the next hole (the frame then
   awaits its "{" token: true) or to the end of the string (the frame
   goes: false).  A regular string broken by a line end warns.  */
bool
read_interpolated_text ()
{
  interpolation &top = interpolations.back ();
  bool verbatim = top.verbatim;
  size_t line = top.text_line;
  lexical_context = lexctx_string;
  bool hole = false;
  for (;;)
    {
      int c = verbatim ? verbatim_getc () : phase3_getc ();
      if (c == -1)
        break;
      if (c == '"')
        {
          if (verbatim)
            {
              int c1 = verbatim_getc ();
              if (c1 == '"')
                continue;
              verbatim_ungetc (c1);
            }
          break;
        }
      if (c == '{')
        {
          size_t brace_line = line_number;
          int c1 = verbatim ? verbatim_getc () : phase3_getc ();
          if (c1 == '{')
            continue;
          if (verbatim)
            verbatim_ungetc (c1);
          else
            phase3_ungetc (c1);
          hole = true;
          top.hole_line = brace_line;
          break;
        }
      if (!verbatim)
        {
          if (c == '\n')
            {
              phase3_ungetc (c);
              warn_unterminated ('"', line);
              break;
            }
          if (c == '\\')
            {
              int c1 = phase3_getc ();
              if (c1 == '\n' || c1 == -1)
                phase3_ungetc (c1);
            }
        }
    }
  lexical_context = lexctx_code;
  if (hole)
    {
      top.state = hole_next;
      return true;
    }
  interpolations.pop_back ();
  return false;
}

/* After the "," of an alignment or the ":" of a format specification at
   the outer level of a hole, on LINE: skips that text (a format after
   the alignment included) up to the "}" that ends the hole.  A quote or,
   in a regular string, a line end ends the hole too and is left for the
   text.  */
void
skip_hole_clause (size_t line)
{
  interpolation &top = interpolations.back ();
  lexical_context = lexctx_string;
  top.text_line = line;
  for (;;)
    {
      int c = phase3_getc ();
      if (c == -1)
        break;
      if (c == '"' || (c == '\n' && !top.verbatim))
        {
          phase3_ungetc (c);
          break;
        }
      top.text_line = line_number;
      if (c == '}')
        break;
    }
  lexical_context = lexctx_code;
  top.state = text_next;
}

/* Opens an interpolated string after its opening quote and reads its
   first text part.  */
void
open_interpolated (scanner_token *tp, bool verbatim)
{
  interpolations.push_back ({ verbatim, text_next, 0, 0, line_number });
  read_interpolated_text ();
  tp->kind = tok_interpolated;
}

/* ========================== Layer 6: tokens ========================== */

token_buffer identifier;

enum { phase6_capacity = 4 };
scanner_token phase6_pushback[phase6_capacity];
int phase6_pushback_length;

inline bool
is_ascii_digit (int c)
{
  return c >= '0' && c <= '9';
}

inline bool
is_ascii_letter (int c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/* Reads the rest of a number (digits, letters, "." and an exponent's
   sign).  */
void
read_number ()
{
  bool hexadecimal = false;
  for (;;)
    {
      int c = phase5_getc ();
      if (c == 'x' || c == 'X')
        hexadecimal = true;
      else if ((c == 'e' || c == 'E') && !hexadecimal)
        {
          int c1 = phase5_getc ();
          if (c1 != '+' && c1 != '-')
            phase3_ungetc (c1);
        }
      else if (!(is_ascii_digit (c) || is_ascii_letter (c) || c == '.'))
        {
          phase3_ungetc (c);
          return;
        }
    }
}

/* An identifier or another character C.  */
void
read_symbol (scanner_token *tp, int c)
{
  if (c == '\\')
    c = do_getc_unicode_escaped (is_identifier_start);
  if (c < 0 || !is_identifier_start (c))
    {
      tp->kind = tok_other;
      return;
    }
  token_buffer_reset (&identifier);
  for (;;)
    {
      if (c < 0x80)
        token_buffer_append (&identifier, c);
      else
        token_buffer_append_unicode (&identifier, c);
      if (direct_reading ())
        direct_run ([] (int b) { return (byte_classes.bits[b] & byte_name) != 0; },
                    [] (const unsigned char *run, size_t n) {
                      for (size_t i = 0; i < n; i++)
                        token_buffer_append (&identifier, run[i]);
                    });
      c = phase5_getc ();
      if (c == '\\')
        c = do_getc_unicode_escaped (is_identifier_part);
      if (c < 0 || !is_identifier_part (c))
        break;
    }
  phase3_ungetc (c);
  tp->kind = tok_symbol;
  tp->string = scanner_name_alloc (identifier.chars, identifier.length);
  tp->length = identifier.length;
}

void
phase6_get (scanner_token *tp)
{
  if (phase6_pushback_length != 0)
    {
      *tp = phase6_pushback[--phase6_pushback_length];
      return;
    }
  tp->string = nullptr;
  tp->length = 0;
  tp->cut = false;
  tp->comment = nullptr;
  if (!interpolations.empty ())
    {
      if (interpolations.back ().state == text_next)
        read_interpolated_text ();
      if (!interpolations.empty () && interpolations.back ().state == hole_next)
        {
          interpolation &top = interpolations.back ();
          top.state = in_hole;
          top.depth = 0;
          tp->kind = tok_lbrace;
          tp->line_number = top.hole_line;
          last_non_comment_line = logical_line_number;
          return;
        }
    }
  for (;;)
    {
      /* Preprocessor lines go before the token's lines are taken.  */
      if (at_line_start)
        {
          at_line_start = false;
          skip_preprocessor_lines ();
        }
      else
        direct_skip_blanks ();
      tp->line_number = line_number;
      size_t logical_line = logical_line_number;
      int c = phase5_getc ();
      switch (c)
        {
        case -1:
          tp->kind = tok_eof;
          return;
        case '\n':
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          continue;
        case ' ':
        case '\t':
        case '\f':
          continue;
        }
      last_non_comment_line = logical_line;
      switch (c)
        {
        case '(':
        case '{':
        case '[':
          if (!interpolations.empty () && interpolations.back ().state == in_hole)
            interpolations.back ().depth++;
          tp->kind = c == '(' ? tok_lparen : c == '{' ? tok_lbrace : tok_other;
          return;
        case ')':
        case '}':
        case ']':
          if (!interpolations.empty () && interpolations.back ().state == in_hole)
            {
              interpolation &top = interpolations.back ();
              if (top.depth > 0)
                top.depth--;
              else if (c == '}')
                {
                  top.state = text_next;
                  top.text_line = line_number;
                }
            }
          tp->kind = c == ')' ? tok_rparen : c == '}' ? tok_rbrace : tok_other;
          return;
        case ',':
          if (in_hole_at_top ())
            {
              skip_hole_clause (line_number);
              tp->kind = tok_rbrace;
              return;
            }
          tp->kind = tok_comma;
          return;
        case ':':
          if (in_hole_at_top ())
            {
              size_t line = line_number;
              int c1 = phase5_getc ();
              if (c1 != ':')
                {
                  phase3_ungetc (c1);
                  skip_hole_clause (line);
                  tp->kind = tok_rbrace;
                  return;
                }
            }
          tp->kind = tok_other;
          return;
        case '+':
          {
            int c1 = phase5_getc ();
            if (c1 == '+' || c1 == '=')
              tp->kind = tok_other;
            else
              {
                phase3_ungetc (c1);
                tp->kind = tok_plus;
              }
            return;
          }
        case '.':
          {
            int c1 = phase5_getc ();
            phase3_ungetc (c1);
            if (is_ascii_digit (c1))
              {
                read_number ();
                tp->kind = tok_number;
              }
            else
              tp->kind = tok_dot;
            return;
          }
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
          read_number ();
          tp->kind = tok_number;
          return;
        case '"':
          {
            size_t quotes = count_raw_quotes ();
            if (quotes >= 3)
              {
                read_raw (quotes, true);
                literal_finish (tp);
                return;
              }
            literal_start ();
            if (quotes < 2)
              accumulate_escaped (true, '"', tp->line_number);
            literal_finish (tp);
            return;
          }
        case '\'':
          lexical_context = lexctx_string;
          accumulate_escaped (false, '\'', tp->line_number);
          lexical_context = lexctx_code;
          tp->kind = tok_other;
          return;
        case '@':
          {
            int c1 = phase5_getc ();
            if (c1 == '"')
              {
                literal_start ();
                read_verbatim (true);
                literal_finish (tp);
                return;
              }
            if (c1 == '$')
              {
                int c2 = phase5_getc ();
                if (c2 == '"')
                  {
                    open_interpolated (tp, true);
                    return;
                  }
                phase3_ungetc (c2);
              }
            /* A verbatim identifier: the "@" is dropped.  */
            if (c1 == '\\' || (c1 >= 0 && is_identifier_start (c1)))
              read_symbol (tp, c1);
            else
              {
                phase3_ungetc (c1);
                tp->kind = tok_other;
              }
            return;
          }
        case '$':
          {
            int c1 = phase5_getc ();
            bool verbatim = false;
            /* An interpolated raw string ($"""...""", $$"""...""") is
               skipped whole.  */
            bool dollars = false;
            while (c1 == '$')
              {
                dollars = true;
                c1 = phase5_getc ();
              }
            if (dollars && c1 != '"')
              {
                phase3_ungetc (c1);
                tp->kind = tok_other;
                return;
              }
            if (c1 == '"')
              {
                size_t quotes = count_raw_quotes ();
                if (quotes >= 2 || dollars)
                  {
                    if (quotes >= 3)
                      read_raw (quotes, false);
                    else if (quotes == 1)
                      {
                        lexical_context = lexctx_string;
                        accumulate_escaped (false, '"', tp->line_number);
                        lexical_context = lexctx_code;
                      }
                    tp->kind = tok_interpolated;
                    return;
                  }
              }
            if (c1 == '@')
              {
                int c2 = phase5_getc ();
                if (c2 == '"')
                  {
                    verbatim = true;
                    c1 = c2;
                  }
                else
                  phase3_ungetc (c2);
              }
            if (c1 != '"')
              {
                phase3_ungetc (c1);
                tp->kind = tok_other;
                return;
              }
            open_interpolated (tp, verbatim);
            return;
          }
        default:
          read_symbol (tp, c);
          return;
        }
    }
}

void
phase6_unget (scanner_token *tp)
{
  if (tp->kind == tok_eof)
    return;
  if (phase6_pushback_length == phase6_capacity)
    abort ();
  phase6_pushback[phase6_pushback_length++] = *tp;
}

/* ===================== Layer 7 and the argument walk ==================== */

string_joiner joiner = { phase6_get, phase6_unget, false, {}, 0, tok_eof };

/* Empties every layer for a new file.  */
void
reset_layers ()
{
  phase1_pushback_length = 0;
  phase2_pushback_length = 0;
  phase3_pushback_length = 0;
  at_line_start = true;
  at_file_start = true;
  interpolations.clear ();
  while (phase6_pushback_length > 0)
    free_token (&phase6_pushback[--phase6_pushback_length]);
  string_joiner_start (&joiner);
}

} // namespace

void
x_csharp_extract_all ()
{
  extract_all = true;
}

void
x_csharp_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_csharp ()
{
  for (const char *entry :
       { "GetString:1:pass-csharp-format", "GetPluralString:1:pass-csharp-format",
         "GetPluralString:2:pass-csharp-format", "GetParticularString:2:pass-csharp-format",
         "GetParticularPluralString:2:pass-csharp-format",
         "GetParticularPluralString:3:pass-csharp-format", "String.Format:1:csharp-format" })
    xvoxlate_record_flag (entry);
}

void
extract_csharp (FILE *f, const char *real_filename, const char *logical_filename,
                flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (f, real_filename);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  logical_line_number = 1;
  lexical_context = lexctx_code;
  last_comment_line = 0;
  last_non_comment_line = 0;
  reset_layers ();
  savable_comment_reset ();
  decoder.start (real_file_name, &line_number, &lexical_context);

  init_keywords ();

  argument_walk walk = { &joiner, &keywords, flag_table, extract_all, logical_file_name,
                         mdlp->item[0]->messages };
  argument_walk_file (&walk);

  reset_layers ();
  real_file_name = nullptr;
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
