/* The librep scanner: the Lisp-family reader with librep's syntax.  A
   token is read through a small state machine that follows its radix
   (a "#b", "#o", "#d", "#x" prefix, a leading zero for octal or "0x" for
   hexadecimal, decimals with a dot, ratios, exponents) and tells a number
   from a symbol as it goes.  ")" and "]" both close lists and vectors;
   "?" is a character literal; a "#!...!#" header at the very start of a
   file is skipped.  Keywords and flags are looked up by the whole symbol
   name.  */
#include "extractor/x-librep.h"

#include "extractor/x-lisp-reader.h"
#include "extractor/xv-keyword.h"
#include "support/c-ctype.h"

namespace {

/* ======================== Options and keywords ======================== */

hash_table keywords;
// Stays true until the defaults have been added or a null spec has turned them off, so "_" is
// added at most once however many files are read.
bool default_keywords = true;
bool extract_all = false;

// Runs at the start of every extract_librep call. It waits until then because a null spec among
// the options may still cancel the defaults. A named keyword does not cancel them: it is added
// beside "_".
void
init_keywords ()
{
  if (!default_keywords)
    return;
  x_librep_keyword ("_");
  default_keywords = false;
}

/* ========================= Byte actions ========================= */

struct action_table
{
  char_action actions[256] = {};

  constexpr action_table ()
  {
    // Every byte starts out as part of a token, and the special ones are overwritten below. Bytes
    // from 128 up keep this entry, so non-ASCII text is read as part of symbols.
    for (int c = 0; c < 256; c++)
      actions[c] = act_token;
    for (int c : { '\t', '\f', '\r', ' ' })
      actions[c] = act_skip;
    actions[(unsigned char) '\n'] = act_newline;
    actions[(unsigned char) '"'] = act_string;
    actions[(unsigned char) '\''] = act_quote;
    // Backquote shares the plain quote action, so the object after it is skipped with the flags
    // unchanged and no backquote scope is opened.
    actions[(unsigned char) '`'] = act_quote;
    actions[(unsigned char) ','] = act_comma;
    actions[(unsigned char) '('] = act_open_paren;
    actions[(unsigned char) ')'] = act_close_paren;
    actions[(unsigned char) '['] = act_open_vector;
    actions[(unsigned char) ']'] = act_close_bracket;
    // This entry counts at the start of an object. ends_token does not list "?", so in "null?" the
    // mark stays part of the symbol.
    actions[(unsigned char) '?'] = act_char_literal;
    actions[(unsigned char) ';'] = act_line_comment;
    actions[(unsigned char) '#'] = act_hash;
  }
};

constexpr action_table table;

/* ============================== Escapes ============================== */

int
do_getc_escaped (lisp_reader *r, int c)
{
  // C is the byte after the backslash. The result is the byte meant, or EOF when the input ends
  // inside the escape. A byte with no case of its own stands for itself, which covers the escaped
  // quote and backslash.
  switch (c)
    {
    case EOF:
      return EOF;
    case '0': case '1': case '2': case '3':
    case '4': case '5': case '6': case '7':
      return read_octal_escape (r->in, c);
    case '^':
      c = r->in.getc ();
      // Keeps the low five bits: "^A" is 65 & 31 = 1, and "^a" gives 1 as well.
      return c == EOF ? EOF : c & 31;
    case 'a': return '\a';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case 'x':
      return read_hex_escape (r->in);
    default:
      return c;
    }
}

int
string_escape (lisp_reader *r, int c)
{
  // A backslash before a newline continues the string and adds no byte. Character literals call
  // do_getc_escaped directly and get the newline itself.
  if (c == '\n')
    return escape_nothing;
  return do_getc_escaped (r, c);
}

/* ============================== Tokens ============================== */

bool
ends_token (int c)
{
  // "#" is left out on purpose: at the start of a token it begins a radix prefix, and read_token
  // itself stops at it inside a symbol.
  switch (c)
    {
    case EOF: case '\t': case '\n': case '\f': case '\r': case ' ':
    case '"': case '\'': case '(': case ')': case ',': case ';': case '[': case ']': case '`':
      return true;
    default:
      return false;
    }
}

/* The state of the radix machine: what the token has shown so far.  */
enum radix_state
{
  // The named states are negative so that `state > 0` tests for a known radix.
  radix_unknown = -3,
  radix_symbol = -2,
  radix_leading_zero = -1
  /* otherwise the radix: 2, 8, 10 or 16 */
};

bool
is_radix_digit (int c, int radix)
{
  int d = c_hex_value (c);
  return d >= 0 && d < radix && (radix == 16 || c_isdigit (c));
}

/* Reads a token starting with C into `text`; true for a symbol, false
   for a number.  */
bool
read_token (lisp_reader *r, int c)
{
  token_buffer_reset (&r->text);
  int state = radix_unknown;
  // Index in `text` where the digits begin, behind any prefix and sign. A number needs at least
  // one character from there on, so "+" and "0x" alone come out as symbols.
  size_t digits_start = 0;
  bool expect_prefix = false;
  bool sign_seen = false;
  bool dot_allowed = true;
  bool ratio_seen = false;
  bool exponent_seen = false;

  for (;; c = r->in.getc ())
    {
      if (ends_token (c))
        {
          // The delimiter goes back because it has a meaning of its own to the reader: the ")" of
          // "foo)" must still close the list.
          r->in.ungetc (c);
          break;
        }
      if (c == '\\')
        {
          // An escaped byte is taken literally, even a delimiter, and makes the token a symbol:
          // "\12" is the symbol "12", not a number.
          c = r->in.getc ();
          if (c == EOF)
            break;
          token_buffer_append (&r->text, c);
          state = radix_symbol;
          continue;
        }
      if (c == '|')
        {
          // Between bars everything is literal, blanks and parentheses included, and the bars are
          // not stored: "|a b|c" yields the text "a bc".
          for (;;)
            {
              c = r->in.getc ();
              if (c == EOF || c == '|')
                break;
              token_buffer_append (&r->text, c);
            }
          state = radix_symbol;
          if (c == EOF)
            break;
          continue;
        }
      if (state == radix_symbol)
        {
          if (c == '#')
            {
              r->in.ungetc (c);
              break;
            }
        }
      else if (expect_prefix)
        {
          expect_prefix = false;
          switch (c)
            {
            // For "#xFF" the "#" moves digits_start to 1 and the "x" to 2. The finished length of
            // 4 exceeds that, so the token is a number. "e" and "i" set no radix, which lets a
            // second prefix follow, as in "#e#x1F".
            case 'B': case 'b': state = 2; break;
            case 'O': case 'o': state = 8; break;
            case 'D': case 'd': state = 10; break;
            case 'X': case 'x': state = 16; break;
            case 'E': case 'e': case 'I': case 'i': break;
            default:
              if (c_isalpha (c))
                state = radix_symbol;
              break;
            }
          digits_start = r->text.length + 1;
        }
      else if (r->text.length == digits_start && (c == '+' || c == '-' || c == '#'))
        {
          if (c == '#')
            {
              if (sign_seen)
                state = radix_symbol;
              else
                expect_prefix = true;
            }
          else
            sign_seen = true;
          // One past the current length, because C itself is appended at the bottom of the loop.
          digits_start = r->text.length + 1;
        }
      else if (state == radix_unknown)
        {
          if (c == '.')
            {
              state = 10;
              dot_allowed = false;
            }
          else if (c == '0')
            state = radix_leading_zero;
          else if (c >= '1' && c <= '9')
            state = 10;
          else
            state = radix_symbol;
        }
      else if (state == radix_leading_zero)
        {
          if (c == '.' || c == 'E' || c == 'e')
            {
              state = 10;
              dot_allowed = false;
            }
          else if (c == '/')
            {
              state = 10;
              ratio_seen = true;
            }
          else if (c >= '0' && c <= '7')
            {
              state = 8;
              // The octal digit just read already counts, so no 1 is added: "07" has length 2 and
              // digits_start 1. "08" fails the range test and becomes a symbol.
              digits_start = r->text.length;
            }
          else if (c == 'X' || c == 'x')
            {
              state = 16;
              digits_start = r->text.length + 1;
            }
          else
            state = radix_symbol;
        }
      else
        {
          /* A radix.  */
          bool ok;
          // A dot needs radix 10 and no earlier dot, ratio or exponent. A ratio may follow neither
          // a dot nor an exponent. So "3/4" is a number and "1.5/2" a symbol. In radix 16 an "e"
          // is an ordinary digit.
          if (c == '.')
            ok = state == 10 && dot_allowed && !ratio_seen;
          else if (c == '/')
            ok = dot_allowed && !ratio_seen;
          else if (state == 10 && (c == 'E' || c == 'e'))
            ok = !ratio_seen && !exponent_seen;
          else if (exponent_seen && (c == '+' || c == '-'))
            ok = true;
          else
            ok = is_radix_digit (c, state);
          // One misfit turns the whole token into a symbol with its earlier digits kept. "1+"
          // starts as radix 10, then "+" is no digit and no exponent has been seen, so it ends as
          // the symbol "1+".
          if (!ok)
            state = radix_symbol;
          else if (c == '.')
            dot_allowed = false;
          else if (c == '/')
            ratio_seen = true;
          else if (state == 10 && (c == 'E' || c == 'e'))
            {
              exponent_seen = true;
              dot_allowed = false;
            }
        }
      token_buffer_append (&r->text, c);
    }

  bool number = (state == radix_leading_zero || state > 0) && r->text.length > digits_start;
  return !number;
}

void
read_token_object (lisp_reader *r, sexp_object *obj, int c)
{
  bool symbol = read_token (r, c);
  // Tested before the number case, because read_token reports a lone dot as a number: the dot sets
  // radix 10 and the length 1 exceeds digits_start 0.
  if (token_buffer_equals (&r->text, "."))
    obj->kind = object_dot;
  else if (!symbol)
    obj->kind = object_other;
  else
    {
      int c2 = r->in.getc ();
      if (c2 == '#')
        {
          /* FOO#BAR is one object, and no symbol.  */
          read_token (r, c2);
          obj->kind = object_other;
          return;
        }
      r->in.ungetc (c2);
      obj->kind = object_symbol;
    }
}

/* ============================== "#" ============================== */

dispatch_result
read_dispatch (lisp_reader *r, sexp_object *obj, flag_context, unsigned *flags)
{
  obj->kind = object_other;
  int c = r->in.getc ();
  switch (c)
    {
    case EOF:
      return dispatch_object;
    case '!':
      // Two bytes read means that "#!" opens the file. Anywhere else the object after "#!" is read
      // and dropped.
      if (r->in.bytes_read () == 2)
        {
          /* The script header at the start of the file, up to "!#".  */
          for (;;)
            {
              c = r->in.getc ();
              if (c == EOF)
                {
                  obj->kind = object_end_of_file;
                  return dispatch_unmarked_object;
                }
              if (c == '!')
                {
                  int c2 = r->in.getc ();
                  if (c2 == '#')
                    return dispatch_go_on;
                  // C2 may itself be the "!" of the closing pair, as in "!!#", so it is looked at
                  // again.
                  r->in.ungetc (c2);
                }
            }
        }
      skip_object (r, *flags);
      return dispatch_object;
    case '\'': case ':':
      skip_object (r, *flags);
      return dispatch_object;
    case '(': case '[':
      // The bracket goes back so that the ordinary list or vector reading handles it, and calls
      // inside are still extracted.
      r->in.ungetc (c);
      skip_bracketed_object (r, *flags);
      return dispatch_object;
    case 'B': case 'b': case 'D': case 'd': case 'E': case 'e':
    case 'I': case 'i': case 'O': case 'o': case 'X': case 'x':
      r->in.ungetc (c);
      // The letter is back in the input and "#" is passed as the first byte, so read_token runs
      // its own prefix logic. The result does not matter, as the object is no symbol either way.
      read_token (r, '#');
      return dispatch_object;
    case 'F': case 'f': case 'T': case 't':
      return dispatch_object;
    case '\\':
      /* A character name.  */
      read_token (r, c);
      return dispatch_object;
    case '|':
      if (!read_block_comment (r))
        {
          obj->kind = object_end_of_file;
          return dispatch_unmarked_object;
        }
      return dispatch_go_on;
    default:
      return dispatch_object;
    }
}

// Holds the addresses of `keywords` and `extract_all`, not their values, so options set after this
// initialization still take effect.
const lisp_dialect dialect = {
  table.actions,
  read_token_object,
  read_dispatch,
  string_escape,
  do_getc_escaped,
  "@",
  false,
  true,
  true,
  keyword_whole_name,
  &keywords,
  &extract_all,
};

} // namespace

void
x_librep_extract_all ()
{
  extract_all = true;
}

void
x_librep_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_librep ()
{
  // The first argument of "_" passes on the format context of the call around it. The second
  // argument of "format" is itself a librep format string.
  xvoxlate_record_flag ("_:1:pass-librep-format");
  xvoxlate_record_flag ("format:2:librep-format");
}

void
extract_librep (FILE *fp, const char *real_filename, const char *logical_filename,
                flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  init_keywords ();
  extract_lisp_family (&dialect, fp, real_filename, logical_filename, flag_table, mdlp);
}
