/* The QuillaLisp scanner: the Lisp-family reader with the editor
   dialect's syntax.  Tokens end at control characters, blanks and a few
   delimiters; a token without a backslash is a number when it reads as an
   integer or a float.  Strings know the editor's escapes, among them the
   modifier escapes \C-, \M-, \S-, \^ that may be stacked.  "`" and ","
   depend on where they stand (a "," outside a backquote is part of a
   symbol); "[" opens a vector that only "]" closes; "?" is a character
   literal.  Keywords and flags are looked up by the whole symbol name.  */
#include "extractor/x-quillisp.h"

#include "extractor/x-lisp-reader.h"
#include "extractor/xv-keyword.h"
#include "support/c-ctype.h"

#include <cstring>

namespace {

/* ======================== Options and keywords ======================== */

hash_table keywords;
bool default_keywords = true;
bool extract_all = false;

void
init_keywords ()
{
  if (!default_keywords)
    return;
  x_quillisp_keyword ("_");
  default_keywords = false;
}

/* ========================= Byte actions ========================= */

struct action_table
{
  char_action actions[256] = {};

  constexpr action_table ()
  {
    for (int c = 0; c < 256; c++)
      actions[c] = c <= ' ' ? act_skip : act_token;
    actions[(unsigned char) '\n'] = act_newline;
    actions[(unsigned char) '"'] = act_string;
    actions[(unsigned char) '\''] = act_quote;
    actions[(unsigned char) '`'] = act_backquote;
    actions[(unsigned char) ','] = act_comma;
    actions[(unsigned char) '('] = act_open_paren;
    actions[(unsigned char) ')'] = act_close_paren;
    actions[(unsigned char) '['] = act_open_vector;
    actions[(unsigned char) ']'] = act_close_bracket;
    actions[(unsigned char) '?'] = act_char_literal;
    actions[(unsigned char) ';'] = act_line_comment;
    actions[(unsigned char) '#'] = act_hash;
  }
};

constexpr action_table table;

/* ============================== Escapes ============================== */

/* The letters that stand for one control character, or -1.  */
int
simple_escape (int c)
{
  switch (c)
    {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'd': return 127;
    case 'e': return 27;
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return -1;
    }
}

enum modifier : unsigned char
{
  mod_control,
  mod_meta,
  mod_shift,
  mod_none
};

int
apply_modifier (modifier m, int c)
{
  switch (m)
    {
    case mod_control:
      if (c == '?')
        return 127;
      if (((c & 0x5F) >= 'A' && (c & 0x5F) <= 'Z')
          || ((c & 0x7F) >= 0x40 && (c & 0x7F) <= 0x5F))
        return c & 0x9F;
      return c;
    case mod_meta:
      return c | 0x80;
    case mod_shift:
      return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    case mod_none:
      return c;
    }
  return c;
}

/* The byte that a backslash and C stand for.  A modifier escape applies
   to the character after it, itself an escape after a backslash; stacked
   modifiers are collected first and applied from the innermost out, so
   that no input nests the reader deeply.  */
int
do_getc_escaped (lisp_reader *r, int c, bool in_string)
{
  std::vector<unsigned char> &modifiers = r->modifiers;
  modifiers.clear ();
  int base;
  for (;;)
    {
      if (c == EOF)
        return EOF;
      if (c == '\n')
        {
          base = escape_nothing;
          break;
        }
      if (c == ' ')
        {
          base = in_string ? (int) escape_nothing : ' ';
          break;
        }
      if (c >= '0' && c <= '7')
        {
          base = read_octal_escape (r->in, c);
          break;
        }
      int simple = simple_escape (c);
      if (simple >= 0)
        {
          base = simple;
          break;
        }
      if (c == 'x')
        {
          base = read_hex_escape (r->in);
          break;
        }
      modifier m;
      if (c == '^')
        m = mod_control;
      else if (c == 'C' || c == 'M' || c == 'S' || c == 'A' || c == 'H' || c == 's')
        {
          int c2 = r->in.getc ();
          if (c2 != '-')
            {
              base = c2;
              break;
            }
          m = c == 'C' ? mod_control : c == 'M' ? mod_meta : c == 'S' ? mod_shift : mod_none;
        }
      else
        {
          base = c;
          break;
        }
      modifiers.push_back (m);
      c = r->in.getc ();
      if (c != '\\')
        {
          base = c;
          break;
        }
      c = r->in.getc ();
    }
  if (base == EOF || base == escape_nothing)
    return base;
  for (size_t i = modifiers.size (); i > 0; i--)
    base = apply_modifier ((modifier) modifiers[i - 1], base);
  return base;
}

int
string_escape (lisp_reader *r, int c)
{
  return do_getc_escaped (r, c, true);
}

int
char_escape (lisp_reader *r, int c)
{
  return do_getc_escaped (r, c, false);
}

/* ============================== Tokens ============================== */

bool
ends_token (int c)
{
  return c == EOF || c <= ' ' || c == '"' || c == '\'' || c == ';' || c == '(' || c == ')'
         || c == '[' || c == ']' || c == '#';
}

/* Reads a token starting with C into `text`; true when it had an
   escape.  */
bool
read_token (lisp_reader *r, int c)
{
  token_buffer_reset (&r->text);
  bool escaped = false;
  for (;; c = r->in.getc ())
    {
      if (ends_token (c))
        {
          r->in.ungetc (c);
          return escaped;
        }
      if (c == '\\')
        {
          escaped = true;
          c = r->in.getc ();
          if (c == EOF)
            return escaped;
        }
      token_buffer_append (&r->text, c);
    }
}

bool
is_integer (const char *s, size_t n)
{
  size_t i = 0;
  if (i < n && (s[i] == '+' || s[i] == '-'))
    i++;
  if (i == n)
    return false;
  while (i < n && c_isdigit (s[i]))
    i++;
  if (i < n && s[i] == '.' && i > 0)
    i++;
  return i == n;
}

bool
is_float (const char *s, size_t n)
{
  enum { lead_digits = 1, dot = 2, trail_digits = 4, exponent = 8, exponent_digits = 16 };
  size_t i = 0;
  int parts = 0;
  if (i < n && (s[i] == '+' || s[i] == '-'))
    i++;
  if (i < n && c_isdigit (s[i]))
    {
      parts |= lead_digits;
      while (i < n && c_isdigit (s[i]))
        i++;
    }
  if (i < n && s[i] == '.')
    {
      parts |= dot;
      i++;
      if (i < n && c_isdigit (s[i]))
        {
          parts |= trail_digits;
          while (i < n && c_isdigit (s[i]))
            i++;
        }
    }
  if (i < n && (s[i] == 'e' || s[i] == 'E'))
    {
      parts |= exponent;
      i++;
      if (n - i == 4 && s[i] == '+'
          && (memcmp (s + i + 1, "INF", 3) == 0 || memcmp (s + i + 1, "NaN", 3) == 0))
        {
          parts |= exponent_digits;
          i = n;
        }
      else
        {
          if (i < n && (s[i] == '+' || s[i] == '-'))
            i++;
          if (i < n && c_isdigit (s[i]))
            {
              parts |= exponent_digits;
              while (i < n && c_isdigit (s[i]))
                i++;
            }
        }
    }
  if (i != n)
    return false;
  return parts == (dot | trail_digits) || parts == (lead_digits | dot | trail_digits)
         || parts == (lead_digits | exponent | exponent_digits)
         || parts == (dot | trail_digits | exponent | exponent_digits)
         || parts == (lead_digits | dot | trail_digits | exponent | exponent_digits);
}

void
read_token_object (lisp_reader *r, sexp_object *obj, int c)
{
  if (c == '.')
    {
      /* A lone dot is one when a delimiter follows it.  */
      int c2 = r->in.getc ();
      if (c2 != EOF)
        {
          r->in.ungetc (c2);
          if (c2 <= ' ' || c2 == '"' || c2 == '\'' || c2 == '`' || c2 == ',' || c2 == '(')
            {
              obj->kind = object_dot;
              return;
            }
        }
    }
  bool escaped = read_token (r, c);
  if (!escaped && (is_integer (r->text.chars, r->text.length)
                   || is_float (r->text.chars, r->text.length)))
    obj->kind = object_other;
  else
    obj->kind = object_symbol;
}

/* ============================== "#" ============================== */

/* An optional sign, then letters and digits.  */
void
skip_radix_digits (lisp_reader *r)
{
  int c = r->in.getc ();
  if (c == '+' || c == '-')
    c = r->in.getc ();
  while (c_isalnum (c))
    c = r->in.getc ();
  r->in.ungetc (c);
}

dispatch_result
read_dispatch (lisp_reader *r, sexp_object *obj, flag_context, unsigned *flags)
{
  obj->kind = object_other;
  int c = r->in.getc ();
  switch (c)
    {
    case EOF:
      return dispatch_object;
    case '\'': case ':': case 'S': case 's':
      skip_object (r, *flags);
      return dispatch_object;
    case '(': case '[':
      r->in.ungetc (c);
      skip_bracketed_object (r, *flags);
      return dispatch_object;
    case '&':
      /* A bool-vector: its length, then its string.  */
      skip_object (r, *flags);
      c = r->in.getc ();
      r->in.ungetc (c);
      if (c == '"')
        skip_bracketed_object (r, *flags);
      return dispatch_object;
    case '*':
      do
        c = r->in.getc ();
      while (c == '0' || c == '1');
      r->in.ungetc (c);
      return dispatch_object;
    case '+': case '-':
      skip_object (r, *flags);
      return dispatch_go_on;
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
      do
        c = r->in.getc ();
      while (c_isdigit (c));
      if (c == '=')
        {
          /* #N=: the object that follows is this object.  */
          *flags &= ~read_first_in_list;
          return dispatch_go_on;
        }
      if (c == 'R' || c == 'r')
        skip_radix_digits (r);
      return dispatch_object;
    case '@':
      {
        /* #@COUNT: COUNT bytes are skipped.  */
        uint64_t count = 0;
        for (;;)
          {
            c = r->in.getc ();
            if (!c_isdigit (c))
              break;
            uint64_t digit = (uint64_t) (c - '0');
            count = count > (UINT64_MAX - digit) / 10 ? UINT64_MAX : count * 10 + digit;
          }
        r->in.ungetc (c);
        for (; count > 0; count--)
          if (r->in.getc () == EOF)
            break;
        return dispatch_go_on;
      }
    case 'B': case 'b': case 'O': case 'o': case 'X': case 'x':
      skip_radix_digits (r);
      return dispatch_object;
    case '^':
      c = r->in.getc ();
      if (c == '^')
        c = r->in.getc ();
      if (c == '[')
        skip_vector (r, *flags);
      return dispatch_object;
    default:
      return dispatch_object;
    }
}

const lisp_dialect dialect = {
  table.actions,
  read_token_object,
  read_dispatch,
  string_escape,
  char_escape,
  ".@",
  true,
  false,
  false,
  keyword_whole_name,
  &keywords,
  &extract_all,
};

} // namespace

void
x_quillisp_extract_all ()
{
  extract_all = true;
}

void
x_quillisp_keyword (const char *spec)
{
  if (spec == nullptr)
    default_keywords = false;
  else
    add_keyword_spec (&keywords, spec);
}

void
init_flag_table_quillisp ()
{
  xvoxlate_record_flag ("_:1:pass-quillisp-format");
  xvoxlate_record_flag ("format:1:quillisp-format");
}

void
extract_quillisp (FILE *fp, const char *real_filename, const char *logical_filename,
                  flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  init_keywords ();
  extract_lisp_family (&dialect, fp, real_filename, logical_filename, flag_table, mdlp);
}
