/* The search list of input directories.  */
#include "catalog/dir-list.h"
#include "catalog/str-list.h"
#include "support/xalloc.h"

#include <cstdlib>

// One shared list, null until the first append or lookup, backs all four functions; saving hands
// its ownership to the caller, and restoring frees the current list first.
static string_list *directory;

void
dir_list_append (const char *s)
{
  if (directory == nullptr)
    directory = string_list_alloc ();
  string_list_append_unique (directory, s);
}

const char *
dir_list_nth (int n)
{
  // The default is stored, so directories appended after a first lookup come after ".".
  if (directory == nullptr)
    dir_list_append (".");
  if (n < 0 || (size_t) n >= directory->nitems)
    return nullptr;
  return directory->item[n];
}

void *
dir_list_save_reset ()
{
  void *saved = directory;
  directory = nullptr;
  return saved;
}

void
dir_list_restore (void *saved)
{
  string_list_free (directory);
  directory = static_cast<string_list *> (saved);
}
