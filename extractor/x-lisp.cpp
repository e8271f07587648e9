/* The Common Lisp scanner: the Lisp-family reader with the Common Lisp
   readtable model.  Every byte has a syntax type (constituent, escape,
   white space, macro character, illegal); a token keeps an attribute for
   each of its characters (package marker, digit, sign, dot, letter,
   ...), by which it is a lone dot, a number or a symbol; symbols are
   upper-cased outside escapes (readtable case upcase, read base 10).  A
   call is looked up as a keyword by the part of its name after the last
   package marker, and in the flag table by its whole name.  */
#include "extractor/x-lisp.h"

#include "extractor/x-lisp-reader.h"
#include "extractor/xv-comment.h"
#include "support/c-ctype.h"

namespace {

/* ======================== Options and keywords ======================== */

hash_table keywords;
// Stays true until the defaults are in the table or a "none" spec drops them.
bool default_keywords = true;
bool extract_all = false;

// Runs at the start of each file, but the flag lets the defaults enter the table only once.
void
init_keywords ()
{
  if (!default_keywords)
    return;
  x_lisp_keyword ("voxlate");
  x_lisp_keyword ("nvoxlate:1,2");
  x_lisp_keyword ("voxlate-noop");
  default_keywords = false;
}

/* ========================= The readtable ========================= */

enum syntax_type : unsigned char
{
  syntax_illegal,
  syntax_single_escape,
  syntax_multiple_escape,
  syntax_constituent,
  syntax_whitespace,
  syntax_terminating_macro,
  syntax_nonterminating_macro
};

/* Constituent attributes.  A letter is never a digit: the read base is
   10, and the value of a letter counts from 10.  */
enum attribute : unsigned char
{
  // The order of the values matters: is_potential_number rejects whatever sorts below
  // a_ratio_marker, that is package markers, alphabetic and escaped characters.
  a_package_marker = 1,
  a_alphabetic = 2,
  a_escaped = 3,
  a_ratio_marker = 4,
  a_dot = 5,
  a_sign = 6,
  a_extension = 7,
  a_digit = 8,
  a_letter = 11,
  a_exponent_letter = 12
};

// Three views of a byte, computed at compile time: `actions` tells the shared reader what a byte
// starts, while `syntax` and `attributes` steer read_token inside a token.
struct readtable
{
  syntax_type syntax[256] = {};
  attribute attributes[256] = {};
  char_action actions[256] = {};

  // The steps go from general to special, later assignments overriding earlier ones, so their
  // order must be kept.
  constexpr readtable ()
  {
    for (int c = 0; c < 256; c++)
      {
        syntax[c] = syntax_constituent;
        attributes[c] = a_alphabetic;
      }
    for (int c = 0; c < 32; c++)
      syntax[c] = syntax_illegal;
    syntax[(unsigned char) '\b'] = syntax_constituent;
    for (int c : { '\t', '\n', '\f', '\r', ' ' })
      syntax[c] = syntax_whitespace;
    syntax[(unsigned char) '\\'] = syntax_single_escape;
    syntax[(unsigned char) '|'] = syntax_multiple_escape;
    for (int c : { '"', '\'', '(', ')', ',', ';', '`' })
      syntax[c] = syntax_terminating_macro;
    syntax[(unsigned char) '#'] = syntax_nonterminating_macro;

    attributes[(unsigned char) ':'] = a_package_marker;
    attributes[(unsigned char) '/'] = a_ratio_marker;
    attributes[(unsigned char) '.'] = a_dot;
    attributes[(unsigned char) '+'] = attributes[(unsigned char) '-'] = a_sign;
    attributes[(unsigned char) '^'] = attributes[(unsigned char) '_'] = a_extension;
    for (int c = '0'; c <= '9'; c++)
      attributes[c] = a_digit;
    for (int c = 'A'; c <= 'Z'; c++)
      attributes[c] = attributes[c + 'a' - 'A'] = a_letter;
    // Has to follow the loop over the letters, which gives these ten a_letter first.
    for (int c : { 'D', 'E', 'F', 'L', 'S', 'd', 'e', 'f', 'l', 's' })
      attributes[c] = a_exponent_letter;

    // The backslash and "|" fall under the default and get act_token, since an escape can begin a
    // symbol. The macro characters get act_token here too and are corrected below.
    for (int c = 0; c < 256; c++)
      switch (syntax[c])
        {
        case syntax_illegal:
          actions[c] = act_illegal;
          break;
        case syntax_whitespace:
          actions[c] = c == '\n' ? act_newline : act_skip;
          break;
        default:
          actions[c] = act_token;
          break;
        }
    actions[(unsigned char) '"'] = act_string;
    actions[(unsigned char) '\''] = act_quote;
    actions[(unsigned char) '`'] = act_quote;
    actions[(unsigned char) ','] = act_comma;
    actions[(unsigned char) '('] = act_open_paren;
    actions[(unsigned char) ')'] = act_close_paren;
    actions[(unsigned char) ';'] = act_line_comment;
    // "#" is special only as the first byte of an object; being non-terminating, it is an ordinary
    // character within a token, so a#b is one symbol.
    actions[(unsigned char) '#'] = act_hash;
  }
};

constexpr readtable table;

/* ============================== Tokens ============================== */

enum { no_first_char = -2 };

// Both buffers grow together, so that index i means the same character in each.
void
append (lisp_reader *r, int c, attribute a)
{
  token_buffer_append (&r->text, c);
  token_buffer_append (&r->attributes, a);
}

/* Reads a token into `text` and `attributes`, starting with C (or with
   the next byte for no_first_char).  */
void
read_token (lisp_reader *r, int c)
{
  token_buffer_reset (&r->text);
  token_buffer_reset (&r->attributes);
  r->token_has_escape = false;
  bool multiple_escape = false;
  if (c == no_first_char)
    c = r->in.getc ();
  for (;; c = r->in.getc ())
    {
      if (c == EOF)
        return;
      switch (table.syntax[c])
        {
        case syntax_constituent:
        case syntax_nonterminating_macro:
          // Between bars even digits and colons count as escaped, so they make neither a number
          // nor a package marker.
          append (r, c, multiple_escape ? a_escaped : table.attributes[c]);
          break;
        case syntax_single_escape:
          r->token_has_escape = true;
          c = r->in.getc ();
          if (c == EOF)
            return;
          append (r, c, a_escaped);
          break;
        case syntax_multiple_escape:
          // The bars themselves are not stored: || gives an empty text, and only token_has_escape
          // records that something was there.
          multiple_escape = !multiple_escape;
          r->token_has_escape = true;
          break;
        case syntax_whitespace:
        case syntax_terminating_macro:
          if (multiple_escape)
            {
              append (r, c, a_escaped);
              break;
            }
          // The byte goes back because it has a meaning of its own to the reader, such as closing
          // the list or ending the line.
          r->in.ungetc (c);
          return;
        case syntax_illegal:
          r->in.ungetc (c);
          return;
        }
    }
}

inline attribute
attr_at (const lisp_reader *r, size_t i)
{
  return (attribute) (unsigned char) r->attributes.chars[i];
}

// A cheap filter before is_number: no escape, at least one digit, no two letters in a row, a first
// character that may begin a number, and no sign at the end. An empty token has no digit and
// returns before the first and last attributes are looked at.
bool
is_potential_number (const lisp_reader *r)
{
  if (r->token_has_escape)
    return false;
  size_t n = r->text.length;
  bool have_digit = false;
  for (size_t i = 0; i < n; i++)
    {
      attribute a = attr_at (r, i);
      if (a < a_ratio_marker)
        return false;
      if (a == a_digit)
        have_digit = true;
      if (i > 0 && (a == a_letter || a == a_exponent_letter))
        {
          attribute before = attr_at (r, i - 1);
          if (before == a_letter || before == a_exponent_letter)
            return false;
        }
    }
  if (!have_digit)
    return false;
  attribute first = attr_at (r, 0);
  if (!(first == a_dot || first == a_sign || first == a_extension || first == a_digit))
    return false;
  return attr_at (r, n - 1) != a_sign;
}

// Accepts integers, ratios and decimals. In "-3/4" the sign makes i 1, the digits stop at j = 2 on
// the slash, and k runs from 3 to 4, the length, so it is a ratio. "1.5E-3" has one digit on each
// side of the dot before its exponent and is a number; "1E5" has no dot and ends up a symbol.
bool
is_number (const lisp_reader *r)
{
  if (!is_potential_number (r))
    return false;
  size_t n = r->text.length;
  size_t i = attr_at (r, 0) == a_sign ? 1 : 0;

  /* An integer or a ratio.  */
  size_t j = i;
  while (j < n && attr_at (r, j) == a_digit)
    j++;
  if (j > i)
    {
      if (j == n)
        return true;
      if (attr_at (r, j) == a_ratio_marker)
        {
          size_t k = j + 1;
          while (k < n && attr_at (r, k) == a_digit)
            k++;
          // At least one digit must follow the slash; "3/" falls through to the decimal scan,
          // which rejects the slash.
          if (k > j + 1 && k == n)
            return true;
        }
    }

  /* A decimal number, with an exponent only after digits on both sides
     of a dot.  */
  size_t before = 0, after = 0;
  bool dot = false;
  // Starts over after the sign, so digits passed by the integer test are counted here.
  for (j = i; j < n; j++)
    {
      attribute a = attr_at (r, j);
      if (a == a_digit)
        (dot ? after : before)++;
      else if (a == a_dot)
        {
          if (dot)
            return false;
          dot = true;
        }
      else if (a == a_exponent_letter)
        {
          if (!(dot && before > 0 && after > 0))
            return false;
          j++;
          if (j < n && attr_at (r, j) == a_sign)
            j++;
          if (j == n)
            return false;
          for (; j < n; j++)
            if (attr_at (r, j) != a_digit)
              return false;
          return true;
        }
      else
        return false;
    }
  // One side of the dot may be empty, as in "5." or ".5", but not both.
  return dot && (before > 0 || after > 0);
}

// The dot test goes by attribute, not by byte: an escaped dot is a_escaped and therefore becomes a
// symbol.
void
read_token_object (lisp_reader *r, sexp_object *obj, int c)
{
  read_token (r, c);
  if (r->text.length == 1 && attr_at (r, 0) == a_dot)
    obj->kind = object_dot;
  else if (is_number (r))
    obj->kind = object_other;
  else
    {
      // Escaped characters keep their case: |Foo|bar becomes FooBAR.
      for (size_t i = 0; i < r->text.length; i++)
        if (attr_at (r, i) != a_escaped)
          r->text.chars[i] = c_toupper (r->text.chars[i]);
      obj->kind = object_symbol;
    }
}

/* ============================== "#" ============================== */

dispatch_result
read_dispatch (lisp_reader *r, sexp_object *obj, flag_context, unsigned *flags)
{
  obj->kind = object_other;
  int c;
  // Skips a numeric argument, so that #2A(...) is handled as #A(...) and #1= as #=.
  do
    c = r->in.getc ();
  while (c_isdigit (c));
  switch (c)
    {
    case EOF:
      return dispatch_unmarked_object;
    case '\'': case ',': case '.': case ':':
    case 'A': case 'a': case 'C': case 'c': case 'P': case 'p': case 'S': case 's':
      skip_object (r, *flags);
      return dispatch_object;
    case '(': case '"':
      // skip_bracketed_object expects to read the opening byte itself.
      r->in.ungetc (c);
      skip_bracketed_object (r, *flags);
      return dispatch_object;
    case '*':
    case 'B': case 'b': case 'O': case 'o': case 'R': case 'r': case 'X': case 'x':
      // The byte after "#" is already consumed, so the token starts with the next one: for #xFF it
      // is FF. Its text is not used, and the kind stays object_other.
      read_token (r, no_first_char);
      return dispatch_object;
    case '\\':
      /* A character name.  */
      read_token (r, c);
      return dispatch_object;
    case '+': case '-':
      /* A feature expression: the form after it is read normally.  */
      skip_object (r, *flags);
      return dispatch_go_on;
    case '=':
      // Only the label is dropped; the object it names is read as if the label were not there.
      return dispatch_go_on;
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

// Serves strings and character literals alike: a backslash gives the next byte unchanged, so \n in
// a string is the letter n. EOF passes through as EOF.
int
literal_escape (lisp_reader *, int c)
{
  return c;
}

// The values are positional and must follow the field order of lisp_dialect. The last two are
// pointers, so options set later are still seen.
const lisp_dialect dialect = {
  table.actions,
  read_token_object,
  read_dispatch,
  literal_escape,
  literal_escape,
  "@.",
  false,
  false,
  false,
  keyword_after_package_marker,
  &keywords,
  &extract_all,
};

} // namespace

void
x_lisp_extract_all ()
{
  extract_all = true;
}

// Upper-casing matches what read_token_object does to symbols: the spec "tr" is found for (tr ...)
// and (TR ...), but not for (|tr| ...).
void
x_lisp_keyword (const char *spec)
{
  add_prefixed_keyword_spec (&keywords, &default_keywords, spec, true);
}

void
init_flag_table_lisp ()
{
  xvoxlate_record_flag ("voxlate:1:pass-lisp-format");
  xvoxlate_record_flag ("nvoxlate:1:pass-lisp-format");
  xvoxlate_record_flag ("nvoxlate:2:pass-lisp-format");
  xvoxlate_record_flag ("voxlate-noop:1:pass-lisp-format");
  // The first argument of format is the destination, so the format string is the second.
  xvoxlate_record_flag ("format:2:lisp-format");
}

void
extract_lisp (FILE *fp, const char *real_filename, const char *logical_filename,
              flag_context_list_table_ty *flag_table, msgdomain_list *mdlp)
{
  // Must come first, as extract_lisp_family needs the keyword table ready.
  init_keywords ();
  extract_lisp_family (&dialect, fp, real_filename, logical_filename, flag_table, mdlp);
}
