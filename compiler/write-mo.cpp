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
#include <deque>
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

/* A static message.  Lengths count the final NUL.  */
struct flat_message
{
  size_t key_len;
  const char *key;
  size_t msgstr_len;            /* all forms with their NULs */
  const char *msgstr;
  const char *msgid_plural;     /* none: singular */
  size_t msgid_plural_len;      /* 0 when none */
};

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

/* The output's words, in the chosen byte order.  */
struct word_buffer
{
  std::vector<uint32_t> words;
  void put (uint64_t w)
  {
    uint32_t v = uint32_t (w);
    words.push_back (byteswap ? __builtin_bswap32 (v) : v);
  }
};

void
write_words (FILE *fp, const word_buffer &b)
{
  if (!b.words.empty ())
    fwrite (b.words.data (), sizeof (uint32_t), b.words.size (), fp);
}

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
  std::deque<std::string> keys; /* the built keys; FLAT and SPLIT point into them */
  bool major_flag = false;

  /* Every string lies after the header, so an alignment beyond 2^32
     cannot be honoured (and would overflow the rounding).  */
  const uint64_t limit = uint64_t (1) << 32;
  if (alignment > limit)
    return false;

  /* 1-2. Keys, and the split of the system-dependent messages.  */
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      size_t ctx_len = mp->msgctxt != nullptr ? strlen (mp->msgctxt) + 1 : 0;
      const char *key = keys.emplace_back (message_lookup_key (mp)).c_str ();
      size_t key_len = keys.back ().size () + 1;

      /* Every translation ends with a NUL, even a malformed empty one.  */
      const char *msgstr = mp->msgstr_len > 0 ? mp->msgstr : "";
      size_t msgstr_len = mp->msgstr_len > 0 ? mp->msgstr_len : 1;
      const char *plural = mp->msgid_plural;
      size_t plural_len = plural != nullptr ? strlen (plural) + 1 : 0;

      std::vector<interval> key_iv, translation_iv;
      if (mp->msgstr_len > 0)
        sysdep_intervals (mp, ctx_len, &key_iv, &translation_iv);
      if (key_iv.empty () && translation_iv.empty ())
        flat.push_back ({ key_len, key, msgstr_len, msgstr, plural, plural_len });
      else
        {
          split_message sm;
          sm.key = split_at (key, key_len, key_iv, segments, &major_flag);
          sm.translation = split_at (msgstr, msgstr_len, translation_iv, segments, &major_flag);
          sm.msgid_plural = plural;
          sm.msgid_plural_len = plural_len;
          split.push_back (std::move (sm));
        }
    }

  /* 3. Key order: ascending unsigned bytes.  */
  std::sort (flat.begin (), flat.end (), [] (const flat_message &a, const flat_message &b) {
    return strcmp (a.key, b.key) < 0;
  });

  /* 4. Header values and table offsets.  */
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

  uint64_t data_start = offset;

  /* 5. Locators of the static strings.  */
  std::vector<uint64_t> key_pos (n), translation_pos (n);
  for (uint64_t i = 0; i < n; i++)
    {
      offset = align_up (offset);
      key_pos[i] = offset;
      offset += flat[i].key_len + flat[i].msgid_plural_len;
    }
  for (uint64_t i = 0; i < n; i++)
    {
      offset = align_up (offset);
      translation_pos[i] = offset;
      offset += flat[i].msgstr_len;
    }
  /* 8 (offsets only). Segment names, then the static texts of the
     system-dependent keys and translations.  */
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
    {
      return false;
    }

  /* 6-7. Header, key table, translation table, hash table.  */
  word_buffer b;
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
  write_words (fp, b);
  b.words.clear ();
  for (uint64_t i = 0; i < n; i++)
    {
      b.put (flat[i].key_len + flat[i].msgid_plural_len - 1);
      b.put (key_pos[i]);
    }
  write_words (fp, b);
  b.words.clear ();
  for (uint64_t i = 0; i < n; i++)
    {
      b.put (flat[i].msgstr_len - 1);
      b.put (translation_pos[i]);
    }
  write_words (fp, b);
  b.words.clear ();
  if (hash_size > 0)
    {
      std::vector<uint32_t> table (hash_size, 0);
      for (uint64_t i = 0; i < n; i++)
        {
          uint32_t h = hash_string (flat[i].key);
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
      for (uint32_t w : table)
        b.put (w);
      write_words (fp, b);
      b.words.clear ();
    }

  /* 8. Segment table, system-dependent tables and records.  */
  if (minor)
    {
      for (uint64_t s = 0; s < m; s++)
        {
          b.put (segments[s].length + 1);
          b.put (segment_pos[s]);
        }
      write_words (fp, b);
      b.words.clear ();
      uint64_t record = sysdep_translations_offset + 4 * k;
      for (uint64_t i = 0; i < k; i++)
        {
          b.put (record);
          record += 12 + 8 * (split[i].key.pieces.size () - 1);
        }
      write_words (fp, b);
      b.words.clear ();
      for (uint64_t i = 0; i < k; i++)
        {
          b.put (record);
          record += 12 + 8 * (split[i].translation.pieces.size () - 1);
        }
      write_words (fp, b);
      b.words.clear ();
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
        write_words (fp, b);
        b.words.clear ();
      };
      for (uint64_t i = 0; i < k; i++)
        write_record (split[i].key, sysdep_key_pos[i], split[i].msgid_plural_len);
      for (uint64_t i = 0; i < k; i++)
        write_record (split[i].translation, sysdep_translation_pos[i], 0);
    }

  /* 9. String data, in the order the offsets were given out.  */
  offset = data_start;
  auto put_bytes = [&] (const char *p, size_t len) {
    if (len > 0)
      fwrite (p, 1, len, fp);
    offset += len;
  };
  for (uint64_t i = 0; i < n; i++)
    {
      pad_to (fp, &offset);
      put_bytes (flat[i].key, flat[i].key_len);
      if (flat[i].msgid_plural != nullptr)
        put_bytes (flat[i].msgid_plural, flat[i].msgid_plural_len);
    }
  for (uint64_t i = 0; i < n; i++)
    {
      pad_to (fp, &offset);
      put_bytes (flat[i].msgstr, flat[i].msgstr_len);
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
