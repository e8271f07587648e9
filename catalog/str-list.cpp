/*
 * Keeps a growing array of C strings in which every element is a heap copy made on appending, so
 * callers keep their own strings. A record must go through string_list_init, directly or by
 * string_list_alloc, before anything else touches it. Appending fills the array and enlarges it
 * when full; lookup, sorting and joining work on its used part. Joining and concatenating return
 * new strings and leave the list as it was. Destroying brings the record back to its initial
 * state, ready for use again.
 */
#include "catalog/str-list.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void
string_list_init (string_list *slp)
{
  slp->item = nullptr;
  slp->nitems = 0;
  slp->nitems_max = 0;
}

string_list *
string_list_alloc ()
{
  string_list *slp = static_cast<string_list *> (xmalloc (sizeof *slp));
  string_list_init (slp);
  return slp;
}

void
string_list_append (string_list *slp, const char *s)
{
  if (slp->nitems >= slp->nitems_max)
    {
      // The room grows from 0 to 4, 12, 28 and so on, so few appends need to reallocate.
      slp->nitems_max = slp->nitems_max * 2 + 4;
      slp->item = static_cast<const char **> (
        xnrealloc (slp->item, slp->nitems_max, sizeof (const char *)));
    }
  slp->item[slp->nitems++] = xstrdup (s);
}

void
string_list_append_unique (string_list *slp, const char *s)
{
  // Compares with the members one after the other, so the cost of each call grows with the list.
  if (!string_list_member (slp, s))
    string_list_append (slp, s);
}

void
string_list_destroy (string_list *slp)
{
  for (size_t i = 0; i < slp->nitems; i++)
    free (const_cast<char *> (slp->item[i]));
  free (slp->item);
  // Clears the freed pointers, so that a later append or a second destroy finds an empty list.
  string_list_init (slp);
}

void
string_list_free (string_list *slp)
{
  if (slp == nullptr)
    return;
  string_list_destroy (slp);
  free (slp);
}

char *
string_list_concat (const string_list *slp)
{
  // Starts at 1 for the final NUL; an empty list gives an empty string.
  size_t len = 1;
  for (size_t i = 0; i < slp->nitems; i++)
    len = xsum (len, strlen (slp->item[i]));
  char *r = static_cast<char *> (xmalloc (len));
  size_t pos = 0;
  for (size_t i = 0; i < slp->nitems; i++)
    {
      size_t l = strlen (slp->item[i]);
      memcpy (r + pos, slp->item[i], l);
      pos += l;
    }
  r[pos] = '\0';
  return r;
}

char *
string_list_join (const string_list *slp, const char *separator,
                  char terminator, bool drop_redundant_terminator)
{
  size_t seplen = strlen (separator);
  // The 2 covers the terminator and the NUL. One separator per string is counted although the
  // first string has none, so the buffer may be slightly larger than needed.
  size_t len = 2;
  for (size_t i = 0; i < slp->nitems; i++)
    len = xsum3 (len, seplen, strlen (slp->item[i]));
  char *r = static_cast<char *> (xmalloc (len));
  size_t pos = 0;
  for (size_t i = 0; i < slp->nitems; i++)
    {
      if (i > 0)
        memcpy (r + pos, separator, seplen), pos += seplen;
      size_t l = strlen (slp->item[i]);
      memcpy (r + pos, slp->item[i], l);
      pos += l;
    }
  // A terminator of '\0' means that none is added. With '\n' and dropping asked for, "a" and "b\n"
  // joined by "," give "a,b\n" without a second newline. The test of POS keeps the index from
  // going below zero.
  if (terminator
      && !(drop_redundant_terminator && slp->nitems > 0 && pos > 0 && r[pos - 1] == terminator))
    r[pos++] = terminator;
  r[pos] = '\0';
  return r;
}

bool
string_list_member (const string_list *slp, const char *s)
{
  for (size_t i = 0; i < slp->nitems; i++)
    if (strcmp (slp->item[i], s) == 0)
      return true;
  return false;
}

void
string_list_sort (string_list *slp)
{
  // Orders by strcmp, not by the locale; only pointers move and duplicates stay.
  std::sort (slp->item, slp->item + slp->nitems,
             [] (const char *a, const char *b) { return strcmp (a, b) < 0; });
}

string_list *
string_list_copy (const string_list *slp)
{
  if (slp == nullptr)
    return nullptr;
  string_list *r = string_list_alloc ();
  for (size_t i = 0; i < slp->nitems; i++)
    string_list_append (r, slp->item[i]);
  return r;
}
