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
  /* The definition: h = h * 16 + c modulo 2^32; then the top four bits
     are XORed into bits 4 to 7 and cleared.  This loop keeps u = h * 16
     instead, in 64 bits, and never clears what rises above bit 31: carries
     only go upwards, so those bits never reach the low 32, and the final
     shift and mask drop them.  That shortens the chain of dependent
     instructions per byte, which bounds the lookup speed.  */
  uint64_t u = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *> (key); *p != '\0'; p++)
    {
      uint64_t x = u + *p;
      u = (x << 4) ^ ((x >> 20) & 0xF00u);
    }
  return uint32_t ((u >> 4) & 0x0FFFFFFFu);
}

#endif
