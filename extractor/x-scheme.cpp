/* The Scheme scanner: the Lisp-family reader with Scheme's syntax.  Tokens
   have no escapes; a token that starts like a number is tested against
   the number syntax (radix and exactness prefixes, integers, decimals
   with exponents, ratios, rectangular and polar complex numbers).  "#!"
   and "#|" start comments, "#{...}#" is a symbol.  A string marked with
   a leading underscore, _"...", is a message wherever it stands: filed
   through the keyword call that takes it as an argument, at once
   elsewhere.  A call matches a keyword by the part of its name after the
   last ":" (a module prefix), and the flag table by its whole name.  */
#include "extractor/x-scheme.h"

#include "extractor/x-lisp-reader.h"
#include "support/c-ctype.h"

#include <cstring>

namespace {

/* ======================== Options and keywords ======================== */

hash_table keywords;
// True while the built-in keywords are still wanted and not yet loaded. init_keywords clears it
// after loading them, and x_scheme_keyword passes its address on so that a spec can drop them.
bool default_keywords = true;
bool extract_all = false;

void
init_keywords ()
{
  // extract_scheme comes through here for each input, so the flag makes the second and later calls
  // do nothing and the specs are added once.
  if (!default_keywords)
    return;
  x_scheme_keyword ("voxlate");
  // Arguments 1 and 2 are the singular and the plural of one message.
  x_scheme_keyword ("nvoxlate:1,2");
  x_scheme_keyword ("voxlate-noop");
  default_keywords = false;
}

/* ========================= Byte actions ========================= */

struct action_table
{
  // Indexed by byte value 0 to 255, hence the unsigned char casts below: a plain char may be
  // negative.
  char_action actions[256] = {};

  constexpr action_table ()
  {
    // Every byte starts as a token character and the lines after this override the exceptions, so
    // this loop has to run first. Bytes above 127 stay token characters, which keeps multibyte
    // names in one piece.
    for (int c = 0; c < 256; c++)
      actions[c] = act_token;
    for (int c : { '\t', '\f', '\r', ' ' })
      actions[c] = act_skip;
    actions[(unsigned char) '\n'] = act_newline;
    actions[(unsigned char) '"'] = act_string;
    actions[(unsigned char) '\''] = act_quote;
    actions[(unsigned char) '`'] = act_quote;
    actions[(unsigned char) ','] = act_comma;
    actions[(unsigned char) '('] = act_open_paren;
    actions[(unsigned char) ')'] = act_close_paren;
    actions[(unsigned char) ';'] = act_line_comment;
    actions[(unsigned char) '#'] = act_hash;
  }
};

constexpr action_table table;

// Maps the character after a backslash in a string to its value. A backslash before a newline
// contributes nothing, which joins the two lines; a character without a case, such as a quote or a
// second backslash, stands for itself.
int
string_escape (lisp_reader *, int c)
{
  switch (c)
    {
    case '\n': return escape_nothing;
    case '0': return '\0';
    case 'a': return '\a';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return c;
    }
}

int
char_escape (lisp_reader *, int c)
{
  return c;
}

/* ============================== Numbers ============================== */

bool
is_sign (char c)
{
  return c == '+' || c == '-';
}

// Accepts only if all N characters fit: an optional sign, then at least one digit below RADIX.
// With radix 10, "-12" passes, while "-" and "1a" fail.
bool
is_integer_syntax (const char *s, size_t n, int radix)
{
  if (n == 0)
    return false;
  size_t i = 0;
  if (is_sign (s[0]))
    {
      if (n == 1)
        return false;
      i = 1;
    }
  for (; i < n; i++)
    {
      int d = c_hex_value ((unsigned char) s[i]);
      if (d < 0 || d >= radix)
        return false;
    }
  return true;
}

/* Decimal digits from *I on; how many.  */
size_t
skip_decimal_digits (const char *s, size_t n, size_t *i)
{
  size_t start = *i;
  while (*i < n && c_isdigit (s[*i]))
    (*i)++;
  return *i - start;
}

// A '#' after digits holds the place of an unknown digit, as in "12##"; having none is fine too.
void
skip_placeholders (const char *s, size_t n, size_t *i)
{
  while (*i < n && s[*i] == '#')
    (*i)++;
}

/* An exponent at *I (radix 10): a marker, an optional sign, digits.
   *I moves past it when there is one.  */
void
skip_exponent (const char *s, size_t n, size_t *i)
{
  // strchr also finds the terminating null of its list, so a null byte in the token would pass as
  // a marker without the last test.
  if (*i >= n || strchr ("defls", c_tolower (s[*i])) == nullptr || s[*i] == '\0')
    return;
  size_t j = *i + 1;
  if (j < n && is_sign (s[j]))
    j++;
  if (skip_decimal_digits (s, n, &j) > 0)
    *i = j;
}

/* The real and complex number syntax.  */
bool
is_other_number_syntax (const char *s, size_t n, int radix, bool complex_allowed)
{
  if (n == 0)
    return false;
  size_t i = 0;
  // Remembered because a purely imaginary number needs its sign: "+5i" is a number, "5i" is not.
  bool sign = is_sign (s[0]);
  if (sign)
    {
      if (n == 1)
        return false;
      i = 1;
      if (complex_allowed && n == 2 && (s[1] == 'i' || s[1] == 'I'))
        return true;
    }

  size_t start = i;
  while (i < n)
    {
      int c = (unsigned char) s[i];
      if (radix == 10 && ((c >= 'D' && c <= 'F') || (c >= 'd' && c <= 'f')))
        break;
      int d = c_hex_value (c);
      if (d < 0 || d >= radix)
        break;
      i++;
    }
  bool digits_before = i > start;

  if (i < n)
    {
      // Without leading digits only a decimal point can still start a number, as in ".5".
      if (!digits_before && !(radix == 10 && s[i] == '.'))
        return false;
      skip_placeholders (s, n, &i);
      if (i < n && s[i] == '/')
        {
          i++;
          size_t digits = 0;
          bool all_zero = true;
          while (i < n)
            {
              int d = c_hex_value ((unsigned char) s[i]);
              if (d < 0 || d >= radix)
                break;
              if (d != 0)
                all_zero = false;
              digits++;
              i++;
            }
          // A denominator needs at least one digit that is not zero: "1/20" passes, "1/" and "1/0"
          // do not.
          if (digits == 0 || all_zero)
            return false;
          skip_placeholders (s, n, &i);
        }
      else if (radix == 10)
        {
          if (i < n && s[i] == '.')
            {
              i++;
              size_t after = skip_decimal_digits (s, n, &i);
              // Digits are needed on one side of the point at least: "5." and ".5" pass, a bare
              // "." does not.
              if (!digits_before && after == 0)
                return false;
              skip_placeholders (s, n, &i);
            }
          skip_exponent (s, n, &i);
        }
    }

  // Plain digits also end up here, so integers are accepted by this function as well.
  if (i == n)
    return true;
  if (!complex_allowed)
    return false;
  /* The rest of a complex number.  */
  if (sign && i == n - 1 && (s[i] == 'i' || s[i] == 'I'))
    return true;
  if (is_sign (s[i]) && (s[n - 1] == 'i' || s[n - 1] == 'I'))
    return n - i == 2 || is_other_number_syntax (s + i, n - 1 - i, radix, false);
  // Polar form: in "1@2" the part after the '@' must be a real number by itself.
  if (s[i] == '@')
    return is_other_number_syntax (s + i + 1, n - i - 1, radix, false);
  return false;
}

// Strips the prefixes, then tests what remains. One radix and one exactness prefix may come in
// either order, as in "#d#e12"; a repeated one makes the token no number. A prefix with nothing
// after it, like "#e", fails because both syntax tests refuse an empty rest.
bool
is_number (const char *s, size_t n)
{
  if (n == 1 && is_sign (s[0]))
    return false;
  bool radix_seen = false, exactness_seen = false;
  enum { unmarked, exact, inexact } exactness = unmarked;
  size_t i = 0;
  while (n - i >= 2 && s[i] == '#')
    {
      switch (s[i + 1])
        {
        case 'b': case 'B': case 'o': case 'O': case 'd': case 'D': case 'x': case 'X':
          if (radix_seen)
            return false;
          radix_seen = true;
          break;
        case 'e': case 'E': case 'i': case 'I':
          if (exactness_seen)
            return false;
          exactness_seen = true;
          exactness = c_tolower (s[i + 1]) == 'e' ? exact : inexact;
          break;
        default:
          return false;
        }
      i += 2;
    }
  /* The radix letter does not change how the digits are read.  */
  return (exactness != inexact && is_integer_syntax (s + i, n - i, 10))
         || (exactness != exact && is_other_number_syntax (s + i, n - i, 10, true));
}

/* ============================== Tokens ============================== */

bool
ends_token (int c)
{
  // Quote characters and commas are not listed, so they end no token once it has begun: a'b is
  // read as one.
  switch (c)
    {
    case EOF: case '\t': case '\n': case '\f': case '\r': case ' ':
    case '"': case '(': case ')': case ';':
      return true;
    default:
      return false;
    }
}

/* Reads the token characters that follow into `text`.  */
void
read_token_rest (lisp_reader *r)
{
  for (;;)
    {
      int c = r->in.getc ();
      if (ends_token (c))
        {
          // The ending character is given back for the reader to act on; otherwise the ')' in "(f
          // x)" would be lost and the list would not close there.
          r->in.ungetc (c);
          return;
        }
      token_buffer_append (&r->text, c);
    }
}

/* Reads a token of C and the characters that follow.  */
void
read_token (lisp_reader *r, int c)
{
  token_buffer_reset (&r->text);
  token_buffer_append (&r->text, c);
  read_token_rest (r);
}

// C is the token's first character, already consumed. It alone decides the route: an underscore
// may introduce a marked string, a sign, dot or digit calls for the number test, and anything else
// is a symbol.
void
read_token_object (lisp_reader *r, sexp_object *obj, int c)
{
  if (c == '_')
    {
      int c2 = r->in.getc ();
      if (c2 == '"')
        {
          /* A marked string.  Under --extract-all it is filed at once
             like any string; otherwise the reader decides by where it
             stands.  */
          read_string_body (r, obj);
          if (extract_all)
            remember_string_at_once (r, obj);
          else
            obj->marked = true;
          return;
        }
      if (c2 == EOF)
        {
          obj->kind = object_other;
          return;
        }
      // An ordinary name starting with an underscore: the character looked at goes back before the
      // rest is read.
      r->in.ungetc (c2);
      read_token (r, c);
      obj->kind = object_symbol;
      return;
    }
  read_token (r, c);
  if (c == '+' || c == '-' || c == '.' || c_isdigit (c))
    {
      // The lone dot is singled out first. Tokens that merely start like numbers, such as "1+" or
      // "...", fail the test and stay symbols, so they can still name a call.
      if (token_buffer_equals (&r->text, "."))
        obj->kind = object_dot;
      else if (is_number (r->text.chars, r->text.length))
        obj->kind = object_other;
      else
        obj->kind = object_symbol;
      return;
    }
  obj->kind = object_symbol;
}

/* ============================== "#" ============================== */

dispatch_result
read_dispatch (lisp_reader *r, sexp_object *obj, flag_context, unsigned *flags)
{
  // The default for the cases below; only symbols and unterminated comments replace it.
  obj->kind = object_other;
  int c = r->in.getc ();
  switch (c)
    {
    case EOF:
      return dispatch_object;
    case '!':
      if (!read_bang_comment (r))
        {
          obj->kind = object_end_of_file;
          return dispatch_unmarked_object;
        }
      // A comment yields no object, so the reader is told to carry on; returning an object here
      // would shift the positions of the arguments after it.
      return dispatch_go_on;
    case '|':
      if (!read_block_comment (r))
        {
          obj->kind = object_end_of_file;
          return dispatch_unmarked_object;
        }
      return dispatch_go_on;
    case '{':
      /* #{NAME}#: a symbol.  */
      token_buffer_reset (&r->text);
      for (;;)
        {
          c = r->in.getc ();
          if (c == EOF)
            break;
          if (c == '\\')
            {
              // The escaped character is appended without being tested as a closer: #{a\}#b}#
              // gives the name "a}#b".
              c = r->in.getc ();
              if (c == EOF)
                break;
            }
          else if (c == '}')
            {
              // A '}' closes the symbol only together with '#'. Otherwise the second character
              // goes back and the brace joins the name, so #{a}b}# gives "a}b".
              int c2 = r->in.getc ();
              if (c2 == '#')
                break;
              r->in.ungetc (c2);
            }
          token_buffer_append (&r->text, c);
        }
      obj->kind = object_symbol;
      return dispatch_object;
    case '&': case ':':
      token_buffer_reset (&r->text);
      read_token_rest (r);
      // The name is consumed but the kind stays object_other, so it is not reported as a symbol.
      return dispatch_object;
    case '\'': case ',': case '.':
      // The object after the prefix belongs to this one. Left unread, it would count as a further
      // element of the enclosing list.
      skip_object (r, *flags);
      return dispatch_object;
    case '(':
      // The parenthesis goes back because skip_bracketed_object starts from it.
      r->in.ungetc (c);
      skip_bracketed_object (r, *flags);
      return dispatch_object;
    case '*':
      read_token (r, c);
      return dispatch_object;
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
      do
        c = r->in.getc ();
      while (c_isdigit (c));
      skip_object (r, *flags);
      return dispatch_object;
    case 'B': case 'b': case 'D': case 'd': case 'E': case 'e':
    case 'I': case 'i': case 'O': case 'o': case 'X': case 'x':
      r->in.ungetc (c);
      read_token (r, '#');
      // "#e" or "#i" directly before a parenthesis introduces a vector, as in "#e(1 2)". The token
      // stops at the '(', leaving exactly two characters, and the list is then skipped as part of
      // the same object.
      if (!is_number (r->text.chars, r->text.length) && r->text.length == 2
          && (r->text.chars[1] == 'e' || r->text.chars[1] == 'i'))
        {
          int c2 = r->in.getc ();
          r->in.ungetc (c2);
          if (c2 == '(')
            skip_bracketed_object (r, *flags);
        }
      return dispatch_object;
    case 'F': case 'f': case 'T': case 't':
      return dispatch_object;
    case '\\':
      /* A character name.  */
      c = r->in.getc ();
      // The first character is taken whatever it is, so "#\(" opens no list and "#\;" starts no
      // comment; names like "#\space" continue from there.
      if (c != EOF)
        read_token (r, c);
      return dispatch_object;
    case 'a': case 'c': case 'h': case 'l': case 's': case 'u': case 'y':
      skip_object (r, *flags);
      return dispatch_object;
    default:
      return dispatch_object;
    }
}

// The initializers are positional and must follow the member order of lisp_dialect. Keywords and
// extract_all go in by address, so option calls made later are seen through this constant, and
// read_token_object tests the same flag.
const lisp_dialect dialect = {
  table.actions,
  read_token_object,
  read_dispatch,
  string_escape,
  char_escape,
  "@",
  false,
  false,
  false,
  keyword_after_last_colon,
  &keywords,
  &extract_all,
};

} // namespace

void
x_scheme_extract_all ()
{
  extract_all = true;
}

// Options and init_keywords both add their specs here, into the same table.
void
x_scheme_keyword (const char *spec)
{
  add_prefixed_keyword_spec (&keywords, &default_keywords, spec, false);
}

// Each entry is a function name, an argument number and a flag. Both forms of nvoxlate are listed
// because either may be a format string; for format it is argument 2, after the destination.
void
init_flag_table_scheme ()
{
  xvoxlate_record_flag ("voxlate:1:pass-scheme-format");
  xvoxlate_record_flag ("nvoxlate:1:pass-scheme-format");
  xvoxlate_record_flag ("nvoxlate:2:pass-scheme-format");
  xvoxlate_record_flag ("voxlate-noop:1:pass-scheme-format");
  xvoxlate_record_flag ("format:2:scheme-format");
}

void
extract_scheme (FILE *fp, const char *real_filename, const char *logical_filename,
                flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  // Loading the defaults waits until the first extraction so that earlier option calls can still
  // turn them off, and it must precede the reader, which looks names up in the table.
  init_keywords ();
  extract_lisp_family (&dialect, fp, real_filename, logical_filename, flag_table, mdlp);
}
