/* Loading and searching binary catalogs.  Every offset and length read
   from the file is checked in 64-bit arithmetic before it is used; a file
   that fails any check counts as no catalog.  */
#include "intl/mo-file.h"
#include "intl/hash-string.h"

#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const uint32_t mo_magic = 0x950412DEu;
const uint32_t segment_end = 0xFFFFFFFFu;

/* The word at OFFSET, which the caller has checked.  */
inline uint32_t
word_at (const mo_catalog *cat, uint64_t offset)
{
  uint32_t w;
  memcpy (&w, cat->data + offset, 4);
  return cat->swapped ? __builtin_bswap32 (w) : w;
}

/* The word at OFFSET, or false when it lies beyond the end.  */
bool
read_word (const mo_catalog *cat, uint64_t offset, uint32_t *w)
{
  if (offset + 4 > cat->size)
    return false;
  *w = word_at (cat, offset);
  return true;
}

/* Whether the string locator at OFFSET points at LENGTH bytes followed by
   a NUL, all inside the file.  */
bool
valid_locator (const mo_catalog *cat, uint64_t offset)
{
  uint32_t length, pos;
  if (!read_word (cat, offset, &length) || !read_word (cat, offset + 4, &pos))
    return false;
  return uint64_t (pos) + length + 1 <= cat->size && cat->data[uint64_t (pos) + length] == '\0';
}

/* A mod D for 32-bit A and D > 1, given the inverse ceil(2^64 / D), by
   two multiplications instead of a division.  */
inline uint32_t
fast_mod (uint32_t a, uint64_t inverse, uint32_t d)
{
  uint64_t low = inverse * a;
  return uint32_t ((static_cast<unsigned __int128> (low) * d) >> 64);
}

inline const char *
key_of (const mo_catalog *cat, uint32_t i)
{
  return reinterpret_cast<const char *> (cat->data + word_at (cat, cat->keys_offset + 8 * uint64_t (i) + 4));
}

/* The platform's values of the <inttypes.h> directives a catalog may name
   as segments, and the one-letter flag I (locale digits).  */
struct segment_value
{
  const char *name;
  const char *value;
};

#define VOX_SEGMENTS_OF(c) \
  { "PRI" #c "8", PRI##c##8 }, { "PRI" #c "16", PRI##c##16 }, \
  { "PRI" #c "32", PRI##c##32 }, { "PRI" #c "64", PRI##c##64 }, \
  { "PRI" #c "LEAST8", PRI##c##LEAST8 }, { "PRI" #c "LEAST16", PRI##c##LEAST16 }, \
  { "PRI" #c "LEAST32", PRI##c##LEAST32 }, { "PRI" #c "LEAST64", PRI##c##LEAST64 }, \
  { "PRI" #c "FAST8", PRI##c##FAST8 }, { "PRI" #c "FAST16", PRI##c##FAST16 }, \
  { "PRI" #c "FAST32", PRI##c##FAST32 }, { "PRI" #c "FAST64", PRI##c##FAST64 }, \
  { "PRI" #c "MAX", PRI##c##MAX }, { "PRI" #c "PTR", PRI##c##PTR }

const segment_value segment_values[] = {
  VOX_SEGMENTS_OF (d), VOX_SEGMENTS_OF (i), VOX_SEGMENTS_OF (o),
  VOX_SEGMENTS_OF (u), VOX_SEGMENTS_OF (x), VOX_SEGMENTS_OF (X),
  { "I", "I" },
};

#undef VOX_SEGMENTS_OF

/* What the expansion of all system-dependent strings may still use.  In
   a well-formed file no two records share their pairs or their static
   text, so the pairs number at most a eighth of the file and the expanded
   strings are at most about twice its size; records that point at each
   other's data to multiply the work exhaust this and refuse the file.  */
struct expansion_budget
{
  uint64_t pairs;
  uint64_t bytes;
};

/* Expands the system-dependent string whose record is at OFFSET into
   *OUT.  False when the record is malformed (the file is then refused);
   true with *KNOWN false when it names a segment this platform lacks (the
   message is then skipped).  */
bool
expand_sysdep_string (const mo_catalog *cat, uint64_t offset, uint32_t nsegments,
                      uint32_t segments_offset, expansion_budget *budget, std::string *out,
                      bool *known)
{
  out->clear ();
  *known = true;
  uint32_t text;
  if (!read_word (cat, offset, &text))
    return false;
  uint64_t pos = text;
  for (uint64_t pair = offset + 4;; pair += 8)
    {
      uint32_t static_length, segment;
      if (!read_word (cat, pair, &static_length) || !read_word (cat, pair + 4, &segment))
        return false;
      if (pos + static_length > cat->size || budget->pairs == 0 || static_length > budget->bytes)
        return false;
      budget->pairs--;
      budget->bytes -= static_length;
      out->append (reinterpret_cast<const char *> (cat->data + pos), static_length);
      pos += static_length;
      if (segment == segment_end)
        break;
      if (segment >= nsegments)
        return false;
      /* Validated when the segment table was checked.  */
      uint64_t loc = segments_offset + 8 * uint64_t (segment);
      uint32_t name_length = word_at (cat, loc);
      uint32_t name_pos = word_at (cat, loc + 4);
      const char *value = mo_sysdep_segment_value (
        std::string_view (reinterpret_cast<const char *> (cat->data + name_pos), name_length - 1));
      if (value == nullptr)
        *known = false;
      else
        {
          size_t len = strlen (value);
          if (len > budget->bytes)
            return false;
          budget->bytes -= len;
          out->append (value, len);
        }
    }
  return !out->empty () && out->back () == '\0';
}

/* Validates the system-dependent tables of a minor revision 1 file and
   expands its strings.  */
bool
load_sysdep (mo_catalog *cat)
{
  uint32_t nsegments, segments_offset, nsysdep, keys_offset, translations_offset;
  if (!read_word (cat, 28, &nsegments) || !read_word (cat, 32, &segments_offset)
      || !read_word (cat, 36, &nsysdep) || !read_word (cat, 40, &keys_offset)
      || !read_word (cat, 44, &translations_offset))
    return false;
  if (uint64_t (segments_offset) + 8 * uint64_t (nsegments) > cat->size
      || uint64_t (keys_offset) + 4 * uint64_t (nsysdep) > cat->size
      || uint64_t (translations_offset) + 4 * uint64_t (nsysdep) > cat->size)
    return false;
  for (uint32_t s = 0; s < nsegments; s++)
    {
      uint64_t loc = segments_offset + 8 * uint64_t (s);
      uint32_t length = word_at (cat, loc), pos = word_at (cat, loc + 4);
      /* Here the length counts the name's NUL.  */
      if (length == 0 || uint64_t (pos) + length > cat->size || cat->data[uint64_t (pos) + length - 1] != '\0')
        return false;
    }
  std::string key, translation;
  expansion_budget budget = { cat->size / 8, 2 * cat->size + 4096 };
  for (uint32_t i = 0; i < nsysdep; i++)
    {
      bool key_known, translation_known;
      if (!expand_sysdep_string (cat, word_at (cat, keys_offset + 4 * uint64_t (i)), nsegments,
                                 segments_offset, &budget, &key, &key_known)
          || !expand_sysdep_string (cat, word_at (cat, translations_offset + 4 * uint64_t (i)),
                                    nsegments, segments_offset, &budget, &translation,
                                    &translation_known))
        return false;
      if (key_known && translation_known)
        {
          cat->sysdep_keys.push_back (key);
          cat->sysdep_translations.push_back (translation);
        }
    }
  /* The vectors are complete, so the views stay valid.  */
  for (uint32_t j = 0; j < cat->sysdep_keys.size (); j++)
    cat->sysdep_index.emplace (std::string_view (cat->sysdep_keys[j].c_str ()), cat->nstrings + j);
  return true;
}

/* The charset named in the header's Content-Type field, or "".  */
std::string
header_charset (const char *header)
{
  for (const char *line = header; *line != '\0';)
    {
      const char *nl = strchr (line, '\n');
      size_t len = nl != nullptr ? size_t (nl - line) : strlen (line);
      std::string_view l (line, len);
      if (l.starts_with ("Content-Type:"))
        {
          size_t c = l.find ("charset=");
          if (c == std::string_view::npos)
            return "";
          std::string_view v = l.substr (c + 8);
          size_t e = v.find_first_of (" \t;\r");
          v = v.substr (0, e);
          return std::string (v);
        }
      if (nl == nullptr)
        break;
      line = nl + 1;
    }
  return "";
}

bool
validate (mo_catalog *cat)
{
  uint32_t magic;
  if (cat->size < 28)
    return false;
  memcpy (&magic, cat->data, 4);
  if (magic == mo_magic)
    cat->swapped = false;
  else if (__builtin_bswap32 (magic) == mo_magic)
    cat->swapped = true;
  else
    return false;
  uint32_t revision = word_at (cat, 4);
  if ((revision >> 16) > 1)
    return false;
  cat->nstrings = word_at (cat, 8);
  cat->keys_offset = word_at (cat, 12);
  cat->translations_offset = word_at (cat, 16);
  cat->hash_size = word_at (cat, 20);
  cat->hash_offset = word_at (cat, 24);

  uint64_t n = cat->nstrings;
  if (cat->keys_offset + 8 * n > cat->size || cat->translations_offset + 8 * n > cat->size)
    return false;
  for (uint64_t i = 0; i < n; i++)
    if (!valid_locator (cat, cat->keys_offset + 8 * i)
        || !valid_locator (cat, cat->translations_offset + 8 * i))
      return false;

  if (cat->hash_size != 0)
    {
      /* Probing steps by 1 + h mod (S - 2), so S must be at least 3.  */
      if (cat->hash_size < 3 || cat->hash_offset + 4 * uint64_t (cat->hash_size) > cat->size)
        return false;
      for (uint64_t s = 0; s < cat->hash_size; s++)
        if (word_at (cat, cat->hash_offset + 4 * s) > n)
          return false;
      cat->hash_size_inverse = ~uint64_t (0) / cat->hash_size + 1;
      cat->key_hashes.resize (n);
      for (uint32_t i = 0; i < n; i++)
        cat->key_hashes[i] = hash_string (key_of (cat, i));
    }

  if ((revision & 0xFFFF) != 0 && !load_sysdep (cat))
    return false;

  const char *header = nullptr;
  long h = mo_catalog_find (cat, "");
  if (h >= 0)
    {
      size_t len;
      header = mo_catalog_translation (cat, uint32_t (h), &len);
      cat->charset = header_charset (header);
    }
  extract_plural_expression (header, &cat->plural, &cat->nplurals);
  return true;
}

mo_catalog *
finish_load (unsigned char *data, uint64_t size)
{
  mo_catalog *cat = new mo_catalog ();
  cat->data = data;
  cat->size = size;
  cat->plural = &germanic_plural;
  cat->nplurals = 2;
  if (!validate (cat))
    {
      mo_catalog_free (cat);
      return nullptr;
    }
  return cat;
}

}

mo_catalog *
mo_catalog_from_bytes (const void *bytes, size_t size)
{
  unsigned char *data = static_cast<unsigned char *> (malloc (size > 0 ? size : 1));
  if (data == nullptr)
    return nullptr;
  memcpy (data, bytes, size);
  return finish_load (data, size);
}

mo_catalog *
mo_catalog_load (const char *name)
{
  int fd = open (name, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  struct stat st;
  /* 32-bit offsets cannot address strings far beyond 4 GiB.  */
  if (fstat (fd, &st) != 0 || !S_ISREG (st.st_mode) || st.st_size < 28
      || uint64_t (st.st_size) > (uint64_t (1) << 33))
    {
      close (fd);
      return nullptr;
    }
  uint64_t size = uint64_t (st.st_size);
  unsigned char *data = static_cast<unsigned char *> (malloc (size));
  if (data == nullptr)
    {
      close (fd);
      return nullptr;
    }
  uint64_t got = 0;
  while (got < size)
    {
      ssize_t r = read (fd, data + got, size - got);
      if (r < 0 && errno == EINTR)
        continue;
      if (r <= 0)
        break;
      got += uint64_t (r);
    }
  close (fd);
  if (got != size)
    {
      free (data);
      return nullptr;
    }
  return finish_load (data, size);
}

void
mo_catalog_free (mo_catalog *cat)
{
  if (cat == nullptr)
    return;
  free_plural_expression (cat->plural);
  free (cat->data);
  delete cat;
}

long
mo_catalog_find (const mo_catalog *cat, const char *key)
{
  if (cat->hash_size != 0)
    {
      uint32_t h = hash_string (key);
      uint32_t size = cat->hash_size;
      uint32_t idx = fast_mod (h, cat->hash_size_inverse, size);
      uint32_t incr = 0;
      /* A hostile table may be full; never probe more than every slot.  */
      for (uint32_t tries = 0; tries < size; tries++)
        {
          uint32_t slot = word_at (cat, cat->hash_offset + 4 * uint64_t (idx));
          if (slot == 0)
            break;
          if (cat->key_hashes[slot - 1] == h && strcmp (key, key_of (cat, slot - 1)) == 0)
            return long (slot - 1);
          if (incr == 0)
            incr = 1 + h % (size - 2);
          /* idx < size and incr < size, so this stays below 2^32 only when
             computed as a step back from size.  */
          idx = idx >= size - incr ? idx - (size - incr) : idx + incr;
        }
    }
  else
    {
      uint32_t lo = 0, hi = cat->nstrings;
      while (lo < hi)
        {
          uint32_t mid = lo + (hi - lo) / 2;
          int c = strcmp (key, key_of (cat, mid));
          if (c == 0)
            return long (mid);
          if (c < 0)
            hi = mid;
          else
            lo = mid + 1;
        }
    }
  if (!cat->sysdep_index.empty ())
    {
      auto it = cat->sysdep_index.find (std::string_view (key));
      if (it != cat->sysdep_index.end ())
        return long (it->second);
    }
  return -1;
}

const char *
mo_catalog_translation (const mo_catalog *cat, uint32_t index, size_t *length)
{
  if (index >= cat->nstrings)
    {
      const std::string &t = cat->sysdep_translations[index - cat->nstrings];
      *length = t.size () - 1;
      return t.data ();
    }
  uint64_t loc = cat->translations_offset + 8 * uint64_t (index);
  *length = word_at (cat, loc);
  return reinterpret_cast<const char *> (cat->data + word_at (cat, loc + 4));
}

const char *
mo_sysdep_segment_value (std::string_view name)
{
  for (const segment_value &s : segment_values)
    if (name == s.name)
      return s.value;
  return nullptr;
}
