/* Hash tables keyed by byte strings with a length.  The table keeps its
   own copy of every key (the pointer stays valid until hash_destroy) and
   remembers the order of insertion: iteration visits the entries in that
   order, so that output built from a table is deterministic.  Entries are
   never removed.  */
#ifndef VOX_SUPPORT_HASH_H
#define VOX_SUPPORT_HASH_H

#include <cstddef>

struct hash_table_impl;

struct hash_table
{
  unsigned long size;           /* number of entries room is made for */
  unsigned long filled;         /* number of entries */
  hash_table_impl *impl;
};

/* Prepares HTAB for about INIT_SIZE entries; 0 on success.  */
int hash_init (hash_table *htab, unsigned long init_size);
/* Releases the table and its key copies (not the values); 0.  */
int hash_destroy (hash_table *htab);

/* Adds KEY with DATA; returns the table's copy of the key, or none when
   the key is already present (the table is then unchanged).  */
const void *hash_insert_entry (hash_table *htab, const void *key, size_t keylen,
                               void *data);
/* Sets the value of KEY, adding the key when absent; 0.  */
int hash_set_value (hash_table *htab, const void *key, size_t keylen, void *data);
/* 0 with *RESULT set when KEY is present, else -1.  */
int hash_find_entry (const hash_table *htab, const void *key, size_t keylen,
                     void **result);

/* Steps through the entries in insertion order: *PTR is none at the start
   and is advanced by each call; 0 with the entry's key, length and value,
   -1 after the last entry.  */
int hash_iterate (hash_table *htab, void **ptr, const void **key, size_t *keylen,
                  void **data);
/* The same, giving the place of the value so that it can be replaced
   (valid until the next insertion).  */
int hash_iterate_modify (hash_table *htab, void **ptr, const void **key,
                         size_t *keylen, void ***datap);

/* The smallest prime not below SEED.  */
unsigned long next_prime (unsigned long seed);

/* The 64-bit hash of the KEYLEN bytes at KEY that the tables use.  */
unsigned long long hash_bytes (const void *key, size_t keylen);

#endif
