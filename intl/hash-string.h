/* The 32-bit string hash of binary catalogs: the PJW hash as used for ELF
   symbol tables.  The writer places keys in the hash table with it and the
   runtime finds them again with it, so both must agree bit for bit.  */
#ifndef VOX_INTL_HASH_STRING_H
#define VOX_INTL_HASH_STRING_H

#include <cstdint>

/* The hash of a key given in pieces: the state starts at 0, takes each
   piece's bytes in turn, and hash_string_end gives the hash of them all.
   The definition: h = h * 16 + c modulo 2^32; then the top four bits are
   XORed into bits 4 to 7 and cleared.  The state keeps u = h * 16
   instead, in 64 bits, and never clears what rises above bit 31: carries
   only go upwards, so those bits never reach the low 32, and the final
   shift and mask drop them.  That shortens the chain of dependent
   instructions per byte, which bounds the lookup speed.  */
inline uint64_t
hash_string_add_byte (uint64_t u, unsigned char c)
{
  uint64_t x = u + c;
  return (x << 4) ^ ((x >> 20) & 0xF00u);
}

/* The state U after the bytes of the NUL-terminated string S.  */
inline uint64_t
hash_string_add (uint64_t u, const char *s)
{
  for (const unsigned char *p = reinterpret_cast<const unsigned char *> (s); *p != '\0'; p++)
    u = hash_string_add_byte (u, *p);
  return u;
}

inline uint32_t
hash_string_end (uint64_t u)
{
  return uint32_t ((u >> 4) & 0x0FFFFFFFu);
}

/* The hash of the NUL-terminated byte string KEY.  */
inline uint32_t
hash_string (const char *key)
{
  return hash_string_end (hash_string_add (0, key));
}

#endif
