/* The locale alias table.  Entries live in one growable string space (alias
   and value back to back, each with its NUL) indexed by a map sorted by
   alias, ignoring case.  A miss reads the next directory of the search path
   that has not been read yet, so each locale.alias file is read at most
   once, and only when needed.  */
#include "merge/localealias.h"

#include "intl/libvoxintl.h"
#include "vox_config.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <stdio_ext.h>
#include <strings.h>

namespace
{

const char *locale_alias_path = LOCALEDIR;
// Where the next unread directory begins. It is null until the first lookup or
// locale_alias_set_path and only moves forward along a path, which is what keeps a directory from
// being read twice.
const char *alias_path_position;

char *string_space;
// Bytes used and bytes allocated: string_space_act never exceeds string_space_max, just as nmap
// never exceeds maxmap.
size_t string_space_act;
size_t string_space_max;
alias_map_entry *map;
size_t nmap;
size_t maxmap;

/* The lock of all of the above, taken only when threads are in use.  */
class recursive_lock
{
public:
  recursive_lock ()
  {
    pthread_mutexattr_t attr;
    // The type has to be set before the mutex is initialised from the attributes. The chain stops
    // at the first failing call, and any failure ends the program.
    if (pthread_mutexattr_init (&attr) != 0
        || pthread_mutexattr_settype (&attr, PTHREAD_MUTEX_RECURSIVE) != 0
        || pthread_mutex_init (&mutex_, &attr) != 0
        || pthread_mutexattr_destroy (&attr) != 0)
      abort ();
  }
  void lock ()
  {
    if (pthread_mutex_lock (&mutex_) != 0)
      abort ();
  }
  void unlock ()
  {
    if (pthread_mutex_unlock (&mutex_) != 0)
      abort ();
  }

private:
  pthread_mutex_t mutex_;
};

recursive_lock &
alias_lock ()
{
  // Constructed on the first call, so a run that never takes the lock never creates the mutex.
  static recursive_lock lock;
  return lock;
}

/* Holds the lock for a scope when threads are in use at its start.  */
class alias_guard
{
public:
  alias_guard () : locked_ (voxlate_threads_in_use ())
  {
    if (locked_)
      alias_lock ().lock ();
  }
  ~alias_guard ()
  {
    if (locked_)
      alias_lock ().unlock ();
  }
  alias_guard (const alias_guard &) = delete;
  alias_guard &operator= (const alias_guard &) = delete;

private:
  // The decision made at construction. The destructor goes by it rather than asking again, so lock
  // and unlock stay paired even if threads come into use within the scope.
  bool locked_;
};

int
alias_compare_void (const void *p1, const void *p2)
{
  return alias_compare (static_cast<const alias_map_entry *> (p1),
                        static_cast<const alias_map_entry *> (p2));
}

/* Appends the entry (ALIAS, VALUE) with copies of both strings; false when
   memory is exhausted.  */
bool
add_alias_entry (const char *alias, const char *value)
{
  // Room in the map is secured first and nmap is raised last, so a failure at either allocation
  // leaves the existing entries as they were.
  if (nmap >= maxmap && extend_alias_table () < 0)
    return false;
  size_t alias_len = strlen (alias) + 1;
  size_t value_len = strlen (value) + 1;
  size_t needed = alias_len + value_len;
  if (string_space_act + needed > string_space_max)
    {
      // Growing by at least the needed size always suffices. With 1010 of 1024 bytes used and 30
      // needed, the space becomes 2048.
      size_t grow = needed > 1024 ? needed : 1024;
      char *new_pool = static_cast<char *> (realloc (string_space, string_space_max + grow));
      if (new_pool == nullptr)
        return false;
      // The entries hold addresses, not offsets, so when the block moves each one is rebased to
      // the same offset in the new block.
      if (new_pool != string_space)
        for (size_t i = 0; i < nmap; i++)
          {
            map[i].alias = new_pool + (map[i].alias - string_space);
            map[i].value = new_pool + (map[i].value - string_space);
          }
      string_space = new_pool;
      string_space_max += grow;
    }
  char *alias_copy = string_space + string_space_act;
  memcpy (alias_copy, alias, alias_len);
  string_space_act += alias_len;
  char *value_copy = string_space + string_space_act;
  memcpy (value_copy, value, value_len);
  string_space_act += value_len;
  map[nmap].alias = alias_copy;
  map[nmap].value = value_copy;
  nmap++;
  return true;
}

} // namespace

int
alias_compare (const alias_map_entry *map1, const alias_map_entry *map2)
{
  return strcasecmp (map1->alias, map2->alias);
}

int
extend_alias_table ()
{
  // Capacity goes 100, 200, 400 and so on. If realloc fails, map and maxmap keep their old values
  // and stay usable.
  size_t new_size = maxmap == 0 ? 100 : 2 * maxmap;
  alias_map_entry *new_map = static_cast<alias_map_entry *> (
    realloc (map, new_size * sizeof (alias_map_entry)));
  if (new_map == nullptr)
    return -1;
  map = new_map;
  maxmap = new_size;
  return 0;
}

size_t
read_alias_file (const char *dirname, int dirname_len)
{
  static const char aliasfile[] = "/locale.alias";
  size_t dlen = dirname_len > 0 ? (size_t) dirname_len : 0;
  // The sizeof counts the terminating NUL: a 17-byte directory needs 17 + 14 = 31 bytes. DIRNAME
  // itself need not end in a NUL, as it may be a slice of the search path.
  char *full_fname = static_cast<char *> (malloc (dlen + sizeof aliasfile));
  if (full_fname == nullptr)
    return 0;
  memcpy (full_fname, dirname, dlen);
  memcpy (full_fname + dlen, aliasfile, sizeof aliasfile);
  FILE *fp = fopen (full_fname, "r");
  free (full_fname);
  if (fp == nullptr)
    return 0;
  __fsetlocking (fp, FSETLOCKING_BYCALLER);

  size_t added = 0;
  bool failed = false;
  char buf[400];
  while (!failed && fgets (buf, sizeof buf, fp) != nullptr)
    {
      // Must be determined before the parsing below, which writes NULs into buf and could hide the
      // newline from strchr.
      bool complete_line = strchr (buf, '\n') != nullptr;
      char *cp = buf;
      while (isspace ((unsigned char) *cp))
        cp++;
      if (*cp != '\0' && *cp != '#')
        {
          char *alias = cp++;
          while (*cp != '\0' && !isspace ((unsigned char) *cp))
            cp++;
          // Step past the terminator only if the alias did not end the buffer; otherwise the next
          // scan would start beyond the string. An alias without a value is then ignored.
          if (*cp != '\0')
            *cp++ = '\0';
          while (isspace ((unsigned char) *cp))
            cp++;
          if (*cp != '\0')
            {
              char *value = cp++;
              while (*cp != '\0' && !isspace ((unsigned char) *cp))
                cp++;
              *cp = '\0';
              if (add_alias_entry (alias, value))
                added++;
              else
                failed = true;
            }
        }
      /* Skip the rest of an overlong line.  */
      while (!complete_line)
        {
          if (fgets (buf, sizeof buf, fp) == nullptr)
            break;
          complete_line = strchr (buf, '\n') != nullptr;
        }
    }
  fclose (fp);
  // New entries were appended at the end, so the whole map is sorted again before the next
  // bsearch. This also happens after a failure partway, for the entries that did get in.
  if (added > 0)
    qsort (map, nmap, sizeof (alias_map_entry), alias_compare_void);
  return added;
}

const char *
_nl_expand_alias (const char *name)
{
  alias_guard guard;
  if (alias_path_position == nullptr)
    alias_path_position = locale_alias_path;

  const char *result = nullptr;
  size_t added;
  // Each round searches the table, then reads on until some file adds entries. With "/a:/b" and no
  // file in /a, one round goes on to /b. Once the path is used up, added stays 0 and the loop
  // ends.
  do
    {
      if (nmap > 0)
        {
          alias_map_entry item = { name, nullptr };
          const alias_map_entry *found = static_cast<const alias_map_entry *> (
            bsearch (&item, map, nmap, sizeof (alias_map_entry), alias_compare_void));
          if (found != nullptr)
            {
              result = found->value;
              break;
            }
        }
      added = 0;
      while (added == 0 && *alias_path_position != '\0')
        {
          // Leading, doubled and trailing colons yield no directory; after a trailing one, start
          // equals the position and nothing is read.
          while (*alias_path_position == ':')
            alias_path_position++;
          const char *start = alias_path_position;
          while (*alias_path_position != '\0' && *alias_path_position != ':')
            alias_path_position++;
          if (alias_path_position > start)
            added = read_alias_file (start, (int) (alias_path_position - start));
        }
    }
  while (added != 0);
  return result;
}

void
locale_alias_set_path (const char *path)
{
  alias_guard guard;
  // Only the pointer is kept, so PATH must stay valid and unchanged while lookups may still read
  // from it.
  locale_alias_path = path;
  alias_path_position = path;
}
