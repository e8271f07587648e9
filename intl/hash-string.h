/* The 32-bit string hash of binary catalogs: the PJW hash as used for ELF
   symbol tables.  The writer places keys in the hash table with it and the
   runtime finds them again with it, so both must agree bit for bit.  */
#ifndef VOX_INTL_HASH_STRING_H
#define VOX_INTL_HASH_STRING_H

#include <cstdint>

/* The hash of the NUL-terminated byte string KEY.  */
inline uint32_t
hash_string (const char *key)
{
  uint32_t h = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *> (key); *p != '\0'; p++)
    {
      h = (h << 4) + *p;
      uint32_t g = h & 0xF0000000u;
      if (g != 0)
        {
          h ^= g >> 24;
          h ^= g;
        }
    }
  return h;
}

#endif
