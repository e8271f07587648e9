/* The hash tables: the entries live in a vector in insertion order, and an
   open-addressing index of entry numbers (linear probing, power-of-two
   capacity, at most half full) finds them.  Each entry keeps its full hash
   so that probing compares keys only on a likely match.  Key copies are
   carved from large blocks so that their addresses never change.  */
#include "support/hash.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// Maps byte-string keys to caller-owned data pointers. A key is hashed by hash_bytes, lookup turns
// the hash into an index slot, and the slot leads to an entry or is free for add to fill. Entries
// are appended and not removed one by one, so an entry number stays valid until hash_destroy and
// iteration is a plain walk over the vector. The index can be rebuilt from the entries at any
// time.
struct hash_entry
{
  uint64_t hash;
  const char *key;
  size_t keylen;
  void *data;
};

struct hash_table_impl
{
  std::vector<hash_entry> entries;
  std::vector<uint32_t> index;          /* entry number + 1; 0 is free */
  // Index capacity minus 1; works as a bit mask because the capacity is a power of two.
  size_t mask;
  std::vector<std::unique_ptr<char[]>> blocks;
  // Free part of the current shared block, which need not be the last one in blocks.
  char *block_ptr = nullptr;
  size_t block_left = 0;
};

namespace {

constexpr size_t key_block_size = 64 * 1024;

// Each step can be undone (the multipliers are odd), so different inputs give different results.
// The shifts bring high bits down to the low ones that select a slot.
inline uint64_t
mix (uint64_t h)
{
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// Smallest power of two, at least 16, that keeps N entries within half the slots: 100 entries give
// 256.
size_t
capacity_for (size_t n)
{
  size_t cap = 16;
  while (cap < 2 * n)
    cap *= 2;
  return cap;
}

// Uses the stored hashes and compares no keys, since the entries are already distinct. Entries
// stay where they are, so iteration positions survive.
void
rebuild_index (hash_table_impl *t, size_t cap)
{
  t->index.assign (cap, 0);
  t->mask = cap - 1;
  for (size_t i = 0; i < t->entries.size (); i++)
    {
      size_t slot = t->entries[i].hash & t->mask;
      while (t->index[slot] != 0)
        slot = (slot + 1) & t->mask;
      t->index[slot] = static_cast<uint32_t> (i + 1);
    }
}

/* The slot of KEY, or of the free slot where it would go.  */
size_t
lookup (const hash_table_impl *t, const void *key, size_t keylen, uint64_t hash)
{
  // The probe ends because at least half the slots are free.
  size_t slot = hash & t->mask;
  for (;;)
    {
      uint32_t n = t->index[slot];
      if (n == 0)
        return slot;
      const hash_entry &e = t->entries[n - 1];
      if (e.hash == hash && e.keylen == keylen
          && (keylen == 0 || memcmp (e.key, key, keylen) == 0))
        return slot;
      slot = (slot + 1) & t->mask;
    }
}

const char *
copy_key (hash_table_impl *t, const void *key, size_t keylen)
{
  // A key over 16384 bytes gets a block of its own, leaving the shared block in use. Starting a
  // new shared block therefore abandons at most 16384 bytes of the old one.
  if (keylen > key_block_size / 4)
    {
      t->blocks.emplace_back (new char[keylen + 1]);
      char *p = t->blocks.back ().get ();
      memcpy (p, key, keylen);
      p[keylen] = '\0';
      return p;
    }
  if (t->block_left < keylen + 1)
    {
      t->blocks.emplace_back (new char[key_block_size]);
      t->block_ptr = t->blocks.back ().get ();
      t->block_left = key_block_size;
    }
  char *p = t->block_ptr;
  if (keylen > 0)
    memcpy (p, key, keylen);
  p[keylen] = '\0';
  t->block_ptr += keylen + 1;
  t->block_left -= keylen + 1;
  return p;
}

// SLOT must be the free slot lookup gave for this key, with no insertion in between, as a rebuild
// moves slots.
const char *
add (hash_table *htab, size_t slot, const void *key, size_t keylen,
     uint64_t hash, void *data)
{
  hash_table_impl *t = htab->impl;
  // Entry numbers plus 1 must fit the 32-bit index.
  if (t->entries.size () >= UINT32_MAX - 1)
    xalloc_die ();
  const char *copy = copy_key (t, key, keylen);
  t->entries.push_back (hash_entry { hash, copy, keylen, data });
  t->index[slot] = static_cast<uint32_t> (t->entries.size ());
  htab->filled = t->entries.size ();
  // The ninth entry in 16 slots (18 > 16) doubles the index to 32, and size becomes 16.
  if (2 * t->entries.size () > t->index.size ())
    {
      rebuild_index (t, t->index.size () * 2);
      htab->size = t->index.size () / 2;
    }
  return copy;
}

}

unsigned long long
hash_bytes (const void *key, size_t keylen)
{
  const unsigned char *p = static_cast<const unsigned char *> (key);
  uint64_t h = 0x9e3779b97f4a7c15ULL ^ (keylen * 0x100000001b3ULL);
  while (keylen >= 8)
    {
      uint64_t k;
      // memcpy allows a key at any alignment. The word is read in machine byte order, so hash
      // values can differ between machines.
      memcpy (&k, p, 8);
      h = (h ^ mix (k)) * 0x100000001b3ULL;
      p += 8;
      keylen -= 8;
    }
  // The last 0 to 7 bytes are packed lowest first: "ab" gives 0x6261. By now keylen is the count
  // of these bytes; the full length went into the starting value.
  uint64_t k = 0;
  for (size_t i = 0; i < keylen; i++)
    k |= static_cast<uint64_t> (p[i]) << (8 * i);
  h = (h ^ mix (k ^ keylen)) * 0x100000001b3ULL;
  return mix (h);
}

// INIT_SIZE counts entries, not slots. The old impl pointer is overwritten, so a table in use must
// go through hash_destroy first.
int
hash_init (hash_table *htab, unsigned long init_size)
{
  htab->impl = new hash_table_impl;
  htab->impl->entries.reserve (init_size);
  rebuild_index (htab->impl, capacity_for (init_size));
  htab->size = htab->impl->index.size () / 2;
  htab->filled = 0;
  return 0;
}

// Frees the key copies, so key pointers handed out earlier die here; the data pointers are left to
// the caller.
int
hash_destroy (hash_table *htab)
{
  delete htab->impl;
  htab->impl = nullptr;
  htab->size = 0;
  htab->filled = 0;
  return 0;
}

const void *
hash_insert_entry (hash_table *htab, const void *key, size_t keylen, void *data)
{
  uint64_t hash = hash_bytes (key, keylen);
  size_t slot = lookup (htab->impl, key, keylen, hash);
  // A key already present keeps its old data, and the null result tells the caller so.
  if (htab->impl->index[slot] != 0)
    return nullptr;
  return add (htab, slot, key, keylen, hash, data);
}

int
hash_set_value (hash_table *htab, const void *key, size_t keylen, void *data)
{
  uint64_t hash = hash_bytes (key, keylen);
  size_t slot = lookup (htab->impl, key, keylen, hash);
  uint32_t n = htab->impl->index[slot];
  // Replacing the data keeps the entry's key copy and its place in the iteration order.
  if (n != 0)
    htab->impl->entries[n - 1].data = data;
  else
    add (htab, slot, key, keylen, hash, data);
  return 0;
}

int
hash_find_entry (const hash_table *htab, const void *key, size_t keylen,
                 void **result)
{
  // A destroyed table counts as empty here, while the inserting functions need a live one. On
  // failure *RESULT is left untouched.
  if (htab->impl == nullptr)
    return -1;
  uint64_t hash = hash_bytes (key, keylen);
  size_t slot = lookup (htab->impl, key, keylen, hash);
  uint32_t n = htab->impl->index[slot];
  if (n == 0)
    return -1;
  *result = htab->impl->entries[n - 1].data;
  return 0;
}

namespace {

/* The entry after the iteration position *PTR (entry number + 1 as a
   pointer value), advancing it; none at the end.  */
hash_entry *
iterate_step (hash_table *htab, void **ptr)
{
  if (htab->impl == nullptr)
    return nullptr;
  size_t next = reinterpret_cast<uintptr_t> (*ptr);
  if (next >= htab->impl->entries.size ())
    return nullptr;
  *ptr = reinterpret_cast<void *> (static_cast<uintptr_t> (next + 1));
  return &htab->impl->entries[next];
}

}

// *PTR must start as null. Entries come in insertion order, and those added during the walk are
// visited too.
int
hash_iterate (hash_table *htab, void **ptr, const void **key, size_t *keylen,
              void **data)
{
  hash_entry *e = iterate_step (htab, ptr);
  if (e == nullptr)
    return -1;
  *key = e->key;
  *keylen = e->keylen;
  *data = e->data;
  return 0;
}

// *DATAP points into the entry vector, so it must not be used after an insertion, which may move
// the entries.
int
hash_iterate_modify (hash_table *htab, void **ptr, const void **key,
                     size_t *keylen, void ***datap)
{
  hash_entry *e = iterate_step (htab, ptr);
  if (e == nullptr)
    return -1;
  *key = e->key;
  *keylen = e->keylen;
  *datap = &e->data;
  return 0;
}

namespace {

bool
is_prime (unsigned long n)
{
  if (n < 2)
    return false;
  if (n < 4)
    return true;
  if (n % 2 == 0)
    return false;
  // Dividing instead of squaring d avoids overflow near the top of the range.
  for (unsigned long d = 3; d <= n / d; d += 2)
    if (n % d == 0)
      return false;
  return true;
}

}

// A prime SEED is returned unchanged; 0 and 1 give 2, and 24 gives 29.
unsigned long
next_prime (unsigned long seed)
{
  while (!is_prime (seed))
    seed++;
  return seed;
}
