/* The literal words and the command bookkeeping that the shell and Tcl
   scanners share.  */
#include "extractor/x-words.h"

#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

/* True when an alternative of AP still awaits argument ARG: only then is
   the text of the word worth a copy (and its NUL byte a warning).  */
bool
parser_awaits (const arglist_parser *ap, int arg)
{
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      if (alt->argnumc == arg || alt->argnum1 == arg || alt->argnum2 == arg)
        return true;
    }
  return false;
}

/* Buffers of words already read, for the next words: most words are
   short, and a malloc for each would cost more than reading it.  Few and
   small ones are kept.  */
std::vector<token_buffer> spare_buffers;
enum { max_spare_buffers = 64, max_spare_buffer_size = 4096 };

} // namespace

void
literal_word_start (literal_word *w, size_t line)
{
  if (!spare_buffers.empty ())
    {
      w->text = spare_buffers.back ();
      spare_buffers.pop_back ();
      token_buffer_reset (&w->text);
    }
  else
    init_token_buffer (&w->text);
  w->line = line;
  w->nul_line = 0;
  w->nul_warned = false;
}

void
literal_word_free (literal_word *w)
{
  if (w->text.allocated <= max_spare_buffer_size && spare_buffers.size () < max_spare_buffers)
    {
      spare_buffers.push_back (w->text);
      w->text = token_buffer { 0, 0, nullptr };
    }
  else
    free_token_buffer (&w->text);
}

char *
literal_word_string (literal_word *w, const char *file_name)
{
  if (w->nul_line != 0 && !w->nul_warned)
    {
      warn_string_cut_at_nul (file_name, w->nul_line);
      w->nul_warned = true;
    }
  return token_buffer_string (&w->text);
}

void
command_call_name (const word_scan *scan, command_call *call, const char *name,
                   size_t length)
{
  call->parser = arglist_parser_alloc (scan->mlp,
                                       keyword_callshapes (scan->keywords, name, length));
  call->iter = scan->flag_table != nullptr
               ? flag_context_list_iterator (
                   flag_context_list_table_lookup (scan->flag_table, name, length))
               : null_context_list_iterator;
  call->arg = 0;
}

void
command_call_argument (const word_scan *scan, command_call *call, literal_word *w,
                       flag_context context)
{
  if (call->arg < INT_MAX)
    call->arg++;
  if (w != nullptr && parser_awaits (call->parser, call->arg))
    arglist_parser_remember (call->parser, call->arg, literal_word_string (w, scan->file_name),
                             context, scan->file_name, w->line, savable_comment);
}

void
remember_literal_word (const word_scan *scan, literal_word *w, flag_context context)
{
  filepos pos = { scan->file_name, w->line };
  remember_a_message (scan->mlp, nullptr, literal_word_string (w, scan->file_name), context,
                      &pos, nullptr, savable_comment);
}
