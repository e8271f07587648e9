/* The argument walk of the Vala, PHP, Lua, Python and JavaScript
   scanners, and their keyword sets.

   The flags of a name matter only when "(" follows it directly, so the
   walk keeps the last name and looks its flags up then; while a name is
   pending it stands for the iterator that the next argument list gets.  */
#include "extractor/xv-balanced.h"

#include "extractor/xv-arglist.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-message.h"
#include "extractor/xv-scanner.h"
#include "support/nls.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void
scanner_keywords_add (scanner_keywords *keywords, const char *spec)
{
  if (spec == nullptr)
    {
      keywords->use_defaults = false;
      return;
    }
  if (!keywords->ready)
    {
      hash_init (&keywords->table, 100);
      keywords->ready = true;
    }
  add_keyword_spec (&keywords->table, spec);
  keywords->starts[(unsigned char) spec[0]] = true;
}

void
scanner_keywords_init (scanner_keywords *keywords, const char *const *defaults, size_t n)
{
  if (!keywords->use_defaults)
    return;
  for (size_t i = 0; i < n; i++)
    scanner_keywords_add (keywords, defaults[i]);
  keywords->use_defaults = false;
}

const callshape_set *
scanner_keywords_lookup (const scanner_keywords *keywords, const char *name)
{
  if (!keywords->ready || !keywords->starts[(unsigned char) name[0]])
    return nullptr;
  return keyword_callshapes (&keywords->table, name, strlen (name));
}

namespace {

/* True when some call shape of AP takes argument ARGNUM.  */
bool
awaits_argument (const arglist_parser *ap, int argnum)
{
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      if (alt->argnumc == argnum || alt->argnum1 == argnum || alt->argnum2 == argnum)
        return true;
    }
  return false;
}

/* Ends the call of AP after ARGC arguments.  */
void
finish_call (const balanced_walk *w, arglist_parser *ap, int argc)
{
  if (w->utf8_strings)
    {
      utf8_source_encoding_scope utf8;
      arglist_parser_done (ap, argc);
    }
  else
    arglist_parser_done (ap, argc);
}

/* Remembers the string of TOKEN on its own (extract_all).  */
void
remember_directly (const balanced_walk *w, walk_token &token, flag_context context)
{
  filepos pos = { w->file_name, (size_t) token.line_number };
  if (w->literal_parser != nullptr)
    {
      char *text = w->literal_parser->parse (token.string, &pos, token.escape);
      free (token.string);
      shared_string_list *comment = nullptr;
      if (token.comment != nullptr)
        comment = savable_comment_convert_encoding (token.comment, &pos);
      {
        utf8_source_encoding_scope utf8;
        remember_a_message (w->mlp, nullptr, text, context, &pos, nullptr, comment);
      }
      drop_reference (comment);
    }
  else if (w->utf8_strings)
    {
      utf8_source_encoding_scope utf8;
      remember_a_message (w->mlp, nullptr, token.string, context, &pos, nullptr,
                          token.comment);
    }
  else
    remember_a_message (w->mlp, nullptr, token.string, context, &pos, nullptr,
                        token.comment);
}

/* The walk's state between two tokens of one level.  */
struct level
{
  /* The name of the preceding token, when it is a symbol (owned); it is
     looked up among the keywords only where a call follows.  */
  char *last_name;
  /* The flags for an argument list that follows, when no name is
     pending.  */
  flag_context_iterator next_iter;
};

/* Forgets the preceding token: the next argument list gets ITER.  */
inline void
level_reset (level *lv, const flag_context_iterator &iter)
{
  scanner_name_free (lv->last_name);
  lv->last_name = nullptr;
  lv->next_iter = iter;
}

/* The call shapes of the preceding name, when it is a keyword.  */
inline const callshape_set *
level_shapes (const balanced_walk *w, const level *lv)
{
  return lv->last_name != nullptr ? scanner_keywords_lookup (w->keywords, lv->last_name)
                                  : nullptr;
}

/* The flags for an argument list that starts now.  */
flag_context_iterator
level_flags (const balanced_walk *w, const level *lv)
{
  if (lv->last_name == nullptr)
    return lv->next_iter;
  if (w->flag_table == nullptr)
    return null_context_list_iterator;
  return flag_context_list_iterator (flag_context_list_table_lookup (
    w->flag_table, lv->last_name, strlen (lv->last_name)));
}

/* Reads one level up to its TERMINATOR (false) or the end of input
   (true), handing strings to AP, which it finishes.  */
bool
extract_balanced (const balanced_walk *w, walk_token_kind terminator, flag_context outer,
                  flag_context_iterator context_iter, arglist_parser *ap)
{
  int arg = 1;
  flag_context inner =
    inherited_context (outer, flag_context_list_iterator_advance (&context_iter));
  level lv = { nullptr, passthrough_context_list_iterator };

  for (;;)
    {
      walk_token token;
      w->next_token (&token);
      switch (token.kind)
        {
        case wt_symbol:
          scanner_name_free (lv.last_name);
          lv.last_name = token.string;
          continue;

        case wt_lparen:
        case wt_lbracket:
          {
            bool paren = token.kind == wt_lparen;
            flag_context_iterator iter =
              paren ? level_flags (w, &lv) : null_context_list_iterator;
            arglist_parser *inner_ap =
              arglist_parser_alloc (w->mlp, paren ? level_shapes (w, &lv) : nullptr);
            level_reset (&lv, null_context_list_iterator);
            bool eof;
            {
              arglist_nesting_scope scope (w->file_name, (size_t) token.line_number);
              eof = extract_balanced (w, paren ? wt_rparen : wt_rbracket,
                                      paren ? inner : null_context, iter, inner_ap);
            }
            if (eof)
              {
                finish_call (w, ap, arg);
                return true;
              }
            continue;
          }

        case wt_rparen:
        case wt_rbracket:
          if (token.kind == terminator || terminator == wt_eof)
            {
              level_reset (&lv, null_context_list_iterator);
              finish_call (w, ap, arg);
              return false;
            }
          level_reset (&lv, null_context_list_iterator);
          continue;

        case wt_comma:
          arg++;
          inner = inherited_context (outer, flag_context_list_iterator_advance (&context_iter));
          level_reset (&lv, passthrough_context_list_iterator);
          continue;

        case wt_string:
          if (w->extract_all)
            {
              if (token.nul_cut)
                scanner_warning_nul_in_string (w->file_name, token.line_number);
              remember_directly (w, token, inner);
            }
          else if (w->string_call && level_shapes (w, &lv) != nullptr)
            {
              arglist_parser *call_ap = arglist_parser_alloc (w->mlp, level_shapes (w, &lv));
              if (token.nul_cut && awaits_argument (call_ap, 1))
                scanner_warning_nul_in_string (w->file_name, token.line_number);
              arglist_parser_remember_literal (call_ap, 1, token.string, inner, w->file_name,
                                               (size_t) token.line_number, token.comment,
                                               token.escape);
              finish_call (w, call_ap, 1);
            }
          else
            {
              if (token.nul_cut && awaits_argument (ap, arg))
                scanner_warning_nul_in_string (w->file_name, token.line_number);
              arglist_parser_remember_literal (ap, arg, token.string, inner, w->file_name,
                                               (size_t) token.line_number, token.comment,
                                               token.escape);
            }
          drop_reference (token.comment);
          level_reset (&lv, null_context_list_iterator);
          continue;

        case wt_formatted:
          if (!w->extract_all && arglist_parser_refuse (ap, arg) && w->formatted_warning != nullptr)
            {
              int len = ap->keyword_len < INT_MAX ? (int) ap->keyword_len : INT_MAX;
              fflush (stdout);
              fprintf (stderr, _(w->formatted_warning), w->file_name, token.line_number, len,
                       ap->keyword);
              fputc ('\n', stderr);
              fflush (stderr);
            }
          free (token.string);
          drop_reference (token.comment);
          level_reset (&lv, null_context_list_iterator);
          continue;

        case wt_other:
          level_reset (&lv, null_context_list_iterator);
          continue;

        case wt_eof:
          level_reset (&lv, null_context_list_iterator);
          finish_call (w, ap, arg);
          return true;
        }
    }
}

} // namespace

void
extract_balanced_file (const balanced_walk *walk)
{
  while (!extract_balanced (walk, wt_eof, null_context, null_context_list_iterator,
                            arglist_parser_alloc (walk->mlp, nullptr)))
    ;
}
