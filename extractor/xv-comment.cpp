/* The current comment lines and the reference-counted savable comment
   that scanners collect and hand on with their string tokens.  */
#include "extractor/xv-comment.h"

#include "extractor/xv-encoding.h"
#include "support/xalloc.h"

#include <cstdlib>

shared_string_list *savable_comment;

namespace {

string_list *comment;

shared_string_list *
shared_string_list_new ()
{
  shared_string_list *list = XNMALLOC<shared_string_list> (1);
  list->refcount = 1;
  string_list_init (&list->contents);
  return list;
}

} // namespace

void
xvoxlate_comment_add (const char *line)
{
  if (comment == nullptr)
    comment = string_list_alloc ();
  string_list_append (comment, line);
}

const char *
xvoxlate_comment (size_t n)
{
  if (comment == nullptr || n >= comment->nitems)
    return nullptr;
  return comment->item[n];
}

void
xvoxlate_comment_reset ()
{
  string_list_free (comment);
  comment = nullptr;
}

shared_string_list *
add_reference (shared_string_list *list)
{
  if (list != nullptr)
    list->refcount++;
  return list;
}

void
drop_reference (shared_string_list *list)
{
  if (list == nullptr)
    return;
  if (list->refcount > 1)
    list->refcount--;
  else
    {
      string_list_destroy (&list->contents);
      free (list);
    }
}

void
savable_comment_add (const char *line)
{
  if (savable_comment == nullptr)
    savable_comment = shared_string_list_new ();
  else if (savable_comment->refcount > 1)
    {
      /* Tokens hold the current list: they keep the lines they saw.  */
      shared_string_list *old = savable_comment;
      old->refcount--;
      savable_comment = shared_string_list_new ();
      for (size_t i = 0; i < old->contents.nitems; i++)
        string_list_append (&savable_comment->contents, old->contents.item[i]);
    }
  string_list_append (&savable_comment->contents, line);
}

void
savable_comment_reset ()
{
  drop_reference (savable_comment);
  savable_comment = nullptr;
}

void
savable_comment_to_xvoxlate_comment (const shared_string_list *list)
{
  xvoxlate_comment_reset ();
  if (list != nullptr)
    for (size_t i = 0; i < list->contents.nitems; i++)
      xvoxlate_comment_add (list->contents.item[i]);
}

shared_string_list *
savable_comment_convert_encoding (const shared_string_list *list, const filepos *pos)
{
  if (list == nullptr)
    return nullptr;
  shared_string_list *result = shared_string_list_new ();
  for (size_t i = 0; i < list->contents.nitems; i++)
    {
      const char *line = list->contents.item[i];
      char *converted = from_current_source_encoding (line, lexctx_comment,
                                                      pos->file_name, pos->line_number);
      string_list_append (&result->contents, converted);
      if (converted != line)
        free (converted);
    }
  return result;
}
