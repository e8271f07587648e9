/* The Python scanner.

   A stack of layers reads one source file.  Layer 1 delivers bytes (CR LF
   and a lone CR read as LF) and counts lines; layer 2, the shared source
   decoder, turns them into code points in the file's encoding, which a
   PEP 263 coding comment on one of the first two lines (or a UTF-8
   byte-order mark) may change; layer 3 takes comments out, keeping their
   lines for the extracted comments, and joins backslash-continued lines.
   The tokenizer above it reads string literals with all their prefixes,
   joins adjacent and "+"-joined literals, and feeds the shared argument
   walk (xv-balanced), which hands the strings in keyword argument
   positions to the argument-list parser.

   Strings of three kinds come out of the tokenizer: text, which may
   become a msgid; bytes, which never do; and f-strings, which never do
   either, since their text is formatted at run time and could never match
   a translation.  A joined literal with an f-string part is an f-string;
   a keyword call that has one where it wants a msgid, a plural or a
   context files nothing and says so.
   The replacement fields of an f-string are code: the tokenizer delivers
   their tokens between the literal parts of the f-string, so that a
   keyword call inside a field is extracted like any other.  */

#include "extractor/x-python.h"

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
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/uniname.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

/* ======================== Options and keywords ======================== */

bool extract_all = false;
scanner_keywords keywords;

const char *const default_python_keywords[] = {
  "voxlate", "uvoxlate", "dvoxlate:2", "nvoxlate:1,2", "unvoxlate:1,2", "dnvoxlate:2,3", "_",
};

/* Every msgid and plural argument of the default keywords.  */
const char *const default_keyword_arguments[] = {
  "voxlate:1", "uvoxlate:1", "dvoxlate:2", "nvoxlate:1", "nvoxlate:2",
  "unvoxlate:1", "unvoxlate:2", "dnvoxlate:2", "dnvoxlate:3", "_:1",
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
/* The current line holds a non-blank character already, or continues the
   previous one through backslash-newline.  */
bool continuation_or_nonblank_line;
/* Open parentheses, brackets and braces.  */
size_t open_pbb;

/* The file's encoding and its converter; a converter opened for a coding
   comment belongs to the file and is closed at its end.  */
const char *file_encoding;
iconv_t file_iconv = (iconv_t) -1;
bool file_iconv_owned;

#define HOT inline __attribute__ ((always_inline))
#define COLD __attribute__ ((noinline))

/* Prints "FILE:LINE: TEXT" about the file being scanned, without the
   program name.  FORMAT is untranslated.  */
COLD void
scanner_warning (const char *format, size_t line)
{
  fflush (stdout);
  fprintf (stderr, _(format), logical_file_name, line);
  fputc ('\n', stderr);
  fflush (stderr);
}

/* ============= Layer 0: bytes, CR LF and lone CR read as LF ============= */

/* The stream, read in blocks; its end of input ends the program on a
   read error.  */
byte_input input;

HOT int
phase0_getc ()
{
  int c = input.getc ();
  if (c == '\r')
    {
      int c2 = input.getc ();
      if (c2 != '\n')
        input.ungetc (c2);
      return '\n';
    }
  return c;
}

/* ================= Layer 1: pushback and line counting ================= */

enum { phase1_pushback_size = 16 };
int phase1_pushback[phase1_pushback_size];
int phase1_pushback_length;

int
phase1_getc ()
{
  int c = phase1_pushback_length > 0 ? phase1_pushback[--phase1_pushback_length]
                                     : phase0_getc ();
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

/* ================= Layer 2: code points in the file's encoding ================= */

#define PEP263_ADDRESS "https://peps.python.org/pep-0263/"

const source_decoder_messages python_decoder_messages = {
  "Please specify the source encoding through --from-code or through a comment\n"
  "as specified in " PEP263_ADDRESS ".\n",
  "%s:%zu: Invalid multibyte sequence.\n"
  "Please specify the correct source encoding through --from-code or through a\n"
  "comment as specified in " PEP263_ADDRESS ".\n",
  "%s:%zu: Long incomplete multibyte sequence.\n"
  "Please specify the correct source encoding through --from-code or through a\n"
  "comment as specified in " PEP263_ADDRESS ".\n",
  "%s:%zu: Incomplete multibyte sequence at end of file.\n"
  "Please specify the correct source encoding through --from-code or through a\n"
  "comment as specified in " PEP263_ADDRESS ".\n",
  "%s:%zu: Incomplete multibyte sequence at end of line.\n"
  "Please specify the correct source encoding through --from-code or through a\n"
  "comment as specified in " PEP263_ADDRESS ".\n",
  "%s:%zu: Invalid multibyte sequence.\n"
  "Please specify the source encoding through --from-code or through a comment\n"
  "as specified in " PEP263_ADDRESS ".\n",
};

/* The longest pushback is a rejected "\N{...}" with its 256 characters.  */
source_decoder decoder (&python_decoder_messages, phase1_getc, phase1_ungetc, 259);

/* In ASCII and UTF-8 mode an ASCII byte is its own code point: while
   nothing waits pushed back, it is taken from the input block directly.
   (Converters may map ASCII bytes otherwise.)  */
bool ascii_bytes_are_code_points;

void
note_current_encoding ()
{
  ascii_bytes_are_code_points = xvoxlate_current_source_encoding == po_charset_ascii
                                || xvoxlate_current_source_encoding == po_charset_utf8;
}

HOT int
phase2_getc ()
{
  if (input.ahead_length () > 0 && ascii_bytes_are_code_points && phase1_pushback_length == 0
      && !decoder.has_pushback ())
    {
      int c = *input.ahead ();
      if (c < 0x80 && c != '\r')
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

/* ========================== The coding comment ========================== */

void
close_file_iconv ()
{
  if (file_iconv_owned)
    iconv_close (file_iconv);
  file_iconv = (iconv_t) -1;
  file_iconv_owned = false;
}

/* Makes ENCODING the file's encoding from the next character on; LINE is
   where it was declared.  */
void
set_current_file_source_encoding (const char *encoding, size_t line)
{
  close_file_iconv ();
  file_encoding = encoding;
  if (encoding != po_charset_ascii && encoding != po_charset_utf8)
    {
      iconv_t cd = iconv_open ("UTF-8", encoding);
      if (cd == (iconv_t) -1)
        error_at_line (EXIT_FAILURE, 0, logical_file_name, (unsigned int) line,
                       _("Cannot convert from \"%s\" to \"%s\". %s relies on iconv(), and iconv() does not support this conversion."),
                       encoding, "UTF-8", brenx_basename (program_name));
      file_iconv = cd;
      file_iconv_owned = true;
    }
  xvoxlate_current_source_encoding = file_encoding;
  xvoxlate_current_source_iconv = file_iconv;
  note_current_encoding ();
}

/* The charset of a codec name that Python reads as one of its own
   spellings: "_" and "-" alike in any case (utf_8, euc_jp), and the
   UTF-8 and Latin-1 names with any suffix after a hyphen, as Emacs
   writes them (utf-8-unix, latin-1-dos) or as a codec variant
   (utf-8-sig).  Null for a name no charset answers to.  */
const char *
python_codec_charset (const std::string &name)
{
  std::string normal = name;
  for (char &ch : normal)
    ch = ch == '_' ? '-' : c_tolower (ch);
  auto family = [&normal] (const char *base)
    {
      size_t n = strlen (base);
      return normal.compare (0, n, base) == 0
             && (normal.size () == n || normal[n] == '-');
    };
  if (family ("utf-8"))
    return po_charset_utf8;
  if (family ("latin-1") || family ("iso-8859-1") || family ("iso-latin-1"))
    return po_charset_canonicalize ("ISO-8859-1");
  return po_charset_canonicalize (normal.c_str ());
}

/* Looks for "coding:" or "coding=" and an encoding name in the text of a
   comment on one of the first two lines.  */
void
try_to_extract_coding (const char *text, size_t line)
{
  const char *p = strstr (text, "coding");
  if (p == nullptr)
    return;
  p += 6;
  if (*p != ':' && *p != '=')
    return;
  p++;
  while (*p == ' ' || *p == '\t')
    p++;
  const char *start = p;
  while (c_isalnum (*p) || *p == '-' || *p == '_' || *p == '.')
    p++;
  if (p == start)
    return;
  std::string name (start, p);
  const char *encoding = po_charset_canonicalize (name.c_str ());
  if (encoding == nullptr)
    encoding = python_codec_charset (name);
  if (encoding == nullptr)
    {
      error_at_line (0, 0, logical_file_name, (unsigned int) line,
                     _("Unknown encoding \"%s\". Proceeding with ASCII instead."),
                     name.c_str ());
      encoding = po_charset_ascii;
    }
  set_current_file_source_encoding (encoding, line);
}

/* A UTF-8 byte-order mark at the start of the file declares UTF-8.  */
void
skip_byte_order_mark ()
{
  static const int bom[3] = { 0xef, 0xbb, 0xbf };
  int got[3];
  int n = 0;
  while (n < 3)
    {
      got[n] = phase1_getc ();
      if (got[n] != bom[n])
        {
          n++;
          while (n > 0)
            phase1_ungetc (got[--n]);
          return;
        }
      n++;
    }
  set_current_file_source_encoding (po_charset_utf8, 1);
}

/* =========== Layer 3: comments out, continuation lines joined =========== */

comment_line_buffer comment_buffer;

/* Reads a comment after its "#" up to the end of its line; returns the
   newline or EOF that ended it.  */
COLD int
read_comment ()
{
  size_t line = line_number;
  last_comment_line = line;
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
  if (line <= 2 && !continuation_or_nonblank_line)
    try_to_extract_coding (comment_buffer.text (), line);
  continuation_or_nonblank_line = false;
  return c;
}

HOT int
phase3_getc ()
{
  for (;;)
    {
      int c = phase2_getc ();
      switch (c)
        {
        case ' ':
        case '\t':
        case '\f':
          return c;
        case '\n':
          continuation_or_nonblank_line = false;
          return c;
        case '\\':
          {
            int c2 = phase2_getc ();
            continuation_or_nonblank_line = true;
            if (c2 == '\n')
              continue;
            phase2_ungetc (c2);
            return c;
          }
        case '#':
          return read_comment ();
        default:
          continuation_or_nonblank_line = true;
          return c;
        }
    }
}

HOT void
phase3_ungetc (int c)
{
  phase2_ungetc (c);
}

/* ============================ String literals ============================ */

/* Results of phase7_getuc besides a byte (0..255) or a code point (256 +
   the code point).  */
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

/* Set by phase7_getuc: the result came from an escape sequence (an
   escaped "{" opens no replacement field).  */
bool phase7_escaped;
/* The line of the first NUL character that phase7_getuc read in the
   current literal, 0 for none.  */
size_t nul_line;

/* A NUL character cuts the text of a literal, as the text is a C string.  */
void
warn_if_cut_at_nul ()
{
  if (nul_line != 0)
    scanner_warning (N_("%s:%zu: warning: string holds a NUL byte; its text is cut there"),
                     nul_line);
}

/* Reads exactly COUNT hex digits into *VALUE, keeping them in DIGITS;
   at a non-digit the characters read (the non-digit included) are
   pushed back and false is returned.  */
bool
read_hex_digits (int count, unsigned int *value, int *digits)
{
  *value = 0;
  for (int i = 0; i < count; i++)
    {
      int c = phase2_getc ();
      int d = c_hex_value (c);
      if (d < 0)
        {
          phase2_ungetc (c);
          for (int j = i; j > 0; j--)
            phase2_ungetc (digits[j - 1]);
          return false;
        }
      digits[i] = c;
      *value = (*value << 4) | (unsigned int) d;
    }
  return true;
}

/* Results of read_escape besides a byte or a code point.  */
enum
{
  ESCAPE_NONE = -3,             /* the backslash stands for itself; what
                                   followed it has been pushed back */
  ESCAPE_CONTINUATION = -4,     /* a backslash-newline, dropped */
  ESCAPE_BACKSLASH = -5         /* an escaped backslash */
};

/* The escape after a backslash, in a literal that interprets escapes.  */
int
read_escape (bool interpret_ansic, bool interpret_unicode)
{
  int c = phase2_getc ();
  if (c == EOF)
    return ESCAPE_NONE;
  if (interpret_ansic)
    switch (c)
      {
      case '\n':
        return ESCAPE_CONTINUATION;
      case '"':
      case '\'':
        return unicode (c);
      case '\\':
        return ESCAPE_BACKSLASH;
      case 'a': return unicode (0x07);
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
          return interpret_unicode ? unicode (value) : (value & 0xff);
        }
      case 'x':
        {
          int digits[2];
          unsigned int value;
          if (!read_hex_digits (2, &value, digits))
            {
              phase2_ungetc ('x');
              return ESCAPE_NONE;
            }
          return interpret_unicode ? unicode ((int) value) : (int) value;
        }
      default:
        break;
      }

  if (interpret_unicode)
    {
      if (c == 'u')
        {
          int digits[4];
          unsigned int value;
          if (read_hex_digits (4, &value, digits))
            return unicode ((int) value);
          phase2_ungetc ('u');
          return ESCAPE_NONE;
        }
      if (interpret_ansic && c == 'U')
        {
          int digits[8];
          unsigned int value;
          if (read_hex_digits (8, &value, digits))
            {
              if (value < 0x110000)
                return unicode ((int) value);
              scanner_warning ("%s:%zu: warning: invalid Unicode character", line_number);
              for (int j = 8; j > 0; j--)
                phase2_ungetc (digits[j - 1]);
            }
          phase2_ungetc ('U');
          return ESCAPE_NONE;
        }
      if (interpret_ansic && c == 'N')
        {
          int brace = phase2_getc ();
          if (brace == '{')
            {
              /* At most 256 characters; a longer name is no name.  */
              char name[UNINAME_MAX + 1];
              size_t n = 0;
              bool stopped = false;
              int stop = 0;     /* the "}" or the character refused */
              while (n < UNINAME_MAX)
                {
                  int c2 = phase2_getc ();
                  if (c2 == '}' || c2 < 0x20 || c2 > 0x7e)
                    {
                      stopped = true;
                      stop = c2;
                      break;
                    }
                  name[n++] = (char) c2;
                }
              if (stopped && stop == '}')
                {
                  name[n] = '\0';
                  ucs4_t uc = unicode_name_character (name);
                  if (uc != UNINAME_INVALID)
                    return unicode ((int) uc);
                }
              if (stopped)
                phase2_ungetc (stop);
              while (n > 0)
                phase2_ungetc ((unsigned char) name[--n]);
            }
          phase2_ungetc (brace);
          phase2_ungetc ('N');
          return ESCAPE_NONE;
        }
    }

  phase2_ungetc (c);
  return ESCAPE_NONE;
}

/* One character of a string literal: P7_EOF, P7_END, a byte or a
   code point.  *BACKSLASHES counts the backslashes delivered literally in
   a row, which decide in a raw literal whether a quote ends it.  */
int
phase7_getuc (int quote, bool triple, bool interpret_ansic, bool interpret_unicode,
              unsigned int *backslashes)
{
  phase7_escaped = false;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        return P7_EOF;

      if (c == quote && (interpret_ansic || (*backslashes & 1) == 0))
        {
          if (!triple)
            return P7_END;
          int c1 = phase2_getc ();
          if (c1 == quote)
            {
              int c2 = phase2_getc ();
              if (c2 == quote)
                return P7_END;
              phase2_ungetc (c2);
            }
          phase2_ungetc (c1);
          return unicode (c);
        }

      if (c == '\n')
        {
          if (triple || (!interpret_ansic && (*backslashes & 1) != 0))
            {
              *backslashes = 0;
              return unicode (c);
            }
          phase2_ungetc (c);
          scanner_warning ("%s:%zu: warning: unterminated string", line_number);
          return P7_END;
        }

      if (c != '\\')
        {
          if (c == '\0' && nul_line == 0)
            nul_line = line_number;
          *backslashes = 0;
          return unicode (c);
        }

      if (!interpret_ansic && !interpret_unicode)
        {
          ++*backslashes;
          return unicode ('\\');
        }

      int result = read_escape (interpret_ansic, interpret_unicode);
      if (result == ESCAPE_CONTINUATION)
        continue;
      if (result == ESCAPE_NONE || result == ESCAPE_BACKSLASH)
        {
          /* An escaped backslash counts like a literal one.  */
          ++*backslashes;
          phase7_escaped = result == ESCAPE_BACKSLASH;
          return unicode ('\\');
        }
      *backslashes = 0;
      phase7_escaped = true;
      return result;
    }
}

/* After the opening quote character: true when two more follow (a
   triple-quoted literal); otherwise what was read is pushed back.  */
bool
opens_triple (int quote)
{
  int c1 = phase2_getc ();
  if (c1 == quote)
    {
      int c2 = phase2_getc ();
      if (c2 == quote)
        return true;
      phase2_ungetc (c2);
    }
  phase2_ungetc (c1);
  return false;
}

/* Reads the rest of a bytes literal, whose text is not needed.  */
void
skip_literal (int quote, bool triple, bool interpret_ansic)
{
  unsigned int backslashes = 0;
  int c;
  do
    c = phase7_getuc (quote, triple, interpret_ansic, false, &backslashes);
  while (c >= 0);
}

/* Prefix flags of a string literal.  */
enum
{
  prefix_raw = 1,
  prefix_unicode = 2,
  prefix_bytes = 4,
  prefix_formatted = 8
};

/* The flags of the prefix LETTERS (one or two, lower case), or -1 when
   they are no string prefix.  */
int
prefix_flags (const char *letters, int length)
{
  auto flag = [] (char c) -> int {
    switch (c)
      {
      case 'r': return prefix_raw;
      case 'u': return prefix_unicode;
      case 'b': return prefix_bytes;
      case 'f': return prefix_formatted;
      default: return -1;
      }
  };
  if (length == 1)
    return flag (letters[0]);
  int a = flag (letters[0]), b = flag (letters[1]);
  if (a < 0 || b < 0)
    return -1;
  int both = a | b;
  /* ur (not ru), and r with b or f in either order.  */
  if ((a == prefix_unicode && b == prefix_raw)
      || both == (prefix_raw | prefix_bytes) || both == (prefix_raw | prefix_formatted))
    return both;
  return -1;
}

/* ============================ The tokenizer ============================ */

enum token_kind
{
  tok_eof,
  tok_lparen,
  tok_rparen,
  tok_comma,
  tok_lbracket,
  tok_rbracket,
  tok_string,
  tok_symbol,
  tok_plus,
  tok_other
};

enum string_kind
{
  string_text,                  /* may be a msgid */
  string_bytes,                 /* a bytes literal */
  string_formatted              /* (a literal part of) an f-string */
};

/* A token.  A string of text owns its UTF-8 text; the name of a symbol
   stays in symbol_buffer, which holds the last symbol read: the walk's
   token takes a copy before another token is read (a symbol that the
   joining of strings read ahead is the last token it read).  */
struct token
{
  token_kind kind;
  string_kind strkind;
  /* A part of an f-string that ends at the "{" of a replacement field, or
     that goes on after one: literals inside the field are not joined to
     it.  */
  bool opens_field;
  bool resumes_fstring;
  char *string;                 /* string_text only */
  size_t length;
  size_t capacity;              /* allocated for string */
  shared_string_list *comment;  /* strings of text only */
  size_t line;
};

token_buffer symbol_buffer;
/* The text of the literal being read.  */
literal_text literal;

enum { phase5_pushback_size = 2 };
token phase5_pushback[phase5_pushback_size];
int phase5_pushback_length;

void
phase5_unget (const token *tp)
{
  if (tp->kind == tok_eof)
    return;
  if (phase5_pushback_length == phase5_pushback_size)
    abort ();
  phase5_pushback[phase5_pushback_length++] = *tp;
}

/* The replacement fields of f-strings are scanned as code, so that the
   keyword calls in them are extracted; the literal parts around them are
   string tokens that never become msgids.  Each open field has a frame;
   a field in the format specification of another one (as in
   f"{x:{width}}") returns to that specification when it closes.  Frames
   count as nesting levels.  */
struct fstring_frame
{
  int quote;
  bool triple;
  bool raw;
  bool in_spec;
  size_t depth;                 /* brackets open inside the field */
};

std::vector<fstring_frame> fstring_frames;

void
push_field (int quote, bool triple, bool raw, bool in_spec, size_t line)
{
  arglist_nesting_enter (logical_file_name, line);
  fstring_frames.push_back (fstring_frame { quote, triple, raw, in_spec, 0 });
  /* Newlines inside a field are skipped as inside brackets.  */
  open_pbb++;
}

fstring_frame
pop_field ()
{
  fstring_frame frame = fstring_frames.back ();
  fstring_frames.pop_back ();
  arglist_nesting_leave ();
  if (open_pbb > 0)
    open_pbb--;
  return frame;
}

/* Ends the f-string of the innermost field: the field and the fields
   open in its format specification.  */
void
end_fstring_of_field ()
{
  while (pop_field ().in_spec)
    ;
}

void
set_formatted_token (token *tp, bool opens_field, bool resumes_fstring)
{
  tp->kind = tok_string;
  tp->strkind = string_formatted;
  tp->opens_field = opens_field;
  tp->resumes_fstring = resumes_fstring;
  tp->string = nullptr;
  tp->length = 0;
  tp->capacity = 0;
  tp->comment = nullptr;
}

/* Reads a literal part of an f-string up to its end or to the "{" of a
   replacement field, whose frame is then pushed.  */
void
read_fstring_part (token *tp, int quote, bool triple, bool raw, bool resumes_fstring)
{
  lexical_context = lexctx_string;
  unsigned int backslashes = 0;
  bool opens_field = false;
  for (;;)
    {
      int c = phase7_getuc (quote, triple, !raw, !raw, &backslashes);
      if (c < 0)
        break;
      if (c == unicode ('{') && !phase7_escaped)
        {
          size_t line = line_number;
          int c2 = phase2_getc ();
          if (c2 == '{')
            continue;
          phase2_ungetc (c2);
          push_field (quote, triple, raw, false, line);
          opens_field = true;
          break;
        }
    }
  lexical_context = lexctx_code;
  set_formatted_token (tp, opens_field, resumes_fstring);
}

enum spec_result
{
  spec_closed,                  /* the "}" of the field was read */
  spec_field,                   /* a nested field was opened */
  spec_ended                    /* the f-string ended inside it */
};

/* The format specification of the innermost field, after its ":" or
   after a nested field: literal text up to the "}" that ends the field,
   in which "{" opens a nested field.  Being text, it ends at the end of
   the line in a single-quoted f-string.  */
spec_result
read_format_spec ()
{
  const fstring_frame frame = fstring_frames.back ();
  lexical_context = lexctx_string;
  spec_result result;
  for (;;)
    {
      int c = phase2_getc ();
      if (c == EOF)
        {
          end_fstring_of_field ();
          result = spec_ended;
          break;
        }
      if (c == '\n' && !frame.triple)
        {
          phase2_ungetc (c);
          scanner_warning ("%s:%zu: warning: unterminated string", line_number);
          end_fstring_of_field ();
          result = spec_ended;
          break;
        }
      if (c == '{')
        {
          push_field (frame.quote, frame.triple, frame.raw, true, line_number);
          result = spec_field;
          break;
        }
      if (c == '}')
        {
          result = spec_closed;
          break;
        }
      if (c == '\\')
        phase2_getc ();
      else if (c == frame.quote && (!frame.triple || opens_triple (c)))
        {
          end_fstring_of_field ();
          result = spec_ended;
          break;
        }
    }
  lexical_context = lexctx_code;
  return result;
}

/* The "}" of the innermost field: scanning goes on in the format
   specification of the enclosing field, or in the next literal part of
   the f-string, which becomes the token *TP.  True when it did.  */
bool
close_field (token *tp)
{
  for (;;)
    {
      fstring_frame frame = pop_field ();
      if (!frame.in_spec)
        {
          read_fstring_part (tp, frame.quote, frame.triple, frame.raw, true);
          return true;
        }
      if (read_format_spec () != spec_closed)
        return false;
    }
}

/* The literal after its prefix (flags PREFIX) and its first quote
   character QUOTE.  */
void
read_string_literal (token *tp, int quote, int prefix)
{
  lexical_context = lexctx_string;
  bool triple = opens_triple (quote);
  bool raw = (prefix & prefix_raw) != 0;
  if (prefix & prefix_formatted)
    {
      read_fstring_part (tp, quote, triple, raw, false);
      return;
    }
  tp->kind = tok_string;
  tp->string = nullptr;
  tp->length = 0;
  tp->capacity = 0;
  tp->comment = nullptr;
  if (prefix & prefix_bytes)
    {
      tp->strkind = string_bytes;
      skip_literal (quote, triple, !raw);
    }
  else
    {
      tp->strkind = string_text;
      /* A literal without prefix is text, as in Python 3: its octal, hex
         and \N{...} escapes give characters, never bytes.  */
      bool interpret_ansic = !raw;
      bool interpret_unicode = !raw || (prefix & prefix_unicode) != 0;
      literal_text_start (&literal, logical_file_name, line_number);
      nul_line = 0;
      unsigned int backslashes = 0;
      for (;;)
        {
          if (ascii_bytes_are_code_points && phase1_pushback_length == 0
              && !decoder.has_pushback ())
            {
              /* A run of plain characters as it stands in the input
                 block.  */
              const unsigned char *start = input.ahead ();
              const unsigned char *end = start + input.ahead_length ();
              const unsigned char *p = start;
              while (p < end && *p < 0x80 && *p != quote && *p != '\\' && *p != '\n'
                     && *p != '\r' && *p != '\0')
                p++;
              if (p > start)
                {
                  literal_text_append_ascii (&literal, start, p - start);
                  input.skip (p - start);
                  backslashes = 0;
                }
            }
          int c = phase7_getuc (quote, triple, interpret_ansic, interpret_unicode, &backslashes);
          literal_text_set_line (&literal, line_number);
          if (c < 0)
            break;
          if (c < 0x100)
            literal_text_append_byte (&literal, c);
          else
            literal_text_append_unicode (&literal, c - 0x100);
        }
      warn_if_cut_at_nul ();
      tp->string = literal_text_finish (&literal, &tp->length);
      tp->capacity = tp->length + 1;
      tp->comment = add_reference (savable_comment);
    }
  lexical_context = lexctx_code;
}

/* A letter that may start a string prefix: when a quote follows the
   prefix, reads the literal into *TP and returns true; otherwise the
   letters looked at are pushed back.  */
bool
try_prefixed_string (token *tp, int c)
{
  char letters[2] = { (char) c_tolower (c), 0 };
  int c2 = phase2_getc ();
  if (c2 == '"' || c2 == '\'')
    {
      read_string_literal (tp, c2, prefix_flags (letters, 1));
      return true;
    }
  if (c2 != EOF && c_isalpha (c2))
    {
      letters[1] = (char) c_tolower (c2);
      int flags = prefix_flags (letters, 2);
      if (flags >= 0)
        {
          int c3 = phase2_getc ();
          if (c3 == '"' || c3 == '\'')
            {
              read_string_literal (tp, c3, flags);
              return true;
            }
          phase2_ungetc (c3);
        }
    }
  phase2_ungetc (c2);
  return false;
}

inline bool
is_symbol_char (int c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
         || c == '_';
}

/* A symbol starting with C (and a leading "." of a number).  */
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
  tp->kind = tok_symbol;
  tp->length = symbol_buffer.length;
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
      return;
    }
  tp->string = nullptr;
  tp->comment = nullptr;
  tp->strkind = string_text;
  tp->opens_field = false;
  tp->resumes_fstring = false;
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
          continue;
        case '\n':
          /* Inside a replacement field a newline is code, as since Python
             3.12, even in a single-quoted f-string.  */
          if (last_comment_line < last_non_comment_line)
            savable_comment_reset ();
          if (open_pbb > 0)
            continue;
          /* A newline ends a statement: a keyword at the end of a line
             is not joined to a parenthesis on the next.  */
          tp->kind = tok_other;
          return;
        case EOF:
          tp->kind = tok_eof;
          return;
        default:
          break;
        }

      last_non_comment_line = tp->line;
      if (!fstring_frames.empty ())
        {
          fstring_frame &field = fstring_frames.back ();
          switch (c)
            {
            case '(':
            case '[':
            case '{':
              field.depth++;
              break;
            case ')':
            case ']':
              if (field.depth > 0)
                field.depth--;
              break;
            case '}':
              if (field.depth > 0)
                {
                  field.depth--;
                  break;
                }
              if (close_field (tp))
                return;
              continue;
            case ':':
              if (field.depth > 0)
                break;
              if (read_format_spec () == spec_closed && close_field (tp))
                return;
              continue;
            default:
              break;
            }
        }

      switch (c)
        {
        case '"':
        case '\'':
          read_string_literal (tp, c, 0);
          return;
        case 'r': case 'R': case 'u': case 'U':
        case 'b': case 'B': case 'f': case 'F':
          if (try_prefixed_string (tp, c))
            return;
          read_symbol (tp, c);
          return;
        case '(':
          open_pbb++;
          tp->kind = tok_lparen;
          return;
        case ')':
          if (open_pbb > 0)
            open_pbb--;
          tp->kind = tok_rparen;
          return;
        case '[':
          open_pbb++;
          tp->kind = tok_lbracket;
          return;
        case ']':
          if (open_pbb > 0)
            open_pbb--;
          tp->kind = tok_rbracket;
          return;
        case '{':
          open_pbb++;
          tp->kind = tok_other;
          return;
        case '}':
          if (open_pbb > 0)
            open_pbb--;
          tp->kind = tok_other;
          return;
        case ',':
          tp->kind = tok_comma;
          return;
        case '+':
          tp->kind = tok_plus;
          return;
        case '.':
          {
            int c2 = phase3_getc ();
            phase3_ungetc (c2);
            if (c2 >= '0' && c2 <= '9')
              {
                read_symbol (tp, c);
                return;
              }
            tp->kind = tok_other;
            return;
          }
        default:
          if (is_symbol_char (c))
            {
              read_symbol (tp, c);
              return;
            }
          tp->kind = tok_other;
          return;
        }
    }
}

/* ====================== Joining adjacent literals ====================== */

/* Appends the string token NEXT to the string token *TP and releases
   NEXT.  */
void
append_string (token *tp, token *next)
{
  tp->opens_field = next->opens_field;
  if (tp->strkind == string_formatted || next->strkind == string_formatted)
    tp->strkind = string_formatted;
  else if (tp->strkind == string_bytes || next->strkind == string_bytes)
    tp->strkind = string_bytes;
  if (tp->strkind == string_text)
    {
      /* Grown to at least twice its size, so that many joined pieces
         cost linear time.  */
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
    }
  else
    {
      free (tp->string);
      tp->string = nullptr;
      tp->length = 0;
    }
  free (next->string);
  drop_reference (next->comment);
}

void
x_python_lex (token *tp)
{
  phase5_get (tp);
  if (tp->kind != tok_string)
    return;
  while (!tp->opens_field)
    {
      token next;
      phase5_get (&next);
      if (next.kind == tok_string && !next.resumes_fstring)
        {
          append_string (tp, &next);
          continue;
        }
      if (next.kind == tok_plus)
        {
          token after;
          phase5_get (&after);
          if (after.kind == tok_string && !after.resumes_fstring)
            {
              append_string (tp, &after);
              continue;
            }
          phase5_unget (&after);
        }
      phase5_unget (&next);
      return;
    }
}

/* ============================ The walk ============================ */

/* The tokens as the shared argument walk takes them.  A bytes literal is
   no string there: it is never a msgid.  */
void
next_walk_token (walk_token *wt)
{
  token tok;
  x_python_lex (&tok);
  *wt = walk_token {};
  wt->line_number = tok.line < INT_MAX ? (int) tok.line : INT_MAX;
  switch (tok.kind)
    {
    case tok_eof: wt->kind = wt_eof; return;
    case tok_lparen: wt->kind = wt_lparen; return;
    case tok_rparen: wt->kind = wt_rparen; return;
    case tok_lbracket: wt->kind = wt_lbracket; return;
    case tok_rbracket: wt->kind = wt_rbracket; return;
    case tok_comma: wt->kind = wt_comma; return;
    case tok_symbol:
      wt->kind = wt_symbol;
      wt->string = scanner_name_alloc (symbol_buffer.chars, symbol_buffer.length);
      return;
    case tok_string:
      switch (tok.strkind)
        {
        case string_text:
          wt->kind = wt_string;
          wt->string = tok.string;
          wt->comment = tok.comment;
          return;
        case string_formatted:
          wt->kind = wt_formatted;
          return;
        case string_bytes:
          wt->kind = wt_other;
          return;
        }
      return;
    case tok_plus:
    case tok_other:
      wt->kind = wt_other;
      return;
    }
}

} // namespace

void
x_python_extract_all ()
{
  extract_all = true;
}

void
x_python_keyword (const char *spec)
{
  scanner_keywords_add (&keywords, spec);
}

void
init_flag_table_python ()
{
  for (const char *suffix : { "pass-python-format", "pass-python-brace-format" })
    for (const char *arg : default_keyword_arguments)
      {
        char *entry = xasprintf ("%s:%s", arg, suffix);
        xvoxlate_record_flag (entry);
        free (entry);
      }
}

void
extract_python (FILE *f, const char *real_filename, const char *logical_filename,
                flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (f, real_filename);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  lexical_context = lexctx_code;
  last_comment_line = 0;
  last_non_comment_line = 0;
  continuation_or_nonblank_line = false;
  open_pbb = 0;
  phase1_pushback_length = 0;
  phase5_pushback_length = 0;
  /* Comments left over from the previous file belong to nothing here.  */
  savable_comment_reset ();

  file_encoding = xvoxlate_global_source_encoding;
  file_iconv = xvoxlate_global_source_iconv;
  file_iconv_owned = false;
  xvoxlate_current_source_encoding = file_encoding;
  xvoxlate_current_source_iconv = file_iconv;
  decoder.start (real_file_name, &line_number, &lexical_context);
  note_current_encoding ();

  scanner_keywords_init (&keywords, default_python_keywords,
                         sizeof default_python_keywords / sizeof default_python_keywords[0]);
  skip_byte_order_mark ();

  balanced_walk walk = {};
  walk.mlp = mdlp->item[0]->messages;
  walk.next_token = next_walk_token;
  walk.file_name = logical_file_name;
  walk.keywords = &keywords;
  walk.flag_table = flag_table;
  walk.extract_all = extract_all;
  walk.utf8_strings = true;
  walk.formatted_warning =
    N_("%s:%d: warning: f-string argument of '%.*s' not extracted: its text is formatted at run time");
  extract_balanced_file (&walk);

  while (!fstring_frames.empty ())
    pop_field ();
  savable_comment_reset ();
  close_file_iconv ();
  xvoxlate_current_source_encoding = xvoxlate_global_source_encoding;
  xvoxlate_current_source_iconv = xvoxlate_global_source_iconv;
  input.start (nullptr, "");
  real_file_name = nullptr;
  free (logical_file_name);
  logical_file_name = nullptr;
  line_number = 0;
}
