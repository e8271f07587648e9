/* The current comment lines and the reference-counted savable comment
   that scanners collect and hand on with their string tokens.  */
#include "extractor/xv-comment.h"

#include "extractor/xv-encoding.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <vector>

shared_string_list *savable_comment;

/* The lines of one savable comment, from its first line to its reset,
   and the lists that show them.  Each list shows a prefix of the lines:
   a list that a token holds is never appended to again, and the list
   that replaces it as the savable comment starts from all its lines, so
   only the newest list appends, beyond every prefix shown.  The lists
   share the array of line pointers while it has room; a full array is
   replaced by a larger copy, and the old one stays for the lists that
   still show it.  The store lives as long as one of its lists.  */
struct comment_store
{
  size_t refcount;                      /* lists sharing it */
  size_t nlines;                        /* lines appended */
  std::vector<const char **> arrays;    /* every array, the newest (with all lines) last */
};

namespace {

string_list *comment;

shared_string_list *
shared_string_list_new ()
{
  shared_string_list *list = XNMALLOC<shared_string_list> (1);
  list->refcount = 1;
  string_list_init (&list->contents);
  list->store = nullptr;
  return list;
}

void
comment_store_release (comment_store *store)
{
  if (--store->refcount > 0)
    return;
  if (!store->arrays.empty ())
    {
      const char **lines = store->arrays.back ();
      for (size_t i = 0; i < store->nlines; i++)
        free (const_cast<char *> (lines[i]));
    }
  for (const char **array : store->arrays)
    free (array);
  delete store;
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
      if (list->store != nullptr)
        comment_store_release (list->store);
      else
        string_list_destroy (&list->contents);
      free (list);
    }
}

void
savable_comment_add (const char *line)
{
  shared_string_list *list = savable_comment;
  if (list == nullptr)
    {
      list = shared_string_list_new ();
      list->store = new comment_store { 1, 0, {} };
      savable_comment = list;
    }
  else if (list->refcount > 1)
    {
      /* Tokens hold the current list: they keep the lines they saw, which
         the new list shows too.  */
      list->refcount--;
      shared_string_list *next = XNMALLOC<shared_string_list> (1);
      next->refcount = 1;
      next->contents = list->contents;
      next->store = list->store;
      next->store->refcount++;
      savable_comment = list = next;
    }

  string_list &contents = list->contents;
  if (contents.nitems >= contents.nitems_max)
    {
      /* Other lists may show the full array: a larger copy replaces it.  */
      size_t new_max = xsum3 (contents.nitems_max, contents.nitems_max, 10);
      const char **array = XNMALLOC<const char *> (new_max);
      for (size_t i = 0; i < contents.nitems; i++)
        array[i] = contents.item[i];
      list->store->arrays.push_back (array);
      contents.item = array;
      contents.nitems_max = new_max;
    }
  contents.item[contents.nitems++] = xstrdup (line);
  list->store->nlines = contents.nitems;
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
