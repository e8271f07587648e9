/* The binary catalog writer.  write_table computes the whole layout first
   (in 64-bit arithmetic, refusing a catalog whose offsets would not fit
   in the format's 32-bit words), then writes the header, the tables and
   the strings in file order, one write per table and per string.  */
#include "compiler/write-mo.h"

#include "catalog/format.h"
#include "compiler/message-key.h"
#include "intl/hash-string.h"
#include "support/error.h"
#include "support/hash.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

size_t alignment = 1;
bool byteswap = false;
bool no_hash_table = false;

namespace {

const uint32_t mo_magic = 0x950412DEu;
const uint32_t segment_end = 0xFFFFFFFFu;

/* A static message, in 16 bytes as there is one per message: its place
   in the list and the lengths as written of its key with its plural
   msgid and of its translation (NULs included).  Keys (context, EOT,
   msgid) are built one at a time to be hashed and written; only a list
   that is not in key order already has them built side by side, for the
   sort, which then reads few cache lines however large the messages
   around them are.  A catalog is thus written with little more memory
   than it takes.  */
struct flat_message
{
  uint32_t item;
  /* The offset of the key in the block of keys when there is one, else
     the hash of the key.  */
  uint32_t key;
  uint32_t key_len;
  uint32_t msgstr_len;
};

/* The translation of MP as written: every one ends with a NUL, even a
   malformed empty one.  */
inline const char *
written_msgstr (const message *mp, size_t *len)
{
  *len = mp->msgstr_len > 0 ? mp->msgstr_len : 1;
  return mp->msgstr_len > 0 ? mp->msgstr : "";
}

/* The key of MP (context, EOT and msgid, or the msgid alone) with its
   NUL into OUT, followed by the plural msgid with its own NUL when
   WITH_PLURAL.  */
void
build_key (const message *mp, std::string &out, bool with_plural)
{
  message_lookup_key (mp, out);
  out.push_back ('\0');
  if (with_plural && mp->msgid_plural != nullptr)
    {
      out.append (mp->msgid_plural);
      out.push_back ('\0');
    }
}

/* The order of the keys of A and B, as strcmp of the built keys would
   give it, compared where the strings are: in a key the end of the
   context is an EOT, which decides when one context begins the other.
   The rarer cases build the keys.  */
int
compare_keys (const message *a, const message *b)
{
  if (a->msgctxt == nullptr && b->msgctxt == nullptr)
    return strcmp (a->msgid, b->msgid);
  if (a->msgctxt != nullptr && b->msgctxt != nullptr)
    {
      const unsigned char *x = reinterpret_cast<const unsigned char *> (a->msgctxt);
      const unsigned char *y = reinterpret_cast<const unsigned char *> (b->msgctxt);
      while (*x == *y && *x != '\0')
        x++, y++;
      if (*x == *y)
        return strcmp (a->msgid, b->msgid);
      const unsigned char separator = message_key_separator;
      unsigned bx = *x != '\0' ? *x : separator, by = *y != '\0' ? *y : separator;
      if (bx != by)
        return bx < by ? -1 : 1;
    }
  static std::string ka, kb;
  build_key (a, ka, false);
  build_key (b, kb, false);
  return strcmp (ka.c_str (), kb.c_str ());
}

/* Asks for the message of FLAT's entry I to be brought into the cache:
   the walks in key order go through the messages in no order of their
   own, and waiting for each in turn would cost more than the walk.  The
   record and what follows it, where a packed message has its strings.  */
inline void
prefetch_message (const std::vector<flat_message> &flat, size_t i, message *const *messages)
{
  const size_t ahead = 12;
  if (i + ahead < flat.size ())
    {
      const char *p = reinterpret_cast<const char *> (messages[flat[i + ahead].item]);
      __builtin_prefetch (p);
      __builtin_prefetch (p + 128);
      __builtin_prefetch (p + 192);
    }
}

/* Sorts FLAT by key (MESSAGES being the list's), the keys built side by
   side into BLOCK, where they stay until they are written.  */
void
sort_by_key (std::vector<flat_message> &flat, message *const *messages, std::vector<char> &block)
{
  size_t total = 0;
  for (const flat_message &f : flat)
    {
      const message *mp = messages[f.item];
      total += (mp->msgctxt != nullptr ? strlen (mp->msgctxt) + 1 : 0) + strlen (mp->msgid) + 1;
    }
  /* At its size at once: growing the block would hold two copies of it
     for a moment.  */
  block.reserve (total);
  std::string key;
  for (flat_message &f : flat)
    {
      build_key (messages[f.item], key, false);
      f.key = uint32_t (block.size ());
      block.insert (block.end (), key.begin (), key.end ());
    }
  const char *keys = block.data ();
  std::sort (flat.begin (), flat.end (), [keys] (const flat_message &a, const flat_message &b) {
    return strcmp (keys + a.key, keys + b.key) < 0;
  });
}

/* One piece of a split string: static bytes, then a segment (or the end
   marker segment_end for the last piece).  */
struct split_piece
{
  size_t static_len;
  const char *static_text;
  uint32_t segment;
};

struct split_string
{
  std::vector<split_piece> pieces;   /* directives + 1 */
};

/* A system-dependent message.  */
struct split_message
{
  split_string key;
  split_string translation;
  const char *msgid_plural;
  size_t msgid_plural_len;
};

struct segment_name
{
  size_t length;
  const char *name;
};

/* The output's words, in the chosen byte order, written a few thousand
   at a time.  */
struct word_buffer
{
  FILE *fp;
  uint32_t words[4096];
  size_t n = 0;

  explicit word_buffer (FILE *out) : fp (out) {}
  void put (uint64_t w)
  {
    uint32_t v = uint32_t (w);
    words[n++] = byteswap ? __builtin_bswap32 (v) : v;
    if (n == sizeof words / sizeof words[0])
      flush ();
  }
  void flush ()
  {
    if (n > 0)
      fwrite (words, sizeof (uint32_t), n, fp);
    n = 0;
  }
};

inline uint64_t
align_up (uint64_t offset)
{
  uint64_t a = alignment > 0 ? alignment : 1;
  return (offset + a - 1) / a * a;
}

/* Zero bytes from OFFSET up to the next multiple of the alignment.  */
void
pad_to (FILE *fp, uint64_t *offset)
{
  static const char zeros[64] = { 0 };
  uint64_t target = align_up (*offset);
  while (*offset < target)
    {
      size_t n = size_t (std::min<uint64_t> (target - *offset, sizeof zeros));
      fwrite (zeros, 1, n, fp);
      *offset += n;
    }
}

/* Cuts STRING (LEN bytes, NULs included) at the directive INTERVALS; the
   segment names are entered into SEGMENTS.  */
split_string
split_at (const char *string, size_t len, const std::vector<interval> &intervals,
          std::vector<segment_name> &segments, bool *major_flag)
{
  split_string s;
  size_t last = 0;
  for (const interval &iv : intervals)
    {
      const char *name = string + iv.startpos;
      size_t name_len = iv.endpos - iv.startpos;
      if (name_len >= 2 && name[0] == '<' && name[name_len - 1] == '>')
        {
          name++;
          name_len -= 2;
        }
      uint32_t index = 0;
      while (index < segments.size ()
             && !(segments[index].length == name_len && memcmp (segments[index].name, name, name_len) == 0))
        index++;
      if (index == segments.size ())
        segments.push_back ({ name_len, name });
      if (name_len == 1 && name[0] == 'I')
        *major_flag = true;
      s.pieces.push_back ({ iv.startpos - last, string + last, index });
      last = iv.endpos;
    }
  s.pieces.push_back ({ len - last, string + last, segment_end });
  return s;
}

/* The system-dependent directives of a c-format or objc-format message:
   those of the msgid, moved to address the key, and those of each form of
   the translation, moved to address the whole translation.  */
void
sysdep_intervals (const message *mp, size_t key_shift, std::vector<interval> *key_iv,
                  std::vector<interval> *translation_iv)
{
  if (!possible_format_p (mp->format_flags[format_c])
      && !possible_format_p (mp->format_flags[format_objc]))
    return;
  interval *iv;
  size_t n;
  get_sysdep_c_format_directives (mp->msgid, false, &iv, &n);
  for (size_t i = 0; i < n; i++)
    key_iv->push_back ({ iv[i].startpos + key_shift, iv[i].endpos + key_shift });
  free (iv);
  for (const char *p = mp->msgstr; p < mp->msgstr + mp->msgstr_len; p += strlen (p) + 1)
    {
      get_sysdep_c_format_directives (p, true, &iv, &n);
      size_t shift = size_t (p - mp->msgstr);
      for (size_t i = 0; i < n; i++)
        translation_iv->push_back ({ iv[i].startpos + shift, iv[i].endpos + shift });
      free (iv);
    }
}

size_t
split_static_size (const split_string &s)
{
  size_t t = 0;
  for (const split_piece &p : s.pieces)
    t += p.static_len;
  return t;
}

}

bool
write_table (FILE *fp, message_list *mlp)
{
  std::vector<flat_message> flat;
  std::vector<split_message> split;
  std::vector<segment_name> segments;
  std::vector<char *> split_keys;       /* the keys of the split messages */
  bool major_flag = false;

  /* Every string lies after the header, so an alignment beyond 2^32
     cannot be honoured (and would overflow the rounding).  Offsets and
     lengths are words, so are the counts and lengths kept here.  */
  const uint64_t limit = uint64_t (1) << 32;
  if (alignment > limit || mlp->nitems >= limit)
    return false;
  auto release = [&] () {
    for (char *key : split_keys)
      free (key);
    return false;
  };

  /* Keys, and the split of the system-dependent messages.  */
  flat.reserve (mlp->nitems);
  std::string key;
  uint64_t key_total = 0;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      size_t ctx_len = mp->msgctxt != nullptr ? strlen (mp->msgctxt) + 1 : 0;
      size_t key_len = ctx_len + strlen (mp->msgid) + 1;
      size_t msgstr_len;
      const char *msgstr = written_msgstr (mp, &msgstr_len);
      const char *plural = mp->msgid_plural;
      size_t plural_len = plural != nullptr ? strlen (plural) + 1 : 0;

      std::vector<interval> key_iv, translation_iv;
      if (mp->msgstr_len > 0)
        sysdep_intervals (mp, ctx_len, &key_iv, &translation_iv);
      if (key_iv.empty () && translation_iv.empty ())
        {
          key_total += key_len;
          if (key_len + plural_len >= limit || msgstr_len >= limit || key_total >= limit)
            return release ();
          flat.push_back ({ uint32_t (j), 0, uint32_t (key_len + plural_len),
                            uint32_t (msgstr_len) });
        }
      else
        {
          build_key (mp, key, false);
          char *k = static_cast<char *> (xmemdup (key.data (), key_len));
          split_keys.push_back (k);
          split_message sm;
          sm.key = split_at (k, key_len, key_iv, segments, &major_flag);
          sm.translation = split_at (msgstr, msgstr_len, translation_iv, segments, &major_flag);
          sm.msgid_plural = plural;
          sm.msgid_plural_len = plural_len;
          split.push_back (std::move (sm));
        }
    }

  /* Key order: ascending unsigned bytes.  Catalogs are often kept
     sorted, and then one look at each pair does.  */
  message *const *items = mlp->item;
  std::vector<char> key_block;
  if (std::is_sorted (flat.begin (), flat.end (),
                      [items] (const flat_message &a, const flat_message &b) {
                        return compare_keys (items[a.item], items[b.item]) < 0;
                      }))
    for (flat_message &f : flat)
      {
        /* The hash of the key, taken from its pieces where they are.  */
        const message *mp = items[f.item];
        uint64_t h = 0;
        if (mp->msgctxt != nullptr)
          h = hash_string_add_byte (hash_string_add (h, mp->msgctxt), message_key_separator);
        f.key = hash_string_end (hash_string_add (h, mp->msgid));
      }
  else
    sort_by_key (flat, items, key_block);
  const char *keys = key_block.empty () ? nullptr : key_block.data ();

  /* Header values and table offsets.  */
  bool minor = !split.empty ();
  uint64_t n = flat.size (), k = split.size (), m = segments.size ();
  uint64_t header_size = minor ? 48 : 28;
  uint64_t hash_size = 0;
  if (!no_hash_table || minor)
    {
      uint64_t total = n + k;
      hash_size = total * 4 / 3 <= 2 ? 3 : next_prime (total * 4 / 3);
    }
  uint64_t keys_offset = header_size;
  uint64_t translations_offset = header_size + 8 * n;
  uint64_t hash_offset = header_size + 16 * n;
  uint64_t offset = hash_offset + 4 * hash_size;
  uint64_t segments_offset = offset, sysdep_keys_offset = 0, sysdep_translations_offset = 0;
  if (minor)
    {
      offset += 8 * m;
      sysdep_keys_offset = offset;
      offset += 4 * k;
      sysdep_translations_offset = offset;
      offset += 4 * k;
      for (const split_message &sm : split)
        offset += 12 + 8 * (sm.key.pieces.size () - 1);
      for (const split_message &sm : split)
        offset += 12 + 8 * (sm.translation.pieces.size () - 1);
    }

  const uint64_t data_start = offset;

  /* Where the static strings go: the keys, then the translations, each
     string at the next multiple of the alignment.  The tables are
     written from the same walk again, so only where each region starts
     is kept.  */
  for (const flat_message &f : flat)
    offset = align_up (offset) + f.key_len;
  const uint64_t translations_start = offset;
  for (const flat_message &f : flat)
    offset = align_up (offset) + f.msgstr_len;
  /* Segment names, then the static texts of the system-dependent keys
     and translations.  */
  std::vector<uint64_t> segment_pos (m), sysdep_key_pos (k), sysdep_translation_pos (k);
  for (uint64_t s = 0; s < m; s++)
    {
      offset = align_up (offset);
      segment_pos[s] = offset;
      offset += segments[s].length + 1;
    }
  for (uint64_t i = 0; i < k; i++)
    {
      offset = align_up (offset);
      sysdep_key_pos[i] = offset;
      offset += split_static_size (split[i].key) + split[i].msgid_plural_len;
    }
  for (uint64_t i = 0; i < k; i++)
    {
      offset = align_up (offset);
      sysdep_translation_pos[i] = offset;
      offset += split_static_size (split[i].translation);
    }
  /* Every offset and length is below the end of the file, so checking the
     end suffices.  */
  if (offset > limit)
    return release ();

  /* Header, key table, translation table, hash table.  */
  word_buffer b (fp);
  b.put (mo_magic);
  b.put ((major_flag ? 0x10000u : 0u) + (minor ? 1u : 0u));
  b.put (n);
  b.put (keys_offset);
  b.put (translations_offset);
  b.put (hash_size);
  b.put (hash_offset);
  if (minor)
    {
      b.put (m);
      b.put (segments_offset);
      b.put (k);
      b.put (sysdep_keys_offset);
      b.put (sysdep_translations_offset);
    }
  offset = data_start;
  for (const flat_message &f : flat)
    {
      offset = align_up (offset);
      b.put (f.key_len - 1);
      b.put (offset);
      offset += f.key_len;
    }
  offset = translations_start;
  for (const flat_message &f : flat)
    {
      offset = align_up (offset);
      b.put (f.msgstr_len - 1);
      b.put (offset);
      offset += f.msgstr_len;
    }
  b.flush ();
  if (hash_size > 0)
    {
      std::vector<uint32_t> table (hash_size, 0);
      for (uint64_t i = 0; i < n; i++)
        {
          uint32_t h = keys != nullptr ? hash_string (keys + flat[i].key) : flat[i].key;
          uint64_t idx = h % hash_size;
          if (table[idx] != 0)
            {
              uint64_t incr = 1 + h % (hash_size - 2);
              do
                {
                  idx += incr;
                  if (idx >= hash_size)
                    idx -= hash_size;
                }
              while (table[idx] != 0);
            }
          table[idx] = uint32_t (i + 1);
        }
      if (byteswap)
        for (uint32_t &w : table)
          w = __builtin_bswap32 (w);
      fwrite (table.data (), sizeof (uint32_t), table.size (), fp);
    }

  /* Segment table, system-dependent tables and records.  */
  if (minor)
    {
      for (uint64_t s = 0; s < m; s++)
        {
          b.put (segments[s].length + 1);
          b.put (segment_pos[s]);
        }
      uint64_t record = sysdep_translations_offset + 4 * k;
      for (uint64_t i = 0; i < k; i++)
        {
          b.put (record);
          record += 12 + 8 * (split[i].key.pieces.size () - 1);
        }
      for (uint64_t i = 0; i < k; i++)
        {
          b.put (record);
          record += 12 + 8 * (split[i].translation.pieces.size () - 1);
        }
      auto write_record = [&] (const split_string &s, uint64_t pos, size_t plural_len) {
        b.put (pos);
        for (size_t j = 0; j < s.pieces.size (); j++)
          {
            size_t len = s.pieces[j].static_len;
            if (j + 1 == s.pieces.size ())
              len += plural_len;
            b.put (len);
            b.put (s.pieces[j].segment);
          }
      };
      for (uint64_t i = 0; i < k; i++)
        write_record (split[i].key, sysdep_key_pos[i], split[i].msgid_plural_len);
      for (uint64_t i = 0; i < k; i++)
        write_record (split[i].translation, sysdep_translation_pos[i], 0);
      b.flush ();
    }

  /* String data, in the order the offsets were given out.  */
  offset = data_start;
  auto put_bytes = [&] (const char *p, size_t len) {
    if (len > 0)
      fwrite (p, 1, len, fp);
    offset += len;
  };
  for (size_t i = 0; i < flat.size (); i++)
    {
      /* The key with its NUL and the plural msgid with its own, written
         at once.  */
      const char *bytes = nullptr;
      if (keys != nullptr)
        {
          bytes = keys + flat[i].key;
          size_t len = strlen (bytes) + 1;
          if (len < flat[i].key_len)
            {
              key.assign (bytes, len);
              key.append (items[flat[i].item]->msgid_plural, flat[i].key_len - len);
              bytes = key.data ();
            }
        }
      else
        {
          prefetch_message (flat, i, items);
          build_key (items[flat[i].item], key, true);
          bytes = key.data ();
        }
      pad_to (fp, &offset);
      put_bytes (bytes, flat[i].key_len);
    }
  std::vector<char> ().swap (key_block);
  for (size_t i = 0; i < flat.size (); i++)
    {
      size_t len;
      prefetch_message (flat, i, items);
      const char *msgstr = written_msgstr (items[flat[i].item], &len);
      pad_to (fp, &offset);
      put_bytes (msgstr, len);
    }
  for (uint64_t s = 0; s < m; s++)
    {
      pad_to (fp, &offset);
      put_bytes (segments[s].name, segments[s].length);
      put_bytes ("", 1);
    }
  for (uint64_t i = 0; i < k; i++)
    {
      pad_to (fp, &offset);
      for (const split_piece &p : split[i].key.pieces)
        put_bytes (p.static_text, p.static_len);
      if (split[i].msgid_plural != nullptr)
        put_bytes (split[i].msgid_plural, split[i].msgid_plural_len);
    }
  for (uint64_t i = 0; i < k; i++)
    {
      pad_to (fp, &offset);
      for (const split_piece &p : split[i].translation.pieces)
        put_bytes (p.static_text, p.static_len);
    }

  release ();
  return true;
}

int
msgdomain_write_mo (message_list *mlp, const char *domain_name, const char *file_name)
{
  /* An empty domain makes no file.  */
  if (mlp->nitems == 0)
    return 0;

  bool to_stdout = strcmp (domain_name, "-") == 0;
  const char *name = to_stdout ? "-" : file_name;
  safe_output *out = safe_output_open (name);
  if (out == nullptr)
    {
      error (0, errno, _("error while opening \"%s\" for writing"), file_name);
      return 1;
    }
  if (to_stdout)
    set_binary_mode (fileno (out->fp), 0);

  if (!write_table (out->fp, mlp))
    {
      safe_output_abort (out);
      error (0, 0, _("cannot write \"%s\": the catalog would exceed the 4 GiB that the binary format can address"),
             file_name);
      return 1;
    }
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), file_name);
  return 0;
}
