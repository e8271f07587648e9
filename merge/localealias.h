/* Locale aliases: expands a locale nickname ("german") to a locale name
   ("de_DE.ISO-8859-1") through the locale.alias files of the directories of
   a search path, read lazily, each at most once per run.  Lookups ignore
   ASCII case.  Safe to call from several threads: the alias table is
   guarded by a recursive mutex whenever threads are in use.  */
#ifndef VOX_MERGE_LOCALEALIAS_H
#define VOX_MERGE_LOCALEALIAS_H

#include <cstddef>

struct alias_map_entry
{
  const char *alias;
  const char *value;
};

/* The value of the alias NAME, or none.  The text stays valid until the
   program ends.  */
const char *_nl_expand_alias (const char *name);

/* Reads DIRNAME (its first DIRNAME_LEN bytes) + "/locale.alias" into the
   alias table; returns the number of entries added (0 when the file cannot
   be opened).  */
size_t read_alias_file (const char *dirname, int dirname_len);

/* Grows the alias table; 0 on success, -1 when memory is exhausted.  */
int extend_alias_table ();

/* Compares the aliases of two entries, ignoring case.  */
int alias_compare (const alias_map_entry *map1, const alias_map_entry *map2);

/* Replaces the search path (directories separated by ":"; the locale
   directory by default).  Directories of the new path are read on later
   misses; entries already read stay.  */
void locale_alias_set_path (const char *path);

#endif
