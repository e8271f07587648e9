/* The C-family scanner: C, C++, ObjectiveC and KORV-source.

   A stack of numbered layers reads one source file byte by byte.  Layers
   0 to 4 pass characters (a byte value or EOF): CR LF normalisation, line
   counting with backslash-newline joining, trigraphs, a second joining
   pass, comments.  Layers 5 to 8 pass preprocessing tokens: tokenising
   (encoding prefixes, C++ raw strings and digit separators included),
   "#" only at line starts, directives (#line relocation; #define bodies
   pass through), PRI format macros, line-end bookkeeping for the comment
   rule, ObjectiveC @"..." and the joining of adjacent literals.  x_c_lex
   maps those tokens onto the few kinds that the argument walk needs.

   Every layer pushes back into a fixed stack whose capacity the layer
   design never exceeds; an overflow is a defect and aborts.  The upper
   half, extract_parenthesized, walks nested argument lists recursively
   and hands string literals in keyword argument positions to the
   argument-list parser.  */

#include "extractor/x-c.h"

#include "catalog/po-charset.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-c-comment.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "extractor/xv-mixed-string.h"
#include "extractor/xv-scanner.h"
#include "support/c-ctype.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

/* ======================== Options and keywords ======================== */

bool extract_all = false;
bool trigraphs = false;
bool default_keywords = true;

hash_table c_keywords;
bool c_keywords_ready = false;
hash_table objc_keywords;
bool objc_keywords_ready = false;
/* The first bytes of the keywords of each table: most names can be told
   apart from every keyword without a hash lookup.  */
bool c_keyword_starts[256];
bool objc_keyword_starts[256];

void
add_keyword (const char *spec, hash_table *table, bool *ready, bool *starts)
{
  if (spec == nullptr)
    {
      default_keywords = false;
      return;
    }
  if (!*ready)
    {
      hash_init (table, 100);
      *ready = true;
    }
  add_keyword_spec (table, spec);
  starts[(unsigned char) spec[0]] = true;
}

const char *const default_c_keywords[] = {
  "voxlate", "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1,2", "dnvoxlate:2,3",
  "dcnvoxlate:2,3", "voxlate_noop", "pvoxlate:1c,2", "dpvoxlate:2c,3",
  "dcpvoxlate:2c,3", "npvoxlate:1c,2,3", "dnpvoxlate:2c,3,4",
  "dcnpvoxlate:2c,3,4",
};

const char *const default_objc_extra_keywords[] = {
  "NSLocalizedString", "_", "NSLocalizedStaticString", "__",
};

/* Every msgid and plural argument of the default keywords.  */
const char *const default_keyword_arguments[] = {
  "voxlate:1", "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1", "nvoxlate:2",
  "dnvoxlate:2", "dnvoxlate:3", "dcnvoxlate:2", "dcnvoxlate:3",
  "voxlate_noop:1", "pvoxlate:2", "dpvoxlate:3", "dcpvoxlate:3",
  "npvoxlate:2", "npvoxlate:3", "dnpvoxlate:3", "dnpvoxlate:4",
  "dcnpvoxlate:3", "dcnpvoxlate:4",
};

void
record_default_arguments (const char *suffix)
{
  for (const char *arg : default_keyword_arguments)
    {
      char *entry = xasprintf ("%s:%s", arg, suffix);
      xvoxlate_record_flag (entry);
      free (entry);
    }
}

/* Adds the default keywords once per run, after every -k option.  */
void
init_keywords ()
{
  if (!default_keywords)
    return;
  for (const char *spec : default_c_keywords)
    x_c_keyword (spec);
  for (const char *spec : default_c_keywords)
    x_objc_keyword (spec);
  for (const char *spec : default_objc_extra_keywords)
    x_objc_keyword (spec);
  default_keywords = false;
}

/* ============================ Scanner state =========================== */

FILE *fp;
const char *real_file_name;
char *logical_file_name;
/* Names replaced by line directives; positions recorded while the file is
   read may still point to them, so they are released with the file.  */
std::vector<char *> retired_file_names;
int line_number;
int newline_count;
int last_comment_line;
int last_non_comment_line;
bool objc_extensions;
flag_context_list_table_ty *flag_context_list_table;

/* Line numbers count up to INT_MAX and stay there: a huge #line value or
   an absurdly long file cannot overflow them.  */
inline void
line_number_increment ()
{
  if (line_number < INT_MAX)
    line_number++;
}

/* Prints "FILE:LINE: TEXT" about the file being scanned, without the
   program name.  FORMAT is the untranslated message: it is translated
   only when printed, since the callers run once per token.  */
void
scanner_warning (const char *format, int line)
{
  scanner_warning_at (format, logical_file_name, line);
}

/* The character layers run once per input byte, so each has a short
   inline path for the common case and an out-of-line one for the rest.  */
#define HOT inline __attribute__ ((always_inline))
#define COLD __attribute__ ((noinline))

/* ============ Layer 0: bytes, CR LF and lone CR read as LF ============ */

/* The stream is read in blocks; layer 0 takes its bytes from the block.  */
byte_input input;

HOT int
input_getc ()
{
  return input.getc ();
}

/* Puts back C, the byte that input_getc returned last.  */
inline void
input_ungetc (int c)
{
  input.ungetc (c);
}

COLD int
phase0_special (int c)
{
  if (c == EOF)
    return EOF;
  /* A carriage return.  */
  int c1 = input_getc ();
  if (c1 != '\n')
    input_ungetc (c1);
  return '\n';
}

HOT int
phase0_getc ()
{
  int c = input_getc ();
  if (__builtin_expect (c == EOF || c == '\r', 0))
    return phase0_special (c);
  return c;
}

void
phase0_ungetc (int c)
{
  input_ungetc (c);
}

/* ============= Layer 1: line counting, backslash-newline ============== */

int phase1_pushback[2];
int phase1_pushback_length;

COLD int
phase1_pop ()
{
  int c = phase1_pushback[--phase1_pushback_length];
  if (c == '\n')
    line_number_increment ();
  return c;
}

/* After a backslash: a following newline is skipped with it.  */
COLD int
phase1_backslash ()
{
  for (;;)
    {
      int c = phase0_getc ();
      if (c != '\n')
        {
          phase0_ungetc (c);
          return '\\';
        }
      line_number_increment ();
      c = phase0_getc ();
      if (c == '\n')
        {
          line_number_increment ();
          return c;
        }
      if (c != '\\')
        return c;
    }
}

HOT int
phase1_getc ()
{
  if (__builtin_expect (phase1_pushback_length != 0, 0))
    return phase1_pop ();
  int c = phase0_getc ();
  if (c == '\n')
    {
      line_number_increment ();
      return c;
    }
  if (__builtin_expect (c == '\\', 0))
    return phase1_backslash ();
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

/* ========================= Layer 2: trigraphs ========================= */

int phase2_pushback[1];
int phase2_pushback_length;

COLD int
phase2_slow ()
{
  if (phase2_pushback_length)
    return phase2_pushback[--phase2_pushback_length];
  if (!trigraphs)
    return phase1_getc ();

  int c = phase1_getc ();
  if (c != '?')
    return c;
  c = phase1_getc ();
  if (c != '?')
    {
      phase1_ungetc (c);
      return '?';
    }
  c = phase1_getc ();
  switch (c)
    {
    case '(': return '[';
    case '/': return '\\';
    case ')': return ']';
    case '\'': return '^';
    case '<': return '{';
    case '!': return '|';
    case '>': return '}';
    case '-': return '~';
    case '=': return '#';
    default:
      phase1_ungetc (c);
      phase1_ungetc ('?');
      return '?';
    }
}

HOT int
phase2_getc ()
{
  if (__builtin_expect (phase2_pushback_length == 0 && !trigraphs, 1))
    return phase1_getc ();
  return phase2_slow ();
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

/* ======= Layer 3: backslash-newline again, after trigraph "??/" ======= */

/* Three slots: a number reads the character after a "'" to tell a digit
   separator from a character constant, and may put both back on top of
   one character held here.  */
int phase3_pushback[3];
int phase3_pushback_length;

COLD int
phase3_backslash ()
{
  for (;;)
    {
      int c = phase2_getc ();
      if (c != '\n')
        {
          phase2_ungetc (c);
          return '\\';
        }
      c = phase2_getc ();
      if (c != '\\')
        return c;
    }
}

COLD int
phase3_slow ()
{
  if (phase3_pushback_length != 0)
    return phase3_pushback[--phase3_pushback_length];
  int c = phase2_getc ();
  if (c == '\\')
    return phase3_backslash ();
  return c;
}

/* Bytes that layers 0 to 3 do not pass through unchanged: end of input,
   CR, newline, backslash (indexed by the byte + 1).  */
constexpr struct plain_byte_table
{
  bool special[257] = {};
  constexpr plain_byte_table ()
  {
    special[0] = true;
    special['\r' + 1] = true;
    special['\n' + 1] = true;
    special['\\' + 1] = true;
  }
} plain_bytes;

/* C, a byte just read by layer 0 while layers 1 to 3 hold nothing back
   and trigraphs are off, taken through those layers.  */
COLD int
phase3_from_layer0 (int c)
{
  if (c == EOF || c == '\r')
    c = phase0_special (c);
  if (c == '\n')
    line_number_increment ();
  else if (c == '\\')
    c = phase1_backslash ();
  if (c == '\\')
    c = phase3_backslash ();
  return c;
}

HOT int
phase3_getc ()
{
  if (__builtin_expect ((phase1_pushback_length | phase2_pushback_length
                         | phase3_pushback_length | (int) trigraphs) == 0, 1))
    {
      int c = input_getc ();
      if (__builtin_expect (!plain_bytes.special[c + 1], 1))
        return c;
      if (c == '\n')
        {
          line_number_increment ();
          return c;
        }
      return phase3_from_layer0 (c);
    }
  return phase3_slow ();
}

void
phase3_ungetc (int c)
{
  if (c == EOF)
    return;
  if (phase3_pushback_length == 3)
    abort ();
  phase3_pushback[phase3_pushback_length++] = c;
}

/* Runs of ordinary bytes inside names, white space, comments and
   literals make up most of a source file.  While layers 1 to 3 hold
   nothing back and trigraphs are off, those layers pass every byte other
   than end of input, CR, newline and backslash unchanged, so such a run
   can be read straight from the input block; the byte that ends it is
   put back (it was the last one read, so that is always possible) and
   read again through the layers.  */
enum
{
  byte_name = 1,                /* letter, digit, "_" */
  byte_blank = 2,               /* blank, tab, form feed */
  byte_layered = 4              /* end of input, CR, newline, backslash */
};

constexpr struct byte_class_table
{
  unsigned char bits[257] = {};
  constexpr byte_class_table ()
  {
    for (int c = 0; c < 256; c++)
      {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_')
          bits[c + 1] |= byte_name;
        if (c == ' ' || c == '\t' || c == '\f')
          bits[c + 1] |= byte_blank;
        if (c == '\r' || c == '\n' || c == '\\')
          bits[c + 1] |= byte_layered;
      }
    bits[0] |= byte_layered;
  }
} byte_classes;

inline bool
direct_reading ()
{
  return (phase1_pushback_length | phase2_pushback_length | phase3_pushback_length
          | (int) trigraphs) == 0;
}

/* Puts back C, the byte that ended a run read straight from the block.  */
inline void
direct_reading_end (int c)
{
  input_ungetc (c);
}

/* ====================== The comment-line buffer ======================= */

comment_line_buffer comment_buffer;

/* ========================= Layer 4: comments ========================== */

/* Layer 3 as the shared comment readers take it.  */
struct comment_source
{
  static int getc () { return phase3_getc (); }
  static bool direct () { return direct_reading (); }
  static int direct_getc () { return input_getc (); }
  static void direct_end (int c) { direct_reading_end (c); }
  static bool plain (int c) { return !(byte_classes.bits[c + 1] & byte_layered); }
};

/* After a "/": a comment, or the "/" itself.  */
COLD int
phase4_slash ()
{
  int c = phase3_getc ();
  switch (c)
    {
    default:
      phase3_ungetc (c);
      return '/';

    case '*':
      read_c_block_comment<comment_source> (comment_buffer);
      last_comment_line = newline_count;
      return ' ';

    case '/':
      read_c_line_comment<comment_source> (comment_buffer);
      last_comment_line = newline_count;
      return '\n';
    }
}

HOT int
phase4_getc ()
{
  int c = phase3_getc ();
  if (__builtin_expect (c == '/', 0))
    return phase4_slash ();
  return c;
}

inline void
phase4_ungetc (int c)
{
  phase3_ungetc (c);
}

/* ===================== Preprocessing tokens ===================== */

enum pp_token_kind
{
  pp_character,
  pp_eof,
  pp_eoln,
  pp_hash,
  pp_lparen,
  pp_rparen,
  pp_comma,
  pp_colon,
  pp_name,
  pp_number,
  pp_string,
  pp_symbol,
  pp_objc_special,
  pp_white_space
};

struct c_pp_token
{
  pp_token_kind kind;
  char *string;                 /* pp_name, pp_string */
  shared_string_list *comment;  /* pp_string, pp_objc_special */
  int number;                   /* pp_number */
  int line_number;
};

/* Names are short and live only until the argument walk has looked them
   up: they come from the scanners' pool of small blocks.  */
inline char *
name_alloc (const char *text, size_t len)
{
  return scanner_name_alloc (text, len);
}

inline void
name_free (char *s)
{
  scanner_name_free (s);
}

void
free_token (c_pp_token *tp)
{
  if (tp->kind == pp_name)
    name_free (tp->string);
  else if (tp->kind == pp_string)
    free (tp->string);
  if (tp->kind == pp_string || tp->kind == pp_objc_special)
    drop_reference (tp->comment);
}

/* ================ Layer 5: preprocessing tokens ================ */

char *token_text_buffer;
size_t token_text_bufmax;

inline void
token_text_put (size_t &len, int c)
{
  if (len >= token_text_bufmax)
    {
      token_text_bufmax = 2 * token_text_bufmax + 10;
      token_text_buffer = static_cast<char *> (xrealloc (token_text_buffer, token_text_bufmax));
    }
  token_text_buffer[len++] = (char) c;
}

char *
token_text_copy (size_t len)
{
  char *s = XNMALLOC<char> (len + 1);
  memcpy (s, token_text_buffer, len);
  s[len] = '\0';
  return s;
}

/* The leading decimal integer of the first LEN bytes of the token text,
   saturating at INT_MAX instead of overflowing.  */
int
token_text_number (size_t len)
{
  long long value = 0;
  for (size_t i = 0; i < len && c_isdigit (token_text_buffer[i]); i++)
    {
      value = value * 10 + (token_text_buffer[i] - '0');
      if (value > INT_MAX)
        return INT_MAX;
    }
  return (int) value;
}

c_pp_token phase5_pushback[1];
int phase5_pushback_length;

/* Reads a quoted literal's raw text from layer 3 up to the closing QUOTE;
   an unescaped newline ends it with WARNING, and so does the end of input
   in a string literal.  A NUL byte in a string literal cuts its text
   there, which is warned about once.  The text is appended to the LEN
   bytes already in the token text buffer; returns the total length.  */
size_t
read_quoted (int quote, const char *warning, size_t len = 0)
{
  bool keep = quote == '"';
  bool nul_seen = false;
  for (;;)
    {
      if (direct_reading ())
        {
          int c;
          for (;;)
            {
              c = input_getc ();
              if ((byte_classes.bits[c + 1] & byte_layered) || c == quote || c == '\0')
                break;
              if (keep)
                token_text_put (len, c);
            }
          direct_reading_end (c);
        }
      int c = phase3_getc ();
      if (c == quote)
        break;
      if (c == EOF)
        {
          if (keep)
            scanner_warning (warning, line_number);
          break;
        }
      if (c == '\n')
        {
          scanner_warning (warning, line_number - 1);
          phase3_ungetc ('\n');
          break;
        }
      if (c == '\\')
        {
          c = phase3_getc ();
          if (c == EOF)
            {
              if (keep)
                scanner_warning (warning, line_number);
              break;
            }
          if (keep)
            token_text_put (len, '\\');
        }
      if (keep)
        {
          if (c == '\0' && !nul_seen)
            {
              scanner_warning (N_("%s:%d: warning: string holds a NUL byte; its text is cut there"),
                               line_number);
              nul_seen = true;
            }
          token_text_put (len, c);
        }
    }
  return len;
}

const char *const unterminated_string_warning =
  N_("%s:%d: warning: unterminated string literal");

/* Reads a C++ raw string literal R"delim(...)delim" after its opening
   quote.  Its characters are taken as written, so the text is stored
   with every backslash doubled: the escape decoder then gives them back
   unchanged.  A delimiter that a raw string cannot have (more than 16
   characters, or a blank, backslash, quote or parenthesis) leaves an
   ordinary literal.  The end of input inside the text is warned about
   at START_LINE, the line of the literal's start.  Returns the text
   length.  */
size_t
read_raw_string (int start_line)
{
  char delimiter[16];
  size_t delimiter_length = 0;
  size_t len = 0;
  for (;;)
    {
      int c = phase3_getc ();
      if (c == '(')
        break;
      if (delimiter_length == sizeof delimiter || c == EOF || c == '"' || c == ')'
          || c == '\\' || c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n')
        {
          for (size_t i = 0; i < delimiter_length; i++)
            token_text_put (len, delimiter[i]);
          phase3_ungetc (c);
          return read_quoted ('"', unterminated_string_warning, len);
        }
      delimiter[delimiter_length++] = (char) c;
    }

  bool nul_seen = false;
  for (;;)
    {
      int c = phase3_getc ();
      if (c == EOF)
        {
          scanner_warning (unterminated_string_warning, start_line);
          break;
        }
      /* A doubled backslash cannot end the text: the closing ")delim"
         holds no backslash.  */
      if (c == '"' && len > delimiter_length
          && token_text_buffer[len - delimiter_length - 1] == ')'
          && memcmp (token_text_buffer + len - delimiter_length, delimiter,
                     delimiter_length) == 0)
        {
          len -= delimiter_length + 1;
          break;
        }
      if (c == '\\')
        token_text_put (len, c);
      else if (c == '\0' && !nul_seen)
        {
          scanner_warning (N_("%s:%d: warning: string holds a NUL byte; its text is cut there"),
                           line_number);
          nul_seen = true;
        }
      token_text_put (len, c);
    }
  return len;
}

/* The encoding prefixes of string literals (L"", u8"", ...): the
   literal's text is the same, so the prefix is dropped and the literal
   joins its neighbours.  Returns 1 for a prefix, 2 for a raw-string
   prefix (R"", LR"", u8R"", ...), 0 for any other name.  */
int
string_prefix_kind (const char *name, size_t len)
{
  size_t i = 0;
  if (len > 0 && (name[0] == 'L' || name[0] == 'U'))
    i = 1;
  else if (len > 0 && name[0] == 'u')
    i = (len > 1 && name[1] == '8') ? 2 : 1;
  if (i == len)
    return i > 0 ? 1 : 0;
  return i + 1 == len && name[i] == 'R' ? 2 : 0;
}

void
phase5_get (c_pp_token *tp)
{
  if (phase5_pushback_length)
    {
      *tp = phase5_pushback[--phase5_pushback_length];
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  tp->number = 0;
  tp->line_number = line_number;

  int c = phase4_getc ();
  switch (c)
    {
    case EOF:
      tp->kind = pp_eof;
      return;
    case '\n':
      tp->kind = pp_eoln;
      return;
    case ' ':
    case '\t':
    case '\f':
      if (direct_reading ())
        {
          do
            c = input_getc ();
          while (byte_classes.bits[c + 1] & byte_blank);
          direct_reading_end (c);
        }
      do
        c = phase4_getc ();
      while (c == ' ' || c == '\t' || c == '\f');
      phase4_ungetc (c);
      tp->kind = pp_white_space;
      return;
    case '"':
      {
        size_t len = read_quoted ('"', unterminated_string_warning);
        tp->string = token_text_copy (len);
        tp->comment = add_reference (savable_comment);
        tp->kind = pp_string;
        return;
      }
    case '\'':
      read_quoted ('\'', N_("%s:%d: warning: unterminated character constant"));
      tp->kind = pp_character;
      return;
    case '#': tp->kind = pp_hash; return;
    case '(': tp->kind = pp_lparen; return;
    case ')': tp->kind = pp_rparen; return;
    case ',': tp->kind = pp_comma; return;
    case ':': tp->kind = pp_colon; return;
    case '@':
      if (objc_extensions)
        {
          tp->kind = pp_objc_special;
          tp->comment = add_reference (savable_comment);
        }
      else
        tp->kind = pp_symbol;
      return;
    case '.':
      {
        int c1 = phase4_getc ();
        phase4_ungetc (c1);
        if (!c_isdigit (c1))
          {
            tp->kind = pp_symbol;
            return;
          }
      }
      break;
    default:
      break;
    }

  if (c_isalpha (c) || c == '_')
    {
      size_t len = 0;
      token_text_put (len, c);
      if (direct_reading ())
        {
          while (byte_classes.bits[(c = input_getc ()) + 1] & byte_name)
            token_text_put (len, c);
          direct_reading_end (c);
        }
      for (;;)
        {
          c = phase4_getc ();
          if (!(c_isalnum (c) || c == '_'))
            break;
          token_text_put (len, c);
        }
      if (c == '"' && len <= 3)
        if (int prefix = string_prefix_kind (token_text_buffer, len))
          {
            len = prefix == 2 ? read_raw_string (tp->line_number)
                              : read_quoted ('"', unterminated_string_warning);
            tp->string = token_text_copy (len);
            tp->comment = add_reference (savable_comment);
            tp->kind = pp_string;
            return;
          }
      phase4_ungetc (c);
      tp->string = name_alloc (token_text_buffer, len);
      tp->kind = pp_name;
      return;
    }
  if (c_isdigit (c) || c == '.')
    {
      size_t len = 0;
      for (;;)
        {
          token_text_put (len, c);
          int prev = c;
          c = phase4_getc ();
          if ((c == '+' || c == '-') && (prev == 'e' || prev == 'E'))
            continue;
          if (c == '\'')
            {
              /* A digit separator (1'000'000) stays in the number and is
                 left out of its text; any other "'" starts a character
                 constant.  */
              int c1 = phase3_getc ();
              if (c_isalnum (c1))
                {
                  c = c1;
                  continue;
                }
              phase3_ungetc (c1);
            }
          if (!(c_isalnum (c) || c == '.'))
            break;
        }
      phase4_ungetc (c);
      tp->number = token_text_number (len);
      tp->kind = pp_number;
      return;
    }
  tp->kind = pp_symbol;
}

void
phase5_unget (c_pp_token *tp)
{
  if (tp->kind == pp_eof)
    return;
  if (phase5_pushback_length == 1)
    abort ();
  phase5_pushback[phase5_pushback_length++] = *tp;
}

/* ============ Layer X: "#" starts a directive only at line start ============ */

bool middle_of_line;

HOT void
phaseX_get (c_pp_token *tp)
{
  phase5_get (tp);
  if (tp->kind == pp_eoln || tp->kind == pp_eof)
    middle_of_line = false;
  else if (middle_of_line)
    {
      if (tp->kind == pp_hash)
        tp->kind = pp_symbol;
    }
  else
    {
      if (tp->kind == pp_white_space)
        {
          c_pp_token next;
          phase5_get (&next);
          if (next.kind == pp_hash)
            *tp = next;
          else
            phase5_unget (&next);
        }
      middle_of_line = true;
    }
}

/* ================= Layer 6: preprocessor directives ================= */

c_pp_token phase6_pushback[2];
int phase6_pushback_length;

std::vector<c_pp_token> directive_buffer;

/* Adopts the raw text of STRING as the logical file name.  */
void
relocate (const c_pp_token &number, const c_pp_token &string)
{
  retired_file_names.push_back (logical_file_name);
  logical_file_name = xstrdup (string.string);
  line_number = number.number;
}

void
phase6_get (c_pp_token *tp)
{
  if (phase6_pushback_length)
    {
      *tp = phase6_pushback[--phase6_pushback_length];
      return;
    }
  for (;;)
    {
      phaseX_get (tp);
      if (tp->kind != pp_hash)
        return;

      directive_buffer.clear ();
      for (;;)
        {
          phaseX_get (tp);
          if (tp->kind == pp_eoln || tp->kind == pp_eof)
            break;
          if (tp->kind == pp_white_space)
            continue;
          if (directive_buffer.empty () && tp->kind == pp_name
              && strcmp (tp->string, "define") == 0)
            return;
          directive_buffer.push_back (*tp);
        }
      size_t n = directive_buffer.size ();
      const c_pp_token *d = directive_buffer.data ();
      if (n >= 3 && d[0].kind == pp_name && strcmp (d[0].string, "line") == 0
          && d[1].kind == pp_number && d[2].kind == pp_string)
        relocate (d[1], d[2]);
      else if (n >= 2 && d[0].kind == pp_number && d[1].kind == pp_string)
        relocate (d[0], d[1]);
      for (c_pp_token &t : directive_buffer)
        free_token (&t);
      directive_buffer.clear ();
      savable_comment_reset ();
      if (tp->kind == pp_eof)
        return;
    }
}

void
phase6_unget (c_pp_token *tp)
{
  if (tp->kind == pp_eof)
    return;
  if (phase6_pushback_length == 2)
    abort ();
  phase6_pushback[phase6_pushback_length++] = *tp;
}

/* ============ Layer 8a: <inttypes.h> format macros as strings ============ */

bool
is_inttypes_macro (const char *name)
{
  if (strncmp (name, "PRI", 3) != 0)
    return false;
  name += 3;
  if (*name == '\0' || strchr ("dioxuX", *name) == nullptr)
    return false;
  name++;
  if (strcmp (name, "MAX") == 0 || strcmp (name, "PTR") == 0)
    return true;
  if (strncmp (name, "LEAST", 5) == 0)
    name += 5;
  else if (strncmp (name, "FAST", 4) == 0)
    name += 4;
  return strcmp (name, "8") == 0 || strcmp (name, "16") == 0
         || strcmp (name, "32") == 0 || strcmp (name, "64") == 0;
}

HOT void
phase8a_get (c_pp_token *tp)
{
  phase6_get (tp);
  if (tp->kind == pp_name && is_inttypes_macro (tp->string))
    {
      char *text = xasprintf ("<%s>", tp->string);
      name_free (tp->string);
      tp->string = text;
      tp->kind = pp_string;
      tp->comment = add_reference (savable_comment);
    }
}

[[maybe_unused]] inline void
phase8a_unget (c_pp_token *tp)
{
  phase6_unget (tp);
}

/* ====== Layer 8b: white space dropped, line ends counted (comment rule) ====== */

HOT void
phase8b_get (c_pp_token *tp)
{
  for (;;)
    {
      phase8a_get (tp);
      if (tp->kind == pp_white_space)
        continue;
      if (tp->kind == pp_eoln)
        {
          newline_count++;
          /* A comment stays available to the strings of the line on which
             it ends and of the next line that has code.  */
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          continue;
        }
      return;
    }
}

inline void
phase8b_unget (c_pp_token *tp)
{
  phase6_unget (tp);
}

/* ================= Layer 8c: ObjectiveC @"..." ================= */

HOT void
phase8c_get (c_pp_token *tp)
{
  phase8b_get (tp);
  if (tp->kind != pp_objc_special)
    return;
  c_pp_token next;
  phase8b_get (&next);
  if (next.kind != pp_string)
    {
      phase8b_unget (&next);
      return;
    }
  drop_reference (next.comment);
  next.comment = tp->comment;
  *tp = next;
}

inline void
phase8c_unget (c_pp_token *tp)
{
  phase6_unget (tp);
}

/* ============== Layer 8: adjacent string literals are joined ============== */

void
phase8_get (c_pp_token *tp)
{
  phase8c_get (tp);
  if (tp->kind != pp_string)
    return;
  size_t len = strlen (tp->string);
  for (;;)
    {
      c_pp_token next;
      phase8c_get (&next);
      if (next.kind != pp_string)
        {
          phase8c_unget (&next);
          return;
        }
      size_t more = strlen (next.string);
      tp->string = static_cast<char *> (xrealloc (tp->string, len + more + 1));
      memcpy (tp->string + len, next.string, more + 1);
      len += more;
      free_token (&next);
    }
}

/* ================= The tokens of the argument walk ================= */

enum c_lex_token_kind
{
  xt_eof,
  xt_keyword,
  xt_symbol,
  xt_lparen,
  xt_rparen,
  xt_comma,
  xt_colon,
  xt_string_literal,
  xt_other
};

struct c_lex_token
{
  c_lex_token_kind kind;
  const callshape_set *callshapes;      /* xt_keyword */
  char *string;                 /* xt_keyword, xt_symbol, xt_string_literal */
  shared_string_list *comment;  /* xt_string_literal */
  const char *file_name;
  int line_number;
};

void
x_c_lex (c_lex_token *tp)
{
  *tp = c_lex_token { xt_eof, nullptr, nullptr, nullptr, nullptr, 0 };
  for (;;)
    {
      c_pp_token token;
      phase8_get (&token);
      switch (token.kind)
        {
        case pp_eof:
          tp->kind = xt_eof;
          return;
        case pp_name:
          {
            hash_table *table = objc_extensions ? &objc_keywords : &c_keywords;
            bool ready = objc_extensions ? objc_keywords_ready : c_keywords_ready;
            const bool *starts = objc_extensions ? objc_keyword_starts : c_keyword_starts;
            const callshape_set *shapes =
              ready && starts[(unsigned char) token.string[0]]
                ? keyword_callshapes (table, token.string, strlen (token.string))
                : nullptr;
            tp->kind = shapes != nullptr ? xt_keyword : xt_symbol;
            tp->callshapes = shapes;
            tp->string = token.string;
            tp->file_name = logical_file_name;
            tp->line_number = token.line_number;
            break;
          }
        case pp_lparen: tp->kind = xt_lparen; break;
        case pp_rparen: tp->kind = xt_rparen; break;
        case pp_comma: tp->kind = xt_comma; break;
        case pp_colon: tp->kind = xt_colon; break;
        case pp_string:
          tp->kind = xt_string_literal;
          tp->string = token.string;
          tp->comment = token.comment;
          tp->file_name = logical_file_name;
          tp->line_number = token.line_number;
          break;
        case pp_objc_special:
          drop_reference (token.comment);
          tp->kind = xt_other;
          break;
        case pp_character:
        case pp_number:
        case pp_symbol:
          tp->kind = xt_other;
          break;
        case pp_eoln:
        case pp_hash:
        case pp_white_space:
          /* Consumed by the lower layers.  */
          abort ();
        }
      last_non_comment_line = newline_count;
      return;
    }
}

/* ======================= The argument walk ======================= */

/* A reusable buffer for "name:" lookups of ObjectiveC selectors.  */
std::vector<char> selector_buffer;

flag_context_iterator
flag_iterator_of (const char *name, size_t len)
{
  if (flag_context_list_table == nullptr)
    return null_context_list_iterator;
  return flag_context_list_iterator (
    flag_context_list_table_lookup (flag_context_list_table, name, len));
}

flag_context_iterator
selector_iterator (const char *name)
{
  size_t len = strlen (name);
  selector_buffer.resize (len + 1);
  memcpy (selector_buffer.data (), name, len);
  selector_buffer[len] = ':';
  return flag_iterator_of (selector_buffer.data (), len + 1);
}

void
remember_literal_directly (message_list *mlp, c_lex_token &token, flag_context context)
{
  filepos pos = { token.file_name, (size_t) token.line_number };
  char *text = literalstring_c.parse (token.string, &pos, escape_c | escape_unicode);
  free (token.string);
  shared_string_list *comment = nullptr;
  if (token.comment != nullptr)
    {
      comment = savable_comment_convert_encoding (token.comment, &pos);
      drop_reference (token.comment);
    }
  {
    utf8_source_encoding_scope utf8;
    remember_a_message (mlp, nullptr, text, context, &pos, nullptr, comment);
  }
  drop_reference (comment);
}

/* Reads one argument list up to its ")" (false) or the end of input
   (true), handing literals to PARSER.

   The flags of the last name are needed only when "(" (or, in
   ObjectiveC, ":") follows it directly, so the name is kept and looked up
   then: while LAST_NAME is set, it stands for both iterators.  */
bool
extract_parenthesized (message_list *mlp, flag_context outer_context,
                       flag_context_iterator context_iter, arglist_parser *argparser)
{
  int arg = 1;
  flag_context inner_context =
    inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
  flag_context_iterator next_context_iter = passthrough_context_list_iterator;
  flag_context_iterator selectorcall_context_iter = passthrough_context_list_iterator;
  char *last_name = nullptr;
  const callshape_set *next_shapes = nullptr;
  bool after_keyword = false;

  /* Both iterators take VALUE; a pending name is dropped.  */
  auto set_iterators = [&] (const flag_context_iterator &value) {
    if (last_name != nullptr)
      {
        name_free (last_name);
        last_name = nullptr;
      }
    next_context_iter = value;
    selectorcall_context_iter = value;
  };

  for (;;)
    {
      c_lex_token token;
      x_c_lex (&token);
      switch (token.kind)
        {
        case xt_keyword:
          next_shapes = token.callshapes;
          after_keyword = true;
          goto keyword_or_symbol;
        case xt_symbol:
          after_keyword = false;
        keyword_or_symbol:
          if (last_name != nullptr)
            name_free (last_name);
          last_name = token.string;
          continue;

        case xt_lparen:
          {
            if (last_name != nullptr)
              {
                next_context_iter = flag_iterator_of (last_name, strlen (last_name));
                name_free (last_name);
                last_name = nullptr;
              }
            arglist_nesting_enter (logical_file_name, line_number);
            bool eof = extract_parenthesized (mlp, inner_context, next_context_iter,
                                              arglist_parser_alloc (mlp, after_keyword
                                                                         ? next_shapes
                                                                         : nullptr));
            arglist_nesting_leave ();
            if (eof)
              {
                arglist_parser_done (argparser, arg);
                return true;
              }
            set_iterators (null_context_list_iterator);
            after_keyword = false;
            continue;
          }

        case xt_rparen:
          set_iterators (null_context_list_iterator);
          arglist_parser_done (argparser, arg);
          return false;

        case xt_comma:
          arg++;
          inner_context =
            inherited_context (outer_context,
                               flag_context_list_iterator_advance (&context_iter));
          set_iterators (passthrough_context_list_iterator);
          after_keyword = false;
          continue;

        case xt_colon:
          if (objc_extensions)
            {
              if (last_name != nullptr)
                selectorcall_context_iter = selector_iterator (last_name);
              context_iter = selectorcall_context_iter;
              inner_context =
                inherited_context (outer_context,
                                   flag_context_list_iterator_advance (&context_iter));
              set_iterators (passthrough_context_list_iterator);
            }
          else
            set_iterators (null_context_list_iterator);
          after_keyword = false;
          continue;

        case xt_string_literal:
          if (extract_all)
            remember_literal_directly (mlp, token, inner_context);
          else
            {
              arglist_parser_remember_literal (argparser, arg, token.string, inner_context,
                                               token.file_name, (size_t) token.line_number,
                                               token.comment, escape_c | escape_unicode);
              drop_reference (token.comment);
            }
          set_iterators (null_context_list_iterator);
          after_keyword = false;
          continue;

        case xt_other:
          set_iterators (null_context_list_iterator);
          after_keyword = false;
          continue;

        case xt_eof:
          set_iterators (null_context_list_iterator);
          arglist_parser_done (argparser, arg);
          return true;
        }
    }
}

void
extract_whole_file (FILE *f, const char *real_filename, const char *logical_filename,
                    flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  message_list *mlp = mdlp->item[0]->messages;

  fp = f;
  input.start (f, real_filename);
  /* A UTF-8 byte-order mark is no part of the source: a directive on
     the first line still starts the line.  */
  int first = input_getc ();
  if (first == 0xef && input.ahead_length () >= 2 && input.ahead ()[0] == 0xbb
      && input.ahead ()[1] == 0xbf)
    input.skip (2);
  else
    input_ungetc (first);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  newline_count = 0;
  last_comment_line = -1;
  last_non_comment_line = -1;
  flag_context_list_table = flag_table;

  init_keywords ();

  while (!extract_parenthesized (mlp, null_context, null_context_list_iterator,
                                 arglist_parser_alloc (mlp, nullptr)))
    ;

  fp = nullptr;
  real_file_name = nullptr;
  free (logical_file_name);
  logical_file_name = nullptr;
  for (char *name : retired_file_names)
    free (name);
  retired_file_names.clear ();
  line_number = 0;
}

/* ======================= The literal decoder ======================= */

char *
literalstring_parse (const char *string, const filepos *pos, int mask)
{
  /* Without escapes the text is only converted, as the buffer would do in
     one run.  */
  if (strchr (string, '\\') == nullptr)
    {
      char *text = from_current_source_encoding (string, lexctx_string, pos->file_name,
                                                 pos->line_number);
      return text == string ? xstrdup (string) : text;
    }

  mixed_string_buffer *bp =
    mixed_string_buffer_alloc (lexctx_string, pos->file_name, pos->line_number);
  const unsigned char *p = reinterpret_cast<const unsigned char *> (string);
  /* An escape that gives the byte 0 ends the text; with escape_warn_nul
     the first one is warned about.  */
  bool nul_reported = !(mask & escape_warn_nul);
  auto check_nul = [&] (unsigned int value) {
    if (value == 0 && !nul_reported)
      {
        scanner_warning_nul_in_string (pos->file_name,
                                       pos->line_number > INT_MAX ? INT_MAX
                                                                  : (int) pos->line_number);
        nul_reported = true;
      }
  };

  while (*p != '\0')
    {
      int c = *p++;
      if (c != '\\')
        {
          mixed_string_buffer_append_char (bp, c);
          continue;
        }
      if (mask == 0)
        {
          mixed_string_buffer_append_char (bp, '\\');
          continue;
        }
      c = *p;
      if (c == '\0')
        break;                  /* a final backslash is dropped */
      p++;

      if (mask & escape_c)
        {
          switch (c)
            {
            case '"': case '\'': case '?': case '\\':
              mixed_string_buffer_append_char (bp, c);
              continue;
            case 'a': mixed_string_buffer_append_char (bp, '\a'); continue;
            case 'b': mixed_string_buffer_append_char (bp, '\b'); continue;
            case 'f': mixed_string_buffer_append_char (bp, '\f'); continue;
            case 'n': mixed_string_buffer_append_char (bp, '\n'); continue;
            case 'r': mixed_string_buffer_append_char (bp, '\r'); continue;
            case 't': mixed_string_buffer_append_char (bp, '\t'); continue;
            case 'v': mixed_string_buffer_append_char (bp, '\v'); continue;
            case '0': case '1': case '2': case '3':
            case '4': case '5': case '6': case '7':
              {
                int value = c - '0';
                for (int i = 0; i < 2 && *p >= '0' && *p <= '7'; i++)
                  value = value * 8 + (*p++ - '0');
                check_nul (value & 0xff);
                mixed_string_buffer_append_char (bp, value & 0xff);
                continue;
              }
            case 'x':
              if (c_hex_value (*p) < 0)
                {
                  /* Not an escape: the text stays as it is.  */
                  mixed_string_buffer_append_char (bp, '\\');
                  mixed_string_buffer_append_char (bp, 'x');
                  if (*p != '\0')
                    mixed_string_buffer_append_char (bp, *p++);
                  continue;
                }
              {
                /* Only the low 8 bits matter, so the digits beyond the
                   last two can be folded in without growing the value.  */
                unsigned int value = 0;
                for (int d; (d = c_hex_value (*p)) >= 0; p++)
                  value = ((value << 4) | (unsigned int) d) & 0xff;
                check_nul (value);
                mixed_string_buffer_append_char (bp, (int) value);
                continue;
              }
            default:
              break;
            }
        }

      if ((mask & escape_unicode) && (c == 'u' || c == 'U'))
        {
          int wanted = (c == 'u' ? 4 : 8);
          unsigned int value = 0;
          int got = 0;
          while (got < wanted && c_hex_value (p[got]) >= 0)
            {
              value = (value << 4) | (unsigned int) c_hex_value (p[got]);
              got++;
            }
          if (got == wanted)
            {
              p += got;
              if (value <= 0x10FFFF)
                {
                  check_nul (value);
                  mixed_string_buffer_append_unicode (bp, (int) value);
                }
              else
                {
                  error_with_progname = false;
                  error_at_line (0, 0, pos->file_name, (unsigned int) pos->line_number,
                                 _("warning: invalid Unicode character"));
                  error_with_progname = true;
                }
            }
          else
            {
              mixed_string_buffer_append_char (bp, '\\');
              mixed_string_buffer_append_char (bp, c);
              for (int i = 0; i < got; i++)
                mixed_string_buffer_append_char (bp, *p++);
            }
          continue;
        }

      /* An unknown escape: the backslash is dropped.  */
      mixed_string_buffer_append_char (bp, c);
    }

  return mixed_string_buffer_done (bp);
}

} // namespace

literalstring_parser literalstring_c = { literalstring_parse };

void
x_c_extract_all ()
{
  extract_all = true;
}

void
x_c_trigraphs ()
{
  trigraphs = true;
}

void
x_c_keyword (const char *spec)
{
  add_keyword (spec, &c_keywords, &c_keywords_ready, c_keyword_starts);
}

void
x_objc_keyword (const char *spec)
{
  add_keyword (spec, &objc_keywords, &objc_keywords_ready, objc_keyword_starts);
}

void
init_flag_table_c ()
{
  record_default_arguments ("pass-c-format");
  for (const char *entry : { "fprintf:2:c-format", "vfprintf:2:c-format",
                             "printf:1:c-format", "vprintf:1:c-format",
                             "sprintf:2:c-format", "vsprintf:2:c-format",
                             "snprintf:3:c-format", "vsnprintf:3:c-format" })
    xvoxlate_record_flag (entry);
  record_default_arguments ("pass-qt-format");
  record_default_arguments ("pass-kde-format");
  record_default_arguments ("pass-boost-format");
  xvoxlate_record_flag ("format:1:boost-format");
}

void
init_flag_table_objc ()
{
  record_default_arguments ("pass-objc-format");
  for (const char *entry : { "NSLocalizedString:1:pass-c-format",
                             "NSLocalizedString:1:pass-objc-format",
                             "_:1:pass-c-format", "_:1:pass-objc-format",
                             "stringWithFormat::1:objc-format",
                             "initWithFormat::1:objc-format",
                             "stringByAppendingFormat::1:objc-format",
                             "localizedStringWithFormat::1:objc-format",
                             "appendFormat::1:objc-format" })
    xvoxlate_record_flag (entry);
}

void
init_flag_table_korv_internal ()
{
  record_default_arguments ("pass-korv-internal-format");
  record_default_arguments ("pass-plom-internal-format");
}

void
extract_c (FILE *f, const char *real_filename, const char *logical_filename,
           flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  objc_extensions = false;
  extract_whole_file (f, real_filename, logical_filename, flag_table, mdlp);
}

void
extract_objc (FILE *f, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  objc_extensions = true;
  extract_whole_file (f, real_filename, logical_filename, flag_table, mdlp);
}
