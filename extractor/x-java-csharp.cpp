/* What the Java and C# scanners share above their token layers: the
   joining of string literals with "+" and the walk over argument lists
   (see x-java-csharp.h).

   The walk is recursive, one level per "(" or "{", and each level goes
   under the nesting guard; its frame holds a token and a few words, and
   the dotted name being gathered lives in a buffer outside the frames.  */
#include "extractor/x-java-csharp.h"

#include "extractor/xv-encoding.h"
#include "extractor/xv-message.h"
#include "extractor/xv-scanner.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void
free_token (scanner_token *tp)
{
  if (tp->kind == tok_symbol)
    scanner_name_free (tp->string);
  else if (tp->kind == tok_string)
    {
      free (tp->string);
      drop_reference (tp->comment);
    }
}

namespace {

/* Lines beyond INT_MAX are shown as INT_MAX.  */
int
warning_line (size_t line)
{
  return line > (size_t) INT_MAX ? INT_MAX : (int) line;
}

} // namespace

void
scanner_warning (const char *format, const char *file_name, size_t line)
{
  scanner_warning_at (format, file_name, warning_line (line));
}

void
warn_lone_surrogate (const mixed_string_buffer *bp, unsigned int unit)
{
  fflush (stdout);
  fprintf (stderr, _("%s:%d: warning: lone surrogate U+%04X"), bp->logical_file_name,
           warning_line (bp->line_number), unit);
  fputc ('\n', stderr);
  fflush (stderr);
}

void
warn_nul_in_string (const char *file_name, size_t line)
{
  scanner_warning_nul_in_string (file_name, warning_line (line));
}

/* ====================== Joining of string literals ====================== */

void
string_joiner_start (string_joiner *j)
{
  while (j->pushback_length > 0)
    free_token (&j->pushback[--j->pushback_length]);
  j->last = tok_eof;
}

namespace {

/* Appends the value of the string token ADDED to TP's.  */
void
join_strings (scanner_token *tp, const scanner_token *added)
{
  if (tp->cut)
    return;
  tp->string = static_cast<char *> (xrealloc (tp->string, xsum3 (tp->length, added->length, 1)));
  memcpy (tp->string + tp->length, added->string, added->length + 1);
  tp->length += added->length;
  tp->cut = added->cut;
}

} // namespace

void
string_joiner_get (string_joiner *j, scanner_token *tp)
{
  if (j->pushback_length > 0)
    {
      *tp = j->pushback[--j->pushback_length];
      return;
    }
  j->get (tp);
  if (tp->kind == tok_string && !(j->after_dot_stays && j->last == tok_dot))
    for (;;)
      {
        scanner_token plus;
        j->get (&plus);
        if (plus.kind == tok_plus)
          {
            scanner_token next;
            j->get (&next);
            if (next.kind == tok_string)
              {
                scanner_token after;
                j->get (&after);
                if (after.kind != tok_dot)
                  {
                    join_strings (tp, &next);
                    free_token (&next);
                    j->unget (&after);
                    continue;
                  }
                j->unget (&after);
              }
            j->unget (&next);
          }
        j->unget (&plus);
        break;
      }
  j->last = tp->kind;
}

void
string_joiner_unget (string_joiner *j, scanner_token *tp)
{
  if (tp->kind == tok_eof)
    return;
  if (j->pushback_length == 2)
    abort ();
  j->pushback[j->pushback_length++] = *tp;
}

/* ============================ The argument walk ============================ */

namespace {

/* The dotted name being looked up, and whether it has a ".".  */
std::string name_buffer;
bool name_dotted;

/* For each first byte, the lengths (bit min (length, 63)) of the names
   in the keyword table and in the flag table: most names are told apart
   from all of them without a lookup.  */
uint64_t keyword_names[256];
uint64_t flag_names[256];

inline uint64_t
length_bit (size_t length)
{
  return (uint64_t) 1 << (length < 63 ? length : 63);
}

void
index_names (hash_table *table, uint64_t names[256])
{
  memset (names, 0, 256 * sizeof (uint64_t));
  if (table == nullptr)
    return;
  void *iter = nullptr;
  const void *key;
  size_t keylen;
  void *data;
  while (hash_iterate (table, &iter, &key, &keylen, &data) == 0)
    if (keylen > 0)
      names[*static_cast<const unsigned char *> (key)] |= length_bit (keylen);
}

inline bool
may_be_in (const uint64_t names[256], const char *name, size_t length)
{
  return (names[(unsigned char) name[0]] & length_bit (length)) != 0;
}

/* Gathers the dotted name that starts with the symbol TP (whose name
   passes to the buffer): while "." and a symbol follow, they join it.  */
void
gather_dotted_name (argument_walk *w, scanner_token *tp)
{
  name_buffer.assign (tp->string, tp->length);
  name_dotted = false;
  scanner_name_free (tp->string);
  for (;;)
    {
      scanner_token dot;
      string_joiner_get (w->tokens, &dot);
      if (dot.kind != tok_dot)
        {
          string_joiner_unget (w->tokens, &dot);
          break;
        }
      scanner_token symbol;
      string_joiner_get (w->tokens, &symbol);
      if (symbol.kind != tok_symbol)
        {
          string_joiner_unget (w->tokens, &symbol);
          string_joiner_unget (w->tokens, &dot);
          break;
        }
      name_buffer += '.';
      name_buffer.append (symbol.string, symbol.length);
      name_dotted = true;
      scanner_name_free (symbol.string);
    }
}

/* The call shapes of the gathered name or of its first suffix after a
   "." that is a keyword; none when there is none.  */
const callshape_set *
lookup_keyword (const argument_walk *w)
{
  const char *name = name_buffer.data ();
  const char *end = name + name_buffer.size ();
  for (const char *p = name;;)
    {
      if (may_be_in (keyword_names, p, end - p))
        {
          const callshape_set *shapes = keyword_callshapes (w->keywords, p, end - p);
          if (shapes != nullptr)
            return shapes;
        }
      const char *dot =
        name_dotted ? static_cast<const char *> (memchr (p, '.', end - p)) : nullptr;
      if (dot == nullptr)
        return nullptr;
      p = dot + 1;
    }
}

/* The flags of the gathered name, looked up in the same way.  */
flag_context_iterator
lookup_flags (const argument_walk *w)
{
  if (w->flag_table == nullptr)
    return null_context_list_iterator;
  const char *name = name_buffer.data ();
  const char *end = name + name_buffer.size ();
  for (const char *p = name;;)
    {
      if (may_be_in (flag_names, p, end - p))
        {
          flag_context_list *list = flag_context_list_table_lookup (w->flag_table, p, end - p);
          if (list != nullptr)
            return flag_context_list_iterator (list);
        }
      const char *dot =
        name_dotted ? static_cast<const char *> (memchr (p, '.', end - p)) : nullptr;
      if (dot == nullptr)
        return null_context_list_iterator;
      p = dot + 1;
    }
}

void
parser_done (arglist_parser *ap, int arg)
{
  utf8_source_encoding_scope utf8;
  arglist_parser_done (ap, arg);
}

/* Reads up to the TERMINATOR (tok_rparen, tok_rbrace, or tok_eof for the
   whole file) and returns false, or to the end of input and returns
   true; strings go to ARGPARSER, which is done at the end.  */
bool
extract_parenthesized (argument_walk *w, scanner_token_kind terminator,
                       flag_context outer_context, flag_context_iterator context_iter,
                       arglist_parser *argparser)
{
  int arg = 1;
  flag_context inner_context =
    inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
  flag_context_iterator next_context_iter = passthrough_context_list_iterator;
  const callshape_set *next_shapes = nullptr;

  for (;;)
    {
      scanner_token token;
      string_joiner_get (w->tokens, &token);
      switch (token.kind)
        {
        case tok_symbol:
          gather_dotted_name (w, &token);
          next_shapes = lookup_keyword (w);
          next_context_iter = lookup_flags (w);
          continue;

        case tok_lparen:
        case tok_lbrace:
          {
            bool paren = token.kind == tok_lparen;
            bool eof;
            {
              arglist_nesting_scope level (w->logical_file_name, token.line_number);
              eof = extract_parenthesized (
                w, paren ? tok_rparen : tok_rbrace, paren ? inner_context : null_context,
                paren ? next_context_iter : null_context_list_iterator,
                arglist_parser_alloc (w->mlp, paren ? next_shapes : nullptr));
            }
            if (eof)
              {
                parser_done (argparser, arg);
                return true;
              }
          }
          break;

        case tok_rparen:
        case tok_rbrace:
          if (token.kind == terminator)
            {
              parser_done (argparser, arg);
              return false;
            }
          if (terminator == tok_rbrace)
            scanner_warning (N_("%s:%d: warning: ')' found where '}' was expected"),
                             w->logical_file_name, token.line_number);
          else if (terminator == tok_rparen)
            scanner_warning (N_("%s:%d: warning: '}' found where ')' was expected"),
                             w->logical_file_name, token.line_number);
          break;

        case tok_comma:
          arg++;
          inner_context =
            inherited_context (outer_context, flag_context_list_iterator_advance (&context_iter));
          next_context_iter = passthrough_context_list_iterator;
          next_shapes = nullptr;
          continue;

        case tok_string:
          {
            utf8_source_encoding_scope utf8;
            if (w->extract_all)
              {
                filepos pos = { w->logical_file_name, token.line_number };
                remember_a_message (w->mlp, nullptr, token.string, inner_context, &pos,
                                    nullptr, token.comment);
              }
            else
              arglist_parser_remember (argparser, arg, token.string, inner_context,
                                       w->logical_file_name, token.line_number,
                                       token.comment);
            drop_reference (token.comment);
          }
          break;

        case tok_interpolated:
          /* With -a the parsers take no strings: nothing to refuse.  */
          if (!w->extract_all && arglist_parser_refuse (argparser, arg))
            scanner_warning (N_("%s:%d: warning: interpolated string not extracted: "
                                "its text is formatted at run time"),
                             w->logical_file_name, token.line_number);
          break;

        case tok_eof:
          parser_done (argparser, arg);
          return true;

        case tok_dot:
        case tok_number:
        case tok_plus:
        case tok_other:
          break;
        }
      next_context_iter = null_context_list_iterator;
      next_shapes = nullptr;
    }
}

} // namespace

void
argument_walk_file (argument_walk *w)
{
  index_names (w->keywords, keyword_names);
  index_names (w->flag_table, flag_names);
  while (!extract_parenthesized (w, tok_eof, null_context, null_context_list_iterator,
                                 arglist_parser_alloc (w->mlp, nullptr)))
    ;
}
