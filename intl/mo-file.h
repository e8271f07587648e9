/* A binary catalog loaded for lookups.  Loading reads the whole file
   and validates every word and string the lookups will touch, so that a
   hostile or truncated file is refused as a whole and the lookups need no
   checks (the file is read rather than mapped, so that a file truncated
   after loading cannot fault the lookups).  System-dependent strings are expanded for this platform at load
   time and kept beside the static tables.  Internal to the runtime (the
   benchmarks use it directly).  */
#ifndef VOX_INTL_MO_FILE_H
#define VOX_INTL_MO_FILE_H

#include "intl/plural-exp.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct mo_catalog
{
  unsigned char *data;          /* the whole file, read into memory */
  uint64_t size;
  bool swapped;                 /* the words are in the opposite byte order */

  uint32_t nstrings;            /* static messages */
  uint32_t keys_offset;         /* key table */
  uint32_t translations_offset; /* translation table */
  uint32_t hash_size;           /* 0: no usable hash table, look up by bisection */
  uint32_t hash_offset;
  uint64_t hash_size_inverse;   /* 2^64 / hash_size rounded up, for fast_mod */
  /* With a hash table: the hash of each static key, so that probing
     passes over the slots of other keys without touching their strings.  */
  std::vector<uint32_t> key_hashes;

  /* Expanded system-dependent messages: key (up to its first NUL) to the
     index, counted after the static ones, into sysdep_translations.  */
  std::vector<std::string> sysdep_keys;
  std::vector<std::string> sysdep_translations;
  std::unordered_map<std::string_view, uint32_t> sysdep_index;

  /* From the header entry.  */
  std::string charset;          /* empty: not declared */
  const expression *plural;
  unsigned long nplurals;
};

/* Loads the file NAME; none when it is missing, unreadable or invalid.  */
mo_catalog *mo_catalog_load (const char *name);
/* Loads a catalog from a copy of SIZE bytes at BYTES; none when invalid.  */
mo_catalog *mo_catalog_from_bytes (const void *bytes, size_t size);
void mo_catalog_free (mo_catalog *cat);

/* Number of messages, static and system-dependent.  */
inline uint32_t
mo_catalog_count (const mo_catalog *cat)
{
  return cat->nstrings + uint32_t (cat->sysdep_translations.size ());
}

/* The index of the message whose key (context, 0x04, msgid; or the msgid)
   is KEY, or -1.  */
long mo_catalog_find (const mo_catalog *cat, const char *key);
/* The translation of message INDEX, all its plural forms with their NULs;
   *LENGTH gets the byte count without the final NUL.  */
const char *mo_catalog_translation (const mo_catalog *cat, uint32_t index, size_t *length);

/* The platform's expansion of a system-dependent segment name (such as
   PRIu64), or none when this platform does not know it.  */
const char *mo_sysdep_segment_value (std::string_view name);

#endif
