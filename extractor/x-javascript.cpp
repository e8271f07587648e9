/* The JavaScript scanner.

   Layer 1 delivers the bytes of the file as they are (a carriage return
   is an ordinary character) and counts lines; layer 2, the shared source
   decoder, turns them into code points in the --from-code encoding (there
   is no coding comment); layer 3 takes "//" and "/" "*" comments out,
   keeping their lines for the extracted comments.  The tokenizer above it
   reads string and template literals, tells regular expressions from
   division by the token before the slash, and follows E4X XML literals
   far enough to know where code resumes.  "+"-joined literals are joined
   (adjacent ones are not), and the shared argument walk (xv-balanced)
   hands the strings in keyword argument positions to the argument-list
   parser.

   A template literal without substitutions is a string like any other.
   One with substitutions is never a msgid, nor is a tagged one: the
   expressions inside "${...}" are code, whose tokens the tokenizer
   delivers between the literal parts.  The XML states are kept apart
   from the lexical context of the decoder's messages, so that a non-ASCII
   byte in XML gives the ordinary diagnostic for code.  */

#include "extractor/x-javascript.h"

#include "catalog/po-charset.h"

#include "extractor/xv-arglist.h"
#include "extractor/xv-balanced.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-decoder.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-literal-text.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

/* ======================== Options and keywords ======================== */

bool extract_all = false;
scanner_keywords keywords;

const char *const default_javascript_keywords[] = {
  "voxlate", "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1,2", "dnvoxlate:2,3",
  "pvoxlate:1c,2", "dpvoxlate:2c,3", "_",
};

/* Every msgid and plural argument of the default keywords.  */
const char *const default_flag_entries[] = {
  "voxlate:1:pass-javascript-format", "dvoxlate:2:pass-javascript-format",
  "dcvoxlate:2:pass-javascript-format", "nvoxlate:1:pass-javascript-format",
  "nvoxlate:2:pass-javascript-format", "dnvoxlate:2:pass-javascript-format",
  "dnvoxlate:3:pass-javascript-format", "pvoxlate:2:pass-javascript-format",
  "dpvoxlate:3:pass-javascript-format", "_:1:pass-javascript-format",
};

/* ============================ Scanner state =========================== */

const char *real_file_name;
char *logical_file_name;
size_t line_number;
lexical_context_kind lexical_context;
/* Lines of the last comment and of the last token that was no comment;
   0 for none yet.  */
size_t last_comment_line;
size_t last_non_comment_line;

#define HOT inline __attribute__ ((always_inline))
#define COLD __attribute__ ((noinline))

/* Prints "FILE:LINE: TEXT" about the file being scanned, without the
   program name.  FORMAT is untranslated and may take one more string.  */
COLD void
scanner_warning (const char *format, size_t line, const char *arg = nullptr)
{
  fflush (stdout);
  fprintf (stderr, _(format), logical_file_name, line, arg);
  fputc ('\n', stderr);
  fflush (stderr);
}

/* ================= Layers 0 and 1: bytes, line counting ================= */

/* The stream, read in blocks; its end of input ends the program on a
   read error.  */
byte_input input;

enum { phase1_pushback_size = 16 };
int phase1_pushback[phase1_pushback_size];
int phase1_pushback_length;

int
phase1_getc ()
{
  int c;
  if (phase1_pushback_length > 0)
    c = phase1_pushback[--phase1_pushback_length];
  else
    c = input.getc ();
  if (c == '\n')
    line_number++;
  return c;
}

void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (c == '\n')
    line_number--;
  if (phase1_pushback_length == phase1_pushback_size)
    abort ();
  phase1_pushback[phase1_pushback_length++] = c;
}

/* ================= Layer 2: code points in the source encoding ================= */

const source_decoder_messages javascript_decoder_messages = {
  "Please specify the source encoding through --from-code\n",
  "%s:%zu: Invalid multibyte sequence.\n"
  "Please specify the correct source encoding through --from-code\n",
  "%s:%zu: Long incomplete multibyte sequence.\n"
  "Please specify the correct source encoding through --from-code\n",
  "%s:%zu: Incomplete multibyte sequence at end of file.\n"
  "Please specify the correct source encoding through --from-code\n",
  "%s:%zu: Incomplete multibyte sequence at end of line.\n"
  "Please specify the correct source encoding through --from-code\n",
  "%s:%zu: Invalid multibyte sequence.\n"
  "Please specify the source encoding through --from-code\n",
};

source_decoder decoder (&javascript_decoder_messages, phase1_getc, phase1_ungetc, 259);

/* In ASCII and UTF-8 mode an ASCII byte is its own code point: while
   nothing waits pushed back, it is taken from the input block directly.
   (Converters may map ASCII bytes otherwise.)  */
bool ascii_bytes_are_code_points;

HOT int
phase2_getc ()
{
  if (input.ahead_length () > 0 && ascii_bytes_are_code_points && phase1_pushback_length == 0
      && !decoder.has_pushback ())
    {
      int c = *input.ahead ();
      if (c < 0x80)
        {
          input.skip (1);
          if (c == '\n')
            line_number++;
          return c;
        }
    }
  return decoder.getc ();
}

HOT void
phase2_ungetc (int c)
{
  decoder.ungetc (c);
}

/* ===================== Layer 3: comments taken out ===================== */

comment_line_buffer comment_buffer;

/* A "//" comment, up to the end of its line; returns the newline or EOF
   that ended it.  */
COLD int
read_line_comment ()
{
  last_comment_line = line_number;
  lexical_context = lexctx_comment;
  comment_buffer.start ();
  int c;
  for (;;)
    {
      c = phase2_getc ();
      if (c == '\n' || c == EOF)
        break;
      if (comment_buffer.at_start () && (c == ' ' || c == '\t'))
        continue;
      comment_buffer.add_unicode ((uint32_t) c);
    }
  comment_buffer.line_end (0);
  lexical_context = lexctx_code;
  return c;
}

/* A block comment after its opening; each of its lines becomes a comment
   line.  At end of input the unfinished line is dropped.  */
COLD void
read_block_comment ()
{
  last_comment_line = line_number;
  lexical_context = lexctx_comment;
  comment_buffer.start ();
  bool after_star = false;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        break;
      if (!(comment_buffer.at_start () && (c == ' ' || c == '\t')))
        comment_buffer.add_unicode ((uint32_t) c);
      if (c == '\n')
        {
          comment_buffer.line_end (1);
          comment_buffer.start ();
          after_star = false;
          continue;
        }
      if (c == '/' && after_star)
        {
          comment_buffer.line_end (2);
          break;
        }
      after_star = c == '*';
    }
  lexical_context = lexctx_code;
}

int
phase3_getc ()
{
  for (;;)
    {
      int c = phase2_getc ();
      if (c == '\\')
        {
          int c2 = phase2_getc ();
          if (c2 == '\n')
            continue;
          phase2_ungetc (c2);
          return c;
        }
      if (c != '/')
        return c;
      int c2 = phase2_getc ();
      if (c2 == '/')
        return read_line_comment ();
      if (c2 == '*')
        {
          /* The comment produces no character: "a", a comment, "b" read
             as "ab".  */
          read_block_comment ();
          continue;
        }
      phase2_ungetc (c2);
      return c;
    }
}

HOT void
phase3_ungetc (int c)
{
  phase2_ungetc (c);
}

/* =========================== String literals =========================== */

/* Results of phase7_getuc besides a code point (256 + the code point).  */
enum
{
  P7_EOF = -1,                  /* end of input */
  P7_END = -2                   /* end of the literal */
};

inline int
unicode (int uc)
{
  return 0x100 + uc;
}

/* Exactly COUNT hex digits after "\x" or "\u": their value, or -1 when
   fewer come, the characters read being pushed back.  */
int
read_hex_escape (int count)
{
  int digits[4];
  int value = 0;
  for (int i = 0; i < count; i++)
    {
      int c = phase2_getc ();
      int d = c_hex_value (c);
      if (d < 0)
        {
          phase2_ungetc (c);
          while (i > 0)
            phase2_ungetc (digits[--i]);
          return -1;
        }
      digits[i] = c;
      value = value * 16 + d;
    }
  return value;
}

/* The code point of "\\u{...}" after its brace: hex digits up to the
   closing brace, or -1 for anything else, with the characters read
   pushed back after the brace (leading zeros beyond 16 digits count as
   malformed, which bounds the pushback).  */
int
read_braced_code_point ()
{
  int digits[17];
  int n = 0;
  int value = 0;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == '}' && n > 0)
        return value;
      int d = c_hex_value (c);
      if (d < 0 || n == 16 || (value = value * 16 + d) > 0x10FFFF)
        {
          phase2_ungetc (c);
          while (n > 0)
            phase2_ungetc (digits[--n]);
          return -1;
        }
      digits[n++] = c;
    }
}

/* The character of the escape after a backslash: a code point, P7_EOF,
   or -3 for a dropped backslash-newline.  */
enum { ESCAPE_CONTINUATION = -3 };

int
read_escape ()
{
  int c = phase2_getc ();
  switch (c)
    {
    case EOF:
      return P7_EOF;
    case '\n':
      return ESCAPE_CONTINUATION;
    case '\r':
      /* A CR LF line end continues the literal as a newline does.  */
      {
        int c2 = phase2_getc ();
        if (c2 == '\n')
          return ESCAPE_CONTINUATION;
        phase2_ungetc (c2);
        return unicode (c);
      }
    case 'b': return unicode (0x08);
    case 'f': return unicode (0x0c);
    case 'n': return unicode (0x0a);
    case 'r': return unicode (0x0d);
    case 't': return unicode (0x09);
    case 'v': return unicode (0x0b);
    case '0': case '1': case '2': case '3':
    case '4': case '5': case '6': case '7':
      {
        int value = c - '0';
        for (int i = 0; i < 2; i++)
          {
            int d = phase2_getc ();
            if (d < '0' || d > '7')
              {
                phase2_ungetc (d);
                break;
              }
            value = value * 8 + (d - '0');
          }
        return unicode (value);
      }
    case 'u':
      {
        int c2 = phase2_getc ();
        if (c2 == '{')
          {
            int value = read_braced_code_point ();
            if (value >= 0)
              return unicode (value);
          }
        phase2_ungetc (c2);
      }
      [[fallthrough]];
    case 'x':
      {
        int value = read_hex_escape (c == 'x' ? 2 : 4);
        return unicode (value >= 0 ? value : c);
      }
    default:
      return unicode (c);
    }
}

/* The line of the first NUL character read in the current literal, 0 for
   none.  */
size_t nul_line;

/* A NUL character cuts the text of a literal, as the text is a C string.  */
void
warn_if_cut_at_nul ()
{
  if (nul_line != 0)
    scanner_warning (N_("%s:%zu: warning: string holds a NUL byte; its text is cut there"),
                     nul_line);
}

/* One character of a string literal delimited by QUOTE.  */
int
phase7_getuc (int quote)
{
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        return P7_EOF;
      if (c == quote)
        return P7_END;
      if (c == '\n')
        {
          phase2_ungetc (c);
          scanner_warning ("%s:%zu: warning: unterminated string", line_number);
          return P7_END;
        }
      if (c != '\\')
        {
          if (c == '\0' && nul_line == 0)
            nul_line = line_number;
          return unicode (c);
        }
      int result = read_escape ();
      if (result != ESCAPE_CONTINUATION)
        return result;
    }
}

/* ============================ The tokenizer ============================ */

enum token_kind
{
  jt_eof,
  jt_lparen,
  jt_rparen,
  jt_comma,
  jt_lbracket,
  jt_rbracket,
  jt_plus,
  jt_regexp,
  jt_operator,
  jt_equal,
  jt_string,
  jt_keyword,
  jt_symbol,
  /* The head of a template literal with substitutions, or a tagged
     template: its text is made at run time, so it is never a msgid.  */
  jt_template,
  /* The rest of a template literal after a substitution: an operand, so
     that a "/" after it is a division.  */
  jt_template_tail,
  /* "++" or "--": a "/" after it is a division, as only an operand
     takes a postfix one and no regular expression takes a prefix one.  */
  jt_increment,
  jt_other
};

/* A token.  A string owns its UTF-8 text; the name of a symbol stays in
   symbol_buffer, which holds the last symbol read: the walk's token takes
   a copy before another token is read (a symbol that the joining of
   strings read ahead is the last token it read).  */
struct token
{
  token_kind kind;
  char *string;                 /* jt_string */
  size_t length;
  size_t capacity;
  shared_string_list *comment;  /* jt_string */
  size_t line;
};

token_buffer symbol_buffer;

enum { phase5_pushback_size = 2 };
token phase5_pushback[phase5_pushback_size];
int phase5_pushback_length;

void
phase5_unget (const token *tp)
{
  if (tp->kind == jt_eof)
    return;
  if (phase5_pushback_length == phase5_pushback_size)
    abort ();
  phase5_pushback[phase5_pushback_length++] = *tp;
}

token_kind last_token_type;

/* E4X: open elements, the state of the tag or content being read, and
   whether a "{...}" expression embedded in XML is being read.  */
enum xml_state_kind
{
  xml_none,
  xml_open_tag,
  xml_close_tag,
  xml_content
};
size_t xml_element_depth;
xml_state_kind xml_state;
bool inside_embedded_js_in_xml;

/* The template literals whose "${...}" substitution is being read, by
   the braces open inside it.  Each counts as a nesting level.  */
std::vector<size_t> template_frames;

/* The text of the literal being read.  */
literal_text literal;

void
set_string_token (token *tp)
{
  warn_if_cut_at_nul ();
  tp->kind = jt_string;
  tp->string = literal_text_finish (&literal, &tp->length);
  tp->capacity = tp->length + 1;
  tp->comment = add_reference (savable_comment);
}

/* Takes the plain characters that stand in the input block up to one of
   STOPS (besides backslash, line end, NUL and non-ASCII) into the text,
   when KEEP.  */
HOT void
take_plain_run (const char *stops, bool keep)
{
  if (ascii_bytes_are_code_points && phase1_pushback_length == 0 && !decoder.has_pushback ())
    {
      const unsigned char *start = input.ahead ();
      const unsigned char *end = start + input.ahead_length ();
      const unsigned char *p = start;
      while (p < end && *p < 0x80 && *p != '\\' && *p != '\n' && *p != '\r'
             && *p != '\0' && strchr (stops, *p) == nullptr)
        p++;
      if (keep && p > start)
        literal_text_append_ascii (&literal, start, p - start);
      input.skip (p - start);
    }
}

/* A string literal after its opening QUOTE.  */
void
read_string_literal (token *tp, int quote)
{
  lexical_context = lexctx_string;
  literal_text_start (&literal, logical_file_name, line_number);
  nul_line = 0;
  const char *stops = quote == '"' ? "\"" : "'";
  for (;;)
    {
      take_plain_run (stops, true);
      int c = phase7_getuc (quote);
      literal_text_set_line (&literal, line_number);
      if (c < 0)
        break;
      literal_text_append_unicode (&literal, c - 0x100);
    }
  set_string_token (tp);
  lexical_context = lexctx_code;
}

/* A literal part of a template literal, after its opening backquote or
   after the "}" of a substitution, up to the closing backquote or to the
   next "${".  Line ends read as newlines.  The token is a string only for
   a whole template without substitutions that is not tagged.  */
void
read_template_part (token *tp, bool whole)
{
  lexical_context = lexctx_string;
  bool tagged = last_token_type == jt_symbol || last_token_type == jt_rparen
                || last_token_type == jt_rbracket;
  bool keep = whole && !tagged;
  literal_text_start (&literal, logical_file_name, line_number);
  nul_line = 0;
  bool substitution = false;
  for (;;)
    {
      take_plain_run ("`$", keep);
      int c = phase2_getc ();
      if (c == EOF || c == '`')
        break;
      if (c == '$')
        {
          int c2 = phase2_getc ();
          if (c2 == '{')
            {
              arglist_nesting_enter (logical_file_name, line_number);
              template_frames.push_back (0);
              substitution = true;
              break;
            }
          phase2_ungetc (c2);
        }
      else if (c == '\r')
        {
          int c2 = phase2_getc ();
          if (c2 != '\n')
            phase2_ungetc (c2);
          c = '\n';
        }
      else if (c == '\\')
        {
          c = read_escape ();
          if (c == ESCAPE_CONTINUATION)
            continue;
          if (c == P7_EOF)
            break;
          c -= 0x100;
        }
      else if (c == '\0' && nul_line == 0)
        nul_line = line_number;
      if (keep)
        {
          literal_text_append_unicode (&literal, c);
          literal_text_set_line (&literal, line_number);
        }
    }
  lexical_context = lexctx_code;
  if (keep && !substitution)
    {
      set_string_token (tp);
      return;
    }
  if (literal.mixed != nullptr)
    {
      size_t length;
      free (literal_text_finish (&literal, &length));
    }
  tp->kind = whole ? jt_template : substitution ? jt_other : jt_template_tail;
}

/* A regular-expression literal after its opening slash: up to the next
   slash outside a character class that no backslash escapes, and one
   flag letter.  */
void
skip_regexp ()
{
  bool in_class = false;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        {
          scanner_warning ("%s:%zu: warning: RegExp literal terminated too early",
                           line_number);
          return;
        }
      if (c == '\\')
        {
          if (phase2_getc () == EOF)
            {
              scanner_warning ("%s:%zu: warning: RegExp literal terminated too early",
                               line_number);
              return;
            }
          continue;
        }
      if (c == '[')
        in_class = true;
      else if (c == ']')
        in_class = false;
      else if (c == '/' && !in_class)
        break;
    }
  int c = phase2_getc ();
  if (c != 'g' && c != 'i' && c != 'm')
    phase2_ungetc (c);
}

/* XML markup that is no element: comments, CDATA sections, processing
   instructions, tried in this order.  */
const struct
{
  const char *opening;
  const char *closing;
} xml_markup_delimiters[] = {
  { "!--", "--" },
  { "![CDATA[", "]]" },
  { "?", "?" },
};

/* After "<" in XML: skips markup of one of the delimiter pairs.  True
   when the markup was complete; false when none started, or when it was
   malformed or cut short (reading goes on as for a tag).  */
bool
phase5_scan_xml_markup ()
{
  for (const auto &delimiters : xml_markup_delimiters)
    {
      const char *opening = delimiters.opening;
      size_t n = 0;
      while (opening[n] != '\0')
        {
          int c = phase2_getc ();
          if (c != (unsigned char) opening[n])
            {
              phase2_ungetc (c);
              break;
            }
          n++;
        }
      if (opening[n] != '\0')
        {
          while (n > 0)
            phase2_ungetc ((unsigned char) opening[--n]);
          continue;
        }

      const char *closing = delimiters.closing;
      for (;;)
        {
          int c = phase2_getc ();
          if (c == EOF)
            {
              scanner_warning ("%s:%zu: warning: unterminated XML markup", line_number);
              return false;
            }
          if (c != (unsigned char) closing[0])
            continue;
          size_t k = 1;
          int d = 0;
          while (closing[k] != '\0')
            {
              d = phase2_getc ();
              if (d != (unsigned char) closing[k])
                break;
              k++;
            }
          if (closing[k] == '\0')
            {
              d = phase2_getc ();
              if (d == '>')
                return true;
              if (d == EOF)
                {
                  scanner_warning ("%s:%zu: warning: unterminated XML markup", line_number);
                  return false;
                }
              scanner_warning ("%s:%zu: warning: %s is not allowed", line_number, closing);
              return false;
            }
          /* A partial match: only its first character is consumed.  */
          phase2_ungetc (d);
          while (k > 1)
            phase2_ungetc ((unsigned char) closing[--k]);
        }
    }
  return false;
}

/* The end of an element: the depth drops, and reading goes on in the
   content of the enclosing element or in code.  */
void
close_xml_element ()
{
  if (xml_element_depth > 0)
    xml_element_depth--;
  xml_state = xml_element_depth > 0 ? xml_content : xml_none;
}

inline bool
is_symbol_char (int c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
         || c == '_' || c == '$';
}

/* An identifier or number starting with C (and a leading "." of a
   number).  */
void
read_symbol (token *tp, int c)
{
  token_buffer_reset (&symbol_buffer);
  for (;;)
    {
      token_buffer_append (&symbol_buffer, c);
      if (ascii_bytes_are_code_points && phase1_pushback_length == 0
          && !decoder.has_pushback ())
        {
          /* The rest of the name as it stands in the input block; a
             character after it that is neither a backslash (which may
             join lines) nor outside ASCII ends it unread.  */
          const unsigned char *start = input.ahead ();
          const unsigned char *end = start + input.ahead_length ();
          const unsigned char *p = start;
          while (p < end && is_symbol_char (*p))
            token_buffer_append (&symbol_buffer, *p++);
          input.skip (p - start);
          if (p < end && *p != '\\' && *p < 0x80)
            break;
        }
      c = phase3_getc ();
      if (!is_symbol_char (c))
        {
          phase3_ungetc (c);
          break;
        }
    }
  tp->kind = token_buffer_equals (&symbol_buffer, "return")
             || token_buffer_equals (&symbol_buffer, "else") ? jt_keyword : jt_symbol;
}

/* The token after the first character C, which is no blank.  */
void
read_token (token *tp, int c)
{
  switch (c)
    {
    case '"':
    case '\'':
      read_string_literal (tp, c);
      return;
    case '`':
      read_template_part (tp, true);
      return;
    case '(': tp->kind = jt_lparen; return;
    case ')': tp->kind = jt_rparen; return;
    case ',': tp->kind = jt_comma; return;
    case '[': tp->kind = jt_lbracket; return;
    case ']': tp->kind = jt_rbracket; return;
    case '+':
    case '-':
      {
        int c2 = phase2_getc ();
        if (c2 == c)
          {
            tp->kind = jt_increment;
            return;
          }
        phase2_ungetc (c2);
        tp->kind = c == '+' ? jt_plus : jt_operator;
        return;
      }
    case '=': tp->kind = jt_equal; return;
    case '!': case '%': case '&': case '*':
    case ':': case '?': case '^': case '|': case '~':
      tp->kind = jt_operator;
      return;
    case '.':
      {
        int c2 = phase3_getc ();
        phase3_ungetc (c2);
        if (c2 >= '0' && c2 <= '9')
          read_symbol (tp, c);
        else
          tp->kind = jt_other;
        return;
      }
    case '/':
      if (xml_element_depth == 0 || inside_embedded_js_in_xml)
        {
          if (last_token_type == jt_symbol || last_token_type == jt_rparen
              || last_token_type == jt_rbracket || last_token_type == jt_template_tail
              || last_token_type == jt_template || last_token_type == jt_increment)
            tp->kind = jt_operator;
          else
            {
              skip_regexp ();
              tp->kind = jt_regexp;
            }
          return;
        }
      if (xml_state == xml_open_tag)
        {
          int c2 = phase2_getc ();
          if (c2 == '>')
            close_xml_element ();
          else
            phase2_ungetc (c2);
        }
      tp->kind = jt_other;
      return;
    case '<':
      if (xml_element_depth > 0
          || (!inside_embedded_js_in_xml
              && (last_token_type == jt_equal || last_token_type == jt_lparen)))
        {
          if (!phase5_scan_xml_markup ())
            {
              int c2 = phase2_getc ();
              if (c2 == '/')
                xml_state = xml_close_tag;
              else
                {
                  phase2_ungetc (c2);
                  xml_state = xml_open_tag;
                  xml_element_depth++;
                }
            }
          tp->kind = jt_other;
          return;
        }
      tp->kind = jt_operator;
      return;
    case '>':
      if (xml_element_depth > 0 && !inside_embedded_js_in_xml)
        {
          if (xml_state == xml_open_tag)
            xml_state = xml_content;
          else if (xml_state == xml_close_tag)
            close_xml_element ();
          tp->kind = jt_other;
          return;
        }
      tp->kind = jt_operator;
      return;
    case '{':
      if (!template_frames.empty ())
        template_frames.back ()++;
      else if (xml_element_depth > 0 && !inside_embedded_js_in_xml)
        inside_embedded_js_in_xml = true;
      tp->kind = jt_other;
      return;
    case '}':
      if (!template_frames.empty ())
        {
          if (template_frames.back () == 0)
            {
              template_frames.pop_back ();
              arglist_nesting_leave ();
              read_template_part (tp, false);
              return;
            }
          template_frames.back ()--;
        }
      else if (xml_element_depth > 0 && inside_embedded_js_in_xml)
        inside_embedded_js_in_xml = false;
      tp->kind = jt_other;
      return;
    default:
      if (is_symbol_char (c))
        read_symbol (tp, c);
      else
        tp->kind = jt_other;
      return;
    }
}

/* Skips the blanks that stand in the input block (indentation mostly).  */
HOT void
skip_blanks ()
{
  if (ascii_bytes_are_code_points && phase1_pushback_length == 0 && !decoder.has_pushback ())
    {
      const unsigned char *start = input.ahead ();
      const unsigned char *end = start + input.ahead_length ();
      const unsigned char *p = start;
      while (p < end && (*p == ' ' || *p == '\t'))
        p++;
      input.skip (p - start);
    }
}

void
phase5_get (token *tp)
{
  if (phase5_pushback_length > 0)
    {
      *tp = phase5_pushback[--phase5_pushback_length];
      last_token_type = tp->kind;
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  for (;;)
    {
      skip_blanks ();
      int c = phase3_getc ();
      tp->line = line_number;
      switch (c)
        {
        case ' ':
        case '\t':
        case '\f':
        case '\r':
          /* Carriage returns of CR LF line ends are blanks here.  */
          continue;
        case '\n':
          if (last_comment_line < last_non_comment_line)
            savable_comment_reset ();
          continue;
        case EOF:
          tp->kind = jt_eof;
          last_token_type = jt_eof;
          return;
        default:
          break;
        }
      last_non_comment_line = tp->line;
      read_token (tp, c);
      last_token_type = tp->kind;
      return;
    }
}

/* ======================= Joining "+"-joined literals ======================= */

void
append_string (token *tp, token *next)
{
  /* Grown to at least twice its size, so that many joined pieces cost
     linear time.  */
  size_t needed = xsum3 (tp->length, next->length, 1);
  if (needed > tp->capacity)
    {
      size_t capacity = xsum (tp->capacity, tp->capacity);
      if (capacity < needed)
        capacity = needed;
      tp->string = static_cast<char *> (xrealloc (tp->string, capacity));
      tp->capacity = capacity;
    }
  memcpy (tp->string + tp->length, next->string, next->length + 1);
  tp->length += next->length;
  free (next->string);
  drop_reference (next->comment);
}

void
x_javascript_lex (token *tp)
{
  phase5_get (tp);
  if (tp->kind != jt_string)
    return;
  for (;;)
    {
      token plus;
      phase5_get (&plus);
      if (plus.kind != jt_plus)
        {
          phase5_unget (&plus);
          return;
        }
      token next;
      phase5_get (&next);
      if (next.kind != jt_string)
        {
          phase5_unget (&next);
          phase5_unget (&plus);
          return;
        }
      append_string (tp, &next);
    }
}

/* ============================ The walk ============================ */

/* The tokens as the shared argument walk takes them.  */
void
next_walk_token (walk_token *wt)
{
  token tok;
  x_javascript_lex (&tok);
  *wt = walk_token {};
  wt->line_number = tok.line < INT_MAX ? (int) tok.line : INT_MAX;
  switch (tok.kind)
    {
    case jt_eof: wt->kind = wt_eof; return;
    case jt_lparen: wt->kind = wt_lparen; return;
    case jt_rparen: wt->kind = wt_rparen; return;
    case jt_lbracket: wt->kind = wt_lbracket; return;
    case jt_rbracket: wt->kind = wt_rbracket; return;
    case jt_comma: wt->kind = wt_comma; return;
    case jt_symbol:
      wt->kind = wt_symbol;
      wt->string = scanner_name_alloc (symbol_buffer.chars, symbol_buffer.length);
      return;
    case jt_string:
      wt->kind = wt_string;
      wt->string = tok.string;
      wt->comment = tok.comment;
      return;
    case jt_template:
      wt->kind = wt_formatted;
      return;
    case jt_plus:
    case jt_regexp:
    case jt_operator:
    case jt_equal:
    case jt_keyword:
    case jt_template_tail:
    case jt_increment:
    case jt_other:
      wt->kind = wt_other;
      return;
    }
}

} // namespace

void
x_javascript_extract_all ()
{
  extract_all = true;
}

void
x_javascript_keyword (const char *spec)
{
  scanner_keywords_add (&keywords, spec);
}

void
init_flag_table_javascript ()
{
  for (const char *entry : default_flag_entries)
    xvoxlate_record_flag (entry);
}

void
extract_javascript (FILE *f, const char *real_filename, const char *logical_filename,
                    flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (f, real_filename);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  lexical_context = lexctx_code;
  last_comment_line = 0;
  last_non_comment_line = 0;
  phase1_pushback_length = 0;
  phase5_pushback_length = 0;
  last_token_type = jt_other;
  xml_element_depth = 0;
  xml_state = xml_none;
  inside_embedded_js_in_xml = false;
  /* Comments left over from the previous file belong to nothing here.  */
  savable_comment_reset ();
  decoder.start (real_file_name, &line_number, &lexical_context);
  ascii_bytes_are_code_points = xvoxlate_current_source_encoding == po_charset_ascii
                                || xvoxlate_current_source_encoding == po_charset_utf8;

  scanner_keywords_init (&keywords, default_javascript_keywords,
                         sizeof default_javascript_keywords
                           / sizeof default_javascript_keywords[0]);

  balanced_walk walk = {};
  walk.mlp = mdlp->item[0]->messages;
  walk.next_token = next_walk_token;
  walk.file_name = logical_file_name;
  walk.keywords = &keywords;
  walk.flag_table = flag_table;
  walk.extract_all = extract_all;
  walk.utf8_strings = true;
  walk.formatted_warning =
    N_("%s:%d: warning: template literal argument of '%.*s' not extracted: its text is formatted at run time");
  extract_balanced_file (&walk);

  while (!template_frames.empty ())
    {
      template_frames.pop_back ();
      arglist_nesting_leave ();
    }
  savable_comment_reset ();
  input.start (nullptr, "");
  real_file_name = nullptr;
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
