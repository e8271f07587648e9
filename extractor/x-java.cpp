/* The Java scanner.

   A stack of numbered layers reads one source file: layer 1 bytes (its
   pushback keeps the "u" run of a failed Unicode escape in one slot),
   layer 2 Unicode escapes, layer 3 line terminators, layer 4 comments,
   layer 5 tokens, layer 6 the joining of string literals with "+"; the
   argument walk on top (layer 6 and the walk are shared with the C#
   scanner, x-java-csharp.cpp).

   Layers 1 to 4 pass integers: a byte of the file (0..255, still in the
   source encoding), a UTF-16 unit u given by an escape as escaped + u,
   or java_eof.  Syntax tests look at the low 16 bits only, so an escaped
   character acts like the ASCII character with the same code (an escaped
   quote ends a string, an escaped "(" opens an argument list); only the
   line counting and the end-of-input test tell bytes and escapes apart.
   String literals and comment lines collect bytes and escaped units in a
   mixed string buffer, which converts the bytes from the source encoding
   and joins surrogate pairs.

   Text blocks ("""...""") are read whole and take the value the Java
   language gives them: incidental indentation and trailing blanks are
   stripped line by line, then escapes are translated.  A character 0 in
   a string literal ends its text, with a warning.

   Every pushback stack has a fixed capacity that the layers never need
   to exceed; an overflow is a defect and aborts.  */
#include "extractor/x-java.h"

#include "extractor/x-java-csharp.h"
#include "extractor/xv-comment-line.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-mixed-string.h"
#include "extractor/xv-scanner.h"
#include "extractor/xv-token-buffer.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <algorithm>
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
  "VoxlateResource.voxlate:2", "VoxlateResource.nvoxlate:2,3",
  "VoxlateResource.pvoxlate:2c,3", "VoxlateResource.npvoxlate:2c,3,4",
  "voxlate", "nvoxlate:1,2", "pvoxlate:1c,2", "npvoxlate:1c,2,3", "getString",
};

/* Adds the default keywords once per run, after every -k option.  */
void
init_keywords ()
{
  if (!default_keywords)
    return;
  for (const char *spec : default_keyword_specs)
    x_java_keyword (spec);
  default_keywords = false;
}

/* ============================ Scanner state =========================== */

/* Layers 2 to 4 deliver the end of input as this value; an escaped
   character is ESCAPED plus its UTF-16 unit.  */
enum : int
{
  java_eof = 0xFFFF,
  escaped = 0x10000
};

inline int
low16 (int c)
{
  return c & 0xFFFF;
}

const char *real_file_name;
char *logical_file_name;
size_t line_number;
/* Lines of the last comment and of the last token that was not one; 0
   while there was none.  */
size_t last_comment_line;
size_t last_non_comment_line;

/* ======================= Layer 1: bytes, "u" runs ====================== */

/* The stream, read in blocks.  */
byte_input input;

/* A failed Unicode escape pushes back its non-digit, up to three digits
   and its run of letters "u".  A slot holding u_run_slot stands for the
   count of letters "u" beside it, so a run takes one slot however long
   it is.  */
enum { phase1_capacity = 5, u_run_slot = 0x1000 };
int phase1_pushback[phase1_capacity];
size_t phase1_u_counts[phase1_capacity];
int phase1_pushback_length;

COLD int
phase1_pop ()
{
  int top = phase1_pushback_length - 1;
  int c = phase1_pushback[top];
  if (c == u_run_slot)
    {
      if (--phase1_u_counts[top] == 0)
        phase1_pushback_length--;
      return 'u';
    }
  phase1_pushback_length--;
  return c;
}

HOT int
phase1_getc ()
{
  if (__builtin_expect (phase1_pushback_length != 0, 0))
    return phase1_pop ();
  return input.getc ();
}

/* Pushes back COUNT letters "u": onto a run on top, or as a new run.  */
void
phase1_unget_u_run (size_t count)
{
  int top = phase1_pushback_length - 1;
  if (top >= 0 && phase1_pushback[top] == u_run_slot)
    {
      phase1_u_counts[top] += count;
      return;
    }
  if (phase1_pushback_length == phase1_capacity)
    abort ();
  phase1_pushback[phase1_pushback_length] = u_run_slot;
  phase1_u_counts[phase1_pushback_length] = count;
  phase1_pushback_length++;
}

void
phase1_ungetc (int c)
{
  if (c == EOF)
    return;
  if (c == 'u')
    {
      phase1_unget_u_run (1);
      return;
    }
  if (phase1_pushback_length == phase1_capacity)
    abort ();
  phase1_pushback[phase1_pushback_length++] = c;
}

/* ====================== Layer 2: Unicode escapes ====================== */

int phase2_pushback[1];
int phase2_pushback_length;

/* True when the last byte layer 2 took from layer 1 was a plain
   backslash that another one did not escape: a backslash right after it
   is escaped by it and starts no Unicode escape, so "\\u0041" is a
   backslash pair and the text "u0041", as the Java compiler reads it.  */
bool phase2_odd_backslash;

/* After a backslash: a Unicode escape (any number of letters "u" and
   four hexadecimal digits), or the backslash itself.  */
COLD int
phase2_backslash ()
{
  int c = phase1_getc ();
  if (c != 'u')
    {
      phase1_ungetc (c);
      return '\\';
    }
  size_t u_count = 1;
  while ((c = phase1_getc ()) == 'u')
    u_count++;
  int digits[3];
  int value = 0;
  for (int n = 0;; n++)
    {
      int h = c_hex_value (c);
      if (h < 0)
        {
          /* The letters and digits are read again as plain bytes.  */
          phase1_ungetc (c);
          while (n > 0)
            phase1_ungetc (digits[--n]);
          phase1_unget_u_run (u_count);
          return '\\';
        }
      value = value * 16 + h;
      if (n == 3)
        return escaped + value;
      digits[n] = c;
      c = phase1_getc ();
    }
}

HOT int
phase2_getc ()
{
  if (__builtin_expect (phase2_pushback_length != 0, 0))
    return phase2_pushback[--phase2_pushback_length];
  int c = phase1_getc ();
  if (__builtin_expect (c != '\\' && c != EOF, 1))
    {
      phase2_odd_backslash = false;
      return c;
    }
  if (c == EOF)
    return java_eof;
  if (phase2_odd_backslash)
    {
      phase2_odd_backslash = false;
      return '\\';
    }
  c = phase2_backslash ();
  phase2_odd_backslash = c == '\\';
  return c;
}

void
phase2_ungetc (int c)
{
  if (c == java_eof)
    return;
  if (phase2_pushback_length == 1)
    abort ();
  phase2_pushback[phase2_pushback_length++] = c;
}

/* ===================== Layer 3: line terminators ====================== */

int phase3_pushback[2];
int phase3_pushback_length;

COLD int
phase3_pop ()
{
  int c = phase3_pushback[--phase3_pushback_length];
  if (c == '\n')
    line_number++;
  return c;
}

/* C is a carriage return or a line feed, plain or escaped: a plain
   newline (counted) when a plain byte takes part, else an escaped one.  */
COLD int
phase3_line_end (int c)
{
  bool plain = c < escaped;
  if (low16 (c) == '\r')
    {
      int c1 = phase2_getc ();
      if (low16 (c1) == '\n')
        plain = plain || c1 < escaped;
      else
        phase2_ungetc (c1);
    }
  if (plain)
    {
      line_number++;
      return '\n';
    }
  return escaped + '\n';
}

HOT int
phase3_getc ()
{
  if (__builtin_expect (phase3_pushback_length != 0, 0))
    return phase3_pop ();
  int c = phase2_getc ();
  int l = low16 (c);
  if (__builtin_expect (l != '\r' && l != '\n', 1))
    return c;
  return phase3_line_end (c);
}

void
phase3_ungetc (int c)
{
  if (c == java_eof)
    return;
  if (phase3_pushback_length == 2)
    abort ();
  if (c == '\n')
    line_number--;
  phase3_pushback[phase3_pushback_length++] = c;
}

/* Runs of ordinary bytes in names, white space, comments and literals
   make up most of a file.  While layers 1 to 3 hold nothing back, they
   pass every byte other than a backslash, CR and newline unchanged, so
   such a run is taken straight from the input block; the byte that ends
   it is read through the layers as usual.  */
enum
{
  byte_name = 1,                /* ASCII letter, digit, "_" */
  byte_blank = 2,               /* blank, tab, form feed */
  byte_layered = 4,             /* backslash, CR, newline: not passed as is */
  byte_comment_end = 8,         /* "*", "/" */
  byte_nul = 16                 /* 0: dropped from comments, ends a string */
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
        if (c == '\\' || c == '\r' || c == '\n')
          bits[c] |= byte_layered;
        if (c == '*' || c == '/')
          bits[c] |= byte_comment_end;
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
  /* A run holds no backslash, and it ends any run of them.  */
  take_byte_run (input, keep, [&] (const unsigned char *run, size_t n) {
    phase2_odd_backslash = false;
    sink (run, n);
  });
}

constexpr auto drop_run = drop_byte_run;

/* Skips the blanks and tabs at the read position.  */
inline void
direct_skip_blanks_and_tabs ()
{
  direct_run ([] (int c) { return c == ' ' || c == '\t'; }, drop_run);
}

/* A run of bytes that have none of the classes STOP and are not
   STOP_BYTE.  */
inline auto
bytes_without (unsigned char stop, int stop_byte)
{
  return [=] (int c) { return (byte_classes.bits[c] & stop) == 0 && c != stop_byte; };
}

/* ============================ Text buffers ============================ */

/* Text being collected, a literal or a comment line: bytes in the source
   encoding and escaped units, delivered as UTF-8.  While only bytes come
   they stay in a reusable buffer and are converted at once at the end;
   the first escaped unit moves them into a mixed string buffer, which
   converts runs of bytes and joins surrogate pairs.  */
class java_text
{
public:
  /* Starts a new text; FORCE_MIXED when it will span lines.  */
  void start (lexical_context_kind lcontext, bool force_mixed = false)
  {
    discard ();
    lcontext_ = lcontext;
    line_ = line_number;
    if (force_mixed)
      to_mixed ();
  }

  bool empty () const
  {
    return bp_ == nullptr ? bytes_.empty () : mixed_string_buffer_is_empty (bp_);
  }

  /* Appends C (a byte other than a newline, or an escaped unit) read on
     LINE.  */
  void append (int c, size_t line)
  {
    line_ = line;
    if (bp_ == nullptr)
      {
        if (c < escaped)
          {
            bytes_.push_back (static_cast<char> (c));
            return;
          }
        to_mixed ();
      }
    bp_->line_number = line;
    if (c < escaped)
      mixed_string_buffer_append_char (bp_, c);
    else
      mixed_string_buffer_append_unicode (bp_, c - escaped);
  }

  /* Appends the N bytes at S (none a newline) read on LINE.  */
  void append_bytes (const unsigned char *s, size_t n, size_t line)
  {
    line_ = line;
    if (bp_ == nullptr)
      {
        bytes_.append (reinterpret_cast<const char *> (s), n);
        return;
      }
    bp_->line_number = line;
    for (size_t i = 0; i < n; i++)
      mixed_string_buffer_append_char (bp_, s[i]);
  }

  /* A line break of a text block, on LINE.  */
  void append_line_break (size_t line)
  {
    line_ = line;
    bp_->line_number = line;
    mixed_string_buffer_append_unicode (bp_, '\n');
  }

  /* The UTF-8 text as a new string; the text is done.  */
  char *finish ()
  {
    if (bp_ != nullptr)
      {
        bp_->line_number = line_;
        char *result = mixed_string_buffer_done (bp_);
        bp_ = nullptr;
        return result;
      }
    const char *raw = bytes_.c_str ();
    char *converted = from_current_source_encoding (raw, lcontext_, logical_file_name, line_);
    if (converted == raw)
      {
        converted = XNMALLOC<char> (bytes_.size () + 1);
        memcpy (converted, raw, bytes_.size () + 1);
      }
    bytes_.clear ();
    return converted;
  }

  /* Hands the text over as a comment line without its last
     CHARS_TO_REMOVE bytes; the text is done.  */
  void hand_over_line (size_t chars_to_remove)
  {
    if (bp_ == nullptr)
      {
        const char *raw = bytes_.c_str ();
        char *converted = from_current_source_encoding (raw, lcontext_, logical_file_name,
                                                        line_);
        if (converted == raw)
          comment_line_buffer::hand_over (bytes_.data (), bytes_.size (), chars_to_remove);
        else
          {
            comment_line_buffer::hand_over (converted, strlen (converted), chars_to_remove);
            free (converted);
          }
        bytes_.clear ();
        return;
      }
    char *line = finish ();
    comment_line_buffer::hand_over (line, strlen (line), chars_to_remove);
    free (line);
  }

  /* Drops the text without converting it.  */
  void discard ()
  {
    bytes_.clear ();
    if (bp_ != nullptr)
      {
        free (bp_->utf8_buffer);
        free (bp_->curr_buffer);
        free (bp_);
        bp_ = nullptr;
      }
  }

private:
  void to_mixed ()
  {
    bp_ = mixed_string_buffer_alloc (lcontext_, logical_file_name, line_);
    bp_->lone_surrogate_hook = warn_lone_surrogate;
    for (char b : bytes_)
      mixed_string_buffer_append_char (bp_, static_cast<unsigned char> (b));
    bytes_.clear ();
  }

  lexical_context_kind lcontext_ = lexctx_code;
  std::string bytes_;
  mixed_string_buffer *bp_ = nullptr;
  size_t line_ = 0;
};

/* ========================= Layer 4: comments ========================== */

/* The comment line being read.  */
java_text comment_text;

inline void
comment_start ()
{
  comment_text.start (lexctx_comment);
}

inline bool
comment_at_start ()
{
  return comment_text.empty ();
}

inline void
comment_add (int c)
{
  /* A character 0 could only cut the line short.  */
  if (low16 (c) != 0)
    comment_text.append (c, line_number);
}

/* Ends the comment line: drops CHARS_TO_REMOVE trailing bytes and the
   trailing blanks, and hands the line (already UTF-8) over.  */
inline void
comment_line_end (size_t chars_to_remove)
{
  comment_text.hand_over_line (chars_to_remove);
}

COLD int
phase4_slash (int slash)
{
  int c = phase3_getc ();
  switch (c == java_eof ? 0 : low16 (c))
    {
    case '*':
      {
        comment_start ();
        bool last_was_star = false;
        for (;;)
          {
            if (direct_reading ())
              {
                if (comment_at_start ())
                  direct_skip_blanks_and_tabs ();
                direct_run (bytes_without (byte_layered | byte_comment_end | byte_nul, -1),
                            [&] (const unsigned char *run, size_t n) {
                              comment_text.append_bytes (run, n, line_number);
                              last_was_star = false;
                            });
              }
            c = phase3_getc ();
            if (c == java_eof)
              {
                /* The unfinished line is not recorded.  */
                comment_text.discard ();
                break;
              }
            int l = low16 (c);
            if (l == '\n')
              {
                comment_line_end (0);
                comment_start ();
                last_was_star = false;
                continue;
              }
            if (comment_at_start () && (l == ' ' || l == '\t'))
              continue;
            comment_add (c);
            if (l == '/' && last_was_star)
              {
                comment_line_end (2);
                break;
              }
            else
              last_was_star = (l == '*');
          }
        last_comment_line = line_number;
        return ' ';
      }

    case '/':
      last_comment_line = line_number;
      comment_start ();
      for (;;)
        {
          if (direct_reading ())
            {
              if (comment_at_start ())
                direct_skip_blanks_and_tabs ();
              direct_run (bytes_without (byte_layered | byte_nul, -1),
                          [] (const unsigned char *run, size_t n) {
                            comment_text.append_bytes (run, n, line_number);
                          });
            }
          c = phase3_getc ();
          if (c == java_eof || low16 (c) == '\n')
            break;
          if (comment_at_start () && (low16 (c) == ' ' || low16 (c) == '\t'))
            continue;
          comment_add (c);
        }
      /* The line is recorded while the counter still names it.  */
      phase3_ungetc (c);
      comment_line_end (0);
      phase3_getc ();
      return '\n';

    default:
      phase3_ungetc (c);
      return slash;
    }
}

HOT int
phase4_getc ()
{
  int c = phase3_getc ();
  if (__builtin_expect (low16 (c) != '/', 1))
    return c;
  return phase4_slash (c);
}

inline void
phase4_ungetc (int c)
{
  phase3_ungetc (c);
}

/* ====================== Escapes in literals ====================== */

inline bool
is_octal (int c)
{
  return c >= '0' && c <= '7';
}

/* After a backslash inside a string or character literal: the escaped
   character it gives.  */
int
do_getc_escaped ()
{
  int c = phase3_getc ();
  if (c == java_eof)
    return escaped + '\\';
  switch (low16 (c))
    {
    case 'b':
      return escaped + 0x08;
    case 't':
      return escaped + 0x09;
    case 'n':
      return escaped + 0x0A;
    case 'f':
      return escaped + 0x0C;
    case 'r':
      return escaped + 0x0D;
    case 's':
      /* The escaped space of Java 15.  */
      return escaped + ' ';
    case '"':
    case '\'':
    case '\\':
      return escaped + low16 (c);
    case '0': case '1': case '2': case '3':
    case '4': case '5': case '6': case '7':
      {
        int first = low16 (c);
        int value = first - '0';
        int digits = first <= '3' ? 3 : 2;
        for (int n = 1; n < digits; n++)
          {
            c = phase3_getc ();
            if (c == java_eof || !is_octal (low16 (c)))
              {
                phase3_ungetc (c);
                break;
              }
            value = value * 8 + (low16 (c) - '0');
          }
        return escaped + value;
      }
    default:
      phase3_ungetc (c);
      return escaped + '\\';
    }
}

/* The text of the literal being read.  */
java_text literal;

/* What is known of the literal being read: a character 0 ends the text
   of a string.  */
struct literal_text
{
  bool is_string;               /* a character literal is not message text */
  bool cut = false;
};

/* Appends C, read on LINE.  */
void
literal_append (literal_text &t, int c, size_t line)
{
  if (t.cut)
    return;
  if (low16 (c) == 0)
    {
      if (!t.is_string)
        return;
      warn_nul_in_string (logical_file_name, line);
      t.cut = true;
      return;
    }
  literal.append (c, line);
}

/* Reads a literal up to DELIMITER: end of input ends it silently, a line
   end with a warning.  */
void
accumulate_escaped (literal_text &t, int delimiter)
{
  for (;;)
    {
      /* A character 0 goes the long way, for its warning.  */
      if (direct_reading () && !t.cut)
        direct_run (bytes_without (byte_layered | byte_nul, delimiter),
                    [] (const unsigned char *run, size_t n) {
                      literal.append_bytes (run, n, line_number);
                    });
      int c = phase3_getc ();
      if (c == java_eof)
        return;
      int l = low16 (c);
      if (l == delimiter)
        return;
      if (l == '\n')
        {
          phase3_ungetc (c);
          scanner_warning (delimiter == '\''
                           ? N_("%s:%d: warning: unterminated character constant")
                           : N_("%s:%d: warning: unterminated string constant"),
                           logical_file_name, line_number);
          return;
        }
      if (l == '\\')
        c = do_getc_escaped ();
      literal_append (t, c, line_number);
    }
}

/* ============================ Text blocks ============================ */

/* The content of the text block being read, lines separated by their
   newlines; where each line starts there, and its line in the file.  */
std::vector<int> block_chars;
std::vector<size_t> block_line_starts;
std::vector<size_t> block_line_numbers;
/* The content with indentation stripped, lines joined by plain newlines,
   and where each line starts there.  */
std::vector<int> block_stripped;
std::vector<size_t> block_stripped_starts;

/* White space as Java's stripIndent sees it: the ASCII white space and,
   given by escapes, the Unicode spaces other than the no-break ones.  */
bool
is_java_whitespace (int c)
{
  int l = low16 (c);
  if (l == ' ' || l == '\t' || l == 0x0B || l == '\f' || (l >= 0x1C && l <= 0x1F))
    return true;
  if (c < escaped)
    return false;
  return l == 0x1680 || (l >= 0x2000 && l <= 0x2006) || (l >= 0x2008 && l <= 0x200A)
         || l == 0x2028 || l == 0x2029 || l == 0x205F || l == 0x3000;
}

/* Reads the content after the opening """ up to the closing one (or the
   end of input) into block_chars.  */
void
read_text_block_content ()
{
  block_chars.clear ();
  block_line_starts.assign (1, 0);
  block_line_numbers.assign (1, line_number);
  /* The content starts on the line after the opening delimiter.  A
     block whose opening line goes on (not valid Java) starts at once.  */
  int c;
  do
    c = phase3_getc ();
  while (c != java_eof && (low16 (c) == ' ' || low16 (c) == '\t' || low16 (c) == '\f'));
  if (c == java_eof)
    return;
  if (low16 (c) == '\n')
    block_line_numbers[0] = line_number;
  else
    phase3_ungetc (c);

  int quotes = 0;
  for (;;)
    {
      c = phase3_getc ();
      if (c == java_eof)
        return;
      int l = low16 (c);
      if (l == '"')
        {
          if (++quotes == 3)
            {
              block_chars.resize (block_chars.size () - 2);
              return;
            }
          block_chars.push_back (c);
          continue;
        }
      quotes = 0;
      if (l == '\\')
        {
          /* The escaped character cannot close the block.  */
          block_chars.push_back (c);
          c = phase3_getc ();
          if (c == java_eof)
            return;
          l = low16 (c);
        }
      block_chars.push_back (c);
      if (l == '\n')
        {
          block_line_starts.push_back (block_chars.size ());
          block_line_numbers.push_back (line_number);
        }
    }
}

/* Strips the incidental indentation (the least indentation of the
   non-blank lines and of the last line) and the trailing white space of
   every line into block_stripped.  */
void
strip_text_block_indentation ()
{
  size_t nlines = block_line_starts.size ();
  auto line_end = [&] (size_t i) {
    return i + 1 < nlines ? block_line_starts[i + 1] - 1 : block_chars.size ();
  };
  auto leading = [&] (size_t i) {
    size_t p = block_line_starts[i], end = line_end (i);
    while (p < end && is_java_whitespace (block_chars[p]))
      p++;
    return p - block_line_starts[i];
  };
  size_t outdent = SIZE_MAX;
  for (size_t i = 0; i < nlines; i++)
    {
      size_t length = line_end (i) - block_line_starts[i];
      size_t lead = leading (i);
      if (lead < length || i + 1 == nlines)
        outdent = std::min (outdent, lead);
    }

  block_stripped.clear ();
  block_stripped_starts.clear ();
  for (size_t i = 0; i < nlines; i++)
    {
      block_stripped_starts.push_back (block_stripped.size ());
      size_t start = block_line_starts[i], end = line_end (i);
      size_t lead = leading (i);
      if (lead < end - start)
        {
          while (end > start && is_java_whitespace (block_chars[end - 1]))
            end--;
          block_stripped.insert (block_stripped.end (),
                                 block_chars.begin () + start + std::min (outdent, lead),
                                 block_chars.begin () + end);
        }
      if (i + 1 < nlines)
        block_stripped.push_back ('\n');
    }
}

/* Translates the escapes of the stripped content into T.  */
void
translate_text_block_escapes (literal_text &t)
{
  size_t line = 0;
  size_t n = block_stripped.size ();
  for (size_t k = 0; k < n; k++)
    {
      while (line + 1 < block_stripped_starts.size () && block_stripped_starts[line + 1] <= k)
        line++;
      size_t at = block_line_numbers[line];
      int c = block_stripped[k];
      if (c == '\n')
        {
          /* A line break of the block.  */
          if (!t.cut)
            literal.append_line_break (at);
        }
      else if (low16 (c) == '\\' && k + 1 < n)
        {
          int next = block_stripped[k + 1];
          int l = low16 (next);
          k++;
          switch (l)
            {
            case 'b': literal_append (t, escaped + 0x08, at); break;
            case 't': literal_append (t, escaped + 0x09, at); break;
            case 'n': literal_append (t, escaped + 0x0A, at); break;
            case 'f': literal_append (t, escaped + 0x0C, at); break;
            case 'r': literal_append (t, escaped + 0x0D, at); break;
            case 's': literal_append (t, escaped + 0x20, at); break;
            case '"': case '\'': case '\\':
              literal_append (t, escaped + l, at);
              break;
            case '\n':
              /* A line continued: the break vanishes.  */
              break;
            case '0': case '1': case '2': case '3':
            case '4': case '5': case '6': case '7':
              {
                int value = l - '0';
                int digits = l <= '3' ? 3 : 2;
                for (int d = 1; d < digits && k + 1 < n && block_stripped[k + 1] != '\n'
                                && is_octal (low16 (block_stripped[k + 1]));
                     d++)
                  value = value * 8 + (low16 (block_stripped[++k]) - '0');
                literal_append (t, escaped + value, at);
              }
              break;
            default:
              /* An unknown escape keeps its backslash.  */
              literal_append (t, escaped + '\\', at);
              k--;
              break;
            }
        }
      else
        literal_append (t, c, at);
    }
}

void
read_text_block (literal_text &t)
{
  read_text_block_content ();
  strip_text_block_indentation ();
  translate_text_block_escapes (t);
  if (block_chars.capacity () > (1u << 20))
    {
      /* Keep no large buffers beyond one huge block.  */
      std::vector<int> ().swap (block_chars);
      std::vector<int> ().swap (block_stripped);
    }
}

/* ========================== Layer 5: tokens ========================== */

token_buffer identifier;

scanner_token phase5_pushback[3];
int phase5_pushback_length;

inline bool
is_ascii_digit (int l)
{
  return l >= '0' && l <= '9';
}

inline bool
is_ascii_letter (int l)
{
  return (l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z');
}

/* Reads the rest of a number (digits, letters, "." and an exponent's
   sign).  */
void
read_number ()
{
  bool hexadecimal = false;
  for (;;)
    {
      int c = phase4_getc ();
      int l = c == java_eof ? 0 : low16 (c);
      if (l == 'x' || l == 'X')
        hexadecimal = true;
      else if ((l == 'e' || l == 'E') && !hexadecimal)
        {
          int c1 = phase4_getc ();
          int l1 = low16 (c1);
          if (l1 != '+' && l1 != '-')
            phase4_ungetc (c1);
        }
      else if (!(is_ascii_digit (l) || is_ascii_letter (l) || l == '.'))
        {
          phase4_ungetc (c);
          return;
        }
    }
}

/* A string literal or text block after its opening quote.  */
void
read_string (scanner_token *tp)
{
  literal_text t = { true };
  int c1 = phase3_getc ();
  if (low16 (c1) == '"' && c1 != java_eof)
    {
      int c2 = phase3_getc ();
      if (low16 (c2) == '"' && c2 != java_eof)
        {
          literal.start (lexctx_string, true);
          read_text_block (t);
        }
      else
        {
          phase3_ungetc (c2);   /* the empty string */
          literal.start (lexctx_string);
        }
    }
  else
    {
      phase3_ungetc (c1);
      literal.start (lexctx_string);
      accumulate_escaped (t, '"');
    }
  tp->kind = tok_string;
  tp->string = literal.finish ();
  tp->length = strlen (tp->string);
  tp->cut = t.cut;
  tp->comment = add_reference (savable_comment);
}

void
phase5_get (scanner_token *tp)
{
  if (phase5_pushback_length != 0)
    {
      *tp = phase5_pushback[--phase5_pushback_length];
      return;
    }
  tp->string = nullptr;
  tp->length = 0;
  tp->cut = false;
  tp->comment = nullptr;
  for (;;)
    {
      if (direct_reading ())
        direct_run ([] (int b) { return (byte_classes.bits[b] & byte_blank) != 0; }, drop_run);
      tp->line_number = line_number;
      int c = phase4_getc ();
      if (c == java_eof)
        {
          tp->kind = tok_eof;
          return;
        }
      int l = low16 (c);
      switch (l)
        {
        case '\n':
          if (last_non_comment_line > last_comment_line)
            savable_comment_reset ();
          continue;
        case ' ':
        case '\t':
        case '\f':
          continue;
        }
      last_non_comment_line = tp->line_number;
      switch (l)
        {
        case '(':
          tp->kind = tok_lparen;
          return;
        case ')':
          tp->kind = tok_rparen;
          return;
        case '{':
          tp->kind = tok_lbrace;
          return;
        case '}':
          tp->kind = tok_rbrace;
          return;
        case ',':
          tp->kind = tok_comma;
          return;
        case '.':
          {
            int c1 = phase4_getc ();
            phase4_ungetc (c1);
            if (c1 != java_eof && is_ascii_digit (low16 (c1)))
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
          phase4_ungetc (c);
          read_number ();
          tp->kind = tok_number;
          return;
        case '"':
          read_string (tp);
          return;
        case '\'':
          {
            literal_text t = { false };
            literal.start (lexctx_code);
            accumulate_escaped (t, '\'');
            free (literal.finish ());
            tp->kind = tok_other;
            return;
          }
        case '+':
          {
            int c1 = phase4_getc ();
            int l1 = c1 == java_eof ? 0 : low16 (c1);
            if (l1 == '+' || l1 == '=')
              tp->kind = tok_other;
            else
              {
                phase4_ungetc (c1);
                tp->kind = tok_plus;
              }
            return;
          }
        default:
          if (is_ascii_letter (l) || l == '_')
            {
              token_buffer_reset (&identifier);
              do
                {
                  token_buffer_append (&identifier, l);
                  if (direct_reading ())
                    direct_run ([] (int b) { return (byte_classes.bits[b] & byte_name) != 0; },
                                [] (const unsigned char *run, size_t n) {
                                  for (size_t i = 0; i < n; i++)
                                    token_buffer_append (&identifier, run[i]);
                                });
                  c = phase4_getc ();
                  l = c == java_eof ? 0 : low16 (c);
                }
              while (is_ascii_letter (l) || is_ascii_digit (l) || l == '_');
              phase4_ungetc (c);
              tp->kind = tok_symbol;
              tp->string = scanner_name_alloc (identifier.chars, identifier.length);
              tp->length = identifier.length;
              return;
            }
          tp->kind = tok_other;
          return;
        }
    }
}

void
phase5_unget (scanner_token *tp)
{
  if (tp->kind == tok_eof)
    return;
  if (phase5_pushback_length == 3)
    abort ();
  phase5_pushback[phase5_pushback_length++] = *tp;
}

/* ===================== Layer 6 and the argument walk ==================== */

string_joiner joiner = { phase5_get, phase5_unget, true, {}, 0, tok_eof };

/* Empties every layer for a new file.  */
void
reset_layers ()
{
  phase1_pushback_length = 0;
  phase2_pushback_length = 0;
  phase2_odd_backslash = false;
  phase3_pushback_length = 0;
  while (phase5_pushback_length > 0)
    free_token (&phase5_pushback[--phase5_pushback_length]);
  string_joiner_start (&joiner);
  comment_text.discard ();
  literal.discard ();
}

} // namespace

void
x_java_extract_all ()
{
  extract_all = true;
}

void
x_java_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_java ()
{
  for (const char *entry :
       { "VoxlateResource.voxlate:2:pass-java-format",
         "VoxlateResource.nvoxlate:2:pass-java-format",
         "VoxlateResource.nvoxlate:3:pass-java-format",
         "VoxlateResource.pvoxlate:3:pass-java-format",
         "VoxlateResource.npvoxlate:3:pass-java-format",
         "VoxlateResource.npvoxlate:4:pass-java-format", "voxlate:1:pass-java-format",
         "nvoxlate:1:pass-java-format", "nvoxlate:2:pass-java-format",
         "pvoxlate:2:pass-java-format", "npvoxlate:2:pass-java-format",
         "npvoxlate:3:pass-java-format", "getString:1:pass-java-format",
         "MessageFormat:1:java-format", "MessageFormat.format:1:java-format" })
    xvoxlate_record_flag (entry);
}

void
extract_java (FILE *f, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  input.start (f, real_filename);
  real_file_name = real_filename;
  logical_file_name = xstrdup (logical_filename);
  line_number = 1;
  last_comment_line = 0;
  last_non_comment_line = 0;
  reset_layers ();
  savable_comment_reset ();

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
