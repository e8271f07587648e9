/* The Perl scanner.

   Perl is read a line at a time: the current line stays in a buffer while
   here-documents take the lines after it straight from the stream, so that
   the rest of the operator's line is read afterwards, as Perl reads it.
   Layer 1 delivers the bytes of the current line, layer 2 removes
   comments.  The tokenizer reads quote-like constructs with nesting
   delimiters, POD blocks and here-documents (indented ones too), tells a
   pattern from a division by the kind of the token before it, and turns a
   bareword before "=>" into a string.  Every quote-like text and
   here-document line is converted to UTF-8 as soon as it is read; strings
   are decoded (escapes, case and quotemeta modes) only when they are
   extracted.  Interpolated text is searched for keys of keyword hashes
   ($kw{key}, $$kw{key}, $kw->{key}), as is the code.

   extract_balanced walks the tokens and hands strings in keyword argument
   positions to the argument-list parser.  A bareword followed by anything
   but "(" is a call without parentheses whose arguments run to the end of
   the enclosing group, or to a comma for keywords that take only their
   first argument; a nested walk reads them.  When such a walk has come to
   the state of a plain statement level (no parser and no format context)
   inside a parent that was in that state when it began, the two levels
   act alike on every further token, so the nested walk is folded into its
   parent: a block of many statements does not nest one level per
   statement.  Every recursive step goes under the nesting guard;
   quote-like constructs, here-documents and interpolations are read
   without recursion.  */

#include "extractor/x-perl.h"

#include "catalog/po-charset.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "extractor/xv-scanner.h"
#include "support/c-ctype.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/uniname.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdarg>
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

/* Keyword names, "%name" for a hash and "$name" for a hash reference.  */
hash_table keywords;
/* The first bytes of the keywords: most words can be told apart from
   every keyword without a hash lookup.  */
bool keyword_starts[256];

const char *const default_perl_keywords[] = {
  "voxlate", "%voxlate", "$voxlate", "dvoxlate:2", "dcvoxlate:2", "nvoxlate:1,2",
  "dnvoxlate:2,3", "dcnvoxlate:2,3", "voxlate_noop",
};

/* Adds the default keywords once per run, after every -k option.  */
void
init_keywords ()
{
  if (!default_keywords)
    return;
  for (const char *spec : default_perl_keywords)
    x_perl_keyword (spec);
  default_keywords = false;
}

const callshape_set *
lookup_keyword (const char *name, size_t len)
{
  if (len == 0 || !keyword_starts[(unsigned char) name[0]])
    return nullptr;
  return keyword_callshapes (&keywords, name, len);
}

const callshape_set *
lookup_keyword (const std::string &name)
{
  return lookup_keyword (name.data (), name.size ());
}

/* ============================ Scanner state =========================== */

const char *real_file_name;
char *logical_file_name;
/* Line numbers stay at INT_MAX once there: an absurdly long file cannot
   overflow them.  */
int line_number;
/* Lines taken by here-documents since the last character was read.  */
int eaten_here;
bool end_of_file;
int last_comment_line;
int last_non_comment_line;
flag_context_list_table_ty *flag_context_list_table;
/* The first bytes of the names in the flag table.  */
bool flag_starts[256];

inline void
line_number_add (int &counter, int n)
{
  counter = n > INT_MAX - counter ? INT_MAX : counter + n;
}

/* Prints FORMAT (untranslated, beginning with "%s:%d: ") about the
   current line of the file, without the program name; a STATUS other
   than 0 ends the program with it.  */
void scanner_report (int status, const char *format, ...)
  __attribute__ ((format (printf, 2, 3)));

void
scanner_report (int status, const char *format, ...)
{
  va_list args;
  va_start (args, format);
  char *text = xvasprintf (_(format), args);
  va_end (args);
  bool saved = error_with_progname;
  error_with_progname = false;
  error (status, 0, "%s", text);
  error_with_progname = saved;
  free (text);
}

/* ===================== Input: lines of the stream ===================== */

/* The stream is read in blocks and cut into lines; layer 1 and the
   here-document reader both take their lines from here.  */
byte_input input;

/* Reads the next line, its newline included (the last line may lack
   one), into LINE; a CR LF ending becomes LF.  False at the end of the
   input, LINE unchanged.  */
bool
read_line (std::string &line)
{
  int c = input.getc ();
  if (c == EOF)
    return false;
  input.ungetc (c);
  line.clear ();
  for (;;)
    {
      const unsigned char *start = input.ahead ();
      size_t avail = input.ahead_length ();
      if (avail == 0)
        {
          /* At a block's end: a read brings the next block in.  */
          c = input.getc ();
          if (c == EOF)
            break;
          input.ungetc (c);
          continue;
        }
      const void *nl = memchr (start, '\n', avail);
      if (nl != nullptr)
        {
          size_t n = static_cast<const unsigned char *> (nl) - start + 1;
          line.append (reinterpret_cast<const char *> (start), n);
          input.skip (n);
          break;
        }
      line.append (reinterpret_cast<const char *> (start), avail);
      input.skip (avail);
    }
  size_t len = line.size ();
  if (len >= 2 && line[len - 1] == '\n' && line[len - 2] == '\r')
    {
      line[len - 2] = '\n';
      line.pop_back ();
    }
  return true;
}

/* ===================== Layer 1: the current line ====================== */

std::string line_buffer;
const unsigned char *linebuf;
size_t linesize;
size_t linepos;

HOT void
sync_eaten_here ()
{
  if (__builtin_expect (eaten_here != 0, 0))
    {
      line_number_add (line_number, eaten_here);
      eaten_here = 0;
    }
}

COLD int
phase1_next_line ()
{
  if (end_of_file)
    return EOF;
  if (!read_line (line_buffer))
    {
      /* The last line stays, so that its characters can be put back.  */
      end_of_file = true;
      return EOF;
    }
  linebuf = reinterpret_cast<const unsigned char *> (line_buffer.data ());
  linesize = line_buffer.size ();
  linepos = 0;
  line_number_add (line_number, 1);
  return linebuf[linepos++];
}

HOT int
phase1_getc ()
{
  sync_eaten_here ();
  if (__builtin_expect (linepos < linesize, 1))
    return linebuf[linepos++];
  return phase1_next_line ();
}

/* Steps back over C, a character of the current line.  */
inline void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (linepos == 0)
    abort ();
  linepos--;
}

/* Ends the input here: the rest of the line and the stream are not
   read.  */
void
cut_input ()
{
  linepos = linesize;
  end_of_file = true;
}

/* ======================= Layer 2: comments ======================= */

std::string comment_text;

COLD int
phase2_comment ()
{
  int lineno = line_number;
  while (linepos < linesize
         && (linebuf[linepos] == ' ' || linebuf[linepos] == '\t'
             || linebuf[linepos] == '\r' || linebuf[linepos] == '\f'))
    linepos++;
  const unsigned char *start = linebuf + linepos;
  const void *nl = memchr (start, '\n', linesize - linepos);
  size_t len = nl != nullptr ? static_cast<const unsigned char *> (nl) - start
                             : linesize - linepos;
  comment_text.assign (reinterpret_cast<const char *> (start), len);
  linepos += len;
  char *converted = from_current_source_encoding (comment_text.c_str (), lexctx_comment,
                                                  logical_file_name, (size_t) lineno);
  savable_comment_add (converted);
  if (converted != comment_text.c_str ())
    free (converted);
  last_comment_line = lineno;
  /* The newline, or the end of the input.  */
  return phase1_getc ();
}

HOT int
phase2_getc ()
{
  int c = phase1_getc ();
  if (__builtin_expect (c == '#', 0))
    return phase2_comment ();
  return c;
}

inline void
phase2_ungetc (int c)
{
  phase1_ungetc (c);
}

inline bool
is_whitespace (int c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

/* Reads through layer 2 from C on until a character that is not white
   space.  */
int
skip_whitespace (int c)
{
  while (is_whitespace (c))
    c = phase2_getc ();
  return c;
}

/* ============================== Tokens ============================== */

enum perl_token_kind
{
  pt_eof,
  pt_lparen,
  pt_rparen,
  pt_comma,
  pt_fat_comma,                 /* => */
  pt_dereference,               /* -> */
  pt_semicolon,
  pt_lbrace,
  pt_rbrace,
  pt_lbracket,
  pt_rbracket,
  pt_string,
  pt_number,
  pt_named_op,
  pt_variable,
  pt_object,                    /* a scalar used as a reference with -> */
  pt_symbol,                    /* a bareword */
  pt_regex_op,
  pt_dot,
  pt_other
};

/* The quote style of a string; of a bareword, 1 marks the word "sub" and
   2 the name that follows it.  */
enum
{
  quote_none = 0,
  quote_single = 1,
  quote_double = 2
};
enum
{
  symbol_sub = 1,
  symbol_sub_name = 2
};

struct perl_token
{
  perl_token_kind kind;
  perl_token_kind prev_kind;    /* last_token_type when the token was made */
  int quote_style;
  std::string string;           /* text, bareword, word operator or variable */
  shared_string_list *comment;  /* strings */
  int line_number;
  bool undecided;               /* a word read ahead, not yet decided */
  perl_token *link;             /* free list */
};

/* Tokens are recycled through a free list, their string storage with
   them.  */
perl_token *free_tokens;

perl_token *
token_alloc ()
{
  perl_token *tp = free_tokens;
  if (tp != nullptr)
    free_tokens = tp->link;
  else
    tp = new perl_token ();
  tp->kind = pt_other;
  tp->prev_kind = pt_other;
  tp->quote_style = quote_none;
  tp->string.clear ();
  tp->comment = nullptr;
  tp->line_number = 0;
  tp->undecided = false;
  tp->link = nullptr;
  return tp;
}

void
token_free (perl_token *tp)
{
  drop_reference (tp->comment);
  tp->comment = nullptr;
  if (tp->string.capacity () > 4096)
    std::string ().swap (tp->string);
  else
    tp->string.clear ();
  tp->link = free_tokens;
  free_tokens = tp;
}

/* Tokens read ahead and handed back; x_perl_lex takes them first.  */
std::vector<perl_token *> token_stack;

inline void
token_stack_push (perl_token *tp)
{
  token_stack.push_back (tp);
}

inline perl_token *
token_stack_pop ()
{
  if (token_stack.empty ())
    return nullptr;
  perl_token *tp = token_stack.back ();
  token_stack.pop_back ();
  return tp;
}

inline perl_token *
token_stack_peek ()
{
  return token_stack.empty () ? nullptr : token_stack.back ();
}

void
token_stack_free ()
{
  for (perl_token *tp : token_stack)
    token_free (tp);
  token_stack.clear ();
}

/* The kind of the last token made.  */
perl_token_kind last_token_type;

/* A slash or question mark after these kinds divides; after the others it
   starts a pattern.  */
bool
prefer_regexp_over_division (perl_token_kind kind)
{
  switch (kind)
    {
    case pt_rparen:
    case pt_rbrace:
    case pt_rbracket:
    case pt_string:
    case pt_number:
    case pt_variable:
    case pt_object:
    case pt_regex_op:
      return false;
    default:
      return true;
    }
}

/* ============== Text conversion and the NUL byte rule ============== */

/* Converts S, text read at LINE, from the source encoding to UTF-8.  A
   NUL byte cannot be part of a message: the text is cut there, with a
   warning.  */
void
convert_text (std::string &s, int line)
{
  size_t nul = s.find ('\0');
  if (nul != std::string::npos)
    {
      scanner_report (0, N_("%s:%d: warning: string holds a NUL byte; its text is cut there"),
                      real_file_name, line);
      s.resize (nul);
    }
  char *converted = from_current_source_encoding (s.c_str (), lexctx_string,
                                                  logical_file_name, (size_t) line);
  if (converted != s.c_str ())
    {
      s.assign (converted);
      free (converted);
    }
}

/* ====================== Quote-like constructs ====================== */

int
closing_delimiter (int delim)
{
  switch (delim)
    {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    case '{': return '}';
    default: return delim;
    }
}

/* Reads the text of a quote-like construct after its opening DELIM, up
   to the closing delimiter, into OUT (without the delimiters).  Bracket
   delimiters nest; a backslash before a delimiter gives the delimiter,
   two backslashes stay, any other backslash stays and the character after
   it is read again.  The end of the input ends the text.  */
void
extract_quotelike_pass1 (int delim, std::string &out)
{
  int close = closing_delimiter (delim);
  size_t depth = 0;
  out.clear ();
  for (;;)
    {
      /* Bytes that can neither end nor nest the text.  */
      sync_eaten_here ();
      size_t start = linepos;
      while (linepos < linesize)
        {
          unsigned char b = linebuf[linepos];
          if (b == close || b == delim || b == '\\')
            break;
          linepos++;
        }
      out.append (reinterpret_cast<const char *> (linebuf) + start, linepos - start);

      int c = phase1_getc ();
      if (c == EOF)
        break;
      if (c == close)
        {
          if (depth == 0)
            break;
          depth--;
        }
      else if (c == delim)
        depth++;
      else if (c == '\\')
        {
          int c2 = phase1_getc ();
          if (c2 == '\\')
            {
              out += "\\\\";
              continue;
            }
          if (c2 == delim || c2 == close)
            {
              out += static_cast<char> (c2);
              continue;
            }
          phase1_ungetc (c2);
        }
      out += static_cast<char> (c);
    }
}

/* The same, converted to UTF-8 (its position: the current line).  */
void
extract_quotelike_pass1_utf8 (int delim, std::string &out)
{
  extract_quotelike_pass1 (delim, out);
  convert_text (out, line_number);
}

/* TP becomes a string with the text after DELIM.  */
void
extract_quotelike (perl_token *tp, int delim)
{
  extract_quotelike_pass1_utf8 (delim, tp->string);
  tp->kind = pt_string;
  tp->comment = add_reference (savable_comment);
}

void interpolate_keywords (message_list *mlp, const std::string &text, int line);

/* Skips the flags after a pattern.  */
void
skip_pattern_flags ()
{
  int c;
  do
    c = phase1_getc ();
  while (c_islower (c));
  phase1_ungetc (c);
}

std::string pattern_text;

/* A pattern after its opening DELIM: searched for keyword hashes when
   INTERPOLATE, then dropped.  */
void
extract_pattern (message_list *mlp, perl_token *tp, int delim, bool interpolate)
{
  int line = line_number;
  extract_quotelike_pass1_utf8 (delim, pattern_text);
  if (interpolate)
    interpolate_keywords (mlp, pattern_text, line);
  skip_pattern_flags ();
  tp->kind = pt_regex_op;
}

/* s, y and tr: two parts, the second after its own opening delimiter when
   the first part has brackets.  Both are dropped.  */
void
extract_triple_quotelike (message_list *mlp, perl_token *tp, int delim, bool interpolate)
{
  tp->kind = pt_regex_op;
  int line = line_number;
  extract_quotelike_pass1_utf8 (delim, pattern_text);
  if (interpolate)
    interpolate_keywords (mlp, pattern_text, line);
  if (delim == '(' || delim == '<' || delim == '[' || delim == '{')
    {
      delim = skip_whitespace (phase2_getc ());
      if (delim == EOF)
        return;
    }
  line = line_number;
  extract_quotelike_pass1_utf8 (delim, pattern_text);
  if (interpolate)
    interpolate_keywords (mlp, pattern_text, line);
}

/* ========================= Here-documents ========================= */

std::string here_line;
std::vector<size_t> here_line_starts;

/* Reads the lines of a here-document from the stream, up to the line that
   is TERMINATOR (with INDENTED, after blanks and tabs, whose sequence is
   then removed from the start of every line of the document that begins
   with it), into DOC.  */
void
get_here_document (const std::string &terminator, bool indented, std::string &doc)
{
  doc.clear ();
  here_line_starts.clear ();
  bool cut = false;
  std::string indentation;
  bool found = false;
  while (read_line (here_line))
    {
      line_number_add (eaten_here, 1);
      int own_line = line_number;
      line_number_add (own_line, eaten_here);

      size_t body = here_line.size ();
      if (body > 0 && here_line[body - 1] == '\n')
        body--;
      size_t lead = 0;
      if (indented)
        while (lead < body && (here_line[lead] == ' ' || here_line[lead] == '\t'))
          lead++;
      if (body - lead == terminator.size ()
          && memcmp (here_line.data () + lead, terminator.data (), terminator.size ()) == 0)
        {
          indentation.assign (here_line, 0, lead);
          found = true;
          break;
        }
      if (cut)
        continue;
      if (here_line.find ('\0') != std::string::npos)
        cut = true;
      convert_text (here_line, own_line);
      here_line_starts.push_back (doc.size ());
      doc += here_line;
    }
  if (!found)
    scanner_report (0, N_("%s:%d: can't find string terminator \"%s\" anywhere before EOF"),
                    real_file_name, line_number, terminator.c_str ());
  if (indentation.empty ())
    return;

  std::string stripped;
  stripped.reserve (doc.size ());
  size_t n = here_line_starts.size ();
  for (size_t i = 0; i < n; i++)
    {
      size_t start = here_line_starts[i];
      size_t end = i + 1 < n ? here_line_starts[i + 1] : doc.size ();
      if (end - start >= indentation.size ()
          && memcmp (doc.data () + start, indentation.data (), indentation.size ()) == 0)
        start += indentation.size ();
      stripped.append (doc, start, end - start);
    }
  doc.swap (stripped);
}

/* ============================== POD ============================== */

/* Skips the rest of the current line and the lines up to the one that
   begins with "=cut", which is skipped too.  */
void
skip_pod ()
{
  linepos = linesize;
  for (;;)
    {
      if (!read_line (line_buffer))
        {
          end_of_file = true;
          linesize = linepos = 0;
          return;
        }
      line_number_add (line_number, 1);
      if (line_buffer.compare (0, 4, "=cut") == 0)
        {
          linebuf = reinterpret_cast<const unsigned char *> (line_buffer.data ());
          linesize = linepos = line_buffer.size ();
          return;
        }
    }
}

/* ========================== String decoding ========================== */

void
append_utf8 (std::string &out, ucs4_t uc)
{
  if (uc > 0x10FFFF || (uc >= 0xD800 && uc < 0xE000))
    uc = 0xFFFD;
  uint8_t buf[6];
  int n = u8_uctomb (buf, uc, sizeof buf);
  out.append (reinterpret_cast<const char *> (buf), n);
}

/* The text of a double-quoted string with its escapes, case modes and
   quotemeta mode applied.  */
class double_quote_decoder
{
public:
  double_quote_decoder (int error_level, std::string &out)
    : level_ (error_level), out_ (out)
  {
  }

  void decode (const std::string &in);

private:
  /* A character given by an escape.  */
  void emit (ucs4_t uc);
  /* The character of the text at IN[I] (LEN bytes), with the case modes
     and the 8-bit reports of the text's own characters.  */
  void emit_literal (const std::string &in, size_t i, size_t len);

  int level_;
  std::string &out_;
  int case_mode_ = 0;           /* 'L', 'U' or 0 */
  int one_shot_ = 0;            /* 'l', 'u' or 0: the next character only */
  bool quotemeta_ = false;
};

void
double_quote_decoder::emit (ucs4_t uc)
{
  if (uc < 0x80)
    {
      if (one_shot_ != 0)
        uc = one_shot_ == 'l' ? c_tolower ((int) uc) : c_toupper ((int) uc);
      else if (case_mode_ != 0)
        uc = case_mode_ == 'L' ? c_tolower ((int) uc) : c_toupper ((int) uc);
    }
  one_shot_ = 0;
  if (quotemeta_ && !(uc < 0x80 && (c_isalnum ((int) uc) || uc == '_')))
    out_ += '\\';
  if (uc < 0x80)
    out_ += static_cast<char> (uc);
  else
    append_utf8 (out_, uc);
}

void
double_quote_decoder::emit_literal (const std::string &in, size_t i, size_t len)
{
  unsigned char c = in[i];
  if (c < 0x80)
    {
      emit (c);
      return;
    }
  /* Case mapping covers ASCII letters only; a character beyond is kept
     whole, with a report.  */
  std::string character (in, i, len);
  if (one_shot_ != 0)
    scanner_report (level_, one_shot_ == 'l'
                    ? N_("%s:%d: invalid interpolation (\"\\l\") of 8bit character \"%s\"")
                    : N_("%s:%d: invalid interpolation (\"\\u\") of 8bit character \"%s\""),
                    real_file_name, line_number, character.c_str ());
  else if (case_mode_ != 0)
    scanner_report (level_, case_mode_ == 'L'
                    ? N_("%s:%d: invalid interpolation (\"\\L\") of 8bit character \"%s\"")
                    : N_("%s:%d: invalid interpolation (\"\\U\") of 8bit character \"%s\""),
                    real_file_name, line_number, character.c_str ());
  one_shot_ = 0;
  if (quotemeta_)
    out_ += '\\';
  out_ += character;
}

/* The length of the UTF-8 character at IN[I] (the text is valid UTF-8).  */
size_t
character_length (const std::string &in, size_t i)
{
  ucs4_t uc;
  return (size_t) u8_mbtouc (&uc, reinterpret_cast<const uint8_t *> (in.data ()) + i,
                             in.size () - i);
}

void
double_quote_decoder::decode (const std::string &in)
{
  size_t n = in.size ();
  size_t i = 0;
  /* Beyond the last closing brace no brace pair can be complete: a long
     run of "\N{" or "\x{" is not searched to its end again and again.  */
  size_t last_close = in.rfind ('}');
  auto closing_brace = [&] (size_t from) {
    return last_close != std::string::npos && from <= last_close ? in.find ('}', from)
                                                                 : std::string::npos;
  };
  while (i < n)
    {
      unsigned char c = in[i];
      if (c != '\\')
        {
          if ((c == '$' || c == '@') && !quotemeta_)
            {
              if (extract_all)
                emit (c);
              else
                scanner_report (level_, N_("%s:%d: invalid variable interpolation at \"%c\""),
                                real_file_name, line_number, c);
              i++;
              continue;
            }
          size_t len = character_length (in, i);
          emit_literal (in, i, len);
          i += len;
          continue;
        }
      if (i + 1 >= n)
        {
          emit ('\\');
          i++;
          continue;
        }
      c = in[i + 1];
      i += 2;
      switch (c)
        {
        case 't': emit ('\t'); break;
        case 'n': emit ('\n'); break;
        case 'r': emit ('\r'); break;
        case 'f': emit ('\f'); break;
        case 'b': emit ('\b'); break;
        case 'a': emit ('\a'); break;
        case 'e': emit (0x1b); break;
        case '0': case '1': case '2': case '3':
        case '4': case '5': case '6': case '7':
          {
            ucs4_t value = c - '0';
            for (int k = 0; k < 2 && i < n && in[i] >= '0' && in[i] <= '7'; k++)
              value = value * 8 + (in[i++] - '0');
            emit (value);
            break;
          }
        case 'x':
          if (i < n && in[i] == '{')
            {
              size_t close = closing_brace (i + 1);
              if (close == std::string::npos)
                {
                  scanner_report (level_, N_("%s:%d: missing right brace on \\x{HEXNUMBER}"),
                                  real_file_name, line_number);
                  i++;
                  break;
                }
              ucs4_t value = 0;
              /* Beyond U+10FFFF the value stops growing: it is no
                 character anyway.  */
              for (size_t k = i + 1; k < close; k++)
                {
                  int digit = c_hex_value ((unsigned char) in[k]);
                  if (digit < 0)
                    break;
                  if (value <= 0x10FFFF)
                    value = (value << 4) | (ucs4_t) digit;
                }
              emit (value);
              i = close + 1;
            }
          else
            {
              ucs4_t value = 0;
              for (int k = 0; k < 2 && i < n && c_hex_value ((unsigned char) in[i]) >= 0; k++)
                value = (value << 4) | (ucs4_t) c_hex_value ((unsigned char) in[i++]);
              emit (value);
            }
          break;
        case 'N':
          {
            size_t close = i < n && in[i] == '{' ? closing_brace (i + 1) : std::string::npos;
            if (close == std::string::npos)
              break;
            std::string name (in, i + 1, close - i - 1);
            ucs4_t uc = UNINAME_INVALID;
            /* Perl's \N{U+263A}: a code point in hex rather than a name.  */
            if (name.size () > 2 && name[0] == 'U' && name[1] == '+'
                && name.size () <= 2 + 8)
              {
                ucs4_t value = 0;
                size_t k = 2;
                for (; k < name.size () && c_hex_value ((unsigned char) name[k]) >= 0; k++)
                  value = (value << 4) | (ucs4_t) c_hex_value ((unsigned char) name[k]);
                if (k == name.size ())
                  uc = value <= 0x10FFFF && !(value >= 0xD800 && value < 0xE000) ? value
                                                                                 : 0xFFFD;
              }
            else
              uc = unicode_name_character (name.c_str ());
            if (uc != UNINAME_INVALID)
              emit (uc);
            i = close + 1;
            break;
          }
        case 'c':
          if (i < n)
            {
              unsigned char d = in[i];
              if (d < 0x80)
                {
                  emit ((ucs4_t) (c_toupper (d) ^ 0x40));
                  i++;
                }
              else
                {
                  /* Only ASCII has control characters to name; a wider
                     character is kept.  */
                  size_t len = character_length (in, i);
                  emit_literal (in, i, len);
                  i += len;
                }
            }
          break;
        case 'E':
          case_mode_ = 0;
          quotemeta_ = false;
          break;
        case 'L':
        case 'U':
          case_mode_ = c;
          break;
        case 'Q':
          quotemeta_ = true;
          break;
        case 'l':
        case 'u':
          one_shot_ = c;
          break;
        default:
          {
            /* Taken literally, without the interpolation check.  */
            size_t len = character_length (in, i - 1);
            emit_literal (in, i - 1, len);
            i += len - 1;
            break;
          }
        }
    }
}

/* Decodes the text of a string token in place (ERROR_LEVEL 1: the
   reports end the program).  */
void
extract_quotelike_pass3 (perl_token *tp, int error_level)
{
  switch (tp->quote_style)
    {
    case quote_single:
      {
        std::string &s = tp->string;
        if (s.find ('\\') == std::string::npos)
          return;
        std::string out;
        out.reserve (s.size ());
        for (size_t i = 0; i < s.size (); i++)
          {
            out += s[i];
            if (s[i] == '\\' && i + 1 < s.size () && s[i + 1] == '\\')
              i++;
          }
        s.swap (out);
        return;
      }
    case quote_double:
      {
        std::string out;
        out.reserve (tp->string.size ());
        double_quote_decoder (error_level, out).decode (tp->string);
        tp->string.swap (out);
        return;
      }
    default:
      return;
    }
}

/* ===================== Keys inside interpolated text ===================== */

flag_context_iterator
flag_iterator_of (const char *name, size_t len)
{
  if (flag_context_list_table == nullptr || len == 0
      || !flag_starts[(unsigned char) name[0]])
    return null_context_list_iterator;
  return flag_context_list_iterator (
    flag_context_list_table_lookup (flag_context_list_table, name, len));
}

flag_context_iterator
flag_iterator_of (const std::string &name)
{
  return flag_iterator_of (name.data (), name.size ());
}

/* The context of the first argument of NAME, a keyword hash.  */
flag_context
key_context (const std::string &name)
{
  flag_context_iterator iter = flag_iterator_of (name);
  return inherited_context (null_context, flag_context_list_iterator_advance (&iter));
}

void
remember_key (message_list *mlp, const std::string &key, flag_context context, int line)
{
  filepos pos = { logical_file_name, (size_t) line };
  utf8_source_encoding_scope utf8;
  remember_a_message (mlp, nullptr, xstrdup (key.c_str ()), context, &pos, nullptr,
                      savable_comment);
}

inline bool
is_name_byte (int c)
{
  return c_isalnum (c) || c == '_' || c == ':' || c == '\'' || c >= 0x80;
}

inline bool
is_key_byte (int c)
{
  return c_isalnum (c) || c == '_' || c >= 0x80;
}

/* Searches the raw TEXT of an interpolating string, which begins at LINE,
   for keys of keyword hashes and files them.  A key is decoded once.  */
void
interpolate_keywords (message_list *mlp, const std::string &text, int line)
{
  if (text.find ('$') == std::string::npos)
    return;
  static std::string buffer;
  static perl_token key;
  buffer.clear ();
  int state = 0;
  bool maybe_ref = false;
  bool decoded = false;
  flag_context context = null_context;
  int key_line = line;
  size_t n = text.size ();
  int c = 0;

  /* Back to the text, at the character C that ended the lookup: a "$"
     there begins the next one ("$n$kw{key}").  */
  auto reset = [&] () {
    context = null_context;
    state = 0;
    buffer.clear ();
    if (c == '$')
      {
        buffer = "$";
        maybe_ref = false;
        state = 1;
      }
  };
  auto note_keyword = [&] (int next_state) {
    if (lookup_keyword (buffer) != nullptr)
      {
        context = key_context (buffer);
        state = next_state;
      }
    else
      reset ();
  };

  for (size_t i = 0; i < n; i++)
    {
      c = (unsigned char) text[i];
      if (c == '\n')
        line_number_add (line, 1);
      switch (state)
        {
        case 0:
          if (c == '$')
            {
              buffer = "$";
              maybe_ref = false;
              state = 1;
            }
          else if (c == '\\')
            {
              if (i + 1 >= n)
                return;
              if (text[++i] == '\n')
                line_number_add (line, 1);
            }
          break;
        case 1:
          if (c == '$')
            {
              maybe_ref = true;
              state = 2;
              break;
            }
          /* FALLTHROUGH */
        case 2:
          if (is_name_byte (c))
            {
              buffer += static_cast<char> (c);
              state = 3;
            }
          else
            reset ();
          break;
        case 3:
          if (is_name_byte (c))
            buffer += static_cast<char> (c);
          else if (c == '-')
            note_keyword (4);
          else if (c == '{')
            {
              if (!maybe_ref)
                buffer[0] = '%';
              note_keyword (6);
            }
          else
            reset ();
          break;
        case 4:
          if (c == '>')
            state = 5;
          else
            reset ();
          break;
        case 5:
          if (c == '{')
            state = 6;
          else
            reset ();
          break;
        case 6:
          if (is_whitespace (c))
            break;
          key_line = line;
          decoded = false;
          buffer.clear ();
          if (c == '"')
            state = 7;
          else if (c == '\'')
            state = 8;
          else if (is_key_byte (c))
            {
              buffer += static_cast<char> (c);
              state = 9;
            }
          else
            reset ();
          break;
        case 7:
        case 8:
          {
            int quote = state == 7 ? '"' : '\'';
            if (c == '\\')
              {
                if (i + 1 >= n)
                  {
                    reset ();
                    break;
                  }
                int d = (unsigned char) text[++i];
                if (d == '\n')
                  line_number_add (line, 1);
                if (d != quote)
                  buffer += '\\';
                buffer += static_cast<char> (d);
              }
            else if (c == quote)
              {
                if (state == 7)
                  {
                    key.quote_style = quote_double;
                    key.string.swap (buffer);
                    extract_quotelike_pass3 (&key, 1);
                    buffer.swap (key.string);
                    decoded = true;
                  }
                state = 10;
              }
            else
              buffer += static_cast<char> (c);
            break;
          }
        case 9:
          if (is_key_byte (c))
            {
              buffer += static_cast<char> (c);
              break;
            }
          if (is_whitespace (c))
            {
              state = 10;
              break;
            }
          /* FALLTHROUGH */
        case 10:
          if (is_whitespace (c))
            break;
          if (c == '}')
            {
              if (!decoded)
                {
                  key.quote_style = quote_double;
                  key.string.swap (buffer);
                  extract_quotelike_pass3 (&key, 1);
                  buffer.swap (key.string);
                }
              remember_key (mlp, buffer, context, key_line);
            }
          reset ();
          break;
        }
    }
}

/* ============================== Tokenizer ============================== */

std::string word;

void extract_variable (message_list *mlp, perl_token *tp, int first);

/* Named operators and functions without arguments, after which a slash
   divides.  */
bool
is_named_op (const std::string &w)
{
  static const char *const ops[] = { "and", "cmp", "eq", "if", "ge", "gt", "le", "lt",
                                     "ne", "not", "or", "unless", "while", "xor" };
  if (w.size () > 6)
    return false;
  for (const char *op : ops)
    if (w == op)
      return true;
  return false;
}

bool
is_nullary_function (const std::string &w)
{
  static const char *const names[] = {
    "wantarray", "fork", "getlogin", "getppid", "getpwent", "getgrent", "gethostent",
    "getnetent", "getprotoent", "getservent", "setpwent", "setgrent", "endpwent",
    "endgrent", "endhostent", "endnetent", "endprotoent", "endservent", "time", "times",
    "wait",
  };
  if (w.empty () || strchr ("wfgset", w[0]) == nullptr)
    return false;
  for (const char *name : names)
    if (w == name)
      return true;
  return false;
}

/* The quote-like operator words.  */
bool
is_quotelike_word (const std::string &w)
{
  switch (w.size ())
    {
    case 1:
      return w[0] == 's' || w[0] == 'y' || w[0] == 'm' || w[0] == 'q';
    case 2:
      return w == "tr" || w == "qq" || w == "qx" || w == "qw" || w == "qr";
    default:
      return false;
    }
}

/* A quote-like operator word W: its construct becomes the token.  */
void
read_quotelike_word (message_list *mlp, perl_token *tp, const std::string &w)
{
  /* Right after the word, "#" is a delimiter; after white space it starts
     a comment.  */
  int delim = phase1_getc ();
  delim = skip_whitespace (delim);
  if (delim == EOF)
    {
      tp->kind = pt_eof;
      return;
    }
  if (c_isalnum (delim))
    {
      phase2_ungetc (delim);
      tp->kind = pt_symbol;
      tp->string = w;
      return;
    }
  if (w == "s" || w == "y" || w == "tr")
    {
      extract_triple_quotelike (mlp, tp, delim, w == "s" && delim != '\'');
      skip_pattern_flags ();
    }
  else if (w == "m" || w == "qr")
    extract_pattern (mlp, tp, delim, delim != '\'');
  else if (w == "q")
    {
      extract_quotelike (tp, delim);
      tp->quote_style = quote_single;
    }
  else if (w == "qq" || w == "qx")
    {
      extract_quotelike (tp, delim);
      tp->quote_style = quote_double;
      interpolate_keywords (mlp, tp->string, tp->line_number);
    }
  else /* qw */
    {
      extract_quotelike_pass1_utf8 (delim, tp->string);
      tp->kind = pt_symbol;
    }
}

std::string here_terminator;

/* After "<<" (and "~" when INDENTED) and the character C that begins the
   terminator: the here-document becomes a string.  */
void
read_here_document (message_list *mlp, perl_token *tp, int c, bool indented)
{
  int quote_style;
  if (c == '"' || c == '\'')
    {
      /* Compared with the lines as they are read: not converted.  */
      extract_quotelike_pass1 (c, here_terminator);
      quote_style = c == '"' ? quote_double : quote_none;
    }
  else
    {
      here_terminator.clear ();
      while (c_isalnum (c) || c == '_' || c >= 0x80)
        {
          here_terminator += static_cast<char> (c);
          c = phase1_getc ();
        }
      if (c == EOF)
        {
          tp->kind = pt_eof;
          return;
        }
      phase1_ungetc (c);
      quote_style = quote_double;
    }
  tp->line_number = line_number;
  line_number_add (tp->line_number, 1);
  get_here_document (here_terminator, indented, tp->string);
  tp->kind = pt_string;
  tp->quote_style = quote_style;
  tp->comment = add_reference (savable_comment);
  if (quote_style == quote_double)
    interpolate_keywords (mlp, tp->string, tp->line_number);
}

inline bool
is_blank (int c)
{
  return c == ' ' || c == '\t';
}

/* Whether the quote-like operator word that ends at the current position
   of the line and begins at START is a plain word there, as Perl reads
   it: before "=>", as the whole of a subscript ("{" and "}" around it),
   and as a method name after "->".  Only blanks of the same line may
   stand between them.  */
bool
quotelike_word_is_plain (size_t start)
{
  size_t after = linepos;
  while (after < linesize && is_blank (linebuf[after]))
    after++;
  if (after + 1 < linesize && linebuf[after] == '=' && linebuf[after + 1] == '>')
    return true;
  size_t before = start;
  while (before > 0 && is_blank (linebuf[before - 1]))
    before--;
  if (before >= 2 && linebuf[before - 2] == '-' && linebuf[before - 1] == '>')
    return true;
  return before >= 1 && linebuf[before - 1] == '{' && after < linesize
         && linebuf[after] == '}';
}

/* A word: a bareword, a number, a named operator or a quote-like
   construct.  C is its first byte.  */
void
read_word (message_list *mlp, perl_token *tp, int c)
{
  word.clear ();
  word += static_cast<char> (c);
  size_t start = linepos;
  while (linepos < linesize && (c_isalnum (linebuf[linepos]) || linebuf[linepos] == '_'))
    linepos++;
  word.append (reinterpret_cast<const char *> (linebuf) + start, linepos - start);

  if (word[0] == '_' && (word == "__END__" || word == "__DATA__"))
    {
      cut_input ();
      tp->kind = pt_eof;
      return;
    }
  if (c_isdigit ((unsigned char) word[0]) || word[0] == '.')
    {
      tp->kind = pt_number;
      return;
    }
  if (is_named_op (word))
    {
      tp->kind = pt_named_op;
      tp->string = word;
      return;
    }
  if (is_quotelike_word (word) && !quotelike_word_is_plain (start - 1))
    {
      read_quotelike_word (mlp, tp, word);
      return;
    }
  tp->kind = pt_symbol;
  tp->string = word;
  if (word == "sub")
    tp->quote_style = symbol_sub;
}

/* Makes the next token from the characters.  */
void
x_perl_prelex (message_list *mlp, perl_token *tp)
{
  tp->prev_kind = last_token_type;
  for (;;)
    {
      int c = phase2_getc ();
      tp->line_number = line_number;
      switch (c)
        {
        case EOF:
          tp->kind = pt_eof;
          return;
        case ' ':
        case '\t':
          continue;
        case '\n':
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          continue;
        case '$':
        case '%':
        case '*':
        case '@':
          if (extract_all)
            tp->kind = pt_other;
          else
            extract_variable (mlp, tp, c);
          return;
        default:
          break;
        }

      last_non_comment_line = tp->line_number;

      switch (c)
        {
        case '"':
        case '`':
          extract_quotelike (tp, c);
          tp->quote_style = quote_double;
          interpolate_keywords (mlp, tp->string, tp->line_number);
          return;
        case '\'':
          extract_quotelike (tp, c);
          tp->quote_style = quote_single;
          return;

        case '(':
          {
            int c2 = phase1_getc ();
            if (c2 == ')')
              continue;
            phase1_ungetc (c2);
            tp->kind = pt_lparen;
            return;
          }
        case ')': tp->kind = pt_rparen; return;
        case '{': tp->kind = pt_lbrace; return;
        case '}': tp->kind = pt_rbrace; return;
        case '[': tp->kind = pt_lbracket; return;
        case ']': tp->kind = pt_rbracket; return;
        case ';': tp->kind = pt_semicolon; return;
        case ',': tp->kind = pt_comma; return;

        case '=':
          {
            int c2 = phase1_getc ();
            if (c2 == '>')
              {
                tp->kind = pt_fat_comma;
                return;
              }
            /* POD where a statement may begin: also right after the "{"
               that opens a block.  */
            if (linepos == 2 && c_isalpha (c2)
                && (last_token_type == pt_semicolon || last_token_type == pt_rbrace
                    || last_token_type == pt_lbrace))
              {
                skip_pod ();
                continue;
              }
            phase1_ungetc (c2);
            tp->kind = pt_other;
            return;
          }

        case '<':
          {
            int c2 = phase1_getc ();
            if (c2 != '<')
              {
                phase1_ungetc (c2);
                tp->kind = pt_other;
                return;
              }
            /* After a number or a closing bracket "<<" shifts: 1<<index(...)
               starts no here-document.  */
            if (last_token_type == pt_number || last_token_type == pt_rparen
                || last_token_type == pt_rbracket)
              {
                tp->kind = pt_other;
                return;
              }
            int c3 = phase1_getc ();
            bool indented = c3 == '~';
            if (indented)
              c3 = phase1_getc ();
            /* Where a term is expected, a quoted terminator may come after
               blanks of the same line.  */
            if (is_blank (c3) && prefer_regexp_over_division (last_token_type))
              {
                size_t p = linepos;
                while (p < linesize && is_blank (linebuf[p]))
                  p++;
                if (p < linesize && (linebuf[p] == '"' || linebuf[p] == '\''))
                  {
                    c3 = linebuf[p];
                    linepos = p + 1;
                  }
              }
            if (c3 == '"' || c3 == '\'' || c_isalpha (c3) || c3 == '_')
              read_here_document (mlp, tp, c3, indented);
            else
              {
                /* "<<" and the character after it, or "<<~" alone.  */
                if (indented)
                  phase1_ungetc (c3);
                tp->kind = pt_other;
              }
            return;
          }

        case '-':
          {
            int c2 = phase1_getc ();
            if (c2 == '>')
              {
                tp->kind = pt_dereference;
                return;
              }
            if (!c_isalpha (c2))
              phase1_ungetc (c2);
            tp->kind = pt_other;
            return;
          }

        case '/':
        case '?':
          if (prefer_regexp_over_division (last_token_type))
            {
              extract_pattern (mlp, tp, c, true);
              return;
            }
          if (c == '/')
            {
              int c2 = phase1_getc ();
              if (c2 != '/')
                phase1_ungetc (c2);
            }
          tp->kind = pt_other;
          return;

        case '.':
          {
            int c2 = phase1_getc ();
            if (c_isdigit (c2))
              {
                phase1_ungetc (c2);
                read_word (mlp, tp, c);
                return;
              }
            if (c2 == '.')
              {
                tp->kind = pt_other;
                return;
              }
            phase1_ungetc (c2);
            tp->kind = pt_dot;
            return;
          }

        default:
          if (c_isalnum (c) || c == '_')
            {
              read_word (mlp, tp, c);
              return;
            }
          tp->kind = pt_other;
          return;
        }
    }
}

/* A new token from the characters, with the kind of the last token
   updated: after a method name or a function without arguments, a slash
   divides.  */
perl_token *
make_token (message_list *mlp)
{
  perl_token *tp = token_alloc ();
  x_perl_prelex (mlp, tp);
  if (tp->kind == pt_symbol
      && (last_token_type == pt_dereference || last_token_type == pt_object
          || is_nullary_function (tp->string)))
    last_token_type = pt_variable;
  else
    last_token_type = tp->kind;
  return tp;
}

/* What the token after a word makes of it.  */
void
decide_word (perl_token *tp, const perl_token *next)
{
  if (next->kind == pt_fat_comma)
    {
      /* A bareword hash key.  */
      tp->kind = pt_string;
      tp->quote_style = quote_single;
      tp->comment = add_reference (savable_comment);
    }
  else if (tp->kind == pt_symbol
           && (tp->quote_style == symbol_sub || tp->quote_style == symbol_sub_name)
           && next->kind == pt_lparen)
    {
      /* A prototype: its characters are no tokens.  */
      int c;
      do
        c = phase1_getc ();
      while (c != ')' && c != EOF);
      phase1_ungetc (c);
    }
}

perl_token *
x_perl_lex (message_list *mlp)
{
  perl_token *tp = token_stack_pop ();
  if (tp == nullptr)
    tp = make_token (mlp);
  else if (!tp->undecided)
    return tp;
  if (tp->kind != pt_symbol && tp->kind != pt_named_op)
    return tp;

  /* A word is decided by the token after it.  When that is a word too, it
     waits on the stack and is decided by its own successor when it is
     taken: a run of words is never read ahead as a whole.  */
  tp->undecided = false;
  perl_token *next = token_stack_peek ();
  if (next == nullptr)
    {
      next = make_token (mlp);
      next->undecided = next->kind == pt_symbol || next->kind == pt_named_op;
      token_stack_push (next);
    }
  if (tp->kind == pt_symbol && tp->quote_style == symbol_sub && next->kind == pt_symbol)
    next->quote_style = symbol_sub_name;
  decide_word (tp, next);
  return tp;
}

inline void
x_perl_unlex (perl_token *tp)
{
  token_stack_push (tp);
}

/* =========================== The argument walk =========================== */

/* How a walk ended: at its closing token, at the end of the file, or
   folded into its parent.  */
enum walk_end
{
  walk_closed,
  walk_eof,
  walk_folded
};

walk_end extract_balanced (message_list *mlp, perl_token_kind delim, bool eat_delim,
                           bool comma_delim, flag_context outer_context,
                           flag_context_iterator context_iter, int arg,
                           arglist_parser *argparser, bool foldable,
                           bool *folded_comma_delim);

/* A walk one nesting level down.  */
walk_end
nested_walk (message_list *mlp, perl_token_kind delim, bool eat_delim, bool comma_delim,
             flag_context outer_context, flag_context_iterator context_iter, int arg,
             arglist_parser *argparser, bool foldable = false,
             bool *folded_comma_delim = nullptr)
{
  arglist_nesting_scope nesting (logical_file_name, (size_t) line_number);
  return extract_balanced (mlp, delim, eat_delim, comma_delim, outer_context, context_iter,
                           arg, argparser, foldable, folded_comma_delim);
}

/* A parser for a keyword hash: its key is the msgid.  */
arglist_parser *
key_parser (message_list *mlp, const callshape_set *keyword)
{
  static callshape_set *shape_set;
  if (shape_set == nullptr)
    {
      shape_set = static_cast<callshape_set *> (
        xzalloc (sizeof (callshape_set) + sizeof (callshape)));
      shape_set->nshapes = 1;
      shape_set->shapes[0].argnum1 = 1;
    }
  shape_set->keyword = keyword->keyword;
  shape_set->keyword_len = keyword->keyword_len;
  return arglist_parser_alloc (mlp, shape_set);
}

/* Reads a variable whose sigil FIRST was read into TP.  */
void
extract_variable (message_list *mlp, perl_token *tp, int first)
{
  std::string &text = tp->string;
  text.clear ();
  text += static_cast<char> (first);
  tp->kind = pt_variable;

  int c;
  for (;;)
    {
      c = phase1_getc ();
      if (c == '$' || c == '*' || c == '#' || c == '@' || c == '%')
        text += static_cast<char> (c);
      else
        break;
    }
  if (c == EOF)
    {
      tp->kind = pt_eof;
      return;
    }

  bool maybe_hash_value = text.size () == 1 && text[0] == '$';
  bool maybe_hash_deref = false;
  if (text == "$$")
    {
      if (c == '{' || c_isalnum (c) || c == '_' || c == ':' || c == '\'' || c >= 0x80)
        {
          maybe_hash_deref = true;
          text.pop_back ();
        }
      else
        {
          /* The process number.  */
          phase1_ungetc (c);
          return;
        }
    }

  if (c == '{')
    {
      text += '{';
      if (nested_walk (mlp, pt_rbrace, true, false, null_context,
                       null_context_list_iterator, 1, nullptr) == walk_eof)
        {
          tp->kind = pt_eof;
          return;
        }
    }
  else
    {
      size_t name_start = text.size ();
      sync_eaten_here ();
      while (is_name_byte (c))
        {
          text += static_cast<char> (c);
          /* The rest of the name is in the current line.  */
          size_t start = linepos;
          while (linepos < linesize && is_name_byte (linebuf[linepos]))
            linepos++;
          text.append (reinterpret_cast<const char *> (linebuf) + start, linepos - start);
          c = phase1_getc ();
        }
      if (text.size () == name_start && c != EOF && !is_whitespace (c))
        {
          text += static_cast<char> (c);
          /* A caret and a capital letter (or one of "[\\]^_?") name a
             variable too: $^W, $^O.  */
          if (c == '^')
            {
              c = phase1_getc ();
              if (c_isupper (c) || c == '[' || c == '\\' || c == ']' || c == '^' || c == '_'
                  || c == '?')
                text += static_cast<char> (c);
              else
                phase1_ungetc (c);
            }
        }
      else
        phase1_ungetc (c);
    }

  if (maybe_hash_value || maybe_hash_deref)
    {
      c = skip_whitespace (phase2_getc ());
      bool dereference = false;
      if (c == '-')
        {
          int c2 = phase1_getc ();
          if (c2 == '>')
            {
              dereference = true;
              c = skip_whitespace (phase2_getc ());
            }
          else
            phase1_ungetc (c2);
        }
      if (maybe_hash_value)
        {
          if (dereference)
            tp->kind = pt_object;
          else
            text[0] = '%';
        }

      const callshape_set *shapes = c == '{' ? lookup_keyword (text) : nullptr;
      if (shapes != nullptr)
        {
          flag_context_iterator iter = flag_iterator_of (text);
          /* The key's first tokens may be keyword hashes too, read by
             this very function: a nesting level.  */
          bool walk = true;
          {
            arglist_nesting_scope nesting (logical_file_name, (size_t) line_number);
            perl_token *t1 = x_perl_lex (mlp);
            if (t1->kind == pt_symbol || t1->kind == pt_named_op)
              {
                perl_token *t2 = x_perl_lex (mlp);
                if (t2->kind == pt_rbrace)
                  {
                    flag_context context =
                      inherited_context (null_context, flag_context_list_iterator_advance (&iter));
                    remember_key (mlp, t1->string, context, line_number);
                    token_free (t2);
                    token_free (t1);
                    walk = false;
                  }
                else
                  {
                    x_perl_unlex (t2);
                    x_perl_unlex (t1);
                  }
              }
            else
              x_perl_unlex (t1);
          }
          /* Any other key is walked up to its closing brace, so that the
             brace closes no enclosing block.  */
          if (walk
              && nested_walk (mlp, pt_rbrace, true, false, null_context, iter, 1,
                              key_parser (mlp, shapes)) == walk_eof)
            {
              tp->kind = pt_eof;
              return;
            }
        }
      else
        phase2_ungetc (c);
    }

  /* Subscripts.  */
  for (;;)
    {
      c = phase2_getc ();
      if (c == '[' || c == '{')
        {
          if (nested_walk (mlp, c == '[' ? pt_rbracket : pt_rbrace, true, false,
                           null_context, null_context_list_iterator, 1, nullptr)
              == walk_eof)
            {
              tp->kind = pt_eof;
              return;
            }
          continue;
        }
      if (c == '-')
        {
          int c2 = phase1_getc ();
          if (c2 == '>')
            continue;
          phase1_ungetc (c2);
        }
      phase2_ungetc (c);
      return;
    }
}

/* The decoded text of the string token TP, with the strings that follow
   it joined by the dot operator.  */
std::string
collect_message (message_list *mlp, perl_token *tp, int error_level)
{
  extract_quotelike_pass3 (tp, error_level);
  std::string text = tp->string;
  for (;;)
    {
      int c = skip_whitespace (phase2_getc ());
      if (c != '.')
        {
          phase2_ungetc (c);
          return text;
        }
      c = skip_whitespace (phase2_getc ());
      phase2_ungetc (c);
      if (!(c == '"' || c == '\'' || c == '`' || c == 'q'
            || ((c == '/' || c == '?') && prefer_regexp_over_division (tp->prev_kind))))
        return text;
      perl_token *qp = x_perl_lex (mlp);
      if (qp->kind != pt_string)
        {
          x_perl_unlex (qp);
          return text;
        }
      extract_quotelike_pass3 (qp, error_level);
      text += qp->string;
      token_free (qp);
    }
}

/* The parser of a call may be none: then it has no call shape.  */
void
parser_done (arglist_parser *ap, int arg)
{
  if (ap == nullptr)
    return;
  utf8_source_encoding_scope utf8;
  arglist_parser_done (ap, arg);
}

bool
parser_decided (const arglist_parser *ap, int arg)
{
  return ap == nullptr || arglist_parser_decidedp (ap, arg);
}

/* True when ARG is the msgid, plural or context argument that an
   alternative of AP awaits.  */
bool
parser_takes (const arglist_parser *ap, int arg)
{
  if (ap == nullptr)
    return false;
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      if (alt->argnum1 == arg || alt->argnum2 == arg || alt->argnumc == arg)
        return true;
    }
  return false;
}

/* True when every shape of SHAPES (or none) takes its strings from the
   first argument only, and none counts more arguments than one.  */
bool
first_argument_only (const callshape_set *shapes)
{
  if (shapes == nullptr)
    return true;
  for (size_t i = 0; i < shapes->nshapes; i++)
    {
      const callshape &shape = shapes->shapes[i];
      if (shape.argnum1 > 1 || shape.argnum2 > 1 || shape.argnumc > 1 || shape.argtotal > 1)
        return false;
    }
  return true;
}

/* An iterator that gives no format context under a null outer context.  */
inline bool
is_neutral_iterator (const flag_context_iterator &iter)
{
  return iter.head == nullptr || iter.head == passthrough_context_list_iterator.head;
}

/* Reads tokens up to DELIM (consumed when EAT_DELIM) or, with COMMA_DELIM,
   a comma (handed back), feeding the strings of keyword arguments to
   ARGPARSER (owned, none for no call shape), whose argument ARG is the
   first one read.  FOLDABLE: this is a call without parentheses in a
   parent that had no parser and no format context; once this walk is in
   that state too, it ends with walk_folded and its COMMA_DELIM in
   *FOLDED_COMMA_DELIM, and the parent goes on in its place.  */
walk_end
extract_balanced (message_list *mlp, perl_token_kind delim, bool eat_delim, bool comma_delim,
                  flag_context outer_context, flag_context_iterator context_iter, int arg,
                  arglist_parser *argparser, bool foldable, bool *folded_comma_delim)
{
  flag_context inner_context =
    inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
  flag_context_iterator next_context_iter = passthrough_context_list_iterator;
  bool after_bareword = false;
  const callshape_set *bareword_shapes = nullptr;
  arglist_parser *bareword_parser = nullptr;
  bool after_group = false;

  /* No parser and no format context for this argument or later ones.  */
  auto plain = [&] () {
    return argparser == nullptr && outer_context.word == 0
           && is_neutral_iterator (context_iter) && inner_context.word == 0;
  };

  for (;;)
    {
      if (foldable && !after_bareword && plain () && is_neutral_iterator (next_context_iter))
        {
          *folded_comma_delim = comma_delim;
          return walk_folded;
        }

      perl_token *tp = x_perl_lex (mlp);

      if (tp->kind == delim || (comma_delim && tp->kind == pt_comma))
        {
          parser_done (argparser, arg);
          parser_done (bareword_parser, 0);
          if (tp->kind == delim && eat_delim)
            token_free (tp);
          else
            x_perl_unlex (tp);
          return walk_closed;
        }

      if (after_bareword && tp->kind != pt_lparen)
        {
          /* A call without parentheses.  */
          x_perl_unlex (tp);
          bool child_comma_delim = false;
          walk_end end = nested_walk (mlp, delim, false, first_argument_only (bareword_shapes),
                                      inner_context, next_context_iter, 1, bareword_parser,
                                      plain (), &child_comma_delim);
          bareword_parser = nullptr;
          after_bareword = false;
          next_context_iter = null_context_list_iterator;
          if (end == walk_eof)
            {
              parser_done (argparser, arg);
              return walk_eof;
            }
          if (end == walk_folded)
            comma_delim = comma_delim && child_comma_delim;
          continue;
        }

      switch (tp->kind)
        {
        case pt_symbol:
          bareword_shapes = lookup_keyword (tp->string);
          bareword_parser =
            bareword_shapes != nullptr ? arglist_parser_alloc (mlp, bareword_shapes) : nullptr;
          after_bareword = true;
          next_context_iter = flag_iterator_of (tp->string);
          break;

        case pt_lparen:
          {
            walk_end end;
            if (after_bareword)
              {
                end = nested_walk (mlp, pt_rparen, true, false, inner_context,
                                   next_context_iter, 1, bareword_parser);
                bareword_parser = nullptr;
                after_bareword = false;
              }
            else
              end = nested_walk (mlp, pt_rparen, true, false, inner_context, next_context_iter,
                                 arg, argparser != nullptr ? arglist_parser_clone (argparser)
                                                           : nullptr);
            if (end == walk_eof)
              {
                token_free (tp);
                parser_done (argparser, arg);
                return walk_eof;
              }
            after_group = true;
            break;
          }

        case pt_rparen:
          next_context_iter = null_context_list_iterator;
          after_group = true;
          break;

        case pt_comma:
        case pt_fat_comma:
          if (parser_decided (argparser, arg))
            {
              parser_done (argparser, arg);
              argparser = nullptr;
              arg = 0;
            }
          arg++;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
          after_group = false;
          next_context_iter = passthrough_context_list_iterator;
          break;

        case pt_string:
          if (extract_all)
            {
              std::string text = collect_message (mlp, tp, 0);
              filepos pos = { logical_file_name, (size_t) tp->line_number };
              utf8_source_encoding_scope utf8;
              remember_a_message (mlp, nullptr, xstrdup (text.c_str ()), inner_context, &pos,
                                  nullptr, tp->comment);
            }
          else if (!after_group && parser_takes (argparser, arg))
            {
              std::string text = collect_message (mlp, tp, 1);
              arglist_parser_remember (argparser, arg, xstrdup (text.c_str ()), inner_context,
                                       logical_file_name, (size_t) tp->line_number,
                                       tp->comment);
            }
          if (parser_decided (argparser, arg))
            {
              parser_done (argparser, arg);
              argparser = nullptr;
              arg = 0;
            }
          next_context_iter = null_context_list_iterator;
          break;

        case pt_lbrace:
        case pt_lbracket:
          if (nested_walk (mlp, tp->kind == pt_lbrace ? pt_rbrace : pt_rbracket, true, false,
                           null_context, null_context_list_iterator, 1, nullptr)
              == walk_eof)
            {
              token_free (tp);
              parser_done (argparser, arg);
              return walk_eof;
            }
          break;

        case pt_semicolon:
          parser_done (argparser, arg);
          argparser = nullptr;
          outer_context = null_context;
          context_iter = null_context_list_iterator;
          next_context_iter = passthrough_context_list_iterator;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
          break;

        case pt_eof:
          token_free (tp);
          parser_done (argparser, arg);
          return walk_eof;

        default:
          /* Variables, objects, numbers, closing brackets that are not
             this walk's, ->, the dot, named operators, patterns, other
             operators.  */
          next_context_iter = null_context_list_iterator;
          break;
        }
      token_free (tp);
    }
}

} // namespace

/* ============================== Entries ============================== */

void
x_perl_extract_all ()
{
  extract_all = true;
}

void
x_perl_keyword (const char *spec)
{
  if (spec == nullptr)
    {
      default_keywords = false;
      return;
    }
  add_keyword_spec (&keywords, spec);
  keyword_starts[(unsigned char) spec[0]] = true;
}

void
init_flag_table_perl ()
{
  static const char *const entries[] = {
    "voxlate:1:pass-perl-format", "voxlate:1:pass-perl-brace-format",
    "%voxlate:1:pass-perl-format", "%voxlate:1:pass-perl-brace-format",
    "$voxlate:1:pass-perl-format", "$voxlate:1:pass-perl-brace-format",
    "dvoxlate:2:pass-perl-format", "dvoxlate:2:pass-perl-brace-format",
    "dcvoxlate:2:pass-perl-format", "dcvoxlate:2:pass-perl-brace-format",
    "nvoxlate:1:pass-perl-format", "nvoxlate:2:pass-perl-format",
    "nvoxlate:1:pass-perl-brace-format", "nvoxlate:2:pass-perl-brace-format",
    "dnvoxlate:2:pass-perl-format", "dnvoxlate:3:pass-perl-format",
    "dnvoxlate:2:pass-perl-brace-format", "dnvoxlate:3:pass-perl-brace-format",
    "dcnvoxlate:2:pass-perl-format", "dcnvoxlate:3:pass-perl-format",
    "dcnvoxlate:2:pass-perl-brace-format", "dcnvoxlate:3:pass-perl-brace-format",
    "voxlate_noop:1:pass-perl-format", "voxlate_noop:1:pass-perl-brace-format",
    "printf:1:perl-format", "sprintf:1:perl-format",
  };
  for (const char *entry : entries)
    xvoxlate_record_flag (entry);
}

void
extract_perl (FILE *f, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  message_list *mlp = mdlp->item[0]->messages;

  input.start (f, real_filename);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 0;
  eaten_here = 0;
  end_of_file = false;
  linesize = linepos = 0;
  last_token_type = pt_semicolon;
  last_comment_line = -1;
  last_non_comment_line = -1;
  token_stack_free ();
  /* Comments of an earlier file belong to no string of this one.  */
  savable_comment_reset ();

  flag_context_list_table = flag_table;
  memset (flag_starts, 0, sizeof flag_starts);
  if (flag_table != nullptr)
    {
      void *iter = nullptr;
      const void *key;
      size_t keylen;
      void *data;
      while (hash_iterate (flag_table, &iter, &key, &keylen, &data) == 0)
        if (keylen > 0)
          flag_starts[*static_cast<const unsigned char *> (key)] = true;
    }

  init_keywords ();

  while (extract_balanced (mlp, pt_rbrace, true, false, null_context,
                           null_context_list_iterator, 1, nullptr, false, nullptr)
         != walk_eof)
    ;

  real_file_name = nullptr;
  free (logical_file_name);
  logical_file_name = nullptr;
  last_token_type = pt_semicolon;
  token_stack_free ();
  eaten_here = 0;
  end_of_file = true;
}
